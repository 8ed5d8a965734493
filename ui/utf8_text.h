#pragma once

#include <string_view>

#include <QString>

// The number core and the design write UTF-8; the windows show QStrings.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
