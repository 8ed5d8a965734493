/*
 * Reads both separators from Qt's default locale on every call and converts them to UTF-8.
 */
#include "ui/number_settings.h"

#include <QLocale>

calc::NumberFormat UserNumberFormat()
{
    const QLocale locale;
    return {.decimalSeparator = locale.decimalPoint().toStdString(),
            .thousandsSeparator = locale.groupSeparator().toStdString()};
}
