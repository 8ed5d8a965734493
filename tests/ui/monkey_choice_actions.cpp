/*
 * Chooses tile rows, city options and slider positions on the real controls and brings the
 * expected state into line. Each action opens with Begin, makes the main window active, acts and
 * ends with Settle. A tile pick enters the model from the row chosen, whereas the option factors
 * are read from the buttons checked once the events have settled. Slider moves leave the expected
 * state alone and are judged by the figure shown.
 */
#include "monkey_choice_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <cstdint>

// The row number itself is passed on as the tile count, so row 7 stands for 7 tiles. Clicks draw
// rows 0 to 12, the same range that CheckState accepts for aiTiles.
void ChoiceActions::Picked(int row)
{
    run_.model.state.SetAiTiles(static_cast<std::int16_t>(row));
    ++run_.tally.tilePicks;
}

void ChoiceActions::PickTiles()
{
    frame_.Begin(ActionKind::TilePick, QStringLiteral("open the AItile list"));
    frame_.EnsureActive(run_.window);
    run_.controls.tiles->showPopup();
    QAbstractItemView* view = run_.controls.tiles->view();
    if (!view->isVisible()) {
        run_.Fail(QStringLiteral("the tile list did not open"));
        // Begin started the timer that answers modal windows, so this early way out has to settle
        // as well.
        frame_.Settle();
        return;
    }
    const int how = run_.dice.Uniform(0, 9);
    // Of the ten values, 0 to 6 click a row, 7 and 8 use the arrow keys, and 9 closes the list
    // without a pick.
    if (how < 7) {
        const int row = run_.dice.Uniform(0, 12);
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the view.
        const QRect rowRect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
        frame_.Describe(QStringLiteral(", click row %1").arg(row));
        Picked(row);
    } else if (how < 9) {
        const int key = run_.dice.Chance(50) ? Qt::Key_Down : Qt::Key_Up;
        const int times = run_.dice.Uniform(1, 4);
        for (int i = 0; i < times; ++i)
            PressKey(view, key);
        // Read before Return, which closes the list. An invalid index gives row -1, and then no
        // pick is expected.
        const int row = view->currentIndex().row();
        PressKey(view, Qt::Key_Return);
        frame_.Describe(QStringLiteral(", %1 x%2, Return on row %3")
                            .arg(key == Qt::Key_Down ? "Down" : "Up")
                            .arg(times)
                            .arg(row));
        if (row >= 0)
            Picked(row);
    } else {
        PressKey(view, Qt::Key_Escape);
        frame_.Describe(QStringLiteral(", Escape"));
    }
    frame_.Settle();
    if (view->isVisible())
        run_.Fail(QStringLiteral("the tile list stayed open"));
}

void ChoiceActions::ClickOption()
{
    QButtonGroup* culture = run_.controls.culture;
    QButtonGroup* status = run_.controls.status;
    // The range of ids depends on the group: 0 and 1 for culture, 0 to 2 for status. Both groups
    // must hold a button for every id in their range.
    const bool cultureGroup = run_.dice.Chance(40);
    QButtonGroup* group = cultureGroup ? culture : status;
    QAbstractButton* option = group->button(run_.dice.Uniform(0, cultureGroup ? 1 : 2));
    frame_.Begin(ActionKind::Option, QString());
    frame_.EnsureActive(run_.window);
    if (run_.dice.Chance(75)) {
        frame_.Press(option, option->text());
        frame_.Describe(QStringLiteral(" of %1").arg(group->objectName()));
    } else {
        const NamedKey arrows[] = {{Qt::Key_Up, "Up"},
                                   {Qt::Key_Down, "Down"},
                                   {Qt::Key_Left, "Left"},
                                   {Qt::Key_Right, "Right"}};
        const auto& arrow = run_.dice.OneOf(arrows);
        option->setFocus(Qt::TabFocusReason);
        // The key goes to whichever widget took the focus. An arrow may check a neighbour of the
        // option, so the model is updated from checkedId below and not from the option drawn.
        PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : option, arrow.key);
        frame_.Describe(QStringLiteral("tab to \"%1\" of %2, press %3")
                            .arg(option->text(), group->objectName(), arrow.name));
    }
    frame_.Settle();
    // A factor follows the option shown; with none shown it keeps its load default.
    if (culture->checkedId() >= 0)
        run_.model.state.SetCultureFactor(static_cast<std::int16_t>(culture->checkedId()));
    if (status->checkedId() >= 0)
        run_.model.state.SetStatusFactor(static_cast<std::int16_t>(status->checkedId()));
}

void ChoiceActions::MoveSlider()
{
    frame_.Begin(ActionKind::Slider, QString());
    frame_.EnsureActive(run_.window);
    // Values 2 and 3 both fall to the default, so half of the slider actions are drags.
    switch (run_.dice.Uniform(0, 3)) {
        case 0:
            SlideByKeys();
            break;
        case 1:
            ClickSlider();
            break;
        default:
            DragSlider();
            break;
    }
    frame_.Settle();
    QScrollBar* slider = run_.controls.slider;
    if (slider->isSliderDown())
        run_.Fail(QStringLiteral("the slider is still held"));
    // With no slider signal there is no new figure to check here; CheckTurnNumber then requires
    // the turn number to have stayed the same.
    if (run_.action.sliderSignals > 0)
        liveChecks_.CheckCumulativeFigure(slider->value());
}

void ChoiceActions::SlideByKeys()
{
    const NamedKey keys[] = {{Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
                             {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                             {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                             {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"}};
    QScrollBar* slider = run_.controls.slider;
    slider->setFocus(Qt::TabFocusReason);
    frame_.Describe(QStringLiteral("tab to ScrollValue, press"));
    for (int i = run_.dice.Uniform(1, 4); i > 0; --i) {
        const auto& key = run_.dice.OneOf(keys);
        PressKey(slider, key.key);
        frame_.Describe(QStringLiteral(" %1").arg(key.name));
    }
}

void ChoiceActions::ClickSlider()
{
    QScrollBar* slider = run_.controls.slider;
    const int x = run_.dice.Uniform(0, slider->width() - 1);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, slider->height() / 2));
    frame_.Describe(QStringLiteral("click ScrollValue at x=%1").arg(x));
}

// Holds the slider down, moves it one to four times and lets go. The slider must be released at
// the end, since MoveSlider reports one that is still held.
void ChoiceActions::DragSlider()
{
    QScrollBar* slider = run_.controls.slider;
    slider->setSliderDown(true);
    frame_.Describe(
        QStringLiteral("drag ScrollValue from %1 through").arg(slider->sliderPosition()));
    for (int i = run_.dice.Uniform(1, 4); i > 0; --i) {
        // One move in ten draws from -5 to 110 to try positions past the usual ends. Qt clamps the
        // position to the slider's range, while the log keeps the number drawn.
        const int position =
            run_.dice.Chance(90) ? run_.dice.Uniform(1, 100) : run_.dice.Uniform(-5, 110);
        slider->setSliderPosition(position);
        frame_.Describe(QStringLiteral(" %1").arg(position));
    }
    if (run_.dice.Chance(15)) {
        // If tracking is off, value() is still the one from before the drag, so this takes the
        // drag back. If it is on, the value has already followed the position.
        slider->setSliderPosition(slider->value());
        frame_.Describe(QStringLiteral(" back to %1").arg(slider->value()));
    }
    // On release, Qt brings the value up to the position if it had lagged behind.
    slider->setSliderDown(false);
    frame_.Describe(QStringLiteral(", let go"));
}
