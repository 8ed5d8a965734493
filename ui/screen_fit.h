#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes so that the whole of it lies inside one of the screens' free areas
// (a screen less its panels): where it stands when it fits there, else moved the least distance,
// onto the area that takes the shortest move among those it fits in. A frame larger than an area
// keeps its top left corner, and so its title bar, inside it.
QPoint FitFrame(const QRect& frame, const QList<QRect>& areas);

// The free area of every screen.
QList<QRect> AvailableAreas();

// The window manager's frame around a top-level window: as the window system tells once the
// window is on the screen, estimated before from the style (a title bar above, a border on the
// other sides), since it is not known before the window is mapped.
QMargins FrameMargins(const QWidget* window);
