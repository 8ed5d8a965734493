/*
 * Edits the text boxes with clicks, keys, the clipboard and a few direct calls to the line edit.
 * EditBox picks one reachable box, makes it the target of the action, clicks into it and carries
 * on in a way drawn from the dice. EnterCity fills several boxes within a single action and moves
 * the target from box to box. Each step adds to the description, so a failure can be retraced
 * input by input. Nothing here sets the expected calculator state.
 */
#include "monkey_edit_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

#include "monkey_shown.h"

// At least one box must be enabled and visible, or the draw has no valid range. The local list
// holds pointers, so the reference returned is to the box in run_.controls and outlives the list.
const Box& EditActions::ReachableBox()
{
    std::vector<const Box*> reachable;
    for (const Box& box : run_.controls.boxes)
        if (box.edit->isEnabled() && box.edit->isVisible())
            reachable.push_back(&box);
    return *reachable[static_cast<std::size_t>(
        run_.dice.Uniform(0, static_cast<int>(reachable.size()) - 1))];
}

void EditActions::EditBox()
{
    const Box& box = ReachableBox();
    // The box is drawn before Begin because Begin records its edit as the target.
    frame_.Begin(ActionKind::Edit, QString(), box.edit);
    frame_.EnsureActive(run_.window);
    // Twelve equal chances, shared out by the case labels: 3 in 12 replace the whole text, 2 type
    // at the cursor, 2 paste, and each other way gets 1.
    const int how = run_.dice.Uniform(0, 11);
    // Every way but the double-click starts with a single click.
    if (how != 11)
        ClickAt(box);
    switch (how) {
        case 0:
        case 1:
        case 2:
            SelectAll(box);
            TypeNew(box);
            break;
        case 3:
        case 4:
            TypeNew(box);
            break;
        case 5:
            Erase(box);
            break;
        case 6:
            MoveAndReplace(box);
            break;
        case 7:
        case 8:
            Paste(box);
            break;
        case 9:
            CutOrInsert(box);
            break;
        case 10:
            PressCommands(box);
            break;
        case 11:
            DoubleClickAndType(box);
            break;
    }
    frame_.Settle();
}

void EditActions::ClickAt(const Box& box)
{
    // Stays one pixel inside the box: a width of 80 gives x from 1 to 78. For a width under 3, max
    // keeps the upper end at 1, so the range never turns around.
    const int x = run_.dice.Uniform(1, std::max(1, box.edit->width() - 2));
    QTest::mouseClick(box.edit, Qt::LeftButton, {}, QPoint(x, box.edit->height() / 2));
    frame_.Describe(QStringLiteral("click %1 at x=%2").arg(box.name).arg(x));
}

void EditActions::SelectAll(const Box& box)
{
    PressKey(box.edit, Qt::Key_A, Qt::ControlModifier);
    frame_.Describe(QStringLiteral(", Ctrl+A"));
}

void EditActions::Type(const Box& box, const QString& text)
{
    Player::Type(box.edit, text);
    frame_.Describe(QStringLiteral(", type %1").arg(Shown(text)));
}

void EditActions::Erase(const Box& box)
{
    const int key = run_.dice.Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete;
    const int times = run_.dice.Uniform(1, 6);
    for (int i = 0; i < times; ++i)
        PressKey(box.edit, key);
    frame_.Describe(QStringLiteral(", %1 x%2")
                        .arg(key == Qt::Key_Backspace ? "Backspace" : "Delete")
                        .arg(times));
}

// Moves the cursor one to three times, then types or deletes. Moves with Shift extend a selection,
// which the last step replaces or removes; a move without Shift drops it.
void EditActions::MoveAndReplace(const Box& box)
{
    const NamedKey moves[] = {{Qt::Key_Home, "Home"},
                              {Qt::Key_End, "End"},
                              {Qt::Key_Left, "Left"},
                              {Qt::Key_Right, "Right"}};
    for (int i = run_.dice.Uniform(1, 3); i > 0; --i) {
        const auto& move = run_.dice.OneOf(moves);
        const bool shift = run_.dice.Chance(60);
        PressKey(box.edit, move.key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        frame_.Describe(QStringLiteral(", %1%2").arg(shift ? "Shift+" : "", move.name));
    }
    if (run_.dice.Chance(50)) {
        TypeNew(box);
    } else {
        // Removes the selection if there is one, otherwise the character after the cursor.
        PressKey(box.edit, Qt::Key_Delete);
        frame_.Describe(QStringLiteral(", Delete"));
    }
}

void EditActions::Paste(const Box& box)
{
    if (run_.dice.Chance(60))
        SelectAll(box);
    // Three pastes in four put a new text on the clipboard. The others use what is already there,
    // perhaps from an earlier cut or copy, so the log has to quote it.
    if (run_.dice.Chance(75)) {
        const QString text = run_.texts.TextFor(box.plausibleText, true);
        QGuiApplication::clipboard()->setText(text);
        frame_.Describe(QStringLiteral(", copy %1 elsewhere").arg(Shown(text)));
    } else {
        frame_.Describe(QStringLiteral(", with the clipboard holding %1")
                            .arg(Shown(QGuiApplication::clipboard()->text())));
    }
    // A read-only box gets Ctrl+V only, which the line edit ignores there. For an editable box the
    // odds are 60% Ctrl+V, 20% Shift+Insert and 20% a direct paste().
    if (box.edit->isReadOnly() || run_.dice.Chance(60)) {
        PressKey(box.edit, Qt::Key_V, Qt::ControlModifier);
        frame_.Describe(QStringLiteral(", Ctrl+V"));
    } else if (run_.dice.Chance(50)) {
        PressKey(box.edit, Qt::Key_Insert, Qt::ShiftModifier);
        frame_.Describe(QStringLiteral(", Shift+Insert"));
    } else {
        box.edit->paste();
        frame_.Describe(QStringLiteral(", paste"));
    }
}

void EditActions::CutOrInsert(const Box& box)
{
    if (run_.dice.Chance(50))
        SelectAll(box);
    // Ctrl+X must leave a read-only text as it is. insert() is a call by the program and not a
    // player's key, so it is used on editable boxes only; it replaces the selection, if any.
    if (box.edit->isReadOnly()) {
        PressKey(box.edit, Qt::Key_X, Qt::ControlModifier);
        frame_.Describe(QStringLiteral(", Ctrl+X"));
    } else {
        const QString text = run_.texts.TextFor(box.plausibleText, true);
        box.edit->insert(text);
        frame_.Describe(QStringLiteral(", insert %1").arg(Shown(text)));
    }
}

void EditActions::PressCommands(const Box& box)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } commands[] = {{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
                    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
                    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
                    {Qt::Key_Escape, Qt::NoModifier, "Escape"}};
    // Ctrl+X and Ctrl+C do nothing without a selection, so some rounds select the text first. What
    // they put on the clipboard can turn up in a later Paste.
    if (run_.dice.Chance(40))
        SelectAll(box);
    for (int i = run_.dice.Uniform(1, 3); i > 0; --i) {
        const auto& command = run_.dice.OneOf(commands);
        PressKey(box.edit, command.key, command.modifiers);
        frame_.Describe(QStringLiteral(", %1").arg(command.name));
    }
}

// A double-click in a line edit selects the word under it, so the typed text replaces that word
// and not the whole entry.
void EditActions::DoubleClickAndType(const Box& box)
{
    const int x = run_.dice.Uniform(1, std::max(1, box.edit->width() - 2));
    QTest::mouseDClick(box.edit, Qt::LeftButton, {}, QPoint(x, box.edit->height() / 2));
    frame_.Describe(QStringLiteral("double-click %1 at x=%2").arg(box.name).arg(x));
    TypeNew(box);
}

void EditActions::EnterCity()
{
    frame_.Begin(ActionKind::Edit, QStringLiteral("enter a city:"));
    frame_.EnsureActive(run_.window);
    // These are the six entries that CalculateAction reads. The names must equal box.name; boxes
    // not listed keep their text.
    const QStringList figures = {QStringLiteral("Normal"),    QStringLiteral("Resister"),
                                 QStringLiteral("AICulture"), QStringLiteral("YourCulture"),
                                 QStringLiteral("Garrisons"), QStringLiteral("dRatio")};
    for (const Box& box : run_.controls.boxes) {
        if (!figures.contains(box.name))
            continue;
        const QString text = box.plausibleText();
        // Begin opened this action without a target, so each box is made the target before its
        // first input.
        run_.action.target = box.edit;
        QTest::mouseClick(box.edit, Qt::LeftButton);
        // Selects the old figure so that the new one replaces it instead of being added to it.
        PressKey(box.edit, Qt::Key_A, Qt::ControlModifier);
        Player::Type(box.edit, text);
        frame_.Describe(QStringLiteral(" %1 %2").arg(box.name, Shown(text)));
    }
    frame_.Settle();
}
