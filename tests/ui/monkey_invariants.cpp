/*
 * Compares the main window, once an action is over, with the run's model and with the record of
 * that action. CheckAll makes the checks in turn, and a mismatch adds a violation to the run
 * without stopping the checks that follow; only a missing window ends them early. The model is
 * read here and not changed, so whatever an action alters must already be entered in it before
 * CheckAll is called.
 */
#include "monkey_invariants.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "calc/number_text.h"
#include "monkey_shown.h"
#include "ui/banner_window.h"
#include "ui/help_window.h"
#include "ui/sample_window.h"

// The separator is escaped because a bare point in a pattern matches any character. With a point
// as separator the form takes 1.05 and 12.00, but not 1x05, 1.5 or -1.05. Both members are made
// once from the run's number format, so that format must not change during the run.
InvariantChecks::InvariantChecks(MonkeyRun& run)
    : run_(run),
      fixedTwoForm_(QStringLiteral("^[0-9]+%1[0-9]{2}$")
                        .arg(QRegularExpression::escape(FromUtf8(run.format.decimalSeparator)))),
      zeroRatioText_(FromUtf8(calc::FixedTwoText(0.0, run.format)))
{
}

void InvariantChecks::CheckAll()
{
    // The QPointer turns null when the window is destroyed, and the checks below read through it
    // and its controls, so they can't go on without it.
    if (!run_.window || !run_.window->isVisible()) {
        run_.Fail(QStringLiteral("the main window is gone"));
        return;
    }
    CheckNothingLeftOpen();
    CheckWindowCounts();
    CheckState();
    CheckPanelTexts();
    CheckTurnNumber();
    CheckPanelShown();
}

void InvariantChecks::CheckNothingLeftOpen()
{
    if (QApplication::activeModalWidget())
        run_.Fail(QStringLiteral("%1 is left open")
                      .arg(QApplication::activeModalWidget()->metaObject()->className()));
    if (QApplication::activePopupWidget())
        run_.Fail(QStringLiteral("a popup is left open"));
}

void InvariantChecks::CheckWindowCounts()
{
    int helpWindows = 0, helpShown = 0, samples = 0, samplesShown = 0, banners = 0,
        bannersShown = 0;
    // topLevelWidgets lists hidden windows too, so existing windows and visible ones are counted
    // apart.
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form2*>(topLevel)) {
            ++helpWindows;
            helpShown += topLevel->isVisible();
        } else if (qobject_cast<sampleForm*>(topLevel)) {
            ++samples;
            samplesShown += topLevel->isVisible();
        } else if (qobject_cast<Form3*>(topLevel)) {
            ++banners;
            bannersShown += topLevel->isVisible();
        } else if (qobject_cast<QMessageBox*>(topLevel) && topLevel->isVisible()) {
            run_.Fail(QStringLiteral("a message box is left on the screen"));
        }
    }
    const ExpectedModel& model = run_.model;
    // A hidden help window still exists: None expects counts of 0 and 0, Shown 1 and 1, Hidden 1
    // and 0.
    if (helpWindows != (model.help == HelpWindow::None ? 0 : 1) ||
        helpShown != (model.help == HelpWindow::Shown ? 1 : 0))
        run_.Fail(
            QStringLiteral("%1 help windows, %2 of them shown").arg(helpWindows).arg(helpShown));
    // A sample window may stay in existence once made, but it must no longer be visible when the
    // action ends.
    if (samples != (model.sampleMade ? 1 : 0) || samplesShown != 0)
        run_.Fail(
            QStringLiteral("%1 sample windows, %2 of them shown").arg(samples).arg(samplesShown));
    if (banners != (model.bannerShown ? 1 : 0) || bannersShown != banners)
        run_.Fail(
            QStringLiteral("%1 banner windows, %2 of them shown").arg(banners).arg(bannersShown));
}

void InvariantChecks::CheckState()
{
    const calc::FlipState& state = run_.window->flipState();
    if (state.cultureFactor != 1 && state.cultureFactor != 2)
        run_.Fail(QStringLiteral("cultureFactor is %1").arg(state.cultureFactor));
    // The count is in ten-thousandths, so the factors let through are 0.5, 1 and 2.
    if (state.statusFactor.count != 5000 && state.statusFactor.count != 10000 &&
        state.statusFactor.count != 20000)
        run_.Fail(
            QStringLiteral("statusFactor is %1 ten-thousandths").arg(state.statusFactor.count));
    if (state.aiTiles < 0 || state.aiTiles > 12)
        run_.Fail(QStringLiteral("aiTiles is %1").arg(state.aiTiles));
    // The range tests above don't depend on the model, so they still catch a bad value that the
    // window and the model share.
    if (const QString differences = StateDifferences(state, run_.model.state);
        !differences.isEmpty())
        run_.Fail(QStringLiteral("the state changed: %1").arg(differences));
}

void InvariantChecks::CheckPanelTexts()
{
    for (const char* name : {"tbxDistanceAI", "tbxdistance"}) {
        const QString text = run_.Control<QLineEdit>(name)->text();
        if (text != QLatin1String("0") && text != QLatin1String("n/a") &&
            !fixedTwoForm_.match(text).hasMatch())
            run_.Fail(QStringLiteral("%1 shows %2").arg(name, Shown(text)));
    }
    const QString ratio = run_.controls.ratioBox->text();
    // Unlike the distance boxes, this one may be empty, and a ratio that reads as zero with two
    // decimals is refused although its form is right.
    if (!ratio.isEmpty() && ratio != QLatin1String("n/a") &&
        (!fixedTwoForm_.match(ratio).hasMatch() || ratio == zeroRatioText_))
        run_.Fail(QStringLiteral("the ratio box shows %1").arg(Shown(ratio)));
}

void InvariantChecks::CheckTurnNumber()
{
    const ActionUnderWay& action = run_.action;
    const QString turns = run_.controls.turnNum->text();
    if (action.kind != ActionKind::Slider && turns != action.turnNumBefore)
        run_.Fail(QStringLiteral("TurnNum changed to %1").arg(Shown(turns)));
    // A slider action that did send signals isn't judged here: LiveChecks has compared TurnNum
    // with the position at each of them.
    if (action.kind == ActionKind::Slider && action.sliderSignals == 0 &&
        turns != action.turnNumBefore)
        run_.Fail(QStringLiteral("TurnNum changed to %1 though the slider stood still")
                      .arg(Shown(turns)));
}

void InvariantChecks::CheckPanelShown()
{
    // Any height other than the tall one counts as the panel being closed.
    const bool tall = run_.window->height() == cFlip::kTallHeight;
    const bool enabled = run_.controls.ratioForm->isEnabled();
    if (enabled != run_.model.panelShown || tall != run_.model.panelShown)
        run_.Fail(QStringLiteral("the panel is %1 and the window %2 pixels high")
                      .arg(enabled ? "enabled" : "disabled")
                      .arg(run_.window->height()));
}
