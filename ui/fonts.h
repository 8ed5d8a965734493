#pragma once

#include <QFont>

// Every property of these fonts counts as chosen, so a font that a platform theme sets for the
// whole program later fills in none of them: the fixed layout keeps the metrics it was drawn for.

// The layout was drawn for an 8 pt dialog font with Arial's metrics; Liberation Sans has them.
QFont DialogFont();
// The larger captions of the results and the turn count.
QFont LargeCaptionFont();
// The headings of the distance panel.
QFont BoldCaptionFont();
