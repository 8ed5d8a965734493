#pragma once

#include <optional>

#include <QObject>

#include "player.h"
#include "ui/main_window.h"
#include "worked_examples.h"

// The window tests' fixture: each test starts from a fresh main window in the C locale, shown and
// active, with a player at it, and ends with every window it opened gone.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    cFlip* window = nullptr;
    std::optional<Player> player;

    // What every test of a class starts from once the window is shown (the panel open, say).
    virtual void Prepare() {}

    // Types a worked example's entries into their boxes, picks its tiles and clicks its
    // options, each text with a decimal comma where asked.
    void EnterExample(const examples::WorkedExample& example, bool decimalComma = false) const;

    // A text of the worked examples as the window shows it.
    static QString ExampleText(const std::string& text, bool decimalComma = false);

protected slots:
    // The program's own font and screen-reader interfaces, as it sets them before its first
    // window.
    void initTestCase();
    void init();
    void cleanup();
};
