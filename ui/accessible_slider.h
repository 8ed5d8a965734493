#pragma once

#include <QAccessibleWidget>

class QScrollBar;

// What screen readers are told of a scroll bar: what Qt's own interface tells (role, name,
// states, the value as text and as a number, its step), except that a range that starts above
// zero is told as starting at zero. Orca figures the percentage it speaks as
// value ÷ (maximum − minimum), right only from zero: the turn slider's 1 to 100 gave "100 101
// percent" at turn 100. Told from zero, the turn count is its own percentage of the hundred.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(QScrollBar* slider);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar* slider() const;
};
