/*
 * Each helper makes its control through Place, then sets what that kind of control needs before
 * returning it. The parent owns the control, so callers keep the pointer but don't delete it.
 * PlaceOption also enters its button in a group that must already be named.
 */
#include "ui/place_control.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = Place<QLabel>(parent, name, geometry);
    label->setText(caption);
    // QLabel centres text vertically by default, which would push a caption below the top of its
    // rectangle.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* PlaceTextBox(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& text)
{
    auto* box = Place<QLineEdit>(parent, name, geometry);
    box->setText(text);
    return box;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption,
                         const QRect& geometry)
{
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* PlaceOption(QWidget* parent, QButtonGroup* group, int index, const QString& caption,
                          const QRect& geometry)
{
    const QByteArray name = group->objectName().toLatin1() + '_' + QByteArray::number(index);
    auto* option = Place<QRadioButton>(parent, name.constData(), geometry);
    option->setText(caption);
    // The index becomes the id that idToggled reports and ShowOption looks up; -1 would make Qt
    // assign one.
    group->addButton(option, index);
    return option;
}
