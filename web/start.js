"use strict";
// Loads the core and opens the main window; once the page takes input, the body says so and the
// performance timeline marks it, for tests and measurements.
TarvoskCore().then((core) => {
  const announcer = new Announcer(document.getElementById("announcer"));
  new MainWindow(core, document.getElementById("cFlip"), announcer);
  document.body.dataset.ready = "true";
  performance.mark("ready");
});
