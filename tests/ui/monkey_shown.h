#pragma once

#include <QString>

#include <string>

// Descriptions show texts exactly, but short: anything outside printable ASCII as \u{...}.
QString Shown(const QString& text);

inline QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}
