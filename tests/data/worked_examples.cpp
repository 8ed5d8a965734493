/*
 * Reads the worked examples from a JSON file and hands them to the tests as plain structs. The
 * parsed document sits in one function-local static; the list of cases and the panel example are
 * each built from it on first request and kept for the rest of the run, so callers may hold on to
 * the references they get. A key that is read with at() and is not there ends the request with an
 * exception. PickedState then turns one case into a calculator state, ready for the test to run.
 */
#include "worked_examples.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace examples {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 2> kCultureCaptions = {"Yes", "No"};
constexpr std::array<std::string_view, 3> kStatusCaptions = {"WLTKD", "Normal", "Rioting"};

// Turns a caption into its position in the list, so "Yes" gives 0 and "Rioting" gives 2. An empty
// caption stands for no pick and gives -1. A caption outside the list throws, so a misspelt pick
// cannot pass for a missing one.
template <std::size_t N>
int OptionIndex(const std::array<std::string_view, N>& captions, const std::string& caption)
{
    if (caption.empty())
        return -1;
    const auto found = std::find(captions.begin(), captions.end(), caption);
    if (found == captions.end())
        throw std::runtime_error("worked examples: no option \"" + caption + "\"");
    return static_cast<int>(found - captions.begin());
}

json ReadFile()
{
    std::ifstream file(TARVOSK_WORKED_EXAMPLES);
    if (!file)
        throw std::runtime_error("cannot read " TARVOSK_WORKED_EXAMPLES);
    return json::parse(file);
}

const json& File()
{
    // Initialised on the first call only. If ReadFile throws, the static stays uninitialised and
    // the next call tries again.
    static const json file = ReadFile();
    return file;
}

WorkedExample ExampleFrom(const json& item)
{
    const json& entries = item.at("entries");
    const json& picks = item.at("picks");
    const json& results = item.at("results");
    WorkedExample example{
        .name = item.at("name"),
        .title = item.at("title"),
        .entries = {.normal = entries.at("Normal"),
                    .garrisons = entries.at("Garrisons"),
                    .resister = entries.at("Resister"),
                    .aiCulture = entries.at("AICulture"),
                    .yourCulture = entries.at("YourCulture"),
                    .dRatio = entries.at("dRatio")},
        .aiTiles = picks.at("AItile"),
        .cultureCaption = picks.value("CityCulture", ""),
        .statusCaption = picks.value("CityStatus", ""),
        .distanceDivisor = item.at("distanceDivisor"),
        .results = {.percentBox = results.at("PercentBox"), .troopBox = results.at("TroopBox")},
        .nFlipAfterCalculation = results.at("nFlip"),
    };
    // Both captions are read with an empty default, so a case may leave out either pick and ends
    // up with -1 here.
    example.culture = OptionIndex(kCultureCaptions, example.cultureCaption);
    example.status = OptionIndex(kStatusCaptions, example.statusCaption);
    for (const json& chance : item.at("cumulative"))
        example.cumulative.push_back({.turn = chance.at("turn"), .nFlip = chance.at("nFlip")});
    return example;
}

}  // namespace

const std::vector<WorkedExample>& WorkedExamples()
{
    static const std::vector<WorkedExample> cases = [] {
        std::vector<WorkedExample> read;
        for (const json& item : File().at("cases"))
            read.push_back(ExampleFrom(item));
        return read;
    }();
    return cases;
}

const WorkedExample& WorkedExampleNamed(std::string_view name)
{
    // The first match wins. The reference stays valid because the list is not changed after it is
    // built.
    for (const WorkedExample& example : WorkedExamples())
        if (example.name == name)
            return example;
    throw std::runtime_error("worked examples: no case " + std::string(name));
}

const PanelExample& PanelWorkedExample()
{
    static const PanelExample panel = [] {
        const json& item = File().at("panel");
        PanelExample read{.example = item.at("example")};
        for (const json& step : item.at("steps"))
            read.steps.push_back({.box = step.at("box"),
                                  .text = step.at("text"),
                                  .aiDistance = step.at("tbxDistanceAI"),
                                  .playerDistance = step.at("tbxdistance"),
                                  .ratio = step.at("tbxDistanceRatio"),
                                  .dRatio = step.at("dRatio"),
                                  .useRatio = step.at("cmdOK")});
        return read;
    }();
    return panel;
}

calc::FlipState PickedState(const WorkedExample& example)
{
    calc::FlipState state;
    // The defaults go in before the picks so that they cannot replace them. An index of -1 skips
    // its setter below, which leaves that group at its default.
    state.LoadDefaults();
    state.SetAiTiles(example.aiTiles);
    if (example.culture >= 0)
        state.SetCultureFactor(static_cast<std::int16_t>(example.culture));
    if (example.status >= 0)
        state.SetStatusFactor(static_cast<std::int16_t>(example.status));
    return state;
}

std::vector<std::pair<std::string, std::string>> EntryBoxes(const calc::FlipEntries& entries)
{
    return {{"Normal", entries.normal},           {"Garrisons", entries.garrisons},
            {"Resister", entries.resister},       {"AICulture", entries.aiCulture},
            {"YourCulture", entries.yourCulture}, {"dRatio", entries.dRatio}};
}

std::string WithDecimalComma(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace examples
