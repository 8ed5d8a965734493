#include "ui/keypad_decimal_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/number_settings.h"
#include "ui/utf8_text.h"

KeypadDecimalKey::KeypadDecimalKey(QLineEdit* box) : QObject(box)
{
    box->installEventFilter(this);
}

bool KeypadDecimalKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Qt marks a keypad key whose layout gives a point or a comma; with Num Lock off the key is
    // Delete, which stays as it is. The Arabic decimal separator U+066B, which Arabic layouts
    // with Arabic-Indic digits put on that key, comes without the mark, and can only be meant as
    // a decimal separator.
    const QString typed = key->text();
    const bool pointOrComma = typed == QStringLiteral(".") || typed == QStringLiteral(",");
    const bool decimalKey = (key->modifiers().testFlag(Qt::KeypadModifier) && pointOrComma) ||
                            typed == QStringLiteral("\u066B");
    const QString separator = FromUtf8(UserNumberFormat().decimalSeparator);
    if (!decimalKey || typed == separator)
        return false;
    // The same key press with the locale's separator as its text, so that the box handles it as
    // any typed character (read-only, undo, selection replaced); it passes this filter unchanged.
    QKeyEvent replaced(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), separator,
                       key->isAutoRepeat(), key->count(), key->device());
    QCoreApplication::sendEvent(watched, &replaced);
    event->setAccepted(replaced.isAccepted());
    return true;
}
