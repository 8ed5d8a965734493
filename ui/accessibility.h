#pragma once

// What screen readers are told of the program's own classes, where Qt's interfaces for them
// fall short. Installed once, before the first window, by main() and by the window tests;
// from then on Qt asks it first of every object.
void InstallAccessibleInterfaces();
