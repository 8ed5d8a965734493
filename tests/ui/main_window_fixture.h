#pragma once

#include <optional>

#include <QObject>

#include "player.h"
#include "ui/main_window.h"

// The window tests' fixture: each test starts from a fresh main window in the C locale, shown and
// active, with a player at it, and ends with every window it opened gone.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    cFlip* window = nullptr;
    std::optional<Player> player;

    // What every test of a class starts from once the window is shown (the panel open, say).
    virtual void Prepare() {}

protected slots:
    // The program's own font and screen-reader interfaces, as it sets them before its first
    // window.
    void initTestCase();
    void init();
    void cleanup();
};
