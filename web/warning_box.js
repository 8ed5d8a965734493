"use strict";
// The one message box: the entry check's warning in a modal alert dialog, with OK. Closing it
// any way gives the focus back to where it was.
class WarningBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.message = dialog.querySelector(".message");
    this.returnFocus = null;
    dialog.querySelector("button").addEventListener("click", () => this.OKClick());
    dialog.addEventListener("close", () => this.Closed());
  }

  Warn(message) {
    this.message.textContent = message;
    this.returnFocus = document.activeElement;
    this.dialog.showModal();
    this.dialog.querySelector("button").focus();
  }

  OKClick() {
    this.dialog.close();
  }

  Closed() {
    if (this.returnFocus)
      this.returnFocus.focus();
    this.returnFocus = null;
  }
}
