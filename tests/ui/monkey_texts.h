#pragma once

#include <QString>

#include <functional>

#include "calc/number_format.h"
#include "monkey_dice.h"

// The word that opens the banner when Text8 reads it.
inline const QString kBannerWord = QStringLiteral("Tarvosk");

// Texts a player might type or paste: likely figures, edge cases of the rules and noise.
class TextMaker {
public:
    TextMaker(Dice& dice, const calc::NumberFormat& format) : dice_(dice), format_(format) {}

    // A whole number in or near [low, high], now and then written in an unusual way.
    QString Plausible(int low, int high);
    QString PlausibleRatio();
    QString AxisCount();
    QString BannerText();
    QString ChaosText();
    // Mostly the box's likely text; otherwise noise, an edge case or a very long number.
    QString TextFor(const std::function<QString()>& plausible, bool allowLong);

    int LongTexts() const { return longTexts_; }

private:
    QString FortyDigits();
    QString LongNumber();
    QString Decimal() const;

    Dice& dice_;
    const calc::NumberFormat& format_;
    int longTexts_ = 0;
};
