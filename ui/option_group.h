#pragma once

#include <memory>

#include <QButtonGroup>

#include "ui/modal_display.h"

// Checks the group's option with this id, or none for -1.
void ShowOption(QButtonGroup& group, int id);

// Connects a group of options to an operation of its window as ConnectUnlessBlocked does a
// control, told of each option that becomes checked however that happens: a click, the arrow
// keys, or an accessibility "toggle", which clicks nothing. The check has moved before the group
// tells of it, so a refused choice puts the option chosen before back.
template <class Window>
void ConnectOptionsUnlessBlocked(QButtonGroup* group, Window* window,
                                 void (Window::*operation)(int))
{
    auto chosen = std::make_shared<int>(group->checkedId());
    QObject::connect(group, &QButtonGroup::idToggled, window,
                     [group, window, operation, chosen](int id, bool checked) {
                         if (!checked || id == *chosen)
                             return;
                         if (BlockedByModal(window)) {
                             ShowOption(*group, *chosen);
                             return;
                         }
                         *chosen = id;
                         (window->*operation)(id);
                     });
}
