#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The annotated map picture. Shown with exec(): it takes all input until "Close Sample" hides it,
// and it is kept for the next time.
class sampleForm : public QDialog {
    Q_OBJECT

public:
    // The owner is the window it opens centred on; owned, it also has no taskbar button.
    explicit sampleForm(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void Command1Click();

private:
    QLabel* Image1;
    QPushButton* Command1;
};
