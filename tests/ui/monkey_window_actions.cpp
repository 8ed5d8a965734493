/*
 * Plays the steps of a simulated player that open, close or move about in windows. A step starts
 * with frame_.Begin, presses buttons or keys or closes a window, and ends the interaction with
 * frame_.Settle. Steps that change what should be on the screen then write the new expectation
 * into run_.model, so the model changes only after the program has been driven. Plain button
 * presses on the main window share PressOnMainWindow; the sample and the help window have paths of
 * their own.
 */
#include "monkey_window_actions.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include "ui/banner_window.h"
#include "ui/help_window.h"

namespace {

// What the window system does on a click of the title bar's close button.
template <class Window>
void CloseFromTitleBar()
{
    // windowHandle() is null until a widget has its native window, so the window to close must
    // have been shown before.
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(topLevel))
            window->windowHandle()->close();
}

}  // namespace

void WindowActions::PressOnMainWindow(QPushButton* button, const QString& caption)
{
    frame_.Begin(ActionKind::Other, QString());
    frame_.EnsureActive(run_.window);
    frame_.Press(button, caption);
    frame_.Settle();
}

void WindowActions::ClickFindRatio()
{
    PressOnMainWindow(run_.Control<QPushButton>("cmdDistance"), QStringLiteral("Find Ratio"));
    run_.model.panelShown = true;
}

void WindowActions::ClickDone()
{
    PressOnMainWindow(run_.Control<QPushButton>("CancelIt"), QStringLiteral("Done"));
    run_.model.panelShown = false;
}

void WindowActions::ClickUseRatio()
{
    PressOnMainWindow(run_.controls.cmdOK, QStringLiteral("Use Ratio"));
}

void WindowActions::ClickRatioHelp()
{
    PressOnMainWindow(run_.Control<QPushButton>("Command1"), QStringLiteral("Ratio Help"));
    run_.model.help = HelpWindow::Shown;
}

void WindowActions::ClickHelpClose()
{
    // Hidden windows are top-level widgets too, so a help window put away earlier by its button is
    // still found here; only a destroyed one is not.
    Form2* help = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Form2*>(topLevel))
            help = found;
    frame_.Begin(ActionKind::Other, QStringLiteral("on the help window, "));
    if (!help) {
        run_.Fail(QStringLiteral("there is no help window to close"));
        frame_.Settle();
        return;
    }
    frame_.EnsureActive(help);
    frame_.Press(help->findChild<QPushButton*>(QStringLiteral("Command1")),
                 QStringLiteral("Close"));
    frame_.Settle();
    // The button hides the window and keeps it, hence Hidden; the title bar destroys it, hence
    // None in CloseHelpFromTitleBar.
    run_.model.help = HelpWindow::Hidden;
}

void WindowActions::CloseHelpFromTitleBar()
{
    frame_.Begin(ActionKind::Other, QStringLiteral("close the help window from its title bar"));
    CloseFromTitleBar<Form2>();
    frame_.Settle();
    run_.model.help = HelpWindow::None;
}

void WindowActions::ViewSample()
{
    frame_.Begin(ActionKind::Other, QString());
    frame_.EnsureActive(run_.window);
    frame_.Press(run_.Control<QPushButton>("Command3"), QStringLiteral("View Sample"));
    frame_.Describe(frame_.ClosesSampleWithItsButton() ? QStringLiteral(", then \"Close Sample\"")
                                                       : QStringLiteral(", then Escape"));
    frame_.Settle();
    ++run_.tally.samples;
    run_.model.sampleMade = true;
    const std::vector<SeenModal>& modals = run_.action.modals;
    // Exactly one modal window must have been seen, and it must be the sample: none, two or
    // another class fails the run.
    if (modals.size() != 1 || modals[0].className != QLatin1String("sampleForm"))
        run_.Fail(QStringLiteral("\"View Sample\" opened %1 modal windows, not the sample")
                      .arg(modals.size()));
}

void WindowActions::CloseBannerFromTitleBar()
{
    frame_.Begin(ActionKind::Other, QStringLiteral("close the banner from its title bar"));
    CloseFromTitleBar<Form3>();
    frame_.Settle();
    run_.model.bannerShown = false;
}

void WindowActions::PressTab()
{
    frame_.Begin(ActionKind::Other, QString());
    frame_.EnsureActive(run_.window);
    const bool back = run_.dice.Chance(30);
    const int times = run_.dice.Uniform(1, 5);
    for (int i = 0; i < times; ++i) {
        // Looked up again on each pass, because the key before may have moved the focus. With no
        // focus widget the key goes to the main window.
        QWidget* focus =
            QApplication::focusWidget() ? QApplication::focusWidget() : run_.window.data();
        PressKey(focus, back ? Qt::Key_Backtab : Qt::Key_Tab,
                 back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    frame_.Describe(QStringLiteral("press %1 x%2").arg(back ? "Shift+Tab" : "Tab").arg(times));
    frame_.Settle();
}
