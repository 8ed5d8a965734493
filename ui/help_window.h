#pragma once

#include <QList>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

// "Distance Ratio Help": a paragraph and a worked example in words. Its Close button only hides
// it; the title-bar close destroys it, so the opener keeps a QPointer and makes a new one.
class Form2 : public QWidget {
    Q_OBJECT

public:
    Form2();

    // Shows the window where it was, in front and with the focus, also when it was minimised.
    void ShowInFront();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Command1Click();

private:
    QList<QLabel*> labels_;  // Label1 to Label9, top to bottom
    QPushButton* Command1;
};
