#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include "calc/flip_state.h"
#include "monkey_frame.h"
#include "monkey_run.h"

// A click on "Calculate" (or Return in an entry box), foretold through calc/ before it happens and
// compared afterwards.
class CalculateAction {
public:
    CalculateAction(MonkeyRun& run, ActionFrame& frame) : run_(run), frame_(frame) {}

    void ClickCalculate();

private:
    // What the entries as they stand must lead to: a warning, results, or neither.
    struct Due {
        calc::FlipEntries entries;
        std::optional<std::string> problem;
        calc::FlipState calculated;
        std::optional<calc::FlipResultTexts> result;
        std::string nFlip;
    };

    Due Foretell() const;
    void PressReturnInAnEntry();
    QString EntriesShown(const calc::FlipEntries& entries) const;
    QStringList Results() const;
    void CheckWarning(const std::string& problem);
    void CheckResults(const Due& due);
    void CheckStopped();

    MonkeyRun& run_;
    ActionFrame& frame_;
    QStringList resultsBefore_;
};
