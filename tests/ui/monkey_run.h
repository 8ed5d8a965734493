#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/number_format.h"
#include "monkey_dice.h"
#include "monkey_model.h"
#include "monkey_texts.h"
#include "player.h"
#include "ui/main_window.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Who, besides the player, may write a box.
enum class Writer { Nobody, Panel, Calculation, CalculationOrSlider, TilePick };

enum class ActionKind { Edit, Calculate, TilePick, Option, Slider, Other };

struct Box {
    QLineEdit* edit;
    QString name;
    Writer writer;
    std::function<QString()> plausibleText;
};

// The controls of the main window that a run reaches, found once by name.
struct MonkeyControls {
    std::vector<Box> boxes;
    QLineEdit* dRatio = nullptr;
    QLineEdit* ratioBox = nullptr;
    QLineEdit* text8 = nullptr;
    QLineEdit* percentBox = nullptr;
    QLineEdit* troopBox = nullptr;
    QLineEdit* nFlip = nullptr;
    QLabel* turnNum = nullptr;
    QScrollBar* slider = nullptr;
    QComboBox* tiles = nullptr;
    QButtonGroup* culture = nullptr;
    QButtonGroup* status = nullptr;
    QWidget* ratioForm = nullptr;
    QPushButton* cmdOK = nullptr;
};

struct SeenModal {
    QString className;
    QString title;
    QString text;
    bool showsRichText = false;
    bool messageBox = false;
};

// The action under way: what it may change and what it has set off so far.
struct ActionUnderWay {
    int index = -1;
    ActionKind kind = ActionKind::Other;
    QString description;
    QLineEdit* target = nullptr;
    QLineEdit* editedBox = nullptr;
    QString editedText;
    bool panelEditOpen = false;
    bool dRatioWritten = false;
    int sliderSignals = 0;
    QString turnNumBefore;
    std::vector<SeenModal> modals;
};

struct Tally {
    int warnings = 0;
    int calculations = 0;
    int calculationsStopped = 0;
    int ratiosPassedOn = 0;
    int banners = 0;
    int samples = 0;
    int tilePicks = 0;
};

// What every role of a run shares: the dice, the windows, the model and the findings.
struct MonkeyRun {
    explicit MonkeyRun(std::uint32_t seed);
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    template <class T = QWidget>
    T* Control(const char* name) const
    {
        return player->template Control<T>(name);
    }
    void Fail(const QString& what) { violations << what; }

    Dice dice;
    calc::NumberFormat format;
    TextMaker texts;
    QPointer<cFlip> window;
    std::optional<Player> player;
    MonkeyControls controls;
    ExpectedModel model;
    ActionUnderWay action;
    Tally tally;
    QStringList violations;
    QStringList history;
};
