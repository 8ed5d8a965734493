/*
 * Holds the help labels and a key-to-text table, and hands both out as spans over constant arrays,
 * so callers never own or free anything and the views stay valid for the whole run. The table
 * takes its label texts from the label array, so a caption is edited in one place. Only the
 * chart's source line is built at run time, as a new string.
 */
#include "design/window_texts.h"

namespace design {

namespace {

// Order matters twice: it is the top-to-bottom order, and the table below picks texts by index.
// Rows from Label4 on step 240 twips but are 255 high, so neighbours overlap by 15, one pixel.
constexpr PlacedText kHelpLabels[] = {
    {"Label1", "Distance Ratio:", {120, 120, 1215, 255}, false},
    {"Label2",
     "The distance ratio detirmines how far or near a city is to the respected capitals. For "
     "example, your capital is Thebes, and the AI's capital is Moscow. You just took Kiev. The "
     "distance ratio is how close/near Kiev is between Thebes and Moscow. The closer it is to "
     "you, the higher the number.",
     {120, 360, 4575, 1095},
     true},
    {"Label3", "Example:", {1920, 1560, 855, 255}, false},
    {"Label4", "64 tiles seperate Moscow from Thebes.", {480, 1920, 3735, 255}, false},
    {"Label5", "Kiev is on tile 32 of the line.", {480, 2160, 3735, 255}, false},
    {"Label6", "Kiev would have a value of 1.", {480, 2400, 3735, 255}, false},
    {"Label7",
     "Suppose Minsk is closer, on tile 16 from your capital",
     {480, 2640, 3735, 255},
     false},
    {"Label8", "It gets a value of 1:3.", {480, 2880, 3735, 255}, false},
    {"Label9", "Riga is on tile 48, so it has a value of 3", {480, 3120, 3735, 255}, false},
};

// The indices trail the label numbers by one, Label4 being kHelpLabels[3]; a row inserted among
// the labels shifts every later text to the wrong key without a compile error.
constexpr NamedText kWindowTexts[] = {
    {"WarningBox.title", kWarningTitle},
    {"Form2.title", kHelpTitle},
    {"Form2.Command1", kHelpClose.text},
    {"Form2.Label1", kHelpLabels[0].text},
    {"Form2.Label2", kHelpLabels[1].text},
    {"Form2.Label3", kHelpLabels[2].text},
    {"Form2.Label4", kHelpLabels[3].text},
    {"Form2.Label5", kHelpLabels[4].text},
    {"Form2.Label6", kHelpLabels[5].text},
    {"Form2.Label7", kHelpLabels[6].text},
    {"Form2.Label8", kHelpLabels[7].text},
    {"Form2.Label9", kHelpLabels[8].text},
    {"sampleForm.name", kSampleName},
    {"sampleForm.Image1", kSampleImageName},
    {"sampleForm.description", kSampleMapDescription},
    {"sampleForm.Command1", kSampleClose.text},
    {"Form3.title", kBannerTitle},
    {"Form3.description", kBannerDescription},
    {"chartForm.title", kChartTitle},
    {"chartForm.picChart", kChartPictureName},
    {"chartForm.grdChance", kChartTableName},
    {"chartForm.turn", kChartTurnHeader},
    {"chartForm.actCopy", kChartCopy},
    {"chartForm.actCopyAll", kChartCopyAll},
    {"chartForm.outdated", kChartOutdated},
};

}  // namespace

std::span<const PlacedText> HelpLabels()
{
    return kHelpLabels;
}

std::string ChartSource(std::string_view calculation, bool outdated)
{
    if (!outdated)
        return std::string(calculation);
    // The notice brings its own full stop, so one space is enough to join the two sentences.
    return std::string(kChartOutdated) + " " + std::string(calculation);
}

std::span<const NamedText> WindowTexts()
{
    return kWindowTexts;
}

}  // namespace design
