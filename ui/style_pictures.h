#pragma once

// Reads the pictures that the widget style draws the main window with before the window is
// painted, so that its first frame loads no image plugin.
void PreloadStylePictures();
