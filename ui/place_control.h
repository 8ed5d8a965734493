#pragma once

#include <QRect>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Every window builds its controls the same way: made as a child of the window or its
// container, named with the objectName that tests and screen readers know it by, and put at
// a fixed place.
template <class Control>
Control* Place(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A caption or picture that reads from its top-left corner.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption,
                   const QRect& geometry);

QLineEdit* PlaceTextBox(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& text = QString());

// A command button that Return does not press unless it has the focus.
QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption,
                         const QRect& geometry);

// Member index of the option group, named after the group: "CityStatus_2".
QRadioButton* PlaceOption(QWidget* parent, QButtonGroup* group, int index, const QString& caption,
                          const QRect& geometry);
