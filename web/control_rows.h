#pragma once

#include <string>
#include <vector>

namespace web {

// One control of the main window's description in the types that the page's script can take.
struct ControlRow {
    std::string name;
    // "label", "textBox", "comboBox", "button", "option", "frame" or "scrollBar".
    std::string kind;
    std::string caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string container;
    int tabPosition = 0;
    // The control's own accessible name, or the control whose caption names it.
    std::string accessibleName;
    std::string accessibleNameFrom;
    std::string buddy;
    std::string describedBy;
    bool numberBox = false;
    bool readOnly = false;
    bool enabledAtStart = true;
    // "dialog", "largeCaption" or "boldCaption".
    std::string font;
    bool borderless = false;
    bool hidden = false;
    std::string optionGroup;
    int optionIndex = -1;
    std::vector<std::string> rows;
};

// The main window's controls, containers before what they hold, in the order the window makes
// them; the container of the window's own controls is "".
std::vector<ControlRow> MainWindowRows();

// A text of the other windows by the name the page looks it up with: "Form2.Label4".
struct TextRow {
    std::string key;
    std::string text;
};

std::vector<TextRow> WindowTextRows();

}  // namespace web
