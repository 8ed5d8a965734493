/*
 * Makes the texts for the boxes, from likely entries to malformed and enormous ones. TextFor is
 * the mixer: it chooses between a box's own likely text, strings of fragments, the edge texts and
 * long rows of digits. All choices come from the run's dice, so one more draw, a changed order of
 * draws or a longer table alters everything that follows under the same seed.
 */
#include "monkey_texts.h"

#include <cstdlib>

#include "monkey_shown.h"

namespace {

// Pieces that texts are made of: digits, signs and separators of both locales, exponents,
// words, other scripts' digits, emoji, invisible marks and markup.
const char* const kFragments[] = {
    "0",      "1",      "2",       "3",          "5",
    "7",      "9",      "00",      "12",         "100",
    "-",      "+",      "\u2212",  ".",          ",",
    ",,",     "..",     "e",       "E",          "e-",
    "e+",     "E3",     "1e3",     " ",          "  ",
    "\u202F", "\u00A0", "'",       "_",          "a",
    "x",      "n/a",    "NaN",     "inf",        "-inf",
    "0x1F",   "\u00E9", "\u00DF",  "\u00D8",     "\u57CE\u5E02",
    "\u4E8C", "\u0663", "\u06F4",  "\u066B",     "\uFF15",
    "\u00BD", "\u00B2", "\u216B",  "\U0001F3F0", "\U0001F44D\U0001F3FD",
    "\u200F", "\u0301", "Tarvosk", "<b>",        "</b>",
    "&lt;",   "&amp;",  "%",       "$",          "(",
    ")",      "/",      "*",       "#"};

// Texts that sit on an edge of some rule.
const char* const kEdgeTexts[] = {
    // Blanks, signs and halves.
    "", " ", " 7 ", "7\u00A0", "-0", "\u22127", "+-1", "--1", "0.5", "1.5", "2.5", "-0.5", "100.5",
    // Ends of the entry ranges and of the 16-bit and 32-bit integers.
    "101", "-1", "500000", "500001", "1000", "1001", "32767", "32768", "65536", "2147483647",
    "2147483648", "-2147483649", "3000000000",
    // Exponents, complete or not.
    "1e2", "1e3", "1E+2", "1e999", "1e-999", "1e99999999999999999999", "1e-99999999999999999999",
    "0e999999999999", "1e", "e1", "1e+",
    // Separators of either locale.
    ".5", "5.", "1,000", "1.000", "1,5", "0,0", "00", "0.00", "0,00",
    // Other scripts' digits, markup and words.
    "\u0661\u0662", "\uFF11\uFF12", "<b>7</b>", "&lt;7", "Tarvosk", "n/a"};

}  // namespace

QString TextMaker::Decimal() const
{
    return FromUtf8(format_.decimalSeparator);
}

QString TextMaker::Plausible(int low, int high)
{
    const QString thousands = FromUtf8(format_.thousandsSeparator);
    // The second draw reaches three past either end, so a range of 0 to 100 becomes -3 to 103.
    const int value =
        dice_.Chance(90) ? dice_.Uniform(low, high) : dice_.Uniform(low - 3, high + 3);
    const QString plain = QString::number(value);
    // Rolls 0 to 7 write the number in some less usual way, and the others leave it plain.
    switch (dice_.Uniform(0, 19)) {
        case 0:
            return QStringLiteral(" %1 ").arg(plain);
        case 1:
            return QStringLiteral("00") + plain;
        case 2:
            return QStringLiteral("+") + plain;
        // 12 becomes 12.5, a tie when rounded to a whole number; the next case gives 12.49, just
        // below the tie.
        case 3:
            return plain + Decimal() + QStringLiteral("5");
        case 4:
            return plain + Decimal() + QStringLiteral("49");
        case 5:
            return plain + Decimal() + QStringLiteral("0");
        case 6:
            // Only a whole hundred keeps its value this way: 300 becomes 3e2, while 250 is written
            // 250e0.
            if (value % 100 == 0 && value != 0)
                return QString::number(value / 100) + QStringLiteral("e2");
            return plain + QStringLiteral("e0");
        case 7:
            // 1005 must give 1,005 with a comma as separator, hence the padding to three digits.
            // The sign comes from the quotient alone, so the remainder is taken without it: -1005
            // gives -1,005.
            if (std::abs(value) >= 1000)
                return QString::number(value / 1000) + thousands +
                       QStringLiteral("%1").arg(std::abs(value) % 1000, 3, 10, QLatin1Char('0'));
            return plain;
        default:
            return plain;
    }
}

QString TextMaker::PlausibleRatio()
{
    switch (dice_.Uniform(0, 9)) {
        case 0:
            return QStringLiteral("1");
        case 1:
            return QStringLiteral("0") + Decimal() + QStringLiteral("26");
        case 2: {
            // These texts don't follow the run's separator, so 0,26 and 0.26 both turn up in
            // either locale.
            const char* const edges[] = {"0",   "",      "-1",     "1e-9",         "5e11",
                                         "n/a", "1e999", "2.5e-1", "0.0000000249", "461168601843",
                                         "-0",  "0,26",  "0.26"};
            return QString::fromUtf8(dice_.OneOf(edges));
        }
        default: {
            // Padding keeps the hundredths in place: 105 becomes 1.05, not 1.5. The range runs
            // from 0.01 to 4.00.
            const int hundredths = dice_.Uniform(1, 400);
            QString text = QString::number(hundredths / 100) + Decimal() +
                           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
            if (dice_.Chance(15))
                text.prepend(QLatin1Char('-'));
            // The extra digits go on the end, so 1.05 and 37 make 1.0537 and the size grows by
            // less than a hundredth.
            if (dice_.Chance(15))
                text += QString::number(dice_.Uniform(0, 9999));
            return text;
        }
    }
}

QString TextMaker::AxisCount()
{
    if (dice_.Chance(85))
        return QString::number(dice_.Uniform(0, 40));
    // Besides ordinary counts the list has both ends of a 32-bit integer, a number beyond them,
    // halves and an empty text.
    const char* const edges[] = {"46340",      "296",         "297",   "-19", "3000000000",
                                 "2147483647", "-2147483648", "65536", "1.5", "2.5",
                                 "199",        "201",         "0",     ""};
    return QString::fromUtf8(dice_.OneOf(edges));
}

QString TextMaker::BannerText()
{
    if (dice_.Chance(50))
        return kBannerWord;
    // One variant has a Cyrillic letter that looks like a Latin o, and another ends in a combining
    // accent. Both can resemble Tarvosk on the screen and still compare unequal to it.
    const char* const variants[] = {
        "tarvosk", " Tarvosk",     "Tarvosk ",      "Tarvos",        "k",
        "TARVOSK", "Tarv\u043Esk", "Tarvosk\u0301", "TarvoskTarvosk"};
    return QString::fromUtf8(dice_.OneOf(variants));
}

QString TextMaker::ChaosText()
{
    QString text;
    // The pieces are joined with nothing between them, so they can form numbers by chance: 1, e-
    // and 5 make 1e-5.
    for (int pieces = dice_.Uniform(1, 8); pieces > 0; --pieces)
        text += QString::fromUtf8(dice_.OneOf(kFragments));
    return text;
}

QString TextMaker::FortyDigits()
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QChar('0' + dice_.Uniform(0, 9));
    switch (dice_.Uniform(0, 4)) {
        case 0:
            return QStringLiteral("-") + text;
        case 1:
            // Positions 1 to 39 leave at least one digit on each side of the separator.
            return text.insert(dice_.Uniform(1, 39), Decimal());
        case 2:
            // Of the forty digits, e-38 leaves two before the point: a row starting with 12 reads
            // as a number from 12 up to 13.
            return text + QStringLiteral("e-38");
        case 3:
            return QStringLiteral("0") + Decimal() + text;
        default:
            return text;
    }
}

QString TextMaker::LongNumber()
{
    ++longTexts_;
    // With a separator of one character the cases come to exactly this length, which is why the
    // fill is shortened by the characters around it. The case made of fragments can run a little
    // over.
    constexpr int kLength = 10000;
    const QString decimal = Decimal();
    const QString digit = QString::number(dice_.Uniform(0, 9));
    switch (dice_.Uniform(0, 10)) {
        case 0:
            return QString(kLength - 1, QLatin1Char('0')) + digit;
        case 1:
            // This is ten to the power 9999, far past the largest double.
            return QStringLiteral("1") + QString(kLength - 1, QLatin1Char('0'));
        case 2:
            return digit + decimal + QString(kLength - 3, QLatin1Char('0')) + QStringLiteral("1");
        case 3:
            // With the digit 2 this is 2.5 exactly, a tie, while the next case adds a final 1 and
            // lies just above it. Only the last of the 10000 characters tells them apart, so a
            // reader that cuts the text short would round both alike.
            return digit + decimal + QStringLiteral("5") + QString(kLength - 3, QLatin1Char('0'));
        case 4:
            return digit + decimal + QStringLiteral("5") + QString(kLength - 4, QLatin1Char('0')) +
                   QStringLiteral("1");
        case 5:
            // The value is above zero but far below the smallest double.
            return QStringLiteral("0") + decimal + QString(kLength - 3, QLatin1Char('0')) +
                   QStringLiteral("1");
        case 6:
            // Here the exponent itself has 9998 digits and fits no built-in integer type.
            return QStringLiteral("1e") + QString(kLength - 2, QLatin1Char('9'));
        case 7:
            return QStringLiteral("1e-") + QString(kLength - 3, QLatin1Char('9'));
        case 8:
            return QString(kLength, QLatin1Char('9'));
        case 9: {
            QString text;
            while (text.size() < kLength)
                text += QString::fromUtf8(dice_.OneOf(kFragments));
            return text;
        }
        default: {
            QString text;
            for (int i = 0; i < kLength; ++i)
                text += QChar('0' + dice_.Uniform(0, 9));
            return text;
        }
    }
}

QString TextMaker::TextFor(const std::function<QString()>& plausible, bool allowLong)
{
    // One roll splits the texts: 55 in a hundred likely, 25 chaotic, 12 from the edge list and 8
    // long rows of digits.
    const int roll = dice_.Uniform(0, 99);
    if (roll < 55)
        return plausible();
    if (roll < 80)
        return ChaosText();
    if (roll < 92)
        return QString::fromUtf8(dice_.OneOf(kEdgeTexts));
    // allowLong is tested first, so no dice are thrown when long texts are barred. When they are
    // allowed, about 3 texts in a hundred are long ones, 40 percent of the last 8.
    if (allowLong && dice_.Chance(40))
        return LongNumber();
    return FortyDigits();
}
