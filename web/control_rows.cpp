/*
 * Copies the design's description of the main window's controls, and the texts of the other
 * windows, into rows of plain strings, ints and bools that can cross into JavaScript.
 * MainWindowRows sends each control through RowOf, which turns the enums into words with KindName
 * and FontName, while WindowTextRows copies its pairs directly. Nothing is kept between calls:
 * every call builds a new vector that owns its strings, in the order the design lists them.
 */
#include "web/control_rows.h"

#include "design/window_controls.h"
#include "design/window_texts.h"

namespace web {
namespace {

// The words must match the list at ControlRow::kind. There is no default case, so a compiler that
// warns about unhandled enumerators can point out a Kind missing here.
std::string KindName(design::Kind kind)
{
    switch (kind) {
        case design::Kind::Label:
            return "label";
        case design::Kind::TextBox:
            return "textBox";
        case design::Kind::ComboBox:
            return "comboBox";
        case design::Kind::CommandButton:
            return "button";
        case design::Kind::OptionButton:
            return "option";
        case design::Kind::Frame:
            return "frame";
        case design::Kind::ScrollBar:
            return "scrollBar";
    }
    // Reached only by a value outside the cases above; without it the function could end without
    // returning a string, which is undefined behaviour.
    return "label";
}

std::string FontName(design::Font font)
{
    switch (font) {
        case design::Font::Dialog:
            return "dialog";
        case design::Font::LargeCaption:
            return "largeCaption";
        case design::Font::BoldCaption:
            return "boldCaption";
    }
    return "dialog";
}

// Designated initializers must follow the order in which ControlRow declares its fields, so a
// field moved there has to move here too.
ControlRow RowOf(const design::Control& control)
{
    ControlRow row{.name = std::string(control.name),
                   .kind = KindName(control.kind),
                   .caption = std::string(control.caption),
                   .left = control.place.left,
                   .top = control.place.top,
                   .width = control.place.width,
                   .height = control.place.height,
                   .container = control.container == design::kWindow
                                    ? std::string()
                                    : std::string(control.container),
                   .tabPosition = control.tabPosition,
                   .accessibleName = std::string(control.accessibleName),
                   .accessibleNameFrom = std::string(control.accessibleNameFrom),
                   .buddy = std::string(control.buddy),
                   .describedBy = std::string(control.describedBy),
                   .numberBox = control.numberBox,
                   .readOnly = control.readOnly,
                   .enabledAtStart = control.enabledAtStart,
                   .font = FontName(control.font),
                   .borderless = control.borderless,
                   .hidden = control.hidden,
                   .optionGroup = std::string(control.optionGroup),
                   .optionIndex = control.optionIndex,
                   .rows = {}};
    // emplace_back can call std::string's explicit constructor from a string_view; push_back would
    // not accept the view.
    for (std::string_view listRow : control.rows)
        row.rows.emplace_back(listRow);
    return row;
}

}  // namespace

std::vector<ControlRow> MainWindowRows()
{
    std::vector<ControlRow> rows;
    for (const design::Control& control : design::MainWindowControls())
        rows.push_back(RowOf(control));
    return rows;
}

std::vector<TextRow> WindowTextRows()
{
    std::vector<TextRow> rows;
    for (const design::NamedText& named : design::WindowTexts())
        rows.push_back({.key = std::string(named.key), .text = std::string(named.text)});
    return rows;
}

}  // namespace web
