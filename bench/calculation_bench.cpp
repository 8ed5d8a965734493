// Timings of the work behind one click or one edit: the risk calculation from the entry
// texts to the result texts, each number conversion it is built from, and one recomputation
// of the distance panel. Each benchmark first checks that it computes the expected texts, so
// that a fast wrong answer is not reported as a timing.

#include <benchmark/benchmark.h>

#include <string>

#include "calc/flip_state.h"
#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "distance/distance_panel.h"

namespace {

const calc::NumberFormat kFormat;

// The ordinary case: 3 non-resisting, 1 resisting, 4 AI tiles, culture 1200 against 800,
// ratio 0.26, "No" and "Normal" left as loaded.
calc::FlipState OrdinaryState()
{
    calc::FlipState state;
    state.LoadDefaults();
    state.SetAiTiles(4);
    return state;
}

const calc::FlipEntries kOrdinaryEntries{.normal = "3",
                                         .garrisons = "2",
                                         .resister = "1",
                                         .aiCulture = "1200",
                                         .yourCulture = "800",
                                         .dRatio = "0.26"};

void BM_Calculate(benchmark::State& bench)
{
    calc::FlipState state = OrdinaryState();
    const auto first = state.Calculate(kOrdinaryEntries, kFormat);
    if (!first || first.value().percentBox != "2.2115" || first.value().troopBox != "13.5" ||
        first.value().nFlip != "2.2115") {
        bench.SkipWithError("Calculate did not give 2.2115 % and 13.5");
        return;
    }
    for (auto _ : bench) {
        auto result = state.Calculate(kOrdinaryEntries, kFormat);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Calculate);

template <class Parse, class Value>
void RunParse(benchmark::State& bench, Parse parse, std::string_view text, Value expected)
{
    const auto first = parse(text, kFormat);
    if (!first || first.value() != expected) {
        bench.SkipWithError("the parse did not give the expected value");
        return;
    }
    for (auto _ : bench) {
        auto result = parse(text, kFormat);
        benchmark::DoNotOptimize(result);
    }
}

void BM_ParseInteger16(benchmark::State& bench)
{
    RunParse(bench, calc::ParseInteger16, "100", std::int16_t{100});
}
BENCHMARK(BM_ParseInteger16);

void BM_ParseInteger32(benchmark::State& bench)
{
    RunParse(bench, calc::ParseInteger32, "500000", std::int32_t{500000});
}
BENCHMARK(BM_ParseInteger32);

void BM_ParseReal(benchmark::State& bench)
{
    RunParse(bench, calc::ParseReal, "0.26", 0.26);
}
BENCHMARK(BM_ParseReal);

template <class Format, class Value>
void RunFormat(benchmark::State& bench, Format format, Value value, const std::string& expected)
{
    if (format(value, kFormat) != expected) {
        bench.SkipWithError(("the text was not " + expected).c_str());
        return;
    }
    for (auto _ : bench) {
        auto text = format(value, kFormat);
        benchmark::DoNotOptimize(text);
    }
}

void BM_CurrencyText(benchmark::State& bench)
{
    RunFormat(bench, calc::CurrencyText, calc::Currency{22115}, "2.2115");
}
BENCHMARK(BM_CurrencyText);

void BM_RealText(benchmark::State& bench)
{
    // A cumulative chance over several turns carries all fifteen significant digits.
    RunFormat(bench, calc::RealText, 10.6182837205119, "10.6182837205119");
}
BENCHMARK(BM_RealText);

void BM_FixedTwoText(benchmark::State& bench)
{
    RunFormat(bench, calc::FixedTwoText, 0.26171196129510, "0.26");
}
BENCHMARK(BM_FixedTwoText);

// The last keystroke of the panel's worked case: the player's NW/SE count becomes 19 while
// the AI side reads 4 and 3, so the player distance and then the ratio are recomputed.
void BM_PanelAxisEdit(benchmark::State& bench)
{
    calc::FlipState state = OrdinaryState();
    distance::PanelView view;
    // No ratio yet: the player's distance is still 0.
    const auto none = distance::UpdateAiDistance(view, state, "4", "3", kFormat);
    const auto first = distance::UpdatePlayerDistance(view, state, "2", "19", kFormat);
    if (none || !first || *first != "0.26" || view.tbxdistance != "19.10" || !view.cmdOKEnabled) {
        bench.SkipWithError("the panel did not pass on the ratio 0.26");
        return;
    }
    for (auto _ : bench) {
        auto passed = distance::UpdatePlayerDistance(view, state, "2", "19", kFormat);
        benchmark::DoNotOptimize(passed);
    }
}
BENCHMARK(BM_PanelAxisEdit);

}  // namespace

BENCHMARK_MAIN();
