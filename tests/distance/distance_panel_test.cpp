/*
 * Tests how the distance panel turns four typed axis counts into two distances and their ratio,
 * and when that ratio is passed on to the main window. The Panel class stands in for the window:
 * it stores a typed text, calls distance::UpdateAiDistance or distance::UpdatePlayerDistance for
 * the side concerned, and copies a returned ratio into its dRatio text. Tests then compare a
 * Snapshot of everything written with the expected one, so an unwanted write shows up as well as a
 * missing one. Many of them start from the finished worked example, whose nonzero values reveal an
 * accidental reset.
 */
#include "distance/distance_panel.h"

#include <gtest/gtest.h>

#include "worked_examples.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "compat/charconv.h"

namespace {

using distance::PanelView;

const calc::NumberFormat kDecimalPoint{.decimalSeparator = ".", .thousandsSeparator = ","};
const calc::NumberFormat kDecimalComma{.decimalSeparator = ",", .thousandsSeparator = "."};

// The distanceRatio that the main window's load step leaves, so that a write shows.
constexpr double kLoadedDistanceRatio = 1.0;

enum class Box { NeswAi, NwseAi, Nesw, Nwse };
enum class Side { Ai, Player };

// Everything the panel writes, in one comparable value.
struct Snapshot {
    // Some tests fill this struct by position, so the order of the fields must not change without
    // changing those rows.
    std::string tbxDistanceAI;
    std::string tbxdistance;
    std::string tbxDistanceRatio;
    bool cmdOKEnabled = false;
    double aiDistance = 0.0;
    double playerDistance = 0.0;
    double panelRatio = 0.0;
    double distanceRatio = 0.0;
    std::string dRatio;

    // The doubles are compared exactly, with no tolerance. Expected values must therefore come
    // from the same arithmetic, such as 5 / kRoot365, and not from a rounded literal.
    bool operator==(const Snapshot&) const = default;
};

std::string NumberText(double x)
{
    char buffer[32];
    // to_chars writes no terminating null, so the string is built from the start and the returned
    // end.
    const auto end = compat::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
}

std::string Describe(const Snapshot& s)
{
    return "{AI box \"" + s.tbxDistanceAI + "\", player box \"" + s.tbxdistance +
           "\", ratio box \"" + s.tbxDistanceRatio + "\", cmdOK " +
           (s.cmdOKEnabled ? "on" : "off") + ", aiDistance " + NumberText(s.aiDistance) +
           ", playerDistance " + NumberText(s.playerDistance) + ", panelRatio " +
           NumberText(s.panelRatio) + ", distanceRatio " + NumberText(s.distanceRatio) +
           ", dRatio \"" + s.dRatio + "\"}";
}

// Returns an AssertionResult instead of a bool so that EXPECT_TRUE prints both snapshots in full
// when they differ.
testing::AssertionResult Shows(const Snapshot& actual, const Snapshot& expected)
{
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "panel " << Describe(actual) << "\nwanted " << Describe(expected);
}

struct Edit {
    Box box;
    std::string text;
};

// Maps the box names used in the examples' data to the enum. An unknown name throws, so a renamed
// box stops the test instead of typing into the wrong one.
Box BoxNamed(const std::string& name)
{
    const std::pair<const char*, Box> boxes[] = {{"tbxneswAI", Box::NeswAi},
                                                 {"tbxnwseAI", Box::NwseAi},
                                                 {"tbxnesw", Box::Nesw},
                                                 {"tbxnwse", Box::Nwse}};
    for (const auto& [boxName, box] : boxes)
        if (name == boxName)
            return box;
    throw std::invalid_argument("no axis box " + name);
}

// The map case of the worked examples: the counts to the AI capital, then the player's, the
// last typed a digit at a time.
const std::vector<Edit>& WorkedExampleEdits()
{
    static const std::vector<Edit> edits = [] {
        std::vector<Edit> read;
        for (const examples::PanelStep& step : examples::PanelWorkedExample().steps)
            read.push_back({BoxNamed(step.box), step.text});
        return read;
    }();
    return edits;
}

// The panel as the main window holds it: axis boxes, the window's dRatio box and the
// state, with each edit running the operation that the box's change event runs.
class Panel {
public:
    // The axis boxes start at "0", so both distances are zero until something is typed. The ratio
    // is set to 1 to tell an untouched value from a written one.
    explicit Panel(calc::NumberFormat format = kDecimalPoint) : format_(std::move(format))
    {
        state.distanceRatio = kLoadedDistanceRatio;
    }

    void Type(Box box, std::string text)
    {
        AxisText(box) = std::move(text);
        // Only the side that owns the box is recomputed; the other side's text and distance must
        // stay as they are.
        Recompute(box == Box::NeswAi || box == Box::NwseAi ? Side::Ai : Side::Player);
    }

    // Both counts of a side at once, followed by one recomputation.
    void Enter(Side side, std::string nesw, std::string nwse)
    {
        // Both texts are set before the one recomputation, which avoids a half-entered pair. After
        // the worked example, typing "0" and "0" one at a time on the AI side would first give 3 /
        // 19.10 and pass on 0.16, which would spoil the old ratio that
        // ZeroAiDistanceIsNeverPassedOn expects to find.
        AxisText(side == Side::Ai ? Box::NeswAi : Box::Nesw) = std::move(nesw);
        AxisText(side == Side::Ai ? Box::NwseAi : Box::Nwse) = std::move(nwse);
        Recompute(side);
    }

    // Leaves the counts at 4 and 3 for the AI and 2 and 19 for the player: distances 5 and about
    // 19.10, with 0.26 passed on.
    void RunWorkedExample()
    {
        for (const Edit& edit : WorkedExampleEdits()) {
            Type(edit.box, edit.text);
        }
    }

    Snapshot Capture() const
    {
        return {.tbxDistanceAI = view.tbxDistanceAI,
                .tbxdistance = view.tbxdistance,
                .tbxDistanceRatio = view.tbxDistanceRatio,
                .cmdOKEnabled = view.cmdOKEnabled,
                .aiDistance = state.aiDistance,
                .playerDistance = state.playerDistance,
                .panelRatio = state.panelRatio,
                .distanceRatio = state.distanceRatio,
                .dRatio = dRatio};
    }

    PanelView view;
    calc::FlipState state;
    // Keeps the last ratio that was passed on, through later changes that pass on nothing.
    std::string dRatio;
    // The outcome of the latest recomputation alone, empty when it passed nothing on.
    std::optional<std::string> lastPassedOn;

private:
    std::string& AxisText(Box box)
    {
        switch (box) {
            case Box::NeswAi:
                return neswAi_;
            case Box::NwseAi:
                return nwseAi_;
            case Box::Nesw:
                return nesw_;
            case Box::Nwse:
                return nwse_;
        }
        // The switch handles each Box value; this return gives the function a result on the path
        // after it.
        return nwse_;
    }

    void Recompute(Side side)
    {
        lastPassedOn = side == Side::Ai
                           ? distance::UpdateAiDistance(view, state, neswAi_, nwseAi_, format_)
                           : distance::UpdatePlayerDistance(view, state, nesw_, nwse_, format_);
        // An empty result leaves the window's text alone, so an earlier ratio survives an
        // unreadable count.
        if (lastPassedOn) {
            dRatio = *lastPassedOn;
        }
    }

    calc::NumberFormat format_;
    std::string neswAi_ = "0";
    std::string nwseAi_ = "0";
    std::string nesw_ = "0";
    std::string nwse_ = "0";
};

const double kRootFive = std::sqrt(5.0);
const double kRoot365 = std::sqrt(365.0);

// What the panel stores after each step of the worked example, beside the texts that the
// worked examples' file holds, and whether the step passes its ratio on.
struct Stored {
    double aiDistance;
    double playerDistance;
    double panelRatio;
    bool passesRatio;
};

// The AI counts 4, then 4 and 3, give 4 and 5 while the player's distance is still 0, so there is
// no ratio yet. The player counts 2, then 2 and 1, then 2 and 19, give 2, √5 and √365, with ratios
// of 2.5, about 2.24 and about 0.26.
const Stored kStoredAfterEachStep[] = {
    {4, 0, 0, false},
    {5, 0, 0, false},
    {5, 2, 2.5, true},
    {5, kRootFive, 5 / kRootFive, true},
    {5, kRoot365, 5 / kRoot365, true},
};

void ReplayWorkedExample(const calc::NumberFormat& format, bool decimalComma)
{
    const std::vector<examples::PanelStep>& steps = examples::PanelWorkedExample().steps;
    // The loop below uses one index for the steps, the edits and this table, so their lengths must
    // agree. The edits are built from the same steps and match them by construction.
    ASSERT_EQ(steps.size(), std::size(kStoredAfterEachStep));
    const auto shown = [decimalComma](const std::string& text) {
        return decimalComma ? examples::WithDecimalComma(text) : text;
    };
    Panel panel(format);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const examples::PanelStep& step = steps[i];
        const Stored& stored = kStoredAfterEachStep[i];
        SCOPED_TRACE("after typing \"" + step.text + "\"");
        panel.Type(WorkedExampleEdits()[i].box, step.text);
        // The stored panelRatio keeps the full quotient, about 0.2617 in the last step, while
        // distanceRatio gets 0.26. std::stod reads the text before shown() changes it, so the
        // expected number is the same under both formats.
        const Snapshot expected{
            .tbxDistanceAI = shown(step.aiDistance),
            .tbxdistance = shown(step.playerDistance),
            .tbxDistanceRatio = shown(step.ratio),
            .cmdOKEnabled = step.useRatio,
            .aiDistance = stored.aiDistance,
            .playerDistance = stored.playerDistance,
            .panelRatio = stored.panelRatio,
            // The ratio passed on is the one shown, at two decimals.
            .distanceRatio = stored.passesRatio ? std::stod(step.dRatio) : kLoadedDistanceRatio,
            .dRatio = shown(step.dRatio)};
        EXPECT_TRUE(Shows(panel.Capture(), expected));
        EXPECT_EQ(panel.lastPassedOn,
                  stored.passesRatio ? std::optional(shown(step.dRatio)) : std::nullopt);
    }
}

TEST(DistancePanel, WorkedExampleStepByStep)
{
    ReplayWorkedExample(kDecimalPoint, false);
}

TEST(DistancePanel, WorkedExampleUnderDecimalComma)
{
    ReplayWorkedExample(kDecimalComma, true);
}

TEST(DistancePanel, EmptyingACountDisablesUseRatioAndRetypingRestoresIt)
{
    // These are the counts the worked example ends with, so typing one again must bring back
    // exactly the finished panel.
    for (const Edit& count : std::vector<Edit>{
             {Box::NeswAi, "4"}, {Box::NwseAi, "3"}, {Box::Nesw, "2"}, {Box::Nwse, "19"}}) {
        SCOPED_TRACE("count " + count.text);
        Panel panel;
        panel.RunWorkedExample();
        const Snapshot finished = panel.Capture();

        panel.Type(count.box, "");
        // Only the side's own box and the button change. The stored distances, both ratios and the
        // texts made from them keep their last good values.
        Snapshot expected = finished;
        (count.box == Box::NeswAi || count.box == Box::NwseAi ? expected.tbxDistanceAI
                                                              : expected.tbxdistance) = "n/a";
        expected.cmdOKEnabled = false;
        EXPECT_TRUE(Shows(panel.Capture(), expected));
        EXPECT_EQ(panel.lastPassedOn, std::nullopt);

        panel.Type(count.box, count.text);
        EXPECT_TRUE(Shows(panel.Capture(), finished));
        EXPECT_EQ(panel.lastPassedOn, examples::PanelWorkedExample().steps.back().dRatio);
    }
}

TEST(DistancePanel, SideShowingNaHoldsTheRatioWhileTheOtherSideChanges)
{
    struct Case {
        Edit breaking;
        Edit otherSide;
        Snapshot whileNa;
        Edit mending;
        Snapshot mended;
    };
    // In the first row "four" breaks the AI side, and the player's change to 2 and 1 then updates
    // only the player's distance to √5; the ratio stays at 5 / √365, shown as 0.26. Typing "4"
    // again gives 5 / √5, or 2.24. The second row mirrors this: the AI distance drops to 4 while
    // the player side is unreadable, and mending it gives 4 / √365, or 0.21.
    for (const Case& c : std::vector<Case>{
             {{Box::NeswAi, "four"},
              {Box::Nwse, "1"},
              {"n/a", "2.24", "0.26", false, 5, kRootFive, 5 / kRoot365, 0.26, "0.26"},
              {Box::NeswAi, "4"},
              {"5.00", "2.24", "2.24", true, 5, kRootFive, 5 / kRootFive, 2.24, "2.24"}},
             {{Box::Nesw, "two"},
              {Box::NwseAi, "0"},
              {"4.00", "n/a", "0.26", false, 4, kRoot365, 5 / kRoot365, 0.26, "0.26"},
              {Box::Nesw, "2"},
              {"4.00", "19.10", "0.21", true, 4, kRoot365, 4 / kRoot365, 0.21, "0.21"}},
         }) {
        SCOPED_TRACE("\"" + c.breaking.text + "\" typed");
        Panel panel;
        panel.RunWorkedExample();
        panel.Type(c.breaking.box, c.breaking.text);

        panel.Type(c.otherSide.box, c.otherSide.text);
        EXPECT_TRUE(Shows(panel.Capture(), c.whileNa));
        EXPECT_EQ(panel.lastPassedOn, std::nullopt);

        // Once the side reads again the ratio catches up with the other side's new distance.
        panel.Type(c.mending.box, c.mending.text);
        EXPECT_TRUE(Shows(panel.Capture(), c.mended));
    }
}

TEST(DistancePanel, CountsAreReadAsTheNearestWholeNumber)
{
    struct Case {
        std::string nesw;
        std::string nwse;
        std::string shown;
        double distance;
    };
    // 46340² + 296² is 2147483216, just within the signed 32-bit limit of 2147483647. One more on
    // the second count passes it, as the next test shows.
    const double largest = std::sqrt(46340.0 * 46340.0 + 296.0 * 296.0);
    // Halves go to the even neighbour, so 2.5 reads as 2 and 3.5 as 4. Signs vanish in the
    // squares, and surrounding blanks, a leading plus and an exponent are accepted.
    for (const Case& c : std::vector<Case>{
             {"-2", "19", "19.10", kRoot365},
             {"2", "-19", "19.10", kRoot365},
             {"2.5", "0", "2.00", 2},
             {"3.5", "0", "4.00", 4},
             {" 7 ", "+0", "7.00", 7},
             {"1e3", "0", "1000.00", 1000},
             {"46340", "296", "46340.95", largest},
             {"-46340", "-296", "46340.95", largest},
         }) {
        SCOPED_TRACE(c.nesw + " and " + c.nwse);
        Panel panel;
        panel.Enter(Side::Player, c.nesw, c.nwse);
        EXPECT_EQ(panel.view.tbxdistance, c.shown);
        EXPECT_DOUBLE_EQ(panel.state.playerDistance, c.distance);
    }
}

TEST(DistancePanel, PairWithoutADistanceShowsNaOnItsSideOnly)
{
    struct Case {
        std::string nesw;
        std::string nwse;
    };
    // Text that is not wholly a number, an empty box and a count beyond 32 bits all fail, as do
    // two pairs whose counts fit but whose squares do not: 46341² is 2147488281, and 46340² + 297²
    // is 2147483809.
    for (const Case& c : std::vector<Case>{
             {"abc", "3"},
             {"4", ""},
             {"n/a", "3"},
             {"4", "12abc"},
             {"3000000000", "3"},
             {"46341", "0"},    // the square leaves the 32-bit range
             {"46340", "297"},  // the sum of the squares does
         }) {
        // Each pair is tried on both sides, since each side has its own update function.
        for (const Side side : {Side::Ai, Side::Player}) {
            SCOPED_TRACE(c.nesw + " and " + c.nwse +
                         (side == Side::Ai ? " on the AI side" : " on the player side"));
            Panel panel;
            panel.RunWorkedExample();
            Snapshot expected = panel.Capture();

            panel.Enter(side, c.nesw, c.nwse);
            (side == Side::Ai ? expected.tbxDistanceAI : expected.tbxdistance) = "n/a";
            expected.cmdOKEnabled = false;
            EXPECT_TRUE(Shows(panel.Capture(), expected));
            EXPECT_EQ(panel.lastPassedOn, std::nullopt);
        }
    }
}

TEST(DistancePanel, ZeroPlayerDistanceShowsNaAndPassesNothingOn)
{
    Panel panel;
    panel.RunWorkedExample();
    // Fields not overwritten below must stay as the worked example left them. That includes
    // panelRatio, because a zero player distance gives no quotient to store.
    Snapshot expected = panel.Capture();

    panel.Enter(Side::Player, "0", "0");
    expected.tbxdistance = "0.00";
    expected.playerDistance = 0;
    expected.tbxDistanceRatio = "n/a";
    EXPECT_TRUE(Shows(panel.Capture(), expected));
    EXPECT_EQ(panel.lastPassedOn, std::nullopt);
}

TEST(DistancePanel, AllCountsZeroShowsNa)
{
    Panel panel;
    // Typing "0" over "0" still recomputes, but only the player's side. That is why its box reads
    // "0.00" while the AI box keeps its initial "0".
    panel.Type(Box::Nesw, "0");
    const Snapshot expected{.tbxDistanceAI = "0",
                            .tbxdistance = "0.00",
                            .tbxDistanceRatio = "n/a",
                            .cmdOKEnabled = false,
                            .aiDistance = 0,
                            .playerDistance = 0,
                            .panelRatio = 0,
                            .distanceRatio = kLoadedDistanceRatio,
                            .dRatio = ""};
    EXPECT_TRUE(Shows(panel.Capture(), expected));
    EXPECT_EQ(panel.lastPassedOn, std::nullopt);
}

TEST(DistancePanel, ZeroAiDistanceIsNeverPassedOn)
{
    Panel panel;
    panel.RunWorkedExample();
    Snapshot expected = panel.Capture();

    panel.Enter(Side::Ai, "0", "0");
    expected.tbxDistanceAI = "0.00";
    expected.aiDistance = 0;
    // Here a quotient does exist, 0 divided by √365, so panelRatio becomes 0. The main window's
    // distanceRatio and dRatio still hold 0.26 from the worked example.
    expected.panelRatio = 0;
    expected.tbxDistanceRatio = "n/a";
    EXPECT_TRUE(Shows(panel.Capture(), expected));
    EXPECT_EQ(panel.lastPassedOn, std::nullopt);
}

TEST(DistancePanel, RatiosAtTheEdgesOfWhatIsShown)
{
    struct Case {
        std::string aiNesw, aiNwse, playerNesw;
        std::string aiBox, playerBox, ratioBox;
        bool cmdOK;
        double distanceRatio;
        std::string dRatio;
    };
    // The first two rows lie on either side of the smallest ratio that can be shown: 1 / 199 is
    // about 0.00503 and rounds to 0.01, while 1 / 201 is about 0.00498 and would round to 0.00, so
    // it shows as n/a and leaves the loaded ratio in place. The last two rows take the largest
    // distances against a distance of 1.
    for (const Case& c : std::vector<Case>{
             {"1", "0", "199", "1.00", "199.00", "0.01", true, 0.01, "0.01"},
             {"1", "0", "201", "1.00", "201.00", "n/a", false, kLoadedDistanceRatio, ""},
             {"46340", "0", "1", "46340.00", "1.00", "46340.00", true, 46340, "46340.00"},
             {"46340", "296", "1", "46340.95", "1.00", "46340.95", true, 46340.95, "46340.95"},
         }) {
        SCOPED_TRACE(c.aiNesw + "," + c.aiNwse + " against " + c.playerNesw + ",0");
        Panel panel;
        panel.Enter(Side::Ai, c.aiNesw, c.aiNwse);
        panel.Enter(Side::Player, c.playerNesw, "0");
        EXPECT_EQ(panel.view.tbxDistanceAI, c.aiBox);
        EXPECT_EQ(panel.view.tbxdistance, c.playerBox);
        EXPECT_EQ(panel.view.tbxDistanceRatio, c.ratioBox);
        EXPECT_EQ(panel.view.cmdOKEnabled, c.cmdOK);
        // Exact comparison works because the passed-on value is the rounded one, 46340.95 in the
        // last row, not the longer root behind it.
        EXPECT_EQ(panel.state.distanceRatio, c.distanceRatio);
        EXPECT_EQ(panel.dRatio, c.dRatio);
    }
}

TEST(DistancePanel, RatioThatShowsAsZeroIsCaughtUnderDecimalComma)
{
    Panel panel(kDecimalComma);
    panel.Enter(Side::Ai, "1", "0");
    panel.Enter(Side::Player, "201", "0");
    // The rounded text would be "0,00" here, so recognising a zero must not depend on the decimal
    // point. The unrounded 1 / 201 is still stored in panelRatio, although nothing is passed on.
    const Snapshot expected{.tbxDistanceAI = "1,00",
                            .tbxdistance = "201,00",
                            .tbxDistanceRatio = "n/a",
                            .cmdOKEnabled = false,
                            .aiDistance = 1,
                            .playerDistance = 201,
                            .panelRatio = 1.0 / 201,
                            .distanceRatio = kLoadedDistanceRatio,
                            .dRatio = ""};
    EXPECT_TRUE(Shows(panel.Capture(), expected));
}

}  // namespace
