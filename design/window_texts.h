#pragma once

#include <span>
#include <string>
#include <string_view>

#include "design/window_controls.h"

// The texts of the main window's other windows, and the places of those with fixed places, read
// by the desktop windows and by the browser page alike.
namespace design {

// A caption at its fixed place in its window.
struct PlacedText {
    std::string_view name;
    std::string_view text;
    Twips place;
    // Broken into lines to fit its place, where the others stay one line.
    bool wraps = false;
};

// The one message box's title.
inline constexpr std::string_view kWarningTitle = "Tarvosk II: Quennith";

// The ratio help, Form2.
inline constexpr std::string_view kHelpTitle = "Distance Ratio Help";
inline constexpr PlacedText kHelpClose = {"Command1", "Close", {1680, 3600, 1575, 375}, false};
inline constexpr Twips kHelpSize = {0, 0, 4830, 4110};
// Its texts from top to bottom.
std::span<const PlacedText> HelpLabels();

// The sample map, sampleForm: no title bar, but screen readers name the window.
inline constexpr std::string_view kSampleName = "Sample map";
inline constexpr std::string_view kSampleImageName = "Annotated map sample";
// What the picture shows, for a player who cannot see it.
inline constexpr std::string_view kSampleMapDescription =
    "A game map of diamond-shaped tiles. Two yellow arrows cross on the left, one along each "
    "diagonal axis, labelled NW/SE Line and SW/NE Line. Red numbers count the tiles from the "
    "captured city Kiev near the top left: to the AI's capital Moscow at the left edge, 4 tiles "
    "along one axis and 3 along the other, marked (4,3); to your capital Thebes at the bottom "
    "right, 2 and 19, marked (2,19), the long leg drawn as a yellow line. A box in the top right "
    "corner reads: Kiev to Moscow (4,3); Kiev to Thebes (2,19); Distance to Capital: 19.1; "
    "Distance to AI Capital: 5.00; Distance Ratio: 0.26.";
// The picture is a little larger than the window on purpose: its last column and rows are cut.
inline constexpr Twips kSampleImagePlace = {0, 0, 11205, 4785};
inline constexpr PlacedText kSampleClose = {
    "Command1", "Close Sample", {4680, 4080, 1815, 495}, false};
inline constexpr Twips kSampleSize = {0, 0, 11190, 4755};

// The banner, Form3: five figures in a row.
inline constexpr std::string_view kBannerTitle = "Culture. Assimilate this, Tarvosk!";
inline constexpr std::string_view kBannerDescription =
    "Five copies of a little figure: a dark blue ball with a yellow band and two eye slits across "
    "its head, two sword hilts behind its shoulders.";
inline constexpr int kBannerFigureLefts[] = {240, 960, 1680, 2400, 3120};
inline constexpr int kBannerFigureSide = 675;
inline constexpr Twips kBannerSize = {0, 0, 4095, 660};

// The chart, chartForm.
inline constexpr std::string_view kChartTitle = "Flip Chance by Turn";
inline constexpr std::string_view kChartPictureName = "Flip chance chart";
inline constexpr std::string_view kChartTableName = "Flip chance by turn";
inline constexpr std::string_view kChartTurnHeader = "Turn";
inline constexpr std::string_view kChartCopy = "Copy";
inline constexpr std::string_view kChartCopyAll = "Copy All";
// Stands before the calculation's text while the figures are older than a failed calculation.
inline constexpr std::string_view kChartOutdated =
    "The last calculation failed: these figures are from the one before it.";

// Where the chart's figures come from, as its window says it: the calculation in words, after
// kChartOutdated while they are older than a failed calculation.
std::string ChartSource(std::string_view calculation, bool outdated);

// Every text above by the name the page looks it up with: the window's name, a dot, and the
// control's name or what the text is ("Form2.Label4", "chartForm.title").
struct NamedText {
    std::string_view key;
    std::string_view text;
};
std::span<const NamedText> WindowTexts();

}  // namespace design
