#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "calc/cumulative_chance.h"
#include "calc/entry_check.h"
#include "calc/number_text.h"
#include "resources/pictures.h"
#include "ui/accessible_text_box.h"
#include "ui/announcer.h"
#include "ui/banner_window.h"
#include "ui/borderless_group.h"
#include "ui/chart_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/hidden_box.h"
#include "ui/keep_typed_tiles_unpicked.h"
#include "ui/keypad_decimal_key.h"
#include "ui/modal_display.h"
#include "ui/number_settings.h"
#include "ui/option_group.h"
#include "ui/place_control.h"
#include "ui/return_key.h"
#include "ui/sample_window.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/warning_box.h"

namespace {

const QString kBannerWord = QStringLiteral("Tarvosk");
// "Calculate" has no warning for a ratio it cannot use; a screen reader is told why it beeps.
const QString kUnusableRatio = QStringLiteral("Distance Ratio is not a usable number");

// Where the client area's top left corner stands at start, wherever the window fits there.
const QPoint kStartPlace(361, 47);

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// A figure wider than its box shows its leading digits, as a shown number should. A figure that
// has not changed is left alone: setting it again tells screen readers of a change and moves
// the caret, which a reader takes for the focus arriving and then reads nothing else of the box.
void ShowFigure(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

// Which turn the cumulative box's figure is for, told to screen readers alongside it.
QString WithinTurns(int turns)
{
    return turns == 1 ? QStringLiteral("within 1 turn")
                      : QStringLiteral("within %1 turns").arg(turns);
}

}  // namespace

cFlip::cFlip(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("cFlip"));
    setWindowTitle(QStringLiteral("Tarvosk II - Quennith v1.01"));
    setFont(DialogFont());

    state_.LoadDefaults();

    InstallAccessibleTextBoxes();
    BuildEntries();
    BuildResults();
    BuildCumulativeFrame();
    BuildDistancePanel();
    SetTabOrder();
    SetAccessibleNames();
    SetCaptionBuddies();
    SetGroupDescriptions();
    SetKeypadDecimalKeys();

    setFixedSize(kWidth, kShortHeight);
    KeepOnScreen(kStartPlace, AvailableAreas());
    Normal->setFocus();
}

cFlip::~cFlip()
{
    // The help and banner windows have no owner; they go with the program.
    delete helpWindow_.data();
    delete bannerWindow_.data();
}

void cFlip::showEvent(QShowEvent* event)
{
    // Before the first showing the window manager's frame is only estimated; once it is on the
    // screen, the start place is checked again with the frame it has.
    if (!startPlaceChecked_)
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool cFlip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed() && !startPlaceChecked_) {
        startPlaceChecked_ = true;
        windowHandle()->removeEventFilter(this);
        KeepOnScreen(kStartPlace, AvailableAreas());
        // Decoding the icon would delay the first frame, which this expose is about to draw.
        QMetaObject::invokeMethod(this, &cFlip::ShowProgramIcon, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void cFlip::ShowProgramIcon()
{
    setWindowIcon(pictures::ProgramIcon());
}

// The client area at place, or as near to it as keeps the window with its frame inside one of
// the areas.
void cFlip::KeepOnScreen(const QPoint& place, const QList<QRect>& areas)
{
    const QMargins frame = FrameMargins(this);
    const QPoint framePlace = FitFrame(QRect(place, size()).marginsAdded(frame), areas);
    setGeometry(QRect(framePlace + QPoint(frame.left(), frame.top()), size()));
}

void cFlip::BuildEntries()
{
    Label14 = PlaceLabel(this, "Label14", QStringLiteral("Non-Resisting Foreigners"),
                         TwipsRect(120, 120, 1935, 255));
    Normal = PlaceTextBox(this, "Normal", TwipsRect(2400, 120, 1335, 285));
    Label15 = PlaceLabel(this, "Label15", QStringLiteral("Resisting Foreigners"),
                         TwipsRect(120, 480, 1575, 255));
    Resister = PlaceTextBox(this, "Resister", TwipsRect(2400, 480, 1335, 285));
    Label16 = PlaceLabel(this, "Label16", QStringLiteral("City tiles under AI control"),
                         TwipsRect(120, 840, 1815, 255));
    AItile = Place<QComboBox>(this, "AItile", TwipsRect(2400, 840, 1335, 315));
    AItile->setEditable(true);
    AItile->setInsertPolicy(QComboBox::NoInsert);
    AItile->setCompleter(nullptr);
    AItile->setMaxVisibleItems(13);
    for (int row = 0; row <= 12; ++row)
        AItile->addItem(QString::number(row));
    AItile->setCurrentIndex(-1);
    AItile->setEditText(QStringLiteral("# of Tiles"));
    new KeepTypedTilesUnpicked(AItile);
    ConnectUnlessBlocked(AItile, &QComboBox::activated, this, &cFlip::AItileClick);

    Label19 = PlaceLabel(this, "Label19", QStringLiteral("Total AI Culture"),
                         TwipsRect(120, 1200, 1335, 255));
    AICulture = PlaceTextBox(this, "AICulture", TwipsRect(2400, 1200, 1335, 285));
    Label20 = PlaceLabel(this, "Label20", QStringLiteral("Your Total Culture"),
                         TwipsRect(120, 1560, 1335, 255));
    YourCulture = PlaceTextBox(this, "YourCulture", TwipsRect(2400, 1560, 1335, 285));
    Label21 = PlaceLabel(this, "Label21", QStringLiteral("Garrisoned Units"),
                         TwipsRect(120, 1920, 1335, 255));
    Garrisons = PlaceTextBox(this, "Garrisons", TwipsRect(2400, 1920, 1335, 285));
    Label22 = PlaceLabel(this, "Label22", QStringLiteral("Distance Ratio"),
                         TwipsRect(120, 2280, 1335, 255));
    dRatio = PlaceTextBox(this, "dRatio", TwipsRect(2400, 2280, 1335, 285));
    cmdDistance = PlaceButton(this, "cmdDistance", QStringLiteral("Find Ratio"),
                              TwipsRect(3960, 2280, 975, 255));
    ConnectUnlessBlocked(cmdDistance, &QPushButton::clicked, this, &cFlip::cmdDistanceClick);

    Label17 = PlaceLabel(this, "Label17", QStringLiteral("Enemy city had more culture?"),
                         TwipsRect(120, 2640, 2175, 255));
    Frame5 = Place<QGroupBox>(this, "Frame5", TwipsRect(2400, 2640, 1335, 255));
    MakeBorderless(Frame5);
    CityCulture = new QButtonGroup(this);
    CityCulture->setObjectName(QStringLiteral("CityCulture"));
    PlaceOption(Frame5, CityCulture, 0, QStringLiteral("Yes"), TwipsRect(0, 0, 615, 255));
    PlaceOption(Frame5, CityCulture, 1, QStringLiteral("No"), TwipsRect(720, 0, 615, 255));
    ConnectOptionsUnlessBlocked(CityCulture, this, &cFlip::CityCultureClick);

    Command1 = PlaceButton(this, "Command1", QStringLiteral("Ratio Help"),
                           TwipsRect(3960, 2640, 975, 255));
    ConnectUnlessBlocked(Command1, &QPushButton::clicked, this, &cFlip::Command1Click);

    Label18 =
        PlaceLabel(this, "Label18", QStringLiteral("City Status"), TwipsRect(3960, 120, 975, 255));
    CityStatus = new QButtonGroup(this);
    CityStatus->setObjectName(QStringLiteral("CityStatus"));
    PlaceOption(this, CityStatus, 0, QStringLiteral("WLTKD"), TwipsRect(3960, 480, 975, 255));
    PlaceOption(this, CityStatus, 1, QStringLiteral("Normal"), TwipsRect(3960, 840, 975, 255));
    PlaceOption(this, CityStatus, 2, QStringLiteral("Rioting"), TwipsRect(3960, 1200, 975, 255));
    ConnectOptionsUnlessBlocked(CityStatus, this, &cFlip::CityStatusClick);

    KeepOptionGroupOneTabStop(CityCulture);
    KeepOptionGroupOneTabStop(CityStatus);
}

void cFlip::BuildResults()
{
    CalcStat =
        PlaceButton(this, "CalcStat", QStringLiteral("Calculate"), TwipsRect(240, 3120, 1095, 375));
    ConnectUnlessBlocked(CalcStat, &QPushButton::clicked, this, &cFlip::CalcStatClick);
    Label23 = PlaceLabel(this, "Label23", QStringLiteral("Flip Risk Percentage"),
                         TwipsRect(1440, 3120, 2295, 375));
    Label23->setFont(LargeCaptionFont());
    Label43 = PlaceLabel(this, "Label43", QStringLiteral("%"), TwipsRect(3840, 3120, 255, 375));
    Label43->setFont(LargeCaptionFont());
    PercentBox = PlaceTextBox(this, "PercentBox", TwipsRect(4080, 3120, 855, 405));
    Garrisonlist = PlaceLabel(this, "Garrisonlist", QStringLiteral("Required Garrison"),
                              TwipsRect(1440, 3600, 2295, 375));
    Garrisonlist->setFont(LargeCaptionFont());
    TroopBox = PlaceTextBox(this, "TroopBox", TwipsRect(4080, 3600, 855, 375));

    // A box that blends into the window; typing the program's name word into it opens the
    // banner.
    Text8 = PlaceTextBox(this, "Text8", TwipsRect(360, 3600, 735, 285));
    new HiddenBox(this, Text8);
    // A click on its spot reaches it; Tab does not, since an unseen stop only swallows keys.
    Text8->setFocusPolicy(Qt::ClickFocus);
    connect(Text8, &QLineEdit::textChanged, this, &cFlip::Text8Change);

    announcer_ = new Announcer(this);
}

void cFlip::BuildCumulativeFrame()
{
    Frame2 = Place<QGroupBox>(this, "Frame2", TwipsRect(120, 4080, 4815, 1215));
    Frame2->setTitle(QStringLiteral("Cumulative Flip Chance"));
    Label24 = PlaceLabel(Frame2, "Label24", QStringLiteral("Turn:"), TwipsRect(120, 360, 615, 375));
    Label24->setFont(LargeCaptionFont());
    TurnNum = PlaceLabel(Frame2, "TurnNum", QStringLiteral("0"), TwipsRect(720, 360, 495, 375));
    TurnNum->setFont(LargeCaptionFont());
    nFlip = PlaceTextBox(Frame2, "nFlip", TwipsRect(1440, 360, 855, 375));
    cmdChart =
        PlaceButton(Frame2, "cmdChart", QStringLiteral("Chart"), TwipsRect(2520, 360, 1095, 375));
    // Nothing to chart before a calculation has succeeded.
    cmdChart->setEnabled(false);
    ConnectUnlessBlocked(cmdChart, &QPushButton::clicked, this, &cFlip::cmdChartClick);
    ScrollValue = Place<QScrollBar>(Frame2, "ScrollValue", TwipsRect(120, 840, 4575, 255));
    ScrollValue->setOrientation(Qt::Horizontal);
    ScrollValue->setRange(1, 100);
    ScrollValue->setSingleStep(1);
    ScrollValue->setPageStep(1);
    ScrollValue->setValue(1);
    // The value changes when the thumb is let go; while it is dragged the thumb's position
    // is followed through sliderMoved.
    ScrollValue->setTracking(false);
    ScrollValue->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar inverts its keys; this one counts turns, so Right and Up raise the count.
    ScrollValue->setInvertedControls(false);
    ConnectValueUnlessBlocked(ScrollValue, this, &cFlip::ScrollValueChange);
    connect(ScrollValue, &QScrollBar::sliderMoved, this, &cFlip::ScrollValueScroll);
}

void cFlip::BuildDistancePanel()
{
    ratioForm = Place<QGroupBox>(this, "ratioForm", TwipsRect(120, 5520, 4815, 3255));
    MakeBorderless(ratioForm);
    ratioForm->setEnabled(false);

    Label34 = PlaceLabel(ratioForm, "Label34", QStringLiteral("Distance to AI Capital"),
                         TwipsRect(120, 240, 2775, 255));
    Label34->setFont(BoldCaptionFont());
    Label36 = PlaceLabel(ratioForm, "Label36", QStringLiteral("NW/SE Axis:"),
                         TwipsRect(120, 600, 1095, 255));
    tbxnwseAI = PlaceTextBox(ratioForm, "tbxnwseAI", TwipsRect(1440, 600, 855, 285), "0");
    Label37 = PlaceLabel(ratioForm, "Label37", QStringLiteral("NE/SW Axis:"),
                         TwipsRect(120, 960, 1095, 255));
    tbxneswAI = PlaceTextBox(ratioForm, "tbxneswAI", TwipsRect(1440, 960, 855, 285), "0");
    Label39 = PlaceLabel(ratioForm, "Label39", QStringLiteral("Distance:"),
                         TwipsRect(120, 1320, 1095, 255));
    tbxDistanceAI = PlaceTextBox(ratioForm, "tbxDistanceAI", TwipsRect(1440, 1320, 855, 285), "0");
    tbxDistanceAI->setReadOnly(true);

    Label35 = PlaceLabel(ratioForm, "Label35", QStringLiteral("Distance to Player Capital"),
                         TwipsRect(120, 1800, 2775, 255));
    Label35->setFont(BoldCaptionFont());
    Label38 = PlaceLabel(ratioForm, "Label38", QStringLiteral("NW/SE Axis:"),
                         TwipsRect(120, 2160, 1095, 255));
    tbxnwse = PlaceTextBox(ratioForm, "tbxnwse", TwipsRect(1320, 2160, 855, 285), "0");
    Label42 = PlaceLabel(ratioForm, "Label42", QStringLiteral("NE/SW Axis:"),
                         TwipsRect(120, 2520, 1095, 255));
    tbxnesw = PlaceTextBox(ratioForm, "tbxnesw", TwipsRect(1320, 2520, 855, 285), "0");
    Label40 = PlaceLabel(ratioForm, "Label40", QStringLiteral("Distance:"),
                         TwipsRect(120, 2880, 855, 255));
    tbxdistance = PlaceTextBox(ratioForm, "tbxdistance", TwipsRect(1320, 2880, 855, 285), "0");
    tbxdistance->setReadOnly(true);

    Label41 = PlaceLabel(ratioForm, "Label41", QStringLiteral("Distance Ratio:"),
                         TwipsRect(3120, 240, 1695, 255));
    Label41->setFont(BoldCaptionFont());
    tbxDistanceRatio = PlaceTextBox(ratioForm, "tbxDistanceRatio", TwipsRect(3120, 600, 615, 285));
    tbxDistanceRatio->setReadOnly(true);
    tbxDistanceRatio->setEnabled(false);
    cmdOK = PlaceButton(ratioForm, "cmdOK", QStringLiteral("Use Ratio"),
                        TwipsRect(3120, 1080, 1335, 375));
    cmdOK->setEnabled(false);
    CancelIt = PlaceButton(ratioForm, "CancelIt", QStringLiteral("Done"),
                           TwipsRect(3120, 1560, 1335, 375));
    Command3 = PlaceButton(ratioForm, "Command3", QStringLiteral("View Sample"),
                           TwipsRect(3120, 2040, 1335, 375));

    connect(tbxnwseAI, &QLineEdit::textChanged, this, &cFlip::tbxnwseAIChange);
    connect(tbxneswAI, &QLineEdit::textChanged, this, &cFlip::tbxneswAIChange);
    connect(tbxnwse, &QLineEdit::textChanged, this, &cFlip::tbxnwseChange);
    connect(tbxnesw, &QLineEdit::textChanged, this, &cFlip::tbxneswChange);
    ConnectUnlessBlocked(CancelIt, &QPushButton::clicked, this, &cFlip::CancelItClick);
    ConnectUnlessBlocked(Command3, &QPushButton::clicked, this, &cFlip::Command3Click);
}

void cFlip::SetTabOrder()
{
    const QList<QWidget*> order = {Normal,
                                   Resister,
                                   AItile,
                                   AICulture,
                                   YourCulture,
                                   Garrisons,
                                   dRatio,
                                   cmdDistance,
                                   CityCulture->button(0),
                                   CityCulture->button(1),
                                   CityStatus->button(0),
                                   CityStatus->button(1),
                                   CityStatus->button(2),
                                   CalcStat,
                                   ScrollValue,
                                   Command1,
                                   PercentBox,
                                   TroopBox,
                                   nFlip,
                                   cmdChart,
                                   tbxnwseAI,
                                   tbxneswAI,
                                   tbxnwse,
                                   tbxnesw,
                                   tbxDistanceAI,
                                   tbxdistance,
                                   tbxDistanceRatio,
                                   cmdOK,
                                   CancelIt,
                                   Command3,
                                   Text8};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Every box a figure can be typed into; the distances and the panel's ratio are only shown.
void cFlip::SetKeypadDecimalKeys()
{
    for (QLineEdit* box : {Normal, Resister, AICulture, YourCulture, Garrisons, dRatio, PercentBox,
                           TroopBox, nFlip, tbxnwseAI, tbxneswAI, tbxnwse, tbxnesw})
        new KeypadDecimalKey(box);
}

void cFlip::SetAccessibleNames()
{
    const std::pair<QWidget*, const char*> names[] = {
        {Normal, "Non-Resisting Foreigners"},
        {Resister, "Resisting Foreigners"},
        {AItile, "City tiles under AI control"},
        {AICulture, "Total AI Culture"},
        {YourCulture, "Your Total Culture"},
        {Garrisons, "Garrisoned Units"},
        {dRatio, "Distance Ratio"},
        {PercentBox, "Flip Risk Percentage"},
        {TroopBox, "Required Garrison"},
        {nFlip, "Cumulative Flip Chance"},
        {ScrollValue, "Turn"},
        {cmdChart, "Chart of the flip chance by turn"},
        {Frame5, "Enemy city had more culture?"},
        {ratioForm, "Distance ratio"},
        {tbxnwseAI, "AI capital NW/SE axis"},
        {tbxneswAI, "AI capital NE/SW axis"},
        {tbxDistanceAI, "Distance to AI capital"},
        {tbxnwse, "Player capital NW/SE axis"},
        {tbxnesw, "Player capital NE/SW axis"},
        {tbxdistance, "Distance to player capital"},
        {tbxDistanceRatio, "Panel distance ratio"},
        {Text8, "Hidden box"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromUtf8(name));
    AItile->lineEdit()->setAccessibleName(AItile->accessibleName());
}

// A caption's buddy carries a labelled-by relation to it, which screen readers announce.
void cFlip::SetCaptionBuddies()
{
    const std::pair<QLabel*, QWidget*> captions[] = {
        {Label14, Normal},        {Label15, Resister},      {Label16, AItile},
        {Label19, AICulture},     {Label20, YourCulture},   {Label21, Garrisons},
        {Label22, dRatio},        {Label17, Frame5},        {Label23, PercentBox},
        {Garrisonlist, TroopBox}, {Label24, ScrollValue},   {Label36, tbxnwseAI},
        {Label37, tbxneswAI},     {Label39, tbxDistanceAI}, {Label38, tbxnwse},
        {Label42, tbxnesw},       {Label40, tbxdistance},   {Label41, tbxDistanceRatio},
    };
    for (const auto& [caption, entry] : captions)
        caption->setBuddy(entry);
}

// A control alone reads as "Yes" or "NW/SE Axis:"; the caption of its group or section tells
// which choice or which capital it belongs to.
void cFlip::SetGroupDescriptions()
{
    const std::pair<QLabel*, QList<QWidget*>> groups[] = {
        {Label17, {CityCulture->button(0), CityCulture->button(1)}},
        {Label18, {CityStatus->button(0), CityStatus->button(1), CityStatus->button(2)}},
        {Label34, {tbxnwseAI, tbxneswAI, tbxDistanceAI}},
        {Label35, {tbxnwse, tbxnesw, tbxdistance}},
    };
    for (const auto& [caption, controls] : groups) {
        for (QWidget* control : controls)
            control->setAccessibleDescription(caption->text());
    }
}

// A group is one Tab stop: only its selected option, or its first while none is selected,
// takes the focus from the keyboard; the arrow keys move within the group.
void cFlip::KeepOptionGroupOneTabStop(QButtonGroup* group)
{
    QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : group->button(0);
    for (QAbstractButton* option : group->buttons())
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

calc::FlipEntries cFlip::Entries() const
{
    return {.normal = Normal->text().toStdString(),
            .garrisons = Garrisons->text().toStdString(),
            .resister = Resister->text().toStdString(),
            .aiCulture = AICulture->text().toStdString(),
            .yourCulture = YourCulture->text().toStdString(),
            .dRatio = dRatio->text().toStdString()};
}

void cFlip::AItileClick(int index)
{
    state_.SetAiTiles(static_cast<std::int16_t>(index));
}

void cFlip::CityCultureClick(int index)
{
    state_.SetCultureFactor(static_cast<std::int16_t>(index));
    KeepOptionGroupOneTabStop(CityCulture);
}

void cFlip::CityStatusClick(int index)
{
    state_.SetStatusFactor(static_cast<std::int16_t>(index));
    KeepOptionGroupOneTabStop(CityStatus);
}

void cFlip::CalcStatClick()
{
    if (!ValidateInputs())
        return;
    const calc::FlipEntries entries = Entries();
    const auto result = state_.Calculate(entries, UserNumberFormat());
    if (!result) {
        // No message exists for a ratio that cannot be used; show the player where it is.
        QApplication::beep();
        dRatio->setFocus(Qt::OtherFocusReason);
        dRatio->selectAll();
        announcer_->Announce(kUnusableRatio);
        return;
    }
    ShowFigure(PercentBox, FromUtf8(result.value().percentBox));
    ShowFigure(TroopBox, FromUtf8(result.value().troopBox));
    ShowFigure(nFlip, FromUtf8(result.value().nFlip));
    nFlip->setAccessibleDescription(WithinTurns(1));
    announcer_->Announce(
        QStringLiteral("%1 %2, %3 %4")
            .arg(Label23->text(), PercentBox->text(), Garrisonlist->text(), TroopBox->text()));
    calculatedCity_ = calc::CalculatedCity{.state = state_, .entries = entries};
    cmdChart->setEnabled(true);
    UpdateChart();
}

bool cFlip::ValidateInputs()
{
    const auto problem = calc::FindEntryProblem(Entries(), state_.aiTiles, UserNumberFormat());
    if (!problem)
        return true;
    ShowWarning(FromUtf8(*problem));
    return false;
}

void cFlip::ShowWarning(const QString& message)
{
    if (!warningBox_)
        warningBox_ = new WarningBox(this);
    warningBox_->Warn(message);
}

void cFlip::ScrollValueChange()
{
    ShowCumulativeChance();
}

void cFlip::ScrollValueScroll()
{
    ShowCumulativeChance();
}

void cFlip::ShowCumulativeChance()
{
    const int turns = ScrollValue->sliderPosition();
    TurnNum->setText(FromUtf8(calc::IntegerText(turns)));
    ShowFigure(nFlip,
               FromUtf8(calc::CumulativeChanceText(
                   state_.flipPercent, static_cast<std::int16_t>(turns), UserNumberFormat())));
    nFlip->setAccessibleDescription(WithinTurns(turns));
    announcer_->Announce(
        QStringLiteral("%1 %2 %3")
            .arg(nFlip->accessibleName(), nFlip->text(), nFlip->accessibleDescription()));
    if (chartWindow_)
        chartWindow_->MarkTurn(turns);
}

void cFlip::cmdChartClick()
{
    ShowChart();
}

// Made on first use, so that a program that never charts pays nothing for it at start-up.
void cFlip::ShowChart()
{
    if (!calculatedCity_)
        return;
    if (!chartWindow_) {
        chartWindow_ = new chartForm(this);
        UpdateChart();
        chartWindow_->MarkTurn(ScrollValue->sliderPosition());
        chartWindow_->PlaceBeside(*this);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void cFlip::UpdateChart()
{
    if (chartWindow_ && calculatedCity_)
        chartWindow_->ShowChances(calc::ChancesForGarrisons(*calculatedCity_, UserNumberFormat()));
}

void cFlip::cmdDistanceClick()
{
    ratioForm->setEnabled(true);
    setFixedSize(kWidth, kTallHeight);
    // Taller, it may reach past the lower edge of its screen.
    KeepOnScreen(geometry().topLeft(), {screen()->availableGeometry()});
    tbxnwseAI->setFocus(Qt::OtherFocusReason);
}

void cFlip::CancelItClick()
{
    setFixedSize(kWidth, kShortHeight);
    // Before the panel is disabled, or the focus would move on to whatever follows it.
    cmdDistance->setFocus(Qt::OtherFocusReason);
    ratioForm->setEnabled(false);
}

void cFlip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ReturnKeyPress();
    else
        QWidget::keyPressEvent(event);
}

// As in a dialog: Return presses the focused command button, and anywhere else runs
// "Calculate", the window's default action.
void cFlip::ReturnKeyPress()
{
    if (!PressFocusedButton(this))
        CalcStatClick();
}

void cFlip::tbxneswChange()
{
    UpdatePlayerDistance();
}

void cFlip::tbxnwseChange()
{
    UpdatePlayerDistance();
}

void cFlip::tbxneswAIChange()
{
    UpdateAiDistance();
}

void cFlip::tbxnwseAIChange()
{
    UpdateAiDistance();
}

void cFlip::UpdatePlayerDistance()
{
    ShowPanelFigures(distance::UpdatePlayerDistance(panel_, state_, tbxnesw->text().toStdString(),
                                                    tbxnwse->text().toStdString(),
                                                    UserNumberFormat()));
}

void cFlip::UpdateAiDistance()
{
    ShowPanelFigures(distance::UpdateAiDistance(panel_, state_, tbxneswAI->text().toStdString(),
                                                tbxnwseAI->text().toStdString(),
                                                UserNumberFormat()));
}

void cFlip::ShowPanelFigures(const std::optional<std::string>& passedRatio)
{
    ShowFigure(tbxDistanceAI, FromUtf8(panel_.tbxDistanceAI));
    ShowFigure(tbxdistance, FromUtf8(panel_.tbxdistance));
    ShowFigure(tbxDistanceRatio, FromUtf8(panel_.tbxDistanceRatio));
    cmdOK->setEnabled(panel_.cmdOKEnabled);
    if (passedRatio)
        ShowFigure(dRatio, FromUtf8(*passedRatio));
}

void cFlip::Command1Click()
{
    if (!helpWindow_)
        helpWindow_ = new Form2;
    helpWindow_->ShowInFront();
}

void cFlip::Command3Click()
{
    if (!sampleWindow_)
        sampleWindow_ = new sampleForm(this);
    ShowModal(*sampleWindow_);
}

void cFlip::Text8Change()
{
    if (Text8->text() != kBannerWord)
        return;
    if (!bannerWindow_)
        bannerWindow_ = new Form3;
    // Shown without taking the focus: the user goes on typing into the main window.
    bannerWindow_->show();
    bannerWindow_->raise();
}
