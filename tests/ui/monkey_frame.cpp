/*
 * Surrounds each player action with its bookkeeping. Begin clears the action's record, copies the
 * window's state into the model and starts a timer; Settle works off the pending events and stops
 * the timer. While it runs, the timer also fires inside the event loop of a modal window, which
 * would otherwise hold up the action that opened it. A modal window is recorded before it is
 * answered, so the checks can still read its text after it has closed.
 */
#include "monkey_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "ui/sample_window.h"

// sendEvent delivers straight to the widget, whatever has the focus, and returns after the
// handlers have run. It does not take ownership, so the events can live on the stack.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

ActionFrame::ActionFrame(MonkeyRun& run) : run_(run)
{
    // With an interval of 0 the timer fires on each pass of the event loop, nested loops included.
    modalAnswerer_.setInterval(0);
    QObject::connect(&modalAnswerer_, &QTimer::timeout, &modalAnswerer_, [this] { AnswerModal(); });
}

void ActionFrame::Begin(ActionKind kind, const QString& description, QLineEdit* target)
{
    ActionUnderWay& action = run_.action;
    action.kind = kind;
    action.description = description;
    action.target = target;
    action.editedBox = nullptr;
    action.panelEditOpen = false;
    action.dRatioWritten = false;
    action.sliderSignals = 0;
    // The model starts each action from the real state, so a mismatch found after one action is
    // not reported again after the next.
    run_.model.state = run_.window->flipState();
    action.turnNumBefore = run_.controls.turnNum->text();
    action.modals.clear();
    answeredModal_ = nullptr;
    answerAttempts_ = 0;
    // Drawn once per action, whether or not a modal window opens, and kept for every one that
    // does.
    answerHow_ = run_.dice.Uniform(0, 9);
    // Any input may open a modal window; without an answer the sequence would stop here.
    modalAnswerer_.start();
}

void ActionFrame::Settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions pending, and windows waiting for deletion would
    // still be counted by CheckWindowCounts. The timer stops last, so that a modal window opened
    // by these events is answered too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modalAnswerer_.stop();
}

// A player's click on a window makes it the active one; offscreen, a closed list or another
// window keeps the activation until it is moved on.
void ActionFrame::EnsureActive(QWidget* window)
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

void ActionFrame::Press(QAbstractButton* button, const QString& caption)
{
    if (run_.dice.Chance(80)) {
        // Described before the click, so a failure reported while a modal window is open already
        // names the button.
        Describe(QStringLiteral("click \"%1\"").arg(caption));
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // Return presses a push button; on an option it runs "Calculate" instead, as in a dialog.
    const bool pushButton = qobject_cast<QPushButton*>(button) != nullptr;
    // For a push button this comes to 80% click, 10% Return and 10% Space; for other buttons, 80%
    // click and 20% Space.
    const NamedKey key = pushButton && run_.dice.Chance(50) ? NamedKey{Qt::Key_Return, "Return"}
                                                            : NamedKey{Qt::Key_Space, "Space"};
    Describe(QStringLiteral("press %1 on \"%2\"").arg(QLatin1String(key.name), caption));
    button->setFocus(Qt::TabFocusReason);
    PressKey(button, key.key, {},
             key.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
}

void ActionFrame::RecordModal(QWidget* modal)
{
    answeredModal_ = modal;
    answerAttempts_ = 0;
    auto* box = qobject_cast<QMessageBox*>(modal);
    run_.action.modals.push_back(
        {.className = QString::fromLatin1(modal->metaObject()->className()),
         .title = modal->windowTitle(),
         .text = box ? box->text() : QString(),
         .showsRichText =
             box && (box->textFormat() == Qt::RichText ||
                     (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()))),
         .messageBox = box != nullptr});
}

void ActionFrame::AnswerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal != answeredModal_)
        RecordModal(modal);
    // Three answers are tried. On the fourth pass the window is reported and closed by force, so
    // that the sequence can go on.
    if (++answerAttempts_ > 3) {
        run_.Fail(QStringLiteral("%1 stayed open after it was answered")
                      .arg(modal->metaObject()->className()));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Values 0 to 5 click OK, 6 and 7 press Escape, 8 and 9 press Return.
        if (answerHow_ < 6)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else if (answerHow_ < 8)
            PressKey(box, Qt::Key_Escape);
        else
            PressKey(box, Qt::Key_Return);
    } else if (auto* sample = qobject_cast<sampleForm*>(modal)) {
        if (ClosesSampleWithItsButton())
            QTest::mouseClick(sample->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        else
            PressKey(sample, Qt::Key_Escape);
    } else {
        run_.Fail(QStringLiteral("an unknown modal window %1 opened")
                      .arg(modal->metaObject()->className()));
        modal->close();
    }
}
