/*
 * Offers one method for each window-level step of the simulated player, played through a shared
 * frame and, where the expected state changes, noted in the run's model.
 */
#pragma once

#include <QString>

#include "monkey_frame.h"
#include "monkey_run.h"

class QPushButton;

// The player opening, closing and moving between windows.
class WindowActions {
public:
    WindowActions(MonkeyRun& run, ActionFrame& frame) : run_(run), frame_(frame) {}

    void ClickFindRatio();
    void ClickDone();
    void ClickUseRatio();
    void ClickRatioHelp();
    void ClickHelpClose();
    void CloseHelpFromTitleBar();
    void ViewSample();
    void CloseBannerFromTitleBar();
    void PressTab();

private:
    void PressOnMainWindow(QPushButton* button, const QString& caption);

    // Both are borrowed and must outlive this object.
    MonkeyRun& run_;
    ActionFrame& frame_;
};
