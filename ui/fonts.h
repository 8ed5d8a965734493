#pragma once

#include <QFont>

// The layout was drawn for an 8 pt dialog font with Arial's metrics; Liberation Sans has them.
QFont DialogFont();
// The larger captions of the results and the turn count.
QFont LargeCaptionFont();
// The headings of the distance panel.
QFont BoldCaptionFont();
