#pragma once

#include <QWidget>

class QLabel;

// The banner that the hidden box opens: five copies of the figure in a fixed little window.
// Closing it destroys it.
class Form3 : public QWidget {
    Q_OBJECT

public:
    Form3();

private:
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
};
