// The distance panel after any sequence of axis edits: SideDistance succeeds exactly for two
// 32-bit whole numbers whose squares and sum of squares fit in 32 bits and is then the square
// root of that sum; each edit changes only what its side and the ratio step may change, and
// what the boxes show, dRatio and distanceRatio stay consistent with each other.
// Input: one byte that picks the number format, then one edit per line: "A" for the AI side or
// any other byte for the player side, then the NE/SW text, "|" and the NW/SE text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/flip_state.h"
#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "distance/distance_panel.h"
#include "format_choice.h"
#include "oracle_check.h"
#include "shown_forms.h"

namespace {

// Bounds the work of one input; whatever follows the 64th edit is ignored.
constexpr std::size_t kMostEdits = 64;
// Spelled out instead of taken from calc::kNotAvailable, so that a change of that constant makes
// the checks fail.
constexpr const char* kNotAvailable = "n/a";

// One edit of a side's two axis boxes. The texts are views into the fuzz input and must not
// outlive it.
struct Edit {
    bool aiSide = false;
    std::string_view neswText;
    std::string_view nwseText;
};

// Turns any line into an edit, so no input is rejected: "A3|4" is an AI edit with "3" and "4", and
// "P12" is a player edit with "12" and an empty NW/SE text.
Edit ReadEdit(std::string_view line)
{
    Edit edit;
    edit.aiSide = line.starts_with('A');
    // Removing a character from an empty view is undefined, and blank lines do occur.
    line.remove_prefix(line.empty() ? 0 : 1);
    const auto bar = line.find('|');
    edit.neswText = line.substr(0, bar);
    // Without the npos test, npos + 1 would wrap to 0 and the second text would repeat the first.
    edit.nwseText = bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 1);
    return edit;
}

// The reference distance: nullopt unless both texts pass IsInteger and the squares and their
// sum stay within 32 bits, counted here in 64 bits.
std::optional<double> ExpectedDistance(const Edit& edit, const calc::NumberFormat& format)
{
    if (!calc::IsInteger(edit.neswText, true, format) ||
        !calc::IsInteger(edit.nwseText, true, format))
        return std::nullopt;
    // value() asserts success, so this relies on IsInteger accepting only texts that
    // ParseInteger32 can read; the test above must come first.
    const std::int64_t a = calc::ParseInteger32(edit.neswText, format).value();
    const std::int64_t b = calc::ParseInteger32(edit.nwseText, format).value();
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    // The squares are tested before the sum for a reason: two counts of -2^31 have squares of 2^62
    // each, whose sum overflows even 64 bits. For 46340 and 296 the sum is 2147483216 and passes;
    // with 297 it is 2147483809 and fails.
    if (a * a > kLargest || b * b > kLargest || a * a + b * b > kLargest)
        return std::nullopt;
    return std::sqrt(static_cast<double>(a * a + b * b));
}

// Drives one panel through a series of edits and checks it after each. The view and state live on
// between calls of Apply, so leftovers of earlier edits, such as an old ratio beside a side that
// now shows "n/a", are tested too. Each edit is judged against a reference distance and against
// snapshots taken just before it.
class PanelCheck {
public:
    // Members are initialized in the order of their declaration, so format_ must stay declared
    // before zeroText_, which is built from it. The parameter has been moved from by then.
    explicit PanelCheck(calc::NumberFormat format)
        : format_(std::move(format)), zeroText_(calc::FixedTwoText(0.0, format_))
    {
        state_.LoadDefaults();
    }

    // Checks SideDistance on its own first, then runs the update and checks what it changed. There
    // are three outcomes: no distance, a distance with a ratio step, and a distance without one.
    // All of them end in CheckShownTexts.
    void Apply(const Edit& edit)
    {
        context_ = std::string(edit.aiSide ? "AI" : "player") + " edit " +
                   fuzz::DescribeText(edit.neswText) + " | " + fuzz::DescribeText(edit.nwseText) +
                   " with decimal " + fuzz::DescribeText(format_.decimalSeparator);
        // Copies, because the update below changes view_ and state_ in place.
        const distance::PanelView viewBefore = view_;
        const calc::FlipState stateBefore = state_;
        const std::optional<double> expected = ExpectedDistance(edit, format_);

        const calc::Result<double> sideDistance =
            distance::SideDistance(edit.neswText, edit.nwseText, format_);
        FUZZ_REQUIRE(sideDistance.ok() == expected.has_value(),
                     context_ + ": SideDistance " + (sideDistance ? "succeeded" : "failed"));
        // Compared exactly, without a tolerance, since both sides take the root of the same whole
        // number. !expected keeps value() from being read when there is no distance.
        FUZZ_REQUIRE(!expected || sideDistance.value() == *expected,
                     context_ + ": SideDistance gave " + fuzz::DescribeReal(sideDistance.value()) +
                         ", expected " + fuzz::DescribeReal(*expected));

        const std::optional<std::string> passedOn =
            edit.aiSide
                ? distance::UpdateAiDistance(view_, state_, edit.neswText, edit.nwseText, format_)
                : distance::UpdatePlayerDistance(view_, state_, edit.neswText, edit.nwseText,
                                                 format_);
        (edit.aiSide ? aiEdited_ : playerEdited_) = true;

        // From here on the checks are written once for both sides. These references follow the
        // live view, while the "Before" names refer to the snapshots.
        const std::string& box = edit.aiSide ? view_.tbxDistanceAI : view_.tbxdistance;
        const std::string& otherBox = edit.aiSide ? view_.tbxdistance : view_.tbxDistanceAI;
        const std::string& otherBoxBefore =
            edit.aiSide ? viewBefore.tbxdistance : viewBefore.tbxDistanceAI;
        const double stored = edit.aiSide ? state_.aiDistance : state_.playerDistance;
        const double storedBefore =
            edit.aiSide ? stateBefore.aiDistance : stateBefore.playerDistance;
        const double otherStored = edit.aiSide ? state_.playerDistance : state_.aiDistance;
        const double otherStoredBefore =
            edit.aiSide ? stateBefore.playerDistance : stateBefore.aiDistance;
        FUZZ_REQUIRE(otherBox == otherBoxBefore,
                     context_ + ": the other side's distance box changed");
        FUZZ_REQUIRE(otherStored == otherStoredBefore,
                     context_ + ": the other side's distance changed");

        // A bad count marks only its own box and turns the button off. With AI 4 and player 2
        // showing "2.00", a player edit to "abc" leaves playerDistance at 2 and the ratio box at
        // "2.00".
        if (!expected) {
            FUZZ_REQUIRE(box == kNotAvailable,
                         context_ + ": the distance box shows " + fuzz::DescribeText(box));
            FUZZ_REQUIRE(!view_.cmdOKEnabled, context_ + ": Use Ratio stays enabled");
            FUZZ_REQUIRE(stored == storedBefore, context_ + ": the side's distance changed");
            RequireRatioKept(viewBefore, stateBefore, passedOn);
            CheckShownTexts(passedOn);
            return;
        }
        FUZZ_REQUIRE(stored == *expected,
                     context_ + ": the stored distance is " + fuzz::DescribeReal(stored));
        FUZZ_REQUIRE(box == calc::FixedTwoText(*expected, format_),
                     context_ + ": the distance box shows " + fuzz::DescribeText(box));
        // The "0" that a fresh panel shows counts as a number, so even the first valid edit runs
        // the ratio step. Only a side showing "n/a" holds it back.
        if (calc::IsNumericText(otherBoxBefore, format_)) {
            CheckRatioStep(viewBefore, stateBefore, passedOn);
        } else {
            // A button turned off by an earlier bad count stays off here, even though this side is
            // valid again.
            FUZZ_REQUIRE(view_.cmdOKEnabled == viewBefore.cmdOKEnabled,
                         context_ + ": Use Ratio changed");
            RequireRatioKept(viewBefore, stateBefore, passedOn);
        }
        CheckShownTexts(passedOn);
    }

private:
    // For edits that never reach the ratio step. This is stricter than the check for a failed
    // step, because panelRatio must be unchanged as well.
    void RequireRatioKept(const distance::PanelView& viewBefore, const calc::FlipState& stateBefore,
                          const std::optional<std::string>& passedOn)
    {
        FUZZ_REQUIRE(!passedOn, context_ + ": a ratio was passed on");
        FUZZ_REQUIRE(view_.tbxDistanceRatio == viewBefore.tbxDistanceRatio,
                     context_ + ": the ratio box changed");
        FUZZ_REQUIRE(state_.distanceRatio == stateBefore.distanceRatio,
                     context_ + ": distanceRatio changed");
        FUZZ_REQUIRE(state_.panelRatio == stateBefore.panelRatio,
                     context_ + ": panelRatio changed");
    }

    // Judges a ratio step from the distances now in the state, which Apply has already compared
    // with their expected values.
    void CheckRatioStep(const distance::PanelView& viewBefore, const calc::FlipState& stateBefore,
                        const std::optional<std::string>& passedOn)
    {
        const std::string ratioContext = context_ + ": ratio of " +
                                         fuzz::DescribeReal(state_.aiDistance) + " / " +
                                         fuzz::DescribeReal(state_.playerDistance) + " shows " +
                                         fuzz::DescribeText(view_.tbxDistanceRatio);
        // A failed step replaces the ratio text but leaves the button and the last distanceRatio
        // alone. panelRatio is left out on purpose: the quotient is stored before its text turns
        // out to show zero.
        const auto requireNothingPassedOn = [&] {
            FUZZ_REQUIRE(view_.tbxDistanceRatio == kNotAvailable, ratioContext + ", expected n/a");
            FUZZ_REQUIRE(!passedOn, ratioContext + ", and was passed on");
            FUZZ_REQUIRE(view_.cmdOKEnabled == viewBefore.cmdOKEnabled,
                         ratioContext + ", and Use Ratio changed");
            FUZZ_REQUIRE(state_.distanceRatio == stateBefore.distanceRatio,
                         ratioContext + ", and distanceRatio changed");
        };
        // Dividing by a zero distance fails; the quotient of two distances cannot overflow.
        if (state_.playerDistance == 0) {
            requireNothingPassedOn();
            return;
        }
        const double ratio = state_.aiDistance / state_.playerDistance;
        FUZZ_REQUIRE(state_.panelRatio == ratio,
                     ratioContext + ", panelRatio " + fuzz::DescribeReal(state_.panelRatio));
        const std::string ratioText = calc::FixedTwoText(ratio, format_);
        // Texts are compared, not values, because the panel decides by what it shows. AI 1 against
        // player 300 is about 0.0033, which is not zero but shows as zero; an AI distance of 0
        // ends here too.
        if (ratioText == zeroText_) {
            requireNothingPassedOn();
            return;
        }
        FUZZ_REQUIRE(view_.tbxDistanceRatio == ratioText,
                     ratioContext + ", expected " + fuzz::DescribeText(ratioText));
        FUZZ_REQUIRE(view_.cmdOKEnabled, ratioContext + ", but Use Ratio is disabled");
        FUZZ_REQUIRE(passedOn.has_value(), ratioContext + ", but nothing was passed on");
    }

    // What every box may show after any edit, and what a passed-on ratio must agree with.
    void CheckShownTexts(const std::optional<std::string>& passedOn)
    {
        // The bare "0" is accepted only until the side's first edit. After that a zero distance
        // has two decimals, so a bare "0" would mean that the edit never reached the box. A minus
        // sign is rejected because a distance is a square root.
        const auto isDistanceText = [&](const std::string& text, bool edited) {
            return text == kNotAvailable || (!edited && text == "0") ||
                   (fuzz::IsFixedTwoForm(text, format_) && !text.starts_with('-'));
        };
        FUZZ_REQUIRE(isDistanceText(view_.tbxDistanceAI, aiEdited_),
                     context_ + ": tbxDistanceAI shows " + fuzz::DescribeText(view_.tbxDistanceAI));
        FUZZ_REQUIRE(isDistanceText(view_.tbxdistance, playerEdited_),
                     context_ + ": tbxdistance shows " + fuzz::DescribeText(view_.tbxdistance));

        const std::string& ratio = view_.tbxDistanceRatio;
        FUZZ_REQUIRE(ratio != zeroText_, context_ + ": the ratio box shows the zero text");
        // The box starts out empty and stays so until the first ratio step, which may never come
        // if every edit has a bad count.
        FUZZ_REQUIRE(ratio.empty() || ratio == kNotAvailable ||
                         (fuzz::IsFixedTwoForm(ratio, format_) && !ratio.starts_with('-')),
                     context_ + ": the ratio box shows " + fuzz::DescribeText(ratio));
        if (passedOn) {
            FUZZ_REQUIRE(*passedOn == ratio,
                         context_ + ": dRatio gets " + fuzz::DescribeText(*passedOn) +
                             " while the ratio box shows " + fuzz::DescribeText(ratio));
            // The state must hold the number as shown: distances 10 and 3 show "3.33", so
            // distanceRatio has to be what that text reads as, not 3.3333...
            const calc::Result<double> shownRatio = calc::ParseReal(ratio, format_);
            FUZZ_REQUIRE(shownRatio && state_.distanceRatio == shownRatio.value(),
                         context_ + ": distanceRatio is " +
                             fuzz::DescribeReal(state_.distanceRatio) + ", not the ratio as shown");
        }
    }

    calc::NumberFormat format_;
    // What 0.0 looks like in this format, kept because every edit is compared with it.
    std::string zeroText_;
    distance::PanelView view_;
    calc::FlipState state_;
    // Set by the first edit of a side, valid or not; they end the allowance for the initial "0".
    bool playerEdited_ = false;
    bool aiEdited_ = false;
    // Describes the current edit. Apply sets it before any check, since the helpers build their
    // messages from it.
    std::string context_;
};

}  // namespace

// Treats one input as one session: the edits go in order to the same panel, so later ones start
// from what earlier ones left behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto formatted = fuzz::SplitFuzzInput(data, size);
    if (!formatted)
        return 0;
    PanelCheck panel(formatted->format);
    std::string_view input = formatted->text;
    // A newline at the very end adds no edit, but a blank line in between is a player edit with
    // two empty texts.
    for (std::size_t edits = 0; edits < kMostEdits && !input.empty(); ++edits) {
        const auto end = input.find('\n');
        panel.Apply(ReadEdit(input.substr(0, end)));
        // Drops the line with its newline, or everything when no newline is left, so each pass
        // shortens the input.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return 0;
}
