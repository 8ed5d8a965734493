#pragma once

#include <QtGlobal>

// While it lives, a window system that cannot be reached (no display in the environment, one
// that does not answer, no platform plugin that loads) ends the program with status 1 and a line
// on standard error saying that it needs a graphical session. Qt itself aborts there, which crash
// reporters log as a crash and which tells the user to reinstall. Made around the application
// object, whose construction is where Qt meets the window system.
class DisplayRequired {
public:
    DisplayRequired();
    ~DisplayRequired();
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;
};
