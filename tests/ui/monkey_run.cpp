/*
 * Sets up a run: it shows the main window, has the player open and close the distance panel, and
 * then collects the controls and the table of text boxes. The controls are plain pointers into the
 * window, so they are good only while it lives. The window is deleted with the run.
 */
#include "monkey_run.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/number_settings.h"

namespace {

void FindControls(MonkeyRun& run)
{
    MonkeyControls& c = run.controls;
    c.dRatio = run.Control<QLineEdit>("dRatio");
    c.ratioBox = run.Control<QLineEdit>("tbxDistanceRatio");
    c.text8 = run.Control<QLineEdit>("Text8");
    c.percentBox = run.Control<QLineEdit>("PercentBox");
    c.troopBox = run.Control<QLineEdit>("TroopBox");
    c.nFlip = run.Control<QLineEdit>("nFlip");
    c.turnNum = run.Control<QLabel>("TurnNum");
    c.slider = run.Control<QScrollBar>("ScrollValue");
    c.tiles = run.Control<QComboBox>("AItile");
    c.culture = run.Control<QButtonGroup>("CityCulture");
    c.status = run.Control<QButtonGroup>("CityStatus");
    c.ratioForm = run.Control("ratioForm");
    c.cmdOK = run.Control<QPushButton>("cmdOK");
}

void ListBoxes(MonkeyRun& run)
{
    TextMaker& texts = run.texts;
    // The returned functions refer to run.texts and may be called only while the run lives. The
    // limits are copied, since they are gone once integer returns.
    auto integer = [&texts](int low, int high) {
        return [&texts, low, high] { return texts.Plausible(low, high); };
    };
    auto chaos = [&texts] { return texts.ChaosText(); };
    auto axis = [&texts] { return texts.AxisCount(); };
    // The writer column decides what LiveChecks allows: too generous an entry hides a stray write,
    // too strict a one reports a proper write as a violation.
    const struct {
        const char* name;
        Writer writer;
        std::function<QString()> plausible;
    } layout[] = {
        {"Normal", Writer::Nobody, integer(0, 100)},
        {"Resister", Writer::Nobody, integer(0, 100)},
        {"AICulture", Writer::Nobody, integer(1, 500000)},
        {"YourCulture", Writer::Nobody, integer(1, 500000)},
        {"Garrisons", Writer::Nobody, integer(0, 1000)},
        {"dRatio", Writer::Panel, [&texts] { return texts.PlausibleRatio(); }},
        {"PercentBox", Writer::Calculation, chaos},
        {"TroopBox", Writer::Calculation, chaos},
        {"nFlip", Writer::CalculationOrSlider, chaos},
        {"Text8", Writer::Nobody, [&texts] { return texts.BannerText(); }},
        {"tbxnwseAI", Writer::Nobody, axis},
        {"tbxneswAI", Writer::Nobody, axis},
        {"tbxnwse", Writer::Nobody, axis},
        {"tbxnesw", Writer::Nobody, axis},
        {"tbxDistanceAI", Writer::Panel, chaos},
        {"tbxdistance", Writer::Panel, chaos},
        {"tbxDistanceRatio", Writer::Panel, chaos},
    };
    std::vector<Box>& boxes = run.controls.boxes;
    for (const auto& row : layout)
        boxes.push_back(
            {run.Control<QLineEdit>(row.name), QLatin1String(row.name), row.writer, row.plausible});
    // The combo box's field is reached through tiles, so FindControls must have run first.
    // lineEdit gives null unless the combo box is editable.
    boxes.push_back({run.controls.tiles->lineEdit(), QStringLiteral("AItile's field"),
                     Writer::TilePick, integer(0, 12)});
}

}  // namespace

// Members are initialized in the order of their declaration, which puts dice and format before
// texts, the member that is built from both.
MonkeyRun::MonkeyRun(std::uint32_t seed)
    : dice(seed), format(UserNumberFormat()), texts(dice, format)
{
    window = new cFlip;
    player.emplace(window);
    window->show();
    // A failure here is only noted as a violation; the construction goes on.
    if (!QTest::qWaitForWindowActive(window))
        Fail(QStringLiteral("the main window never became active"));
    // The state is copied before the first click, so a change that opening and closing the panel
    // made to it would show up in CheckState.
    model.state = window->flipState();
    // The distance panel is made when it is first shown; the run starts with it made and hidden
    // again, so that its controls are found once.
    player->Click("cmdDistance");
    player->Click("CancelIt");
    FindControls(*this);
    ListBoxes(*this);
}

MonkeyRun::~MonkeyRun()
{
    // The QPointer is null if the window has already been destroyed, and deleting null does
    // nothing.
    delete window.data();
    // This carries out every deleteLater still waiting in this thread. A leftover window would
    // otherwise be counted by the next run, since CheckWindowCounts looks at the whole
    // application's top-level windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
