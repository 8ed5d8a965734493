#pragma once

#include <QObject>

class QEvent;
class QLineEdit;
class QWidget;

// Keeps a text box unseen on the window that holds it: the window stands on the button face,
// and the box's field, text, selection and caret are all of that face, in every colour group.
// A desktop may switch its colour scheme while the program runs, and a platform theme may then
// set its palette on each widget in turn, so both the window's and the box's changes are
// watched.
class HiddenBox : public QObject {
public:
    HiddenBox(QWidget* window, QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFace();

    QWidget* window_;
    QLineEdit* box_;
};
