#pragma once

#include <QRect>
#include <QSize>

// A window to be placed beside its owner on the owner's screen; every rectangle is a frame in
// screen coordinates.
struct BesideRequest {
    QRect owner;
    // The part of the owner that must stay uncovered: its entries, results and buttons.
    QRect kept;
    // The free area of the owner's screen.
    QRect area;
    // The window's frame at the size it asks for, and at its smallest.
    QSize preferred;
    QSize minimum;
};

// Where the window's frame goes. On the side of the owner (right, left, below, above) with the
// most room, its size shrunk toward the minimum to fit there. Where no side takes even the
// minimum, at the minimum where it covers the least of the owner while leaving `kept` in view,
// or, on a screen too small even for that, covering the least of `kept`.
QRect BesideFrame(const BesideRequest& request);
