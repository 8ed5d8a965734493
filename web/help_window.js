"use strict";
// The ratio help Form2: modeless beside the main window, Close and Escape hide it.
class HelpWindow {
  constructor(dialog) {
    this.dialog = dialog;
    dialog.querySelector("[data-name=Command1]")
      .addEventListener("click", () => this.Command1Click());
    dialog.querySelector(".close").addEventListener("click", () => this.Command1Click());
    dialog.addEventListener("keydown", (event) => this.KeyDown(event));
  }

  ShowBeside(owner) {
    ShowModeless(this.dialog, owner);
    this.dialog.querySelector("[data-name=Command1]").focus();
  }

  Command1Click() {
    this.dialog.close();
  }

  KeyDown(event) {
    if (event.key === "Escape")
      this.Command1Click();
  }
}
