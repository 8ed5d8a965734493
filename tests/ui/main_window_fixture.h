#pragma once

#include <optional>

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "ui/banner_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "player.h"

// Each window test starts from a fresh main window in the C locale, shown and active, with a
// player at it. Answers whether it became the active window.
[[nodiscard]] inline bool OpenMainWindow(cFlip*& window, std::optional<Player>& player)
{
    QLocale::setDefault(QLocale::c());
    window = new cFlip;
    player.emplace(window);
    window->show();
    return QTest::qWaitForWindowActive(window);
}

// Ends a test's windows: the main window, and the help and banner windows, which have no owner
// and may outlive it when a test closed them from the title bar and opened them again.
inline void CloseWindows(cFlip*& window, std::optional<Player>& player)
{
    player.reset();
    delete window;
    window = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (qobject_cast<Form2*>(topLevel) || qobject_cast<Form3*>(topLevel))
            delete topLevel;
}
