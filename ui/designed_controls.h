#pragma once

#include <map>
#include <span>
#include <string_view>

#include "design/window_controls.h"

class QButtonGroup;
struct QMetaObject;
class QWidget;

// A window's controls made from its rows of the design: each placed in its container, with its
// caption, font and starting state, in the design's Tab order, named and labelled for screen
// readers. The window then finds them by name and adds the behaviour.
struct DesignedControls {
    std::map<std::string_view, QWidget*> widgets;
    std::map<std::string_view, QButtonGroup*> optionGroups;

    // The control of that name, which must exist and be of that class.
    template <class Widget>
    Widget* Find(std::string_view name) const
    {
        return static_cast<Widget*>(Checked(name, Widget::staticMetaObject));
    }
    QButtonGroup* Group(std::string_view name) const;

private:
    QWidget* Checked(std::string_view name, const QMetaObject& type) const;
};

// All the rows' controls but, when one is named, a container and what it holds, which can wait
// for their first use.
DesignedControls BuildDesignedControls(QWidget& window, std::span<const design::Control> rows,
                                       std::string_view laterContainer = {});
// The container left out above and what it holds, added to the controls made; the Tab order then
// runs through them as the rows have it. The container is left hidden, as new children are.
void BuildLaterContainer(QWidget& window, std::span<const design::Control> rows,
                         std::string_view laterContainer, DesignedControls& controls);
