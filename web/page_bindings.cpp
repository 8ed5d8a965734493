// What the page's script sees of the core: the calculator behind the main window and the
// description of the window's controls.
#include <emscripten/bind.h>

#include "design/window_controls.h"
#include "web/control_rows.h"
#include "web/page_calculator.h"

// The block runs while the module loads and ties each quoted name to a C++ member. The script
// knows the quoted names alone, so a C++ member can be renamed freely, but a changed string breaks
// the script that uses it. The registrations may stand in any order, because embind resolves the
// types they refer to once all are known.
EMSCRIPTEN_BINDINGS(tarvosk_page)
{
    using namespace emscripten;

    // Each vector type that crosses the border needs its own registration, or the calls that use
    // it fail at run time. The script receives a vector as a handle with size() and get(), not as
    // a JavaScript array, and has to call delete() on it to free the memory. IntList also goes the
    // other way: the script fills one for each of ChartCopy's two arguments.
    register_vector<std::string>("StringList");
    register_vector<double>("RealList");
    register_vector<int>("IntList");
    register_vector<web::ChartLine>("ChartLineList");
    register_vector<web::ControlRow>("ControlRowList");
    register_vector<web::TextRow>("TextRowList");

    // A value_object crosses as a plain JavaScript object, copied field by field, so changing it
    // in the script does not reach the C++ side. The rows field is the exception in form: it
    // arrives as a StringList handle. A field added to ControlRow stays invisible to the script
    // until it is listed here.
    value_object<web::ControlRow>("ControlRow")
        .field("name", &web::ControlRow::name)
        .field("kind", &web::ControlRow::kind)
        .field("caption", &web::ControlRow::caption)
        .field("left", &web::ControlRow::left)
        .field("top", &web::ControlRow::top)
        .field("width", &web::ControlRow::width)
        .field("height", &web::ControlRow::height)
        .field("container", &web::ControlRow::container)
        .field("tabPosition", &web::ControlRow::tabPosition)
        .field("accessibleName", &web::ControlRow::accessibleName)
        .field("accessibleNameFrom", &web::ControlRow::accessibleNameFrom)
        .field("buddy", &web::ControlRow::buddy)
        .field("describedBy", &web::ControlRow::describedBy)
        .field("numberBox", &web::ControlRow::numberBox)
        .field("readOnly", &web::ControlRow::readOnly)
        .field("enabledAtStart", &web::ControlRow::enabledAtStart)
        .field("font", &web::ControlRow::font)
        .field("borderless", &web::ControlRow::borderless)
        .field("hidden", &web::ControlRow::hidden)
        .field("optionGroup", &web::ControlRow::optionGroup)
        .field("optionIndex", &web::ControlRow::optionIndex)
        .field("rows", &web::ControlRow::rows);

    function("MainWindowRows", &web::MainWindowRows);

    value_object<web::TextRow>("TextRow")
        .field("key", &web::TextRow::key)
        .field("text", &web::TextRow::text);
    function("WindowTextRows", &web::WindowTextRows);
    // Constants are converted once, at registration, and the script reads them as properties of
    // the module, without a call.
    constant("kClientWidth", design::kClientWidth);
    constant("kShortClientHeight", design::kShortClientHeight);
    constant("kTallClientHeight", design::kTallClientHeight);
    function("WindowTitle", &design::WindowTitle);

    // This object travels from the script into C++, where embind throws a TypeError if a listed
    // field is missing. The script must therefore supply all six, spelled as quoted here: "Normal"
    // fills normal and "AICulture" fills aiCulture.
    value_object<calc::FlipEntries>("FlipEntries")
        .field("Normal", &calc::FlipEntries::normal)
        .field("Resister", &calc::FlipEntries::resister)
        .field("AICulture", &calc::FlipEntries::aiCulture)
        .field("YourCulture", &calc::FlipEntries::yourCulture)
        .field("Garrisons", &calc::FlipEntries::garrisons)
        .field("dRatio", &calc::FlipEntries::dRatio);

    value_object<web::CalculationShown>("CalculationShown")
        .field("calculated", &web::CalculationShown::calculated)
        .field("PercentBox", &web::CalculationShown::percentBox)
        .field("TroopBox", &web::CalculationShown::troopBox)
        .field("nFlip", &web::CalculationShown::nFlip);

    value_object<web::PanelShown>("PanelShown")
        .field("tbxDistanceAI", &web::PanelShown::tbxDistanceAI)
        .field("tbxdistance", &web::PanelShown::tbxdistance)
        .field("tbxDistanceRatio", &web::PanelShown::tbxDistanceRatio)
        .field("cmdOKEnabled", &web::PanelShown::cmdOKEnabled)
        .field("ratioPassed", &web::PanelShown::ratioPassed)
        .field("passedRatio", &web::PanelShown::passedRatio);

    // A NaN in chances stays NaN in JavaScript, where it is unequal even to itself, so the script
    // has to test for it with Number.isNaN.
    value_object<web::ChartLine>("ChartLine")
        .field("name", &web::ChartLine::name)
        .field("summary", &web::ChartLine::summary)
        .field("chances", &web::ChartLine::chances)
        .field("texts", &web::ChartLine::texts);

    // The vectors nest: get(i) on lines gives a plain ChartLine object, whose chances and texts
    // are again handles to be deleted.
    value_object<web::ChartShown>("ChartShown")
        .field("source", &web::ChartShown::source)
        .field("turns", &web::ChartShown::turns)
        .field("lines", &web::ChartShown::lines)
        .field("zeroRisk", &web::ChartShown::zeroRisk);

    // Unlike the value objects, this one stays in C++ memory and keeps its state between calls.
    // The script makes it with new and should keep using the same instance, since Chart, ChartCopy
    // and CumulativeText answer from what earlier calls left in it; delete() ends it.
    class_<web::PageCalculator>("PageCalculator")
        .constructor<>()
        .function("SetNumberFormat", &web::PageCalculator::SetNumberFormat)
        .function("SetAiTiles", &web::PageCalculator::SetAiTiles)
        .function("SetCultureFactor", &web::PageCalculator::SetCultureFactor)
        .function("SetStatusFactor", &web::PageCalculator::SetStatusFactor)
        .function("EntryProblem", &web::PageCalculator::EntryProblem)
        .function("Calculate", &web::PageCalculator::Calculate)
        .function("ChartCopy", &web::PageCalculator::ChartCopy)
        .function("TurnText", &web::PageCalculator::TurnText)
        .function("CumulativeText", &web::PageCalculator::CumulativeText)
        .function("UpdatePlayerDistance", &web::PageCalculator::UpdatePlayerDistance)
        .function("UpdateAiDistance", &web::PageCalculator::UpdateAiDistance)
        .function("HasChart", &web::PageCalculator::HasChart)
        .function("RefuseEntries", &web::PageCalculator::RefuseEntries)
        .function("Chart", &web::PageCalculator::Chart)
        .function("ChartSource", &web::PageCalculator::ChartSource);
}
