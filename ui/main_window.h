#pragma once

#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "calc/chance_by_turn.h"
#include "calc/flip_state.h"
#include "design/window_controls.h"
#include "distance/distance_panel.h"
#include "ui/chart_window.h"
#include "ui/designed_controls.h"
#include "ui/twips.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QShowEvent;

class Announcer;
class Form2;
class Form3;
class WarningBox;
class sampleForm;

// The calculator's main window: the city's figures, the results, the cumulative chance and
// the distance panel.
//
// How a calculation flows: "Calculate" (or Return in an entry) reads the entry boxes'
// texts, ValidateInputs checks them with calc/'s entry check and names the first problem in a
// warning, then calc::FlipState::Calculate turns them into the three result texts, which go
// into PercentBox, TroopBox and nFlip; the slider then reads flipPercent for the chance within
// its turn count. The tile list, the culture options and the status options set their fields
// of the state at once, when picked. In the distance panel each axis box's edit goes to
// distance/, which gives the panel's figures and, once both distances stand, the ratio that
// is written into dRatio.
//
// The windows and controls keep the names of the program's design (cFlip, Form2, CalcStat,
// Label24), which are also their object names: one name finds a control in the design, the
// code and the tests. Many of those names say nothing of what the control is, so a word on
// those is given where they are declared. ui/README.md tells which file holds which behaviour.
class cFlip : public QWidget {
    Q_OBJECT

public:
    explicit cFlip(QWidget* parent = nullptr);
    ~cFlip() override;

    const calc::FlipState& flipState() const { return state_; }

    // The client width, which never changes, and the heights with the distance panel hidden and
    // shown.
    static constexpr int kWidth = TwipsToPixels(design::kClientWidth);
    static constexpr int kShortHeight = TwipsToPixels(design::kShortClientHeight);
    static constexpr int kTallHeight = TwipsToPixels(design::kTallClientHeight);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void AItileClick(int index);
    void CityCultureClick(int index);
    void CityStatusClick(int index);
    void CalcStatClick();
    void ScrollValueChange();
    void ScrollValueScroll();
    void cmdDistanceClick();
    void CancelItClick();
    void Command3Click();
    void Command1Click();
    void cmdChartClick();
    void tbxneswChange();
    void tbxnwseChange();
    void tbxneswAIChange();
    void tbxnwseAIChange();
    void Text8Change();

private:
    void KeepOnScreen(const QPoint& place, const QList<QRect>& areas);
    void FinishAfterFirstFrame();
    void FindControls();
    void SetUpTurnSlider();
    void ConnectControls();
    void OpenDistancePanel();
    void BuildDistancePanel();

    void ReturnKeyPress();
    [[nodiscard]] bool ValidateInputs();
    void RefuseRatio();
    void ShowWarning(const QString& message);
    void TellRefusal(const QString& reason);
    void ShowCumulativeChance();
    void ShowChart();
    void UpdateChart();
    void ShowChartOutdated();
    QRect ChartKeptClear() const;
    void UpdatePlayerDistance();
    void UpdateAiDistance();
    void ShowPanelFigures(const std::optional<std::string>& passedRatio);
    void KeepOptionGroupOneTabStop(QButtonGroup* group);
    calc::FlipEntries Entries() const;

    calc::FlipState state_;
    distance::PanelView panel_;
    DesignedControls controls_;

    // The controls the behaviour reads and writes; design/window_controls.cpp makes them all.
    QLineEdit* Normal;
    QLineEdit* Resister;
    QComboBox* AItile;
    QLineEdit* AICulture;
    QLineEdit* YourCulture;
    QLineEdit* Garrisons;
    QLineEdit* dRatio;
    QPushButton* cmdDistance;  // "Find Ratio"
    QButtonGroup* CityCulture;
    QPushButton* Command1;  // "Ratio Help": opens the help window
    QButtonGroup* CityStatus;
    QPushButton* CalcStat;
    QLabel* Label23;  // "Flip Risk Percentage"
    QLineEdit* PercentBox;
    QLabel* Garrisonlist;  // the caption "Required Garrison", not a list
    QLineEdit* TroopBox;
    QLineEdit* Text8;  // the hidden box that opens the banner window

    QLabel* TurnNum;
    QLineEdit* nFlip;
    QScrollBar* ScrollValue;
    QPushButton* cmdChart;  // "Chart": opens the chart of the chance by turn

    // The distance panel, made once the first frame is drawn; until then all are null.
    QGroupBox* ratioForm = nullptr;
    QLineEdit* tbxnwseAI = nullptr;
    QLineEdit* tbxneswAI = nullptr;
    QLineEdit* tbxDistanceAI = nullptr;
    QLineEdit* tbxnwse = nullptr;
    QLineEdit* tbxnesw = nullptr;
    QLineEdit* tbxdistance = nullptr;
    QLineEdit* tbxDistanceRatio = nullptr;
    QPushButton* cmdOK = nullptr;  // "Use Ratio": no handler, the ratio goes to dRatio as it forms
    QPushButton* CancelIt = nullptr;  // "Done": hides the distance panel
    QPushButton* Command3 = nullptr;  // "View Sample": opens the sample map

    Announcer* announcer_;  // tells screen readers the results and the chance as they come

    QPointer<Form2> helpWindow_;
    QPointer<Form3> bannerWindow_;
    QPointer<chartForm> chartWindow_;
    ChartPlace chartPlace_;
    bool chartOutdated_ = false;  // a calculation failed after the one the chart shows
    // What the last successful calculation ran from, for the chart.
    std::optional<calc::CalculatedCity> calculatedCity_;
    sampleForm* sampleWindow_ = nullptr;
    WarningBox* warningBox_ = nullptr;
    bool startPlaceChecked_ = false;
};
