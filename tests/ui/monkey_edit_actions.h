#pragma once

#include <QString>

#include "monkey_frame.h"
#include "monkey_run.h"

// The player working in one text box with the mouse, the keyboard and the clipboard, or
// filling in a whole city.
class EditActions {
public:
    EditActions(MonkeyRun& run, ActionFrame& frame) : run_(run), frame_(frame) {}

    void EditBox();
    // A player reading a whole city off the game screen: every entry replaced by a likely figure.
    void EnterCity();

private:
    const Box& ReachableBox();
    void ClickAt(const Box& box);
    void SelectAll(const Box& box);
    void Type(const Box& box, const QString& text);
    void TypeNew(const Box& box) { Type(box, run_.texts.TextFor(box.plausibleText, false)); }
    void Erase(const Box& box);
    void MoveAndReplace(const Box& box);
    void Paste(const Box& box);
    void CutOrInsert(const Box& box);
    void PressCommands(const Box& box);
    void DoubleClickAndType(const Box& box);

    MonkeyRun& run_;
    ActionFrame& frame_;
};
