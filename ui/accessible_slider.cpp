/*
 * Every answer is read from the scroll bar at the moment it is asked for, so nothing here can go
 * stale; only the minimum is altered on its way out.
 */
#include "ui/accessible_slider.h"

#include <algorithm>

#include <QScrollBar>

AccessibleSlider::AccessibleSlider(QScrollBar* slider)
    : QAccessibleWidget(slider, QAccessible::ScrollBar)
{
    addControllingSignal(QStringLiteral("valueChanged(int)"));
}

QScrollBar* AccessibleSlider::slider() const
{
    return static_cast<QScrollBar*>(object());
}

QString AccessibleSlider::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(slider()->value());
    return QAccessibleWidget::text(t);
}

void* AccessibleSlider::interface_cast(QAccessible::InterfaceType t)
{
    // The cast comes before the change to void*, because this base class lies at another address
    // than the object's start.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleSlider::currentValue() const
{
    return slider()->value();
}

// The slider keeps its own range: a value below its minimum stands at the minimum.
void AccessibleSlider::setCurrentValue(const QVariant& value)
{
    slider()->setValue(value.toInt());
}

QVariant AccessibleSlider::maximumValue() const
{
    return slider()->maximum();
}

QVariant AccessibleSlider::minimumValue() const
{
    // A range of 1 to 100 is told as 0 to 100, while one from -5 keeps its -5.
    return std::min(slider()->minimum(), 0);
}

QVariant AccessibleSlider::minimumStepSize() const
{
    return slider()->singleStep();
}
