#pragma once

#include <QRect>
#include <QSize>

#include "design/window_controls.h"

// Layouts are laid out in twips: 15 twips make one logical pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

// A place from the design.
constexpr QRect TwipsRect(const design::Twips& place)
{
    return TwipsRect(place.left, place.top, place.width, place.height);
}

// The size of a place from the design.
constexpr QSize TwipsSize(const design::Twips& place)
{
    return TwipsSize(place.width, place.height);
}
