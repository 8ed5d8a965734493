"use strict";
// The one message box: the entry check's warning in a modal alert dialog, with OK. Closing it
// any way gives the focus back to where it was.
class WarningBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.message = dialog.querySelector(".message");
    this.ok = dialog.querySelector("#WarningBoxOK");
    this.ok.addEventListener("click", () => this.OKClick());
  }

  Warn(message) {
    this.message.textContent = message;
    ShowModalReturningFocus(this.dialog, this.ok);
  }

  OKClick() {
    this.dialog.close();
  }
}
