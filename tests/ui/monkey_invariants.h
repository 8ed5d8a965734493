#pragma once

#include <QRegularExpression>
#include <QString>

#include "monkey_run.h"

// What must hold after every action: the windows that exist, the calculator state, the
// panel's texts, the turn count and the window's height.
class InvariantChecks {
public:
    explicit InvariantChecks(MonkeyRun& run);

    void CheckAll();

private:
    void CheckNothingLeftOpen();
    void CheckWindowCounts();
    void CheckState();
    void CheckPanelTexts();
    void CheckTurnNumber();
    void CheckPanelShown();

    MonkeyRun& run_;
    QRegularExpression fixedTwoForm_;
    QString zeroRatioText_;
};
