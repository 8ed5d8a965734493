"use strict";
// The banner Form3: shown without taking the keys that the player goes on typing, and told to
// screen readers as a notification.
class BannerWindow {
  constructor(dialog, announcer) {
    this.dialog = dialog;
    this.announcer = announcer;
    dialog.querySelector(".close").addEventListener("click", () => this.CloseClick());
  }

  ShowBeside(owner) {
    if (this.dialog.open)
      return;
    ShowBesideWithoutFocus(this.dialog, owner);
    this.announcer.Announce(this.dialog.querySelector(".caption").textContent);
  }

  CloseClick() {
    this.dialog.close();
  }
}
