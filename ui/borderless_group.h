#pragma once

class QGroupBox;

// Keeps a group box from drawing anything of its own (border, caption, background) while its
// controls draw as usual. Screen readers read it as a group, named by its accessible name; a
// borderless QFrame would read as a window of its own, and readers drop the focus inside it.
void MakeBorderless(QGroupBox* group);
