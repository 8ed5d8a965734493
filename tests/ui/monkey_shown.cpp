/*
 * Turns a text into a quoted, escaped form for messages, shortening long ones.
 */
#include "monkey_shown.h"

#include <QList>

QString Shown(const QString& text)
{
    // Working on code points keeps an emoji outside the 16-bit range as one escape, not two
    // surrogates.
    const QList<uint> codePoints = text.toUcs4();
    auto escape = [&](qsizetype from, qsizetype to) {
        QString out;
        for (qsizetype i = from; i < to; ++i) {
            const uint c = codePoints[i];
            if (c == '"' || c == '\\')
                out += QLatin1Char('\\') + QChar(c);
            else if (c >= 0x20 && c < 0x7F)
                out += QChar(c);
            else
                out += QStringLiteral("\\u{%1}").arg(c, 0, 16);
        }
        return out;
    };
    // Length is counted before escaping: 10000 characters show the first 40 and last 20.
    const qsizetype n = codePoints.size();
    if (n <= 200)
        return '"' + escape(0, n) + '"';
    return QStringLiteral("\"%1...%2\" (%3 characters)")
        .arg(escape(0, 40), escape(n - 20, n))
        .arg(n);
}
