#pragma once

#include <QObject>
#include <QString>

#include "monkey_run.h"

// Checks made while an action runs, as the program writes its boxes: who wrote which box,
// what the distance panel shows, and the cumulative figure whenever the slider moves.
class LiveChecks : public QObject {
public:
    explicit LiveChecks(MonkeyRun& run);

    void CheckCumulativeFigure(int turns);

private:
    void WatchBoxes();
    void WatchPanel();
    void WatchSlider();
    void OnTextChanged(const Box& box, const QString& text);
    void CheckPlayerEdit(const Box& box, const QString& text);
    void CheckProgramWrite(const Box& box, const QString& text);
    void CheckBanner();
    // Replays the panel's edit through distance/ on the model and compares what it shows.
    void FollowPanel(bool playerSide);

    MonkeyRun& run_;
};
