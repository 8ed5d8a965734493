#pragma once

#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "distance_panel.h"
#include "flip_state.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class Form2;
class Form3;
class WarningBox;
class sampleForm;

// The calculator's main window: the city's figures, the results, the cumulative chance and
// the distance panel.
class cFlip : public QWidget {
    Q_OBJECT

public:
    explicit cFlip(QWidget* parent = nullptr);
    ~cFlip() override;

    const calc::FlipState& flipState() const { return state_; }

    // The client width, which never changes, and the heights with the distance panel hidden and
    // shown.
    static constexpr int kWidth = 342;
    static constexpr int kShortHeight = 358;
    static constexpr int kTallHeight = 590;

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
    void tbxneswChange();
    void tbxnwseChange();
    void tbxneswAIChange();
    void tbxnwseAIChange();
    void Text8Change();

private:
    void BuildEntries();
    void BuildResults();
    void BuildCumulativeFrame();
    void BuildDistancePanel();
    void SetTabOrder();
    void SetAccessibleNames();

    bool ValidateInputs();
    void ShowWarning(const QString& message);
    void ShowCumulativeChance();
    void UpdatePlayerDistance();
    void UpdateAiDistance();
    void ShowPanel(const std::optional<std::string>& passedRatio);
    void KeepOptionGroupOneTabStop(QButtonGroup* group);
    calc::FlipEntries Entries() const;

    calc::FlipState state_;
    distance::PanelView panel_;

    QLabel* Label14;
    QLineEdit* Normal;
    QLabel* Label15;
    QLineEdit* Resister;
    QLabel* Label16;
    QComboBox* AItile;
    QLabel* Label19;
    QLineEdit* AICulture;
    QLabel* Label20;
    QLineEdit* YourCulture;
    QLabel* Label21;
    QLineEdit* Garrisons;
    QLabel* Label22;
    QLineEdit* dRatio;
    QPushButton* cmdDistance;
    QLabel* Label17;
    QFrame* Frame5;
    QButtonGroup* CityCulture;
    QPushButton* Command1;
    QLabel* Label18;
    QButtonGroup* CityStatus;
    QPushButton* CalcStat;
    QLabel* Label23;
    QLabel* Label43;
    QLineEdit* PercentBox;
    QLabel* Garrisonlist;
    QLineEdit* TroopBox;
    QLineEdit* Text8;

    QGroupBox* Frame2;
    QLabel* Label24;
    QLabel* TurnNum;
    QLineEdit* nFlip;
    QScrollBar* ScrollValue;

    QFrame* ratioForm;
    QLabel* Label34;
    QLabel* Label36;
    QLineEdit* tbxnwseAI;
    QLabel* Label37;
    QLineEdit* tbxneswAI;
    QLabel* Label39;
    QLineEdit* tbxDistanceAI;
    QLabel* Label35;
    QLabel* Label38;
    QLineEdit* tbxnwse;
    QLabel* Label42;
    QLineEdit* tbxnesw;
    QLabel* Label40;
    QLineEdit* tbxdistance;
    QLabel* Label41;
    QLineEdit* tbxDistanceRatio;
    QPushButton* cmdOK;
    QPushButton* CancelIt;
    QPushButton* Command3;

    QPointer<Form2> helpWindow_;
    QPointer<Form3> bannerWindow_;
    sampleForm* sampleWindow_ = nullptr;
    WarningBox* warningBox_ = nullptr;
};
