#pragma once
// Resource paths of the compiled-in pictures, and the window icons built from them.
#include <QIcon>

namespace pictures {

inline constexpr char kSample[] = ":/sample.jpg";  // 747 x 319, shown unscaled
inline constexpr char kFigure[] = ":/figure.gif";  // 45 x 45; only frame 0 is shown
inline constexpr char kGlobe32[] = ":/globe-32.png";
inline constexpr char kGlobe16[] = ":/globe-16.png";

// The program's window icon, for the main and help windows.
QIcon ProgramIcon();
// The banner window's icon, 32 and 16 pixels.
QIcon GlobeIcon();

}  // namespace pictures
