#include "number_settings.h"

#include <QLocale>

calc::NumberFormat UserNumberFormat()
{
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
