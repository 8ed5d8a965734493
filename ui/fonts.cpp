#include "fonts.h"

namespace {
const QString kFamily = QStringLiteral("Liberation Sans");
}

QFont DialogFont()
{
    QFont font(kFamily);
    font.setPointSizeF(8.0);
    return font;
}

QFont LargeCaptionFont()
{
    QFont font(kFamily);
    font.setPointSizeF(12.0);
    return font;
}

QFont BoldCaptionFont()
{
    QFont font(kFamily);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}
