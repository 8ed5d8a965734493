/*
 * One helper fixes family, size and weight for three fonts; it takes a fractional size because the
 * bold caption font is 9.75 points.
 */
#include "ui/fonts.h"

namespace {

QFont LayoutFont(qreal pointSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace

QFont DialogFont()
{
    return LayoutFont(8.0, QFont::Normal);
}

QFont LargeCaptionFont()
{
    return LayoutFont(12.0, QFont::Normal);
}

QFont BoldCaptionFont()
{
    return LayoutFont(9.75, QFont::Bold);
}
