#pragma once

#include <QObject>

class QLineEdit;

// The numeric keypad's decimal key types the decimal separator that the box's figure is read
// with. What that key types is the keyboard layout's choice: a point under the French, Arabic
// and US layouts, a comma under the German one, U+066B under Arabic with Arabic digits, whatever
// the locale, so a French figure typed on the keypad was refused. It belongs to the box it
// watches.
class KeypadDecimalKey : public QObject {
public:
    explicit KeypadDecimalKey(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
