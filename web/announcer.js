"use strict";
// Tells screen readers of a result or a refusal without moving the focus. The region is
// emptied first, so that the same message twice in a row is announced twice.
class Announcer {
  constructor(region) {
    this.region = region;
  }

  Announce(message) {
    this.region.textContent = "";
    // A separate task: a live region that changes twice in one task reports only the end.
    setTimeout(() => {
      this.region.textContent = message;
    }, 50);
  }
}
