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
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Command1Click();

private:
    void ConfirmPlace();

    QLabel* Image1;
    QPushButton* Command1;

    // Where this showing puts the window, and whether Qt's idea of it is still to be checked.
    QPoint placedAt_;
    bool placeToCheck_ = false;
};
