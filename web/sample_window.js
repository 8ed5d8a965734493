"use strict";
// The sample map sampleForm: modal; "Close Sample" and Escape hide it and give the focus back.
class SampleWindow {
  constructor(dialog) {
    this.dialog = dialog;
    this.returnFocus = null;
    dialog.querySelector("[data-name=Command1]")
      .addEventListener("click", () => this.Command1Click());
    dialog.addEventListener("close", () => this.Closed());
  }

  Show() {
    this.returnFocus = document.activeElement;
    this.dialog.showModal();
    this.dialog.querySelector("[data-name=Command1]").focus();
  }

  Command1Click() {
    this.dialog.close();
  }

  Closed() {
    if (this.returnFocus)
      this.returnFocus.focus();
    this.returnFocus = null;
  }
}
