#pragma once

#include <span>
#include <string>
#include <string_view>

// The main window's controls as the design lays them out: one row per control, read by the
// desktop window and by the browser page alike, so it holds nothing of either toolkit.
namespace design {

enum class Kind {
    Label,
    TextBox,
    ComboBox,
    CommandButton,
    OptionButton,
    Frame,
    ScrollBar,
};

enum class Font {
    Dialog,        // the window's own
    LargeCaption,  // the results' and the turn's captions
    BoldCaption,   // the distance panel's section captions
};

// Left and top from the top-left corner of the container's client area; all in twips, 15 to a
// pixel.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The container of the controls that stand on the window itself.
inline constexpr std::string_view kWindow = "cFlip";

// The client area is always this wide; short with the distance panel hidden, tall with it shown.
inline constexpr int kClientWidth = 5130;
inline constexpr int kShortClientHeight = 5370;
inline constexpr int kTallClientHeight = 8850;
// Where the client area's top-left corner stands on the screen at start, wherever it fits there.
inline constexpr int kStartClientLeft = 5415;
inline constexpr int kStartClientTop = 705;

struct Control {
    // The design name, which is also the object name; an option is named after its group and
    // index: "CityStatus_2".
    std::string_view name;
    Kind kind = Kind::Label;
    // A label's, button's or option's caption, a frame's title, a text box's or the combo
    // box's starting text.
    std::string_view caption;
    Twips place;
    std::string_view container = kWindow;
    // The place in the window's Tab order, counted from 1; 0 for a control outside it.
    int tabPosition = 0;
    // A name for screen readers where the control has none on its face; empty for none.
    std::string_view accessibleName;
    // The control whose caption is this one's accessible name, where the two are the same text.
    std::string_view accessibleNameFrom;
    // For a caption: the control it labels, which screen readers then read it with.
    std::string_view buddy;
    // The caption of the group or section the control belongs to, told beside its own name.
    std::string_view describedBy;
    // A box a figure can be typed into: its keypad decimal key types the locale's separator.
    bool numberBox = false;
    bool readOnly = false;
    bool enabledAtStart = true;
    Font font = Font::Dialog;
    // A frame that draws neither border nor title, there only to hold its controls together.
    bool borderless = false;
    // Unseen on the window's face: a click on its spot reaches it, Tab passes over it.
    bool hidden = false;
    // An option's group and its index in it.
    std::string_view optionGroup;
    int optionIndex = -1;
    // The combo box's list, top to bottom.
    std::span<const std::string_view> rows;
};

// Every control of the main window, containers before what they hold.
std::span<const Control> MainWindowControls();

// The control of that name, or nullptr.
const Control* FindControl(std::string_view name);

// What screen readers call the control: its own accessible name, or the caption it shares
// with another control; empty for none.
std::string_view AccessibleName(const Control& control);

// The main window's title, with the program's version.
std::string WindowTitle();

}  // namespace design
