/*
 * Checks the table of the main window's controls as plain data, without opening a window. Most
 * tests walk design::MainWindowControls() and hold every entry to one rule, such as unique names,
 * a gapless tab order or a place inside the container. Controls refer to each other by name, and
 * design::FindControl resolves those names, so the test of the lookup underlies the ones that
 * follow references. The last two tests look at the tile list and the window title.
 */
#include "design/window_controls.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/window_title.h"

namespace {

using design::Control;
using design::Kind;

// The client area a container gives its controls: the tall window's, or a frame's own size.
design::Twips Inside(std::string_view container)
{
    // A container name that matches no control yields an all-zero area. Whatever is placed in it
    // then fails at least one of the bounds in EveryPlaceLiesInsideItsContainer, since a positive
    // width already reaches past 0.
    if (container == design::kWindow)
        return {0, 0, design::kClientWidth, design::kTallClientHeight};
    const Control* frame = design::FindControl(container);
    return frame ? design::Twips{0, 0, frame->place.width, frame->place.height} : design::Twips{};
}

TEST(WindowControls, NamesAreUnique)
{
    std::set<std::string_view> names;
    for (const Control& control : design::MainWindowControls()) {
        EXPECT_FALSE(control.name.empty());
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        // This compares addresses: the lookup must return the table's own element, not a copy. The
        // check below that a frame comes before its contents relies on that.
        EXPECT_EQ(design::FindControl(control.name), &control);
    }
    EXPECT_EQ(design::FindControl("NoSuchControl"), nullptr);
}

TEST(WindowControls, TabPositionsCountFromOneWithoutGapOrRepeat)
{
    std::vector<int> positions;
    for (const Control& control : design::MainWindowControls()) {
        if (control.tabPosition != 0)
            positions.push_back(control.tabPosition);
    }
    // Once sorted, the value at index i must be i + 1. Positions 1, 2, 2, 4 fail at index 2, where
    // 2 stands instead of 3, and 1, 3 fail at index 1. Zero means no tab position and was left out
    // above.
    std::ranges::sort(positions);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions[i], static_cast<int>(i) + 1);
}

// Labels and frames take no focus; everything else a user can reach does.
TEST(WindowControls, EveryControlThatTakesTheFocusHasATabPosition)
{
    for (const Control& control : design::MainWindowControls()) {
        const bool focusable = control.kind != Kind::Label && control.kind != Kind::Frame;
        EXPECT_EQ(control.tabPosition != 0, focusable) << control.name;
    }
}

// A reference to a control that is not there would leave a caption unread or a box unnamed.
TEST(WindowControls, EveryNamedControlExistsAndIsOfTheRightKind)
{
    for (const Control& control : design::MainWindowControls()) {
        if (!control.buddy.empty()) {
            EXPECT_EQ(control.kind, Kind::Label) << control.name;
            const Control* buddy = design::FindControl(control.buddy);
            // An ASSERT, because the next line dereferences the pointer. A missing buddy therefore
            // ends the whole test, not just this round of the loop.
            ASSERT_NE(buddy, nullptr) << control.name << " labels " << control.buddy;
            EXPECT_NE(buddy->kind, Kind::Label) << control.name;
        }
        for (std::string_view caption : {control.describedBy, control.accessibleNameFrom}) {
            if (caption.empty())
                continue;
            const Control* source = design::FindControl(caption);
            ASSERT_NE(source, nullptr) << control.name << " reads " << caption;
            EXPECT_FALSE(source->caption.empty()) << caption;
        }
        if (control.container != design::kWindow) {
            // Both pointers lead into the same table, so the lower address belongs to the earlier
            // entry.
            const Control* frame = design::FindControl(control.container);
            ASSERT_NE(frame, nullptr) << control.name << " in " << control.container;
            EXPECT_EQ(frame->kind, Kind::Frame) << control.container;
            // Made before what it holds.
            EXPECT_LT(frame, &control) << control.name;
        }
    }
}

TEST(WindowControls, EveryPlaceLiesInsideItsContainer)
{
    for (const Control& control : design::MainWindowControls()) {
        // Places are relative to the container, whose area starts at 0, 0. A control may touch the
        // right or bottom edge but not pass it.
        const design::Twips area = Inside(control.container);
        const design::Twips& place = control.place;
        EXPECT_GT(place.width, 0) << control.name;
        EXPECT_GT(place.height, 0) << control.name;
        EXPECT_GE(place.left, area.left) << control.name;
        EXPECT_GE(place.top, area.top) << control.name;
        EXPECT_LE(place.left + place.width, area.left + area.width) << control.name;
        EXPECT_LE(place.top + place.height, area.top + area.height) << control.name;
    }
}

// A screen reader that reaches a box or a slider must have something to call it.
TEST(WindowControls, EveryEntryAndSliderHasAnAccessibleName)
{
    for (const Control& control : design::MainWindowControls()) {
        if (control.kind == Kind::TextBox || control.kind == Kind::ComboBox ||
            control.kind == Kind::ScrollBar) {
            EXPECT_FALSE(design::AccessibleName(control).empty()) << control.name;
        }
        // This holds for every kind of control: a name comes from the control's own text or from
        // another control's caption, not from both.
        EXPECT_TRUE(control.accessibleName.empty() || control.accessibleNameFrom.empty())
            << control.name << " is named twice";
    }
}

TEST(WindowControls, AccessibleNameSharedWithACaptionReadsTheCaption)
{
    EXPECT_EQ(design::AccessibleName(*design::FindControl("Garrisons")), "Garrisoned Units");
    EXPECT_EQ(design::AccessibleName(*design::FindControl("nFlip")), "Cumulative Flip Chance");
    EXPECT_EQ(design::AccessibleName(*design::FindControl("ScrollValue")), "Turn");
    EXPECT_EQ(design::AccessibleName(*design::FindControl("Label14")), "");
}

// Only what the user types a figure into takes the keypad's decimal key.
TEST(WindowControls, NumberBoxesAreEditableTextBoxes)
{
    for (const Control& control : design::MainWindowControls()) {
        if (control.numberBox) {
            EXPECT_EQ(control.kind, Kind::TextBox) << control.name;
            EXPECT_FALSE(control.readOnly) << control.name;
        }
    }
}

// Each group's options are numbered 0, 1, ... in their order, and named after group and index.
TEST(WindowControls, OptionsAreNumberedWithinTheirGroup)
{
    std::map<std::string_view, int> nextIndex;
    for (const Control& control : design::MainWindowControls()) {
        EXPECT_EQ(control.kind == Kind::OptionButton, !control.optionGroup.empty()) << control.name;
        if (control.optionGroup.empty())
            continue;
        // The map starts a new group at 0, and the postfix increment moves it on after the
        // comparison, so a group's options must read 0, 1, 2 in table order. Each group has its
        // own counter, so groups may be interleaved.
        EXPECT_EQ(control.optionIndex, nextIndex[control.optionGroup]++) << control.name;
        EXPECT_EQ(control.name,
                  std::string(control.optionGroup) + '_' + std::to_string(control.optionIndex));
    }
}

TEST(WindowControls, TheTileListOffersNoneToTwelve)
{
    const Control* tiles = design::FindControl("AItile");
    ASSERT_NE(tiles, nullptr);
    // Thirteen rows, "0" to "12", so that a row's index equals the number it shows.
    ASSERT_EQ(tiles->rows.size(), 13u);
    for (std::size_t row = 0; row < tiles->rows.size(); ++row)
        EXPECT_EQ(tiles->rows[row], std::to_string(row));
}

TEST(WindowControls, TitleCarriesTheProjectVersion)
{
    const std::string version = design::kVersion;
    EXPECT_FALSE(version.empty());
    // An @ left in the text would mean that a placeholder was not replaced during the build.
    EXPECT_EQ(version.find('@'), std::string::npos) << "the version was not filled in";
    EXPECT_TRUE(design::WindowTitle().ends_with(" v" + version)) << design::WindowTitle();
}

}  // namespace
