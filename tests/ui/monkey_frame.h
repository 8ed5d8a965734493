#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include "monkey_run.h"

class QAbstractButton;
class QWidget;

// A key and how the action log spells it.
struct NamedKey {
    int key;
    const char* name;
};

// Sends a key as a keyboard does, without QTest's warnings for keys a widget ignores.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {});

// What every action does around its own steps: it opens the record of the action, answers
// the modal windows it opens, and lets the events settle at its end.
class ActionFrame {
public:
    explicit ActionFrame(MonkeyRun& run);

    void Begin(ActionKind kind, const QString& description, QLineEdit* target = nullptr);
    void Describe(const QString& more) { run_.action.description += more; }
    void Settle();
    void EnsureActive(QWidget* window);
    // A click with the mouse, or Space (or Return on a push button) after tabbing to it.
    void Press(QAbstractButton* button, const QString& caption);
    bool ClosesSampleWithItsButton() const { return answerHow_ < 8; }

private:
    void AnswerModal();
    void RecordModal(QWidget* modal);

    MonkeyRun& run_;
    QTimer modalAnswerer_;
    QPointer<QWidget> answeredModal_;
    int answerAttempts_ = 0;
    int answerHow_ = 0;
};
