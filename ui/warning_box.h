#pragma once

#include <QMessageBox>

class QLabel;
class QPlainTextEdit;

// The program's warning: an exclamation icon, the message and one OK button, modal to the
// program. One box serves every warning, so that its icons are made once. A message too long for
// the screen is shown in a scrolling text field in the label's place, and the box then fits the
// screen's free area with its OK button in view.
class WarningBox : public QMessageBox {
    Q_OBJECT

public:
    explicit WarningBox(QWidget* owner);

    // Shows the message and returns once the box is closed; false, showing nothing, while another
    // modal window is shown.
    [[nodiscard]] bool Warn(const QString& message);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowInLabel(bool inLabel);
    bool FitsLabel(const QString& message) const;
    bool FitsScreen() const;
    void FitLongMessage();

    QLabel* label_;
    QPlainTextEdit* longMessage_;
};
