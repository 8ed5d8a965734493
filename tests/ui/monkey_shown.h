#pragma once

#include <QString>

#include "ui/utf8_text.h"

// Descriptions show texts exactly, but short: anything outside printable ASCII as \u{...}.
QString Shown(const QString& text);
