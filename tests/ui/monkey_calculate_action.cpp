/*
 * Plays one calculation on the real window and holds the outcome against what calc/ gives for the
 * same entries. The outcome is worked out before the press, on a copy of the model's state, and
 * the result boxes are noted beside it. Once the action has settled, one of three checks follows:
 * a warning, new results, or a calculation that stopped without either. The model takes over the
 * calculated state only when results were due, so the other two leave it as it was.
 */
#include "monkey_calculate_action.h"

#include <QLineEdit>
#include <QPushButton>

#include "calc/entry_check.h"
#include "monkey_shown.h"

CalculateAction::Due CalculateAction::Foretell() const
{
    auto text = [this](const char* name) {
        return run_.Control<QLineEdit>(name)->text().toStdString();
    };
    Due due;
    due.entries = {.normal = text("Normal"),
                   .garrisons = text("Garrisons"),
                   .resister = text("Resister"),
                   .aiCulture = text("AICulture"),
                   .yourCulture = text("YourCulture"),
                   .dRatio = text("dRatio")};
    // The tile count comes from the model, while the six other entries are read from their boxes.
    due.problem = calc::FindEntryProblem(due.entries, run_.model.state.aiTiles, run_.format);
    due.calculated = run_.model.state;
    if (!due.problem) {
        // When Calculate gives no value, problem and result both stay empty, which ClickCalculate
        // takes as a stopped calculation.
        const auto texts = due.calculated.Calculate(due.entries, run_.format);
        if (texts)
            due.result = texts.value();
    }
    return due;
}

QString CalculateAction::EntriesShown(const calc::FlipEntries& entries) const
{
    // Each arg call fills the lowest markers left: the first %1 and %2, the tile count %3, the
    // last %4 to %7.
    return QStringLiteral(
               " with Normal %1, Resister %2, tiles %3, AICulture %4, YourCulture %5, "
               "Garrisons %6, dRatio %7")
        .arg(Shown(FromUtf8(entries.normal)), Shown(FromUtf8(entries.resister)))
        .arg(run_.model.state.aiTiles)
        .arg(Shown(FromUtf8(entries.aiCulture)), Shown(FromUtf8(entries.yourCulture)),
             Shown(FromUtf8(entries.garrisons)), Shown(FromUtf8(entries.dRatio)));
}

QStringList CalculateAction::Results() const
{
    const MonkeyControls& c = run_.controls;
    // CheckResults lists its texts in this same order, as the lists are compared place by place.
    return {c.percentBox->text(), c.troopBox->text(), c.nFlip->text()};
}

void CalculateAction::ClickCalculate()
{
    frame_.Begin(ActionKind::Calculate, QString());
    // Foretold before the press, from the boxes and the state that the press itself may change.
    const Due due = Foretell();
    const QString shownEntries = EntriesShown(due.entries);
    resultsBefore_ = Results();

    frame_.EnsureActive(run_.window);
    // A draw of 0 to 24 out of 0 to 99 presses Return, so about one calculation in four.
    if (run_.dice.Chance(25))
        PressReturnInAnEntry();
    else
        frame_.Press(run_.Control<QPushButton>("CalcStat"), QStringLiteral("Calculate"));
    frame_.Describe(shownEntries);
    frame_.Settle();

    if (due.problem) {
        CheckWarning(*due.problem);
        return;
    }
    const std::vector<SeenModal>& modals = run_.action.modals;
    if (!modals.empty())
        run_.Fail(QStringLiteral("the entries pass, yet %1 showed %2")
                      .arg(modals[0].className, Shown(modals[0].text)));
    // The model follows calc/ even if the boxes then turn out to show something else; the mismatch
    // is reported on its own.
    if (due.result) {
        run_.model.state = due.calculated;
        CheckResults(*due.result);
        return;
    }
    CheckStopped();
}

// Return in an entry box runs "Calculate", as a dialog's default button would; in the tile
// field it picks nothing.
void CalculateAction::PressReturnInAnEntry()
{
    // The tile field goes in unconditionally, so the list is never empty and the draw below has a
    // valid range: with no other box it is 0 to 0.
    std::vector<QWidget*> entries = {run_.controls.tiles->lineEdit()};
    for (const Box& box : run_.controls.boxes) {
        if (box.edit->isEnabled() && box.edit->isVisible())
            entries.push_back(box.edit);
    }
    QWidget* entry = entries[run_.dice.Uniform(0, static_cast<int>(entries.size()) - 1)];
    entry->setFocus(Qt::MouseFocusReason);
    frame_.Describe(QStringLiteral("press Return in %1 to calculate")
                        .arg(entry == run_.controls.tiles->lineEdit() ? QStringLiteral("AItile")
                                                                      : entry->objectName()));
    PressKey(entry, Qt::Key_Return, {}, QStringLiteral("\r"));
}

void CalculateAction::CheckWarning(const std::string& problem)
{
    ++run_.tally.warnings;
    const std::vector<SeenModal>& modals = run_.action.modals;
    // The first window's text and title are read only when exactly one opened, since with none
    // there is no modals[0].
    if (modals.size() != 1 || !modals[0].messageBox) {
        run_.Fail(QStringLiteral("a warning was due, %1 modal windows opened").arg(modals.size()));
    } else {
        if (modals[0].text != FromUtf8(problem))
            run_.Fail(QStringLiteral("the warning reads %1, not %2")
                          .arg(Shown(modals[0].text), Shown(FromUtf8(problem))));
        if (modals[0].title != QLatin1String("Tarvosk II: Quennith"))
            run_.Fail(QStringLiteral("the warning is titled %1").arg(Shown(modals[0].title)));
        if (modals[0].showsRichText)
            run_.Fail(QStringLiteral("the warning shows %1 as rich text, not as typed")
                          .arg(Shown(modals[0].text)));
    }
    // Checked whether or not the right box appeared: a warned calculation must leave the three
    // result texts alone.
    if (Results() != resultsBefore_)
        run_.Fail(QStringLiteral("a warned calculation changed the results to %1")
                      .arg(Results().join(" / ")));
}

void CalculateAction::CheckResults(const calc::FlipResultTexts& due)
{
    ++run_.tally.calculations;
    const QStringList shown = {FromUtf8(due.percentBox), FromUtf8(due.troopBox),
                               FromUtf8(due.nFlip)};
    if (Results() != shown)
        run_.Fail(QStringLiteral("the results show %1, calc gives %2")
                      .arg(Results().join(" / "), shown.join(" / ")));
}

void CalculateAction::CheckStopped()
{
    ++run_.tally.calculationsStopped;
    if (Results() != resultsBefore_)
        run_.Fail(QStringLiteral("a calculation that cannot complete changed the results to %1")
                      .arg(Results().join(" / ")));
    // Null when nothing in the window has the focus, which fails the check and is reported as
    // "nothing".
    QWidget* focus = run_.window->focusWidget();
    if (focus != run_.controls.dRatio)
        run_.Fail(QStringLiteral("a calculation that cannot complete left the focus on %1")
                      .arg(focus ? focus->objectName() : QStringLiteral("nothing")));
}
