/*
 * Clicks the application's focus widget if it qualifies; its directly connected handlers finish
 * before true is returned.
 */
#include "ui/return_key.h"

#include <QApplication>
#include <QPushButton>

bool PressFocusedButton(QWidget* window)
{
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button->window() != window || !button->isEnabled())
        return false;
    button->click();
    return true;
}
