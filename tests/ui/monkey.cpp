/*
 * Drives the main window through a random run of user actions, repeatable as far as the seed
 * decides the rolls. Each call to Act() rolls one action that is possible at that moment, lets one
 * of the helpers perform it, records it and then checks the invariants. The helpers are all built
 * on run_, which holds the dice, model, controls, history and tally that the two reports read.
 */
#include "monkey.h"

#include <QDebug>
#include <QPushButton>

#include <algorithm>
#include <functional>

// Members are initialised in the order the class declares them, whatever the order here, so run_
// must stay declared before the helpers, and frame_ and liveChecks_ before those that take them.
Monkey::Monkey(std::uint32_t seed)
    : run_(seed),
      frame_(run_),
      liveChecks_(run_),
      invariants_(run_),
      edits_(run_, frame_),
      calculate_(run_, frame_),
      choices_(run_, frame_, liveChecks_),
      windows_(run_, frame_)
{
}

void Monkey::Act()
{
    ++run_.action.index;
    run_.violations.clear();
    RunOneAction();
    run_.history << QStringLiteral("#%1 %2").arg(run_.action.index).arg(run_.action.description);
    if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
        qInfo().noquote() << run_.history.back();
    // Checked after the history entry is added, so a failure's LastActions() includes the action
    // that led to it.
    invariants_.CheckAll();
}

// Picks one of the actions possible now, each by its weight.
void Monkey::RunOneAction()
{
    struct Choice {
        int weight;
        bool possible;
        std::function<void()> action;
    };
    const bool panelEnabled = run_.controls.ratioForm->isEnabled();
    const bool helpShown = run_.model.help == HelpWindow::Shown;
    const Choice choices[] = {
        {46, true, [this] { edits_.EditBox(); }},
        {4, true, [this] { edits_.EnterCity(); }},
        {12, true, [this] { calculate_.ClickCalculate(); }},
        {7, true, [this] { choices_.PickTiles(); }},
        {7, true, [this] { choices_.ClickOption(); }},
        {8, true, [this] { choices_.MoveSlider(); }},
        {3, !panelEnabled, [this] { windows_.ClickFindRatio(); }},
        {1, panelEnabled, [this] { windows_.ClickFindRatio(); }},
        {2, panelEnabled, [this] { windows_.ClickDone(); }},
        {2, panelEnabled && run_.controls.cmdOK->isEnabled(), [this] { windows_.ClickUseRatio(); }},
        {3, true, [this] { windows_.ClickRatioHelp(); }},
        {2, helpShown, [this] { windows_.ClickHelpClose(); }},
        {2, helpShown, [this] { windows_.CloseHelpFromTitleBar(); }},
        {2, panelEnabled, [this] { windows_.ViewSample(); }},
        {2, run_.model.bannerShown, [this] { windows_.CloseBannerFromTitleBar(); }},
        {2, true, [this] { windows_.PressTab(); }},
    };
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.possible ? choice.weight : 0;
    // With the panel disabled and no help or banner shown, the weights total 92. A roll of 50
    // passes EditBox (46, leaving 4) and EnterCity (4, leaving 0), then lands on ClickCalculate.
    // The rows that are always possible keep the total above zero.
    int roll = run_.dice.Uniform(0, total - 1);
    for (const Choice& choice : choices) {
        if (!choice.possible)
            continue;
        if (roll < choice.weight) {
            choice.action();
            return;
        }
        roll -= choice.weight;
    }
}

QString Monkey::LastActions(int count) const
{
    const QStringList& history = run_.history;
    // Clamped so that asking for more actions than were recorded returns them all.
    return history.mid(std::max<qsizetype>(0, history.size() - count)).join(QLatin1Char('\n'));
}

QString Monkey::Summary() const
{
    const Tally& tally = run_.tally;
    return QStringLiteral(
               "%1 actions: %2 warnings, %3 calculations, %4 that could not complete, "
               "%5 ratios passed on, %6 banners opened, %7 samples shown, %8 tile picks, "
               "%9 texts of 10000 characters")
        .arg(run_.action.index + 1)
        .arg(tally.warnings)
        .arg(tally.calculations)
        .arg(tally.calculationsStopped)
        .arg(tally.ratiosPassedOn)
        .arg(tally.banners)
        .arg(tally.samples)
        .arg(tally.tilePicks)
        .arg(run_.texts.LongTexts());
}
