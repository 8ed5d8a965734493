#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "monkey_calculate_action.h"
#include "monkey_choice_actions.h"
#include "monkey_edit_actions.h"
#include "monkey_frame.h"
#include "monkey_invariants.h"
#include "monkey_live_checks.h"
#include "monkey_run.h"
#include "monkey_window_actions.h"

// A long, fixed-seed random sequence of player actions on the real windows. After every
// action the windows must still be there, nothing may show a text it should not, and the
// calculator state may only have changed the way calc/ and distance/ say it does.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    // Runs one random action and checks everything afterwards.
    void Act();

    const QStringList& Violations() const { return run_.violations; }
    QString LastActions(int count) const;
    QString Summary() const;

private:
    void RunOneAction();

    // Declared first, so that the window outlives every watch on it.
    MonkeyRun run_;
    ActionFrame frame_;
    LiveChecks liveChecks_;
    InvariantChecks invariants_;
    EditActions edits_;
    CalculateAction calculate_;
    ChoiceActions choices_;
    WindowActions windows_;
};
