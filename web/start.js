"use strict";
// Loads the core and opens the main window; the body is marked ready once the page takes input.
TarvoskCore().then((core) => {
  const announcer = new Announcer(document.getElementById("announcer"));
  window.cFlip = new MainWindow(core, document.getElementById("cFlip"), announcer);
  document.body.dataset.ready = "true";
});
