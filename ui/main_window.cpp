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
#include "design/window_controls.h"
#include "resources/pictures.h"
#include "ui/announcer.h"
#include "ui/banner_window.h"
#include "ui/chart_window.h"
#include "ui/designed_controls.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/keep_typed_tiles_unpicked.h"
#include "ui/modal_display.h"
#include "ui/number_settings.h"
#include "ui/option_group.h"
#include "ui/return_key.h"
#include "ui/sample_window.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"
#include "ui/warning_box.h"

namespace {

const QString kBannerWord = QStringLiteral("Tarvosk");
// Hidden below the short window until "Find Ratio", and so made after the first frame.
constexpr std::string_view kDistancePanel = "ratioForm";
// "Calculate" has no warning for a ratio it cannot use; a screen reader is told why it beeps.
const QString kUnusableRatio = QStringLiteral("Distance Ratio is not a usable number");

// Where the client area stands at start, wherever the window fits there.
const QPoint kStartPlace(TwipsToPixels(design::kStartClientLeft),
                         TwipsToPixels(design::kStartClientTop));

// A figure wider than its box shows its leading digits, as a shown number should. A figure that
// has not changed is left alone: setting it again tells screen readers of a change and moves
// the caret, which a reader takes for the focus arriving and then reads nothing else of the box.
void ShowFigure(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    // setText leaves the caret at the end, and the box scrolls to keep the caret in view.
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
    setObjectName(FromUtf8(design::kWindow));
    setWindowTitle(FromUtf8(design::WindowTitle()));
    setFont(DialogFont());

    state_.LoadDefaults();

    controls_ = BuildDesignedControls(*this, design::MainWindowControls(), kDistancePanel);
    FindControls();
    SetUpTurnSlider();
    ConnectControls();
    KeepOptionGroupOneTabStop(CityCulture);
    KeepOptionGroupOneTabStop(CityStatus);
    announcer_ = new Announcer(this);

    setFixedSize(kWidth, kShortHeight);
    KeepOnScreen(kStartPlace, AvailableAreas());
    Normal->setFocus();
}

cFlip::~cFlip()
{
    // The help and banner windows have no owner; they go with the program.
    delete helpWindow_.data();
    // data() is null for a window that was not opened or is already destroyed, as the help window
    // is by its title-bar close; deleting null does nothing.
    delete bannerWindow_.data();
}

// The filter cannot be installed in the constructor, because windowHandle() is null until the
// native window is created. It goes on the QWindow since expose events are sent there and not to
// the widget. Installing it again on a second showing adds no duplicate.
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
        // The icon and the hidden distance panel would delay the first frame, which this expose
        // is about to draw.
        QMetaObject::invokeMethod(this, &cFlip::FinishAfterFirstFrame, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Before the player can reach "Find Ratio": a screen reader that has read the window does not
// follow the focus into controls added to it later.
void cFlip::FinishAfterFirstFrame()
{
    setWindowIcon(pictures::ProgramIcon());
    if (!ratioForm)
        BuildDistancePanel();
}

// The client area at place, or as near to it as keeps the window with its frame inside one of
// the areas.
void cFlip::KeepOnScreen(const QPoint& place, const QList<QRect>& areas)
{
    // FitFrame works on the outer rectangle and setGeometry on the client area, so the margins are
    // added and then taken off again. With a frame of 4 left and 30 on top, the start place (361,
    // 47) gives a frame corner at (357, 17); if that fits, adding (4, 30) brings back (361, 47).
    const QMargins frame = FrameMargins(this);
    const QPoint framePlace = FitFrame(QRect(place, size()).marginsAdded(frame), areas);
    setGeometry(QRect(framePlace + QPoint(frame.left(), frame.top()), size()));
}

// Finds the controls the window's behaviour reads and writes; the rest only stand there.
void cFlip::FindControls()
{
    Normal = controls_.Find<QLineEdit>("Normal");
    Resister = controls_.Find<QLineEdit>("Resister");
    AItile = controls_.Find<QComboBox>("AItile");
    AICulture = controls_.Find<QLineEdit>("AICulture");
    YourCulture = controls_.Find<QLineEdit>("YourCulture");
    Garrisons = controls_.Find<QLineEdit>("Garrisons");
    dRatio = controls_.Find<QLineEdit>("dRatio");
    cmdDistance = controls_.Find<QPushButton>("cmdDistance");
    CityCulture = controls_.Group("CityCulture");
    Command1 = controls_.Find<QPushButton>("Command1");
    CityStatus = controls_.Group("CityStatus");
    CalcStat = controls_.Find<QPushButton>("CalcStat");
    Label23 = controls_.Find<QLabel>("Label23");
    PercentBox = controls_.Find<QLineEdit>("PercentBox");
    Garrisonlist = controls_.Find<QLabel>("Garrisonlist");
    TroopBox = controls_.Find<QLineEdit>("TroopBox");
    Text8 = controls_.Find<QLineEdit>("Text8");
    TurnNum = controls_.Find<QLabel>("TurnNum");
    nFlip = controls_.Find<QLineEdit>("nFlip");
    ScrollValue = controls_.Find<QScrollBar>("ScrollValue");
    cmdChart = controls_.Find<QPushButton>("cmdChart");
}

void cFlip::ConnectControls()
{
    new KeepTypedTilesUnpicked(AItile);
    ConnectUnlessBlocked(AItile, &QComboBox::activated, this, &cFlip::AItileClick);
    ConnectUnlessBlocked(cmdDistance, &QPushButton::clicked, this, &cFlip::cmdDistanceClick);
    ConnectOptionsUnlessBlocked(CityCulture, this, &cFlip::CityCultureClick);
    ConnectUnlessBlocked(Command1, &QPushButton::clicked, this, &cFlip::Command1Click);
    ConnectOptionsUnlessBlocked(CityStatus, this, &cFlip::CityStatusClick);
    ConnectUnlessBlocked(CalcStat, &QPushButton::clicked, this, &cFlip::CalcStatClick);
    connect(Text8, &QLineEdit::textChanged, this, &cFlip::Text8Change);
    ConnectUnlessBlocked(cmdChart, &QPushButton::clicked, this, &cFlip::cmdChartClick);
    ConnectValueUnlessBlocked(ScrollValue, this, &cFlip::ScrollValueChange);
    connect(ScrollValue, &QScrollBar::sliderMoved, this, &cFlip::ScrollValueScroll);
}

// The slider counts the turns of the cumulative chance, 1 to 100.
void cFlip::SetUpTurnSlider()
{
    ScrollValue->setRange(1, 100);
    ScrollValue->setSingleStep(1);
    ScrollValue->setPageStep(1);
    ScrollValue->setValue(1);
    // The value changes when the thumb is let go; while it is dragged the thumb's position
    // is followed through sliderMoved.
    ScrollValue->setTracking(false);
    // A scroll bar inverts its keys; this one counts turns, so Right and Up raise the count.
    ScrollValue->setInvertedControls(false);
}

// A group is one Tab stop: only its selected option, or its first while none is selected,
// takes the focus from the keyboard; the arrow keys move within the group.
void cFlip::KeepOptionGroupOneTabStop(QButtonGroup* group)
{
    // With no option checked the stop is the one with id 0. After Rioting is picked, button 2 gets
    // StrongFocus, and buttons 0 and 1 get ClickFocus, which Tab passes over but the mouse can
    // still use. The click handlers call this again because the stop moves with the selection.
    QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : group->button(0);
    for (QAbstractButton* option : group->buttons())
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The texts go out as typed; the check and the calculation both read them with UserNumberFormat().
// The tiles, the culture answer and the city status are not here because the click handlers have
// already put them into state_. Designated initialisers must keep the order in which the struct
// declares its members.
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
    // The row index is the tile count, 0 to 12, so the narrowing cast loses nothing. Text typed
    // into the field does not get here.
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
    if (!ValidateInputs()) {
        ShowChartOutdated();
        return;
    }
    const calc::FlipEntries entries = Entries();
    if (!calc::IsPossibleDistanceRatio(entries.dRatio, UserNumberFormat())) {
        RefuseRatio();
        return;
    }
    const auto result = state_.Calculate(entries, UserNumberFormat());
    if (!result) {
        RefuseRatio();
        return;
    }
    ShowFigure(PercentBox, FromUtf8(result.value().percentBox));
    ShowFigure(TroopBox, FromUtf8(result.value().troopBox));
    const int turns = ScrollValue->sliderPosition();
    ShowFigure(nFlip,
               FromUtf8(calc::CalculatedChanceText(
                   state_.flipPercent, static_cast<std::int16_t>(turns), UserNumberFormat())));
    nFlip->setAccessibleDescription(WithinTurns(turns));
    announcer_->Announce(
        QStringLiteral("%1 %2, %3 %4")
            .arg(Label23->text(), PercentBox->text(), Garrisonlist->text(), TroopBox->text()));
    calculatedCity_ = calc::CalculatedCity{.state = state_, .entries = entries};
    chartOutdated_ = false;
    cmdChart->setEnabled(true);
    UpdateChart();
}

// No message exists for a ratio that cannot be used; show the player where it is.
// No message exists for a ratio that cannot be used; show the player where it is.
void cFlip::RefuseRatio()
{
    dRatio->setFocus(Qt::OtherFocusReason);
    dRatio->selectAll();
    TellRefusal(kUnusableRatio);
    ShowChartOutdated();
}

bool cFlip::ValidateInputs()
{
    // The tile count comes from state_, not from the combo box's text, so a number typed there
    // does not count as a pick. An empty result means that no problem was found; a ratio can still
    // be refused later by Calculate.
    const auto problem = calc::FindEntryProblem(Entries(), state_.aiTiles, UserNumberFormat());
    if (!problem)
        return true;
    ShowWarning(FromUtf8(*problem));
    return false;
}

// The box is refused only while another modal window is shown; the player still learns why
// nothing was calculated.
void cFlip::ShowWarning(const QString& message)
{
    if (!warningBox_)
        warningBox_ = new WarningBox(this);
    if (!warningBox_->Warn(message))
        TellRefusal(message);
}

// A beep, and for a screen reader the reason, where the window shows none.
void cFlip::TellRefusal(const QString& reason)
{
    QApplication::beep();
    announcer_->Announce(reason);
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
    // With tracking off, value() stays behind during a drag, while sliderPosition() follows the
    // thumb. Dragged from turn 10 to 25, the bar still has the value 10 until it is let go, but
    // the position is already 25. At other times the two agree, so both slots can share this
    // method.
    const int turns = ScrollValue->sliderPosition();
    TurnNum->setText(FromUtf8(calc::IntegerText(turns)));
    ShowFigure(nFlip,
               FromUtf8(calc::CumulativeChanceText(
                   state_.flipPercent, static_cast<std::int16_t>(turns), UserNumberFormat())));
    // Set before the announcement, which reads it back: at turn 25 the spoken text ends in "within
    // 25 turns".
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
        chartWindow_ = new chartForm(this, chartPlace_);
        UpdateChart();
        chartWindow_->MarkTurn(ScrollValue->sliderPosition());
        chartWindow_->PlaceBeside(*this, ChartKeptClear());
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void cFlip::UpdateChart()
{
    if (!chartWindow_ || !calculatedCity_)
        return;
    chartWindow_->ShowChances(calc::ChancesForGarrisons(*calculatedCity_, UserNumberFormat()));
    if (chartOutdated_)
        chartWindow_->ShowCalculationFailed();
}

// The chart keeps the last successful calculation's figures and says that they are older.
void cFlip::ShowChartOutdated()
{
    chartOutdated_ = calculatedCity_.has_value();
    if (chartWindow_ && chartOutdated_)
        chartWindow_->ShowCalculationFailed();
}

// What a chart window must leave in view: the entries, the results and "Chart", and the distance
// panel while it is open.
QRect cFlip::ChartKeptClear() const
{
    const QWidget* lowest = ratioForm->isEnabled() ? static_cast<QWidget*>(ratioForm) : cmdChart;
    const int bottom = lowest->mapTo(this, QPoint(0, lowest->height())).y();
    return QRect(mapToGlobal(QPoint(0, 0)), QSize(width(), bottom));
}

void cFlip::cmdDistanceClick()
{
    OpenDistancePanel();
}

void cFlip::BuildDistancePanel()
{
    BuildLaterContainer(*this, design::MainWindowControls(), kDistancePanel, controls_);
    ratioForm = controls_.Find<QGroupBox>("ratioForm");
    tbxnwseAI = controls_.Find<QLineEdit>("tbxnwseAI");
    tbxneswAI = controls_.Find<QLineEdit>("tbxneswAI");
    tbxDistanceAI = controls_.Find<QLineEdit>("tbxDistanceAI");
    tbxnwse = controls_.Find<QLineEdit>("tbxnwse");
    tbxnesw = controls_.Find<QLineEdit>("tbxnesw");
    tbxdistance = controls_.Find<QLineEdit>("tbxdistance");
    tbxDistanceRatio = controls_.Find<QLineEdit>("tbxDistanceRatio");
    cmdOK = controls_.Find<QPushButton>("cmdOK");
    CancelIt = controls_.Find<QPushButton>("CancelIt");
    Command3 = controls_.Find<QPushButton>("Command3");

    connect(tbxnwseAI, &QLineEdit::textChanged, this, &cFlip::tbxnwseAIChange);
    connect(tbxneswAI, &QLineEdit::textChanged, this, &cFlip::tbxneswAIChange);
    connect(tbxnwse, &QLineEdit::textChanged, this, &cFlip::tbxnwseChange);
    connect(tbxnesw, &QLineEdit::textChanged, this, &cFlip::tbxneswChange);
    ConnectUnlessBlocked(CancelIt, &QPushButton::clicked, this, &cFlip::CancelItClick);
    ConnectUnlessBlocked(Command3, &QPushButton::clicked, this, &cFlip::Command3Click);
    ratioForm->show();
}

void cFlip::OpenDistancePanel()
{
    if (!ratioForm)
        BuildDistancePanel();
    ratioForm->setEnabled(true);
    setFixedSize(kWidth, kTallHeight);
    // Taller, it may reach past the lower edge of its screen.
    KeepOnScreen(geometry().topLeft(), {screen()->availableGeometry()});
    if (chartWindow_)
        chartWindow_->StepAsideFrom(*this, ChartKeptClear());
    tbxnwseAI->setFocus(Qt::OtherFocusReason);
}

void cFlip::CancelItClick()
{
    // The top left corner stays and the window gets shorter, so no new fit is needed. The axis
    // texts and panel_ are left alone, and the panel opens next time with the same figures.
    setFixedSize(kWidth, kShortHeight);
    // Before the panel is disabled, or the focus would move on to whatever follows it.
    cmdDistance->setFocus(Qt::OtherFocusReason);
    ratioForm->setEnabled(false);
}

void cFlip::keyPressEvent(QKeyEvent* event)
{
    // A key press arrives here when the focused control leaves it unaccepted, as the tile box does
    // with Return through its filter. Key_Enter is the keypad's key.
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
    // The NE/SW text goes first and the NW/SE text second. Both are plain strings, so swapping
    // them would still compile. This runs at each change of text, so half-typed and empty figures
    // are passed on too.
    ShowPanelFigures(distance::UpdatePlayerDistance(panel_, state_, tbxnesw->text().toStdString(),
                                                    tbxnwse->text().toStdString(),
                                                    UserNumberFormat()));
}

void cFlip::UpdateAiDistance()
{
    // Works on the same panel_ as the player's side, so the distance from the other side is kept
    // there while this one changes.
    ShowPanelFigures(distance::UpdateAiDistance(panel_, state_, tbxneswAI->text().toStdString(),
                                                tbxnwseAI->text().toStdString(),
                                                UserNumberFormat()));
}

void cFlip::ShowPanelFigures(const std::optional<std::string>& passedRatio)
{
    // All three figures are passed on whichever side changed; ShowFigure leaves the unchanged ones
    // alone. None of these boxes is connected to an update slot, so writing to them starts no
    // further round.
    ShowFigure(tbxDistanceAI, FromUtf8(panel_.tbxDistanceAI));
    ShowFigure(tbxdistance, FromUtf8(panel_.tbxdistance));
    ShowFigure(tbxDistanceRatio, FromUtf8(panel_.tbxDistanceRatio));
    cmdOK->setEnabled(panel_.cmdOKEnabled);
    // Without a value the main ratio box keeps its text, including one the user typed; with a
    // value that text is overwritten.
    if (passedRatio)
        ShowFigure(dRatio, FromUtf8(*passedRatio));
}

void cFlip::Command1Click()
{
    // The pointer is null before the first use and after a title-bar close, which destroys the
    // window. After its own Close button the window is merely hidden, and the same one is shown
    // again.
    if (!helpWindow_)
        helpWindow_ = new Form2;
    helpWindow_->ShowInFront();
}

void cFlip::Command3Click()
{
    if (!sampleWindow_)
        sampleWindow_ = new sampleForm(this);
    // Refused while another modal window is shown: the press then only beeps.
    if (!ShowModal(*sampleWindow_))
        QApplication::beep();
}

void cFlip::Text8Change()
{
    // Runs at each change and compares the whole text, letter case included. One letter too many
    // does not match, and deleting it brings the banner up again.
    if (Text8->text() != kBannerWord)
        return;
    if (!bannerWindow_)
        bannerWindow_ = new Form3;
    // Shown without taking the focus: the user goes on typing into the main window.
    bannerWindow_->show();
    bannerWindow_->raise();
}
