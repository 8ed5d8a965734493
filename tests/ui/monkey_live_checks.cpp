/*
 * Listens to the text boxes and the slider and judges each change as it happens, against the
 * record of the action under way. Qt sends textEdited for a user's edit, ahead of textChanged, and
 * that pair tells the player's changes from the program's; the program's must be permitted by the
 * box's writer and the kind of action. Edits in the panel's axis boxes are also replayed on the
 * model, which keeps it in step for the checks made after the action.
 */
#include "monkey_live_checks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <optional>
#include <string>

#include "calc/number_text.h"
#include "distance/distance_panel.h"
#include "monkey_shown.h"
#include "ui/banner_window.h"

LiveChecks::LiveChecks(MonkeyRun& run) : run_(run)
{
    WatchBoxes();
    WatchPanel();
    WatchSlider();
}

void LiveChecks::WatchBoxes()
{
    // The handlers keep a reference to the Box itself, so the vector must not grow or be
    // reassigned while this object is listening.
    for (const Box& box : run_.controls.boxes) {
        connect(box.edit, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
            run_.action.editedBox = box.edit;
            run_.action.editedText = text;
        });
        connect(box.edit, &QLineEdit::textChanged, this,
                [this, &box](const QString& text) { OnTextChanged(box, text); });
    }
}

void LiveChecks::WatchPanel()
{
    for (const char* name : {"tbxnwseAI", "tbxneswAI", "tbxnwse", "tbxnesw"}) {
        auto* axis = run_.Control<QLineEdit>(name);
        const bool playerSide = !QByteArray(name).endsWith("AI");
        // textEdited arrives before textChanged, so the panel's boxes are open to the program
        // before the writes that textChanged sets off. FollowPanel closes them again.
        connect(axis, &QLineEdit::textEdited, this, [this] { run_.action.panelEditOpen = true; });
        // Connected after the window's own handler, so the panel has already been updated.
        connect(axis, &QLineEdit::textChanged, this,
                [this, playerSide] { FollowPanel(playerSide); });
    }
}

void LiveChecks::WatchSlider()
{
    QScrollBar* slider = run_.controls.slider;
    // While the slider is held, one step can send both sliderMoved and valueChanged and so count
    // twice. That does no harm to CheckTurnNumber, which only asks whether the count is zero.
    connect(slider, &QScrollBar::valueChanged, this, [this](int value) {
        ++run_.action.sliderSignals;
        CheckCumulativeFigure(value);
    });
    connect(slider, &QScrollBar::sliderMoved, this, [this](int position) {
        ++run_.action.sliderSignals;
        CheckCumulativeFigure(position);
    });
}

// The turn is passed in, not read from the slider, because sliderMoved can arrive before the
// slider's value has followed its position. The chance is worked out from the model's state, so an
// error in the window's own state can't hide itself.
void LiveChecks::CheckCumulativeFigure(int turns)
{
    const QString turnText = run_.controls.turnNum->text();
    if (turnText != FromUtf8(calc::IntegerText(turns)))
        run_.Fail(QStringLiteral("TurnNum shows %1 for turn %2").arg(Shown(turnText)).arg(turns));
    const QString due = ExpectedChanceText(run_.model.state, turns, run_.format);
    const QString shown = run_.controls.nFlip->text();
    if (shown != due)
        run_.Fail(QStringLiteral("nFlip shows %1 for turn %2, calc gives %3")
                      .arg(Shown(shown))
                      .arg(turns)
                      .arg(Shown(due)));
}

void LiveChecks::OnTextChanged(const Box& box, const QString& text)
{
    // The player's edit announces itself first; the program's writes to other boxes, which
    // the edit sets off, come in between.
    ActionUnderWay& action = run_.action;
    // Both the box and the text must match. If the player types 7 in an axis box and the program
    // then writes tbxdistance, that write names another box and is judged as the program's, while
    // the announcement waits for the axis box's own change.
    const bool byPlayer = action.editedBox == box.edit && action.editedText == text;
    // An announcement serves one change only, so a later write to the same box counts as the
    // program's.
    if (action.editedBox == box.edit)
        action.editedBox = nullptr;
    if (byPlayer)
        CheckPlayerEdit(box, text);
    else
        CheckProgramWrite(box, text);
    if (box.edit == run_.controls.text8 && text == kBannerWord)
        CheckBanner();
}

void LiveChecks::CheckPlayerEdit(const Box& box, const QString& text)
{
    QLineEdit* target = run_.action.target;
    // When the action has no target, a player's edit in any box is a violation.
    if (box.edit != target)
        run_.Fail(QStringLiteral("typing meant for %1 reached %2")
                      .arg(target ? target->objectName() : QStringLiteral("no box"), box.name));
    if (box.edit->isReadOnly())
        run_.Fail(QStringLiteral("the locked box %1 took the player's edit %2")
                      .arg(box.name, Shown(text)));
}

void LiveChecks::CheckProgramWrite(const Box& box, const QString& text)
{
    const ActionKind kind = run_.action.kind;
    // Writing is forbidden unless a case below permits it, so a box marked Nobody fails on every
    // change made by the program.
    bool allowed = false;
    switch (box.writer) {
        case Writer::Nobody:
            break;
        case Writer::Panel:
            allowed = run_.action.panelEditOpen;
            break;
        case Writer::Calculation:
            allowed = kind == ActionKind::Calculate;
            break;
        case Writer::CalculationOrSlider:
            allowed = kind == ActionKind::Calculate || kind == ActionKind::Slider;
            break;
        case Writer::TilePick:
            allowed = kind == ActionKind::TilePick;
            break;
    }
    if (!allowed)
        run_.Fail(QStringLiteral("the program rewrote %1 to %2").arg(box.name, Shown(text)));
    if (box.edit == run_.controls.dRatio) {
        run_.action.dRatioWritten = true;
        // This requires the ratio box to be written before dRatio: at the moment dRatio changes,
        // both must already read the same.
        const QString ratio = run_.controls.ratioBox->text();
        if (text != ratio)
            run_.Fail(QStringLiteral("dRatio was set to %1 while the ratio box shows %2")
                          .arg(Shown(text), Shown(ratio)));
    }
}

void LiveChecks::CheckBanner()
{
    ++run_.tally.banners;
    // The model is told before the screen is searched, so CheckWindowCounts expects a banner even
    // if this search finds none.
    run_.model.bannerShown = true;
    bool shown = false;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        shown = shown || (qobject_cast<Form3*>(topLevel) && topLevel->isVisible());
    if (!shown)
        run_.Fail(QStringLiteral("Text8 reads the word and no banner is on the screen"));
}

void LiveChecks::FollowPanel(bool playerSide)
{
    auto text = [this](const char* name) {
        return run_.Control<QLineEdit>(name)->text().toStdString();
    };
    ExpectedModel& model = run_.model;
    // Both functions take the nesw count before the nwse count. The update changes the model's
    // panel and state, so it has to run before the comparisons below.
    const std::optional<std::string> passed =
        playerSide ? distance::UpdatePlayerDistance(model.panel, model.state, text("tbxnesw"),
                                                    text("tbxnwse"), run_.format)
                   : distance::UpdateAiDistance(model.panel, model.state, text("tbxneswAI"),
                                                text("tbxnwseAI"), run_.format);
    const struct {
        const char* name;
        const std::string& due;
    } shown[] = {{"tbxDistanceAI", model.panel.tbxDistanceAI},
                 {"tbxdistance", model.panel.tbxdistance},
                 {"tbxDistanceRatio", model.panel.tbxDistanceRatio}};
    // All three boxes are compared whichever side was edited, which also catches a stray write to
    // the other side's distance.
    for (const auto& box : shown) {
        const QString seen = run_.Control<QLineEdit>(box.name)->text();
        if (seen != FromUtf8(box.due))
            run_.Fail(QStringLiteral("%1 shows %2, distance/ gives %3")
                          .arg(box.name, Shown(seen), Shown(FromUtf8(box.due))));
    }
    const bool useRatioEnabled = run_.controls.cmdOK->isEnabled();
    if (useRatioEnabled != model.panel.cmdOKEnabled)
        run_.Fail(
            QStringLiteral("\"Use Ratio\" is %1").arg(useRatioEnabled ? "enabled" : "disabled"));
    // When a ratio was passed on, the text is compared and the dRatioWritten flag isn't consulted,
    // because setting a box to the text it already holds sends no textChanged.
    if (passed) {
        ++run_.tally.ratiosPassedOn;
        const QString dRatio = run_.controls.dRatio->text();
        if (dRatio != FromUtf8(*passed))
            run_.Fail(QStringLiteral("dRatio shows %1, the panel passed on %2")
                          .arg(Shown(dRatio), Shown(FromUtf8(*passed))));
    } else if (run_.action.dRatioWritten) {
        run_.Fail(QStringLiteral("dRatio was written though the panel passed nothing on"));
    }
    // One action can hold several edits, such as a series of keystrokes, so each starts with both
    // flags down.
    run_.action.dRatioWritten = false;
    run_.action.panelEditOpen = false;
}
