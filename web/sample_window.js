"use strict";
// The sample map sampleForm: modal; "Close Sample" and Escape hide it and give the focus back.
class SampleWindow {
  constructor(dialog) {
    this.dialog = dialog;
    this.command1 = dialog.querySelector("[data-name=Command1]");
    this.command1.addEventListener("click", () => this.Command1Click());
  }

  Show() {
    ShowModalReturningFocus(this.dialog, this.command1);
  }

  Command1Click() {
    this.dialog.close();
  }
}
