#pragma once

#include "monkey_frame.h"
#include "monkey_live_checks.h"
#include "monkey_run.h"

// The player choosing: a row of the tile list, a city option, a number of turns.
class ChoiceActions {
public:
    ChoiceActions(MonkeyRun& run, ActionFrame& frame, LiveChecks& liveChecks)
        : run_(run), frame_(frame), liveChecks_(liveChecks)
    {
    }

    void PickTiles();
    void ClickOption();
    void MoveSlider();

private:
    void Picked(int row);
    void SlideByKeys();
    void ClickSlider();
    void DragSlider();

    MonkeyRun& run_;
    ActionFrame& frame_;
    LiveChecks& liveChecks_;
};
