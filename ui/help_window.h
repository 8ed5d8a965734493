#pragma once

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
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* Command1;
};
