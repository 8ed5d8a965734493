#pragma once

#include <QObject>

class QEvent;
class QLineEdit;
class QWidget;

// Keeps a text box unseen on the window that holds it: the window stands on the button face,
// and the box's field, text, selection and caret are all of that face, in every colour group.
// A desktop may switch its colour scheme while the program runs, and a platform theme may then
// set its palette on each widget in turn, so both the window's and the box's changes are
// watched. The caretless style and the unsmoothed font only matter once the box holds a caret or
// a text, and a fourth font engine costs the first frame, so they wait for that.
class HiddenBox : public QObject {
public:
    HiddenBox(QWidget* window, QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFace();
    void HideCaretAndText();

    QWidget* window_;
    QLineEdit* box_;
    bool caretAndTextHidden_ = false;
};
