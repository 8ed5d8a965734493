// A long, fixed-seed random sequence of player actions on the real windows. After every
// action the windows must still be there, nothing may show a text it should not, and the
// calculator state may only have changed the way calc/ and distance/ say it does.

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "banner_window.h"
#include "cumulative_chance.h"
#include "distance_panel.h"
#include "entry_check.h"
#include "fonts.h"
#include "help_window.h"
#include "main_window.h"
#include "number_settings.h"
#include "number_text.h"
#include "player.h"
#include "sample_window.h"

namespace {

constexpr std::uint32_t kSeed = 20050817;
const QString kBannerWord = QStringLiteral("Tarvosk");

// Pieces that texts are made of: digits, signs and separators of both locales, exponents,
// words, other scripts' digits, emoji, invisible marks and markup.
const char* const kFragments[] = {
    "0",      "1",      "2",       "3",          "5",
    "7",      "9",      "00",      "12",         "100",
    "-",      "+",      "\u2212",  ".",          ",",
    ",,",     "..",     "e",       "E",          "e-",
    "e+",     "E3",     "1e3",     " ",          "  ",
    "\u202F", "\u00A0", "'",       "_",          "a",
    "x",      "n/a",    "NaN",     "inf",        "-inf",
    "0x1F",   "\u00E9", "\u00DF",  "\u00D8",     "\u57CE\u5E02",
    "\u4E8C", "\u0663", "\u06F4",  "\u066B",     "\uFF15",
    "\u00BD", "\u00B2", "\u216B",  "\U0001F3F0", "\U0001F44D\U0001F3FD",
    "\u200F", "\u0301", "Tarvosk", "<b>",        "</b>",
    "&lt;",   "&amp;",  "%",       "$",          "(",
    ")",      "/",      "*",       "#"};

// Texts that sit on an edge of some rule.
const char* const kEdgeTexts[] = {
    // Blanks, signs and halves.
    "", " ", " 7 ", "7\u00A0", "-0", "\u22127", "+-1", "--1", "0.5", "1.5", "2.5", "-0.5", "100.5",
    // Ends of the entry ranges and of the 16-bit and 32-bit integers.
    "101", "-1", "500000", "500001", "1000", "1001", "32767", "32768", "65536", "2147483647",
    "2147483648", "-2147483649", "3000000000",
    // Exponents, complete or not.
    "1e2", "1e3", "1E+2", "1e999", "1e-999", "1e99999999999999999999", "1e-99999999999999999999",
    "0e999999999999", "1e", "e1", "1e+",
    // Separators of either locale.
    ".5", "5.", "1,000", "1.000", "1,5", "0,0", "00", "0.00", "0,00",
    // Other scripts' digits, markup and words.
    "\u0661\u0662", "\uFF11\uFF12", "<b>7</b>", "&lt;7", "Tarvosk", "n/a"};

// Descriptions show texts exactly, but short: anything outside printable ASCII as \u{...}.
QString Shown(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    auto escape = [&](qsizetype from, qsizetype to) {
        QString out;
        for (qsizetype i = from; i < to; ++i) {
            const uint c = codePoints[i];
            if (c == '"' || c == '\\')
                out += QLatin1Char('\\') + QChar(c);
            else if (c >= 0x20 && c < 0x7F)
                out += QChar(c);
            else
                out += QStringLiteral("\\u{%1}").arg(c, 0, 16);
        }
        return out;
    };
    const qsizetype n = codePoints.size();
    if (n <= 200)
        return '"' + escape(0, n) + '"';
    return QStringLiteral("\"%1...%2\" (%3 characters)")
        .arg(escape(0, 40), escape(n - 20, n))
        .arg(n);
}

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString StateDifferences(const calc::FlipState& seen, const calc::FlipState& expected)
{
    QStringList differences;
    auto compare = [&](const char* name, const auto& a, const auto& b) {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, double>) {
            if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b))
                differences << QStringLiteral("%1 %2 (expected %3)")
                                   .arg(name)
                                   .arg(a, 0, 'g', 17)
                                   .arg(b, 0, 'g', 17);
        } else if constexpr (std::is_same_v<T, calc::Currency>) {
            if (a != b)
                differences
                    << QStringLiteral("%1 %2 (expected %3)").arg(name).arg(a.count).arg(b.count);
        } else if (a != b) {
            differences << QStringLiteral("%1 %2 (expected %3)").arg(name).arg(a).arg(b);
        }
    };
    compare("flipPercent", seen.flipPercent, expected.flipPercent);
    compare("nonResisting", seen.nonResisting, expected.nonResisting);
    compare("resisting", seen.resisting, expected.resisting);
    compare("foreignWeight", seen.foreignWeight, expected.foreignWeight);
    compare("aiTiles", seen.aiTiles, expected.aiTiles);
    compare("cultureFactor", seen.cultureFactor, expected.cultureFactor);
    compare("statusFactor", seen.statusFactor, expected.statusFactor);
    compare("aiCulture", seen.aiCulture, expected.aiCulture);
    compare("yourCulture", seen.yourCulture, expected.yourCulture);
    compare("garrison", seen.garrison, expected.garrison);
    compare("requiredGarrison", seen.requiredGarrison, expected.requiredGarrison);
    compare("distanceDivisor", seen.distanceDivisor, expected.distanceDivisor);
    compare("distanceBase", seen.distanceBase, expected.distanceBase);
    compare("distanceRatio", seen.distanceRatio, expected.distanceRatio);
    compare("panelRatio", seen.panelRatio, expected.panelRatio);
    compare("playerDistance", seen.playerDistance, expected.playerDistance);
    compare("aiDistance", seen.aiDistance, expected.aiDistance);
    return differences.join(QStringLiteral(", "));
}

// Sends a key as a keyboard does, without QTest's warnings for keys a widget ignores.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Who, besides the player, may write a box.
enum class Writer { Nobody, Panel, Calculation, CalculationOrSlider, TilePick };

enum class ActionKind { Edit, Calculate, TilePick, Option, Slider, Other };

struct Box {
    QLineEdit* edit;
    QString name;
    Writer writer;
    std::function<QString()> plausibleText;
};

struct SeenModal {
    QString className;
    QString title;
    QString text;
    bool showsRichText = false;
    bool messageBox = false;
};

enum class HelpWindow { None, Shown, Hidden };

class Monkey : public QObject {
public:
    explicit Monkey(std::uint32_t seed);
    ~Monkey() override;

    // Runs one random action and checks everything afterwards.
    void Act();

    const QStringList& Violations() const { return violations_; }
    QString LastActions(int count) const;
    QString Summary() const;

private:
    template <class T = QWidget>
    T* Control(const char* name) const
    {
        return player_->template Control<T>(name);
    }

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    template <class T, std::size_t N>
    const T& OneOf(const T (&items)[N])
    {
        return items[Uniform(0, static_cast<int>(N) - 1)];
    }

    void Fail(const QString& what) { violations_ << what; }

    // Texts.
    QString Plausible(int low, int high);
    QString PlausibleRatio();
    QString AxisCount();
    QString BannerText();
    QString ChaosText();
    QString FortyDigits();
    QString LongNumber();
    QString TextFor(const Box& box, bool allowLong);

    // Frame of every action.
    void Begin(ActionKind kind, const QString& description, QLineEdit* target = nullptr);
    void Describe(const QString& more) { description_ += more; }
    void Settle();
    void EnsureActive(QWidget* window);
    void AnswerModal();
    void Press(QAbstractButton* button, const QString& caption);

    // Actions.
    void EditBox();
    void EnterCity();
    void ClickCalculate();
    void PickTiles();
    void ClickOption();
    void MoveSlider();
    void ClickFindRatio();
    void ClickDone();
    void ClickUseRatio();
    void ClickRatioHelp();
    void ClickHelpClose();
    void CloseHelpFromTitleBar();
    void ViewSample();
    void CloseBannerFromTitleBar();
    void PressTab();

    // Checks.
    void OnTextChanged(const Box& box, const QString& text);
    void FollowPanel(bool playerSide);
    void CheckCumulativeFigure(int turns);
    void CheckInvariants();
    calc::FlipEntries EntriesNow() const;
    QString ExpectedChanceText(int turns) const;

    std::mt19937 random_;
    calc::NumberFormat format_;
    QRegularExpression fixedTwoForm_;
    QString zeroRatioText_;

    QPointer<cFlip> window_;
    std::optional<Player> player_;
    std::vector<Box> boxes_;
    QLineEdit* dRatio_ = nullptr;
    QLineEdit* ratioBox_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLineEdit* percentBox_ = nullptr;
    QLineEdit* troopBox_ = nullptr;
    QLineEdit* nFlip_ = nullptr;
    QLabel* turnNum_ = nullptr;
    QScrollBar* slider_ = nullptr;
    QComboBox* tiles_ = nullptr;
    QButtonGroup* culture_ = nullptr;
    QButtonGroup* status_ = nullptr;
    QWidget* ratioForm_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;

    // The model: what the player has done and what the program must show for it.
    calc::FlipState expected_;
    distance::PanelView panelModel_;
    bool panelShown_ = false;
    HelpWindow help_ = HelpWindow::None;
    bool bannerShown_ = false;
    bool sampleMade_ = false;

    // The action under way.
    int actionIndex_ = -1;
    ActionKind kind_ = ActionKind::Other;
    QString description_;
    QLineEdit* target_ = nullptr;
    QLineEdit* editedBox_ = nullptr;
    QString editedText_;
    bool panelEditOpen_ = false;
    bool dRatioWritten_ = false;
    int sliderSignals_ = 0;
    QString turnNumBefore_;
    QTimer modalAnswerer_;
    QPointer<QWidget> answeredModal_;
    int answerAttempts_ = 0;
    int answerHow_ = 0;
    std::vector<SeenModal> modals_;
    QStringList violations_;
    QStringList history_;

    struct Tally {
        int warnings = 0;
        int calculations = 0;
        int calculationsStopped = 0;
        int ratiosPassedOn = 0;
        int banners = 0;
        int samples = 0;
        int tilePicks = 0;
        int longTexts = 0;
    } tally_;
};

Monkey::Monkey(std::uint32_t seed) : random_(seed), format_(UserNumberFormat())
{
    fixedTwoForm_.setPattern(QStringLiteral("^[0-9]+%1[0-9]{2}$")
                                 .arg(QRegularExpression::escape(Utf8(format_.decimalSeparator))));
    zeroRatioText_ = Utf8(calc::FixedTwoText(0.0, format_));

    window_ = new cFlip;
    player_.emplace(window_);
    window_->show();
    if (!QTest::qWaitForWindowActive(window_))
        Fail(QStringLiteral("the main window never became active"));
    expected_ = window_->flipState();

    dRatio_ = Control<QLineEdit>("dRatio");
    ratioBox_ = Control<QLineEdit>("tbxDistanceRatio");
    text8_ = Control<QLineEdit>("Text8");
    percentBox_ = Control<QLineEdit>("PercentBox");
    troopBox_ = Control<QLineEdit>("TroopBox");
    nFlip_ = Control<QLineEdit>("nFlip");
    turnNum_ = Control<QLabel>("TurnNum");
    slider_ = Control<QScrollBar>("ScrollValue");
    tiles_ = Control<QComboBox>("AItile");
    culture_ = Control<QButtonGroup>("CityCulture");
    status_ = Control<QButtonGroup>("CityStatus");
    ratioForm_ = Control("ratioForm");
    cmdOK_ = Control<QPushButton>("cmdOK");

    auto integer = [this](int low, int high) {
        return [this, low, high] { return Plausible(low, high); };
    };
    auto chaos = [this] { return ChaosText(); };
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
        {"dRatio", Writer::Panel, [this] { return PlausibleRatio(); }},
        {"PercentBox", Writer::Calculation, chaos},
        {"TroopBox", Writer::Calculation, chaos},
        {"nFlip", Writer::CalculationOrSlider, chaos},
        {"Text8", Writer::Nobody, [this] { return BannerText(); }},
        {"tbxnwseAI", Writer::Nobody, [this] { return AxisCount(); }},
        {"tbxneswAI", Writer::Nobody, [this] { return AxisCount(); }},
        {"tbxnwse", Writer::Nobody, [this] { return AxisCount(); }},
        {"tbxnesw", Writer::Nobody, [this] { return AxisCount(); }},
        {"tbxDistanceAI", Writer::Panel, chaos},
        {"tbxdistance", Writer::Panel, chaos},
        {"tbxDistanceRatio", Writer::Panel, chaos},
    };
    for (const auto& row : layout)
        boxes_.push_back(
            {Control<QLineEdit>(row.name), QLatin1String(row.name), row.writer, row.plausible});
    boxes_.push_back(
        {tiles_->lineEdit(), QStringLiteral("AItile's field"), Writer::TilePick, integer(0, 12)});

    for (const Box& box : boxes_) {
        connections_.push_back(
            connect(box.edit, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
                editedBox_ = box.edit;
                editedText_ = text;
            }));
        connections_.push_back(
            connect(box.edit, &QLineEdit::textChanged, this,
                    [this, &box](const QString& text) { OnTextChanged(box, text); }));
    }
    for (const char* name : {"tbxnwseAI", "tbxneswAI", "tbxnwse", "tbxnesw"}) {
        auto* axis = Control<QLineEdit>(name);
        const bool playerSide = !QByteArray(name).endsWith("AI");
        connections_.push_back(
            connect(axis, &QLineEdit::textEdited, this, [this] { panelEditOpen_ = true; }));
        // Connected after the window's own handler, so the panel has already been updated.
        connections_.push_back(connect(axis, &QLineEdit::textChanged, this,
                                       [this, playerSide] { FollowPanel(playerSide); }));
    }
    connections_.push_back(connect(slider_, &QScrollBar::valueChanged, this, [this](int value) {
        ++sliderSignals_;
        CheckCumulativeFigure(value);
    }));
    connections_.push_back(connect(slider_, &QScrollBar::sliderMoved, this, [this](int position) {
        ++sliderSignals_;
        CheckCumulativeFigure(position);
    }));

    modalAnswerer_.setInterval(0);
    connections_.push_back(
        connect(&modalAnswerer_, &QTimer::timeout, this, [this] { AnswerModal(); }));
}

Monkey::~Monkey()
{
    modalAnswerer_.stop();
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Texts ---------------------------------------------------------------------------------

QString Monkey::Plausible(int low, int high)
{
    const QString decimal = Utf8(format_.decimalSeparator);
    const QString thousands = Utf8(format_.thousandsSeparator);
    const int value = Chance(90) ? Uniform(low, high) : Uniform(low - 3, high + 3);
    const QString plain = QString::number(value);
    switch (Uniform(0, 19)) {
        case 0:
            return QStringLiteral(" %1 ").arg(plain);
        case 1:
            return QStringLiteral("00") + plain;
        case 2:
            return QStringLiteral("+") + plain;
        case 3:
            return plain + decimal + QStringLiteral("5");
        case 4:
            return plain + decimal + QStringLiteral("49");
        case 5:
            return plain + decimal + QStringLiteral("0");
        case 6:
            if (value % 100 == 0 && value != 0)
                return QString::number(value / 100) + QStringLiteral("e2");
            return plain + QStringLiteral("e0");
        case 7:
            if (std::abs(value) >= 1000)
                return QString::number(value / 1000) + thousands +
                       QStringLiteral("%1").arg(std::abs(value) % 1000, 3, 10, QLatin1Char('0'));
            return plain;
        default:
            return plain;
    }
}

QString Monkey::PlausibleRatio()
{
    const QString decimal = Utf8(format_.decimalSeparator);
    switch (Uniform(0, 9)) {
        case 0:
            return QStringLiteral("1");
        case 1:
            return QStringLiteral("0") + decimal + QStringLiteral("26");
        case 2: {
            const char* const edges[] = {"0",   "",      "-1",     "1e-9",         "5e11",
                                         "n/a", "1e999", "2.5e-1", "0.0000000249", "461168601843",
                                         "-0",  "0,26",  "0.26"};
            return QString::fromUtf8(OneOf(edges));
        }
        default: {
            const int hundredths = Uniform(1, 400);
            QString text = QString::number(hundredths / 100) + decimal +
                           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
            if (Chance(15))
                text.prepend(QLatin1Char('-'));
            if (Chance(15))
                text += QString::number(Uniform(0, 9999));
            return text;
        }
    }
}

QString Monkey::AxisCount()
{
    if (Chance(85))
        return QString::number(Uniform(0, 40));
    const char* const edges[] = {"46340",      "296",         "297",   "-19", "3000000000",
                                 "2147483647", "-2147483648", "65536", "1.5", "2.5",
                                 "199",        "201",         "0",     ""};
    return QString::fromUtf8(OneOf(edges));
}

QString Monkey::BannerText()
{
    if (Chance(50))
        return kBannerWord;
    const char* const variants[] = {
        "tarvosk", " Tarvosk",     "Tarvosk ",      "Tarvos",        "k",
        "TARVOSK", "Tarv\u043Esk", "Tarvosk\u0301", "TarvoskTarvosk"};
    return QString::fromUtf8(OneOf(variants));
}

QString Monkey::ChaosText()
{
    QString text;
    for (int pieces = Uniform(1, 8); pieces > 0; --pieces)
        text += QString::fromUtf8(OneOf(kFragments));
    return text;
}

QString Monkey::FortyDigits()
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QChar('0' + Uniform(0, 9));
    switch (Uniform(0, 4)) {
        case 0:
            return QStringLiteral("-") + text;
        case 1:
            return text.insert(Uniform(1, 39), Utf8(format_.decimalSeparator));
        case 2:
            return text + QStringLiteral("e-38");
        case 3:
            return QStringLiteral("0") + Utf8(format_.decimalSeparator) + text;
        default:
            return text;
    }
}

QString Monkey::LongNumber()
{
    ++tally_.longTexts;
    constexpr int kLength = 10000;
    const QString decimal = Utf8(format_.decimalSeparator);
    const QString digit = QString::number(Uniform(0, 9));
    switch (Uniform(0, 10)) {
        case 0:
            return QString(kLength - 1, QLatin1Char('0')) + digit;
        case 1:
            return QStringLiteral("1") + QString(kLength - 1, QLatin1Char('0'));
        case 2:
            return digit + decimal + QString(kLength - 3, QLatin1Char('0')) + QStringLiteral("1");
        case 3:
            return digit + decimal + QStringLiteral("5") + QString(kLength - 3, QLatin1Char('0'));
        case 4:
            return digit + decimal + QStringLiteral("5") + QString(kLength - 4, QLatin1Char('0')) +
                   QStringLiteral("1");
        case 5:
            return QStringLiteral("0") + decimal + QString(kLength - 3, QLatin1Char('0')) +
                   QStringLiteral("1");
        case 6:
            return QStringLiteral("1e") + QString(kLength - 2, QLatin1Char('9'));
        case 7:
            return QStringLiteral("1e-") + QString(kLength - 3, QLatin1Char('9'));
        case 8:
            return QString(kLength, QLatin1Char('9'));
        case 9: {
            QString text;
            while (text.size() < kLength)
                text += QString::fromUtf8(OneOf(kFragments));
            return text;
        }
        default: {
            QString text;
            for (int i = 0; i < kLength; ++i)
                text += QChar('0' + Uniform(0, 9));
            return text;
        }
    }
}

QString Monkey::TextFor(const Box& box, bool allowLong)
{
    const int roll = Uniform(0, 99);
    if (roll < 55)
        return box.plausibleText();
    if (roll < 80)
        return ChaosText();
    if (roll < 92)
        return QString::fromUtf8(OneOf(kEdgeTexts));
    if (allowLong && Chance(40))
        return LongNumber();
    return FortyDigits();
}

// ---- Frame of every action -----------------------------------------------------------------

void Monkey::Begin(ActionKind kind, const QString& description, QLineEdit* target)
{
    kind_ = kind;
    description_ = description;
    target_ = target;
    editedBox_ = nullptr;
    panelEditOpen_ = false;
    dRatioWritten_ = false;
    sliderSignals_ = 0;
    expected_ = window_->flipState();
    turnNumBefore_ = turnNum_->text();
    modals_.clear();
    answeredModal_ = nullptr;
    answerAttempts_ = 0;
    answerHow_ = Uniform(0, 9);
    // Any input may open a modal window; without an answer the sequence would stop here.
    modalAnswerer_.start();
}

void Monkey::Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modalAnswerer_.stop();
}

// A player's click on a window makes it the active one; offscreen, a closed list or another
// window keeps the activation until it is moved on.
void Monkey::EnsureActive(QWidget* window)
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

void Monkey::AnswerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal != answeredModal_) {
        answeredModal_ = modal;
        answerAttempts_ = 0;
        SeenModal seen{
            QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.messageBox = true;
            seen.text = box->text();
            seen.showsRichText =
                box->textFormat() == Qt::RichText ||
                (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
        }
        modals_.push_back(seen);
    }
    if (++answerAttempts_ > 3) {
        Fail(QStringLiteral("%1 stayed open after it was answered")
                 .arg(modal->metaObject()->className()));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (answerHow_ < 6)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else if (answerHow_ < 8)
            PressKey(box, Qt::Key_Escape);
        else
            PressKey(box, Qt::Key_Return);
    } else if (auto* sample = qobject_cast<sampleForm*>(modal)) {
        if (answerHow_ < 8)
            QTest::mouseClick(sample->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        else
            PressKey(sample, Qt::Key_Escape);
    } else {
        Fail(QStringLiteral("an unknown modal window %1 opened")
                 .arg(modal->metaObject()->className()));
        modal->close();
    }
}

// A click with the mouse, or the Space key on the button after tabbing to it.
void Monkey::Press(QAbstractButton* button, const QString& caption)
{
    if (Chance(80)) {
        Describe(QStringLiteral("click \"%1\"").arg(caption));
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        Describe(QStringLiteral("press Space on \"%1\"").arg(caption));
        button->setFocus(Qt::TabFocusReason);
        PressKey(button, Qt::Key_Space, {}, QStringLiteral(" "));
    }
}

QString Monkey::LastActions(int count) const
{
    return history_.mid(std::max<qsizetype>(0, history_.size() - count)).join(QLatin1Char('\n'));
}

QString Monkey::Summary() const
{
    return QStringLiteral(
               "%1 actions: %2 warnings, %3 calculations, %4 that could not complete, "
               "%5 ratios passed on, %6 banners opened, %7 samples shown, %8 tile picks, "
               "%9 texts of 10000 characters")
        .arg(actionIndex_ + 1)
        .arg(tally_.warnings)
        .arg(tally_.calculations)
        .arg(tally_.calculationsStopped)
        .arg(tally_.ratiosPassedOn)
        .arg(tally_.banners)
        .arg(tally_.samples)
        .arg(tally_.tilePicks)
        .arg(tally_.longTexts);
}

void Monkey::Act()
{
    ++actionIndex_;
    violations_.clear();
    struct Choice {
        int weight;
        bool possible;
        void (Monkey::*action)();
    };
    const bool panelEnabled = ratioForm_->isEnabled();
    const Choice choices[] = {
        {46, true, &Monkey::EditBox},
        {4, true, &Monkey::EnterCity},
        {12, true, &Monkey::ClickCalculate},
        {7, true, &Monkey::PickTiles},
        {7, true, &Monkey::ClickOption},
        {8, true, &Monkey::MoveSlider},
        {3, !panelEnabled, &Monkey::ClickFindRatio},
        {1, panelEnabled, &Monkey::ClickFindRatio},
        {2, panelEnabled, &Monkey::ClickDone},
        {2, panelEnabled && cmdOK_->isEnabled(), &Monkey::ClickUseRatio},
        {3, true, &Monkey::ClickRatioHelp},
        {2, help_ == HelpWindow::Shown, &Monkey::ClickHelpClose},
        {2, help_ == HelpWindow::Shown, &Monkey::CloseHelpFromTitleBar},
        {2, panelEnabled, &Monkey::ViewSample},
        {2, bannerShown_, &Monkey::CloseBannerFromTitleBar},
        {2, true, &Monkey::PressTab},
    };
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.possible ? choice.weight : 0;
    int roll = Uniform(0, total - 1);
    for (const Choice& choice : choices) {
        if (!choice.possible)
            continue;
        if (roll < choice.weight) {
            (this->*choice.action)();
            break;
        }
        roll -= choice.weight;
    }
    history_ << QStringLiteral("#%1 %2").arg(actionIndex_).arg(description_);
    if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
        qInfo().noquote() << history_.back();
    CheckInvariants();
}

// ---- Actions -------------------------------------------------------------------------------

void Monkey::EditBox()
{
    std::vector<const Box*> reachable;
    for (const Box& box : boxes_)
        if (box.edit->isEnabled() && box.edit->isVisible())
            reachable.push_back(&box);
    const Box& box =
        *reachable[static_cast<std::size_t>(Uniform(0, static_cast<int>(reachable.size()) - 1))];
    QLineEdit* edit = box.edit;
    const bool locked = edit->isReadOnly();

    Begin(ActionKind::Edit, QString(), edit);
    EnsureActive(window_);
    auto clickAt = [&] {
        const int x = Uniform(1, std::max(1, edit->width() - 2));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        Describe(QStringLiteral("click %1 at x=%2").arg(box.name).arg(x));
    };
    auto type = [&](const QString& text) {
        Player::Type(edit, text);
        Describe(QStringLiteral(", type %1").arg(Shown(text)));
    };
    auto selectAll = [&] {
        PressKey(edit, Qt::Key_A, Qt::ControlModifier);
        Describe(QStringLiteral(", Ctrl+A"));
    };

    switch (Uniform(0, 11)) {
        case 0:
        case 1:
        case 2:
            clickAt();
            selectAll();
            type(TextFor(box, false));
            break;
        case 3:
        case 4:
            clickAt();
            type(TextFor(box, false));
            break;
        case 5: {
            clickAt();
            const int key = Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete;
            const int times = Uniform(1, 6);
            for (int i = 0; i < times; ++i)
                PressKey(edit, key);
            Describe(QStringLiteral(", %1 x%2")
                         .arg(key == Qt::Key_Backspace ? "Backspace" : "Delete")
                         .arg(times));
            break;
        }
        case 6: {
            clickAt();
            const struct {
                int key;
                const char* name;
            } moves[] = {{Qt::Key_Home, "Home"},
                         {Qt::Key_End, "End"},
                         {Qt::Key_Left, "Left"},
                         {Qt::Key_Right, "Right"}};
            for (int i = Uniform(1, 3); i > 0; --i) {
                const auto& move = OneOf(moves);
                const bool shift = Chance(60);
                PressKey(edit, move.key, shift ? Qt::ShiftModifier : Qt::NoModifier);
                Describe(QStringLiteral(", %1%2").arg(shift ? "Shift+" : "", move.name));
            }
            if (Chance(50))
                type(TextFor(box, false));
            else {
                PressKey(edit, Qt::Key_Delete);
                Describe(QStringLiteral(", Delete"));
            }
            break;
        }
        case 7:
        case 8: {
            clickAt();
            if (Chance(60))
                selectAll();
            if (Chance(75)) {
                const QString text = TextFor(box, true);
                QGuiApplication::clipboard()->setText(text);
                Describe(QStringLiteral(", copy %1 elsewhere").arg(Shown(text)));
            } else {
                Describe(QStringLiteral(", with the clipboard holding %1")
                             .arg(Shown(QGuiApplication::clipboard()->text())));
            }
            if (locked || Chance(60)) {
                PressKey(edit, Qt::Key_V, Qt::ControlModifier);
                Describe(QStringLiteral(", Ctrl+V"));
            } else if (Chance(50)) {
                PressKey(edit, Qt::Key_Insert, Qt::ShiftModifier);
                Describe(QStringLiteral(", Shift+Insert"));
            } else {
                edit->paste();
                Describe(QStringLiteral(", paste"));
            }
            break;
        }
        case 9: {
            clickAt();
            if (Chance(50))
                selectAll();
            if (locked) {
                PressKey(edit, Qt::Key_X, Qt::ControlModifier);
                Describe(QStringLiteral(", Ctrl+X"));
            } else {
                const QString text = TextFor(box, true);
                edit->insert(text);
                Describe(QStringLiteral(", insert %1").arg(Shown(text)));
            }
            break;
        }
        case 10: {
            clickAt();
            const struct {
                int key;
                Qt::KeyboardModifiers modifiers;
                const char* name;
            } commands[] = {{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
                            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
                            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
                            {Qt::Key_Return, Qt::NoModifier, "Return"},
                            {Qt::Key_Escape, Qt::NoModifier, "Escape"}};
            if (Chance(40))
                selectAll();
            for (int i = Uniform(1, 3); i > 0; --i) {
                const auto& command = OneOf(commands);
                PressKey(edit, command.key, command.modifiers);
                Describe(QStringLiteral(", %1").arg(command.name));
            }
            break;
        }
        default: {
            const int x = Uniform(1, std::max(1, edit->width() - 2));
            QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
            Describe(QStringLiteral("double-click %1 at x=%2").arg(box.name).arg(x));
            type(TextFor(box, false));
            break;
        }
    }
    Settle();
}

// A player reading a whole city off the game screen: every entry replaced by a likely figure.
void Monkey::EnterCity()
{
    Begin(ActionKind::Edit, QStringLiteral("enter a city:"));
    EnsureActive(window_);
    const QStringList figures = {QStringLiteral("Normal"),    QStringLiteral("Resister"),
                                 QStringLiteral("AICulture"), QStringLiteral("YourCulture"),
                                 QStringLiteral("Garrisons"), QStringLiteral("dRatio")};
    for (const Box& box : boxes_) {
        if (!figures.contains(box.name))
            continue;
        const QString text = box.plausibleText();
        target_ = box.edit;
        QTest::mouseClick(box.edit, Qt::LeftButton);
        PressKey(box.edit, Qt::Key_A, Qt::ControlModifier);
        Player::Type(box.edit, text);
        Describe(QStringLiteral(" %1 %2").arg(box.name, Shown(text)));
    }
    Settle();
}

void Monkey::ClickCalculate()
{
    Begin(ActionKind::Calculate, QString());
    const calc::FlipEntries entries = EntriesNow();
    const QString shownEntries =
        QStringLiteral(
            " with Normal %1, Resister %2, tiles %3, AICulture %4, YourCulture %5, Garrisons %6, "
            "dRatio %7")
            .arg(Shown(Utf8(entries.normal)), Shown(Utf8(entries.resister)))
            .arg(expected_.aiTiles)
            .arg(Shown(Utf8(entries.aiCulture)), Shown(Utf8(entries.yourCulture)),
                 Shown(Utf8(entries.garrisons)), Shown(Utf8(entries.dRatio)));
    const calc::FlipState before = expected_;
    const QStringList resultsBefore = {percentBox_->text(), troopBox_->text(), nFlip_->text()};
    const std::optional<std::string> problem =
        calc::FindEntryProblem(entries, before.aiTiles, format_);
    calc::FlipState calculated = before;
    std::optional<calc::FlipResultTexts> result;
    if (!problem) {
        const auto texts = calculated.Calculate(entries, format_);
        if (texts)
            result = texts.value();
    }

    EnsureActive(window_);
    Press(Control<QPushButton>("CalcStat"), QStringLiteral("Calculate"));
    Describe(shownEntries);
    Settle();

    const QStringList resultsAfter = {percentBox_->text(), troopBox_->text(), nFlip_->text()};
    if (problem) {
        ++tally_.warnings;
        if (modals_.size() != 1 || !modals_[0].messageBox) {
            Fail(QStringLiteral("a warning was due, %1 modal windows opened").arg(modals_.size()));
        } else {
            if (modals_[0].text != Utf8(*problem))
                Fail(QStringLiteral("the warning reads %1, not %2")
                         .arg(Shown(modals_[0].text), Shown(Utf8(*problem))));
            if (modals_[0].title != QLatin1String("Tarvosk II: Quennith"))
                Fail(QStringLiteral("the warning is titled %1").arg(Shown(modals_[0].title)));
            if (modals_[0].showsRichText)
                Fail(QStringLiteral("the warning shows %1 as rich text, not as typed")
                         .arg(Shown(modals_[0].text)));
        }
        if (resultsAfter != resultsBefore)
            Fail(QStringLiteral("a warned calculation changed the results to %1")
                     .arg(resultsAfter.join(" / ")));
        return;
    }
    if (!modals_.empty())
        Fail(QStringLiteral("the entries pass, yet %1 showed %2")
                 .arg(modals_[0].className, Shown(modals_[0].text)));
    if (result) {
        ++tally_.calculations;
        expected_ = calculated;
        const QStringList due = {Utf8(result->percentBox), Utf8(result->troopBox),
                                 Utf8(result->nFlip)};
        if (resultsAfter != due)
            Fail(QStringLiteral("the results show %1, calc gives %2")
                     .arg(resultsAfter.join(" / "), due.join(" / ")));
        return;
    }
    ++tally_.calculationsStopped;
    if (resultsAfter != resultsBefore)
        Fail(QStringLiteral("a calculation that cannot complete changed the results to %1")
                 .arg(resultsAfter.join(" / ")));
    if (window_->focusWidget() != dRatio_)
        Fail(QStringLiteral("a calculation that cannot complete left the focus on %1")
                 .arg(window_->focusWidget() ? window_->focusWidget()->objectName()
                                             : QStringLiteral("nothing")));
}

void Monkey::PickTiles()
{
    Begin(ActionKind::TilePick, QStringLiteral("open the AItile list"));
    EnsureActive(window_);
    tiles_->showPopup();
    QAbstractItemView* view = tiles_->view();
    if (!view->isVisible()) {
        Fail(QStringLiteral("the tile list did not open"));
        Settle();
        return;
    }
    const int how = Uniform(0, 9);
    if (how < 7) {
        const int row = Uniform(0, 12);
        const QRect rowRect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
        Describe(QStringLiteral(", click row %1").arg(row));
        expected_.SetAiTiles(static_cast<std::int16_t>(row));
        ++tally_.tilePicks;
    } else if (how < 9) {
        const int key = Chance(50) ? Qt::Key_Down : Qt::Key_Up;
        const int times = Uniform(1, 4);
        for (int i = 0; i < times; ++i)
            PressKey(view, key);
        const int row = view->currentIndex().row();
        PressKey(view, Qt::Key_Return);
        Describe(QStringLiteral(", %1 x%2, Return on row %3")
                     .arg(key == Qt::Key_Down ? "Down" : "Up")
                     .arg(times)
                     .arg(row));
        if (row >= 0) {
            expected_.SetAiTiles(static_cast<std::int16_t>(row));
            ++tally_.tilePicks;
        }
    } else {
        PressKey(view, Qt::Key_Escape);
        Describe(QStringLiteral(", Escape"));
    }
    Settle();
    if (view->isVisible())
        Fail(QStringLiteral("the tile list stayed open"));
}

void Monkey::ClickOption()
{
    const bool cultureGroup = Chance(40);
    QButtonGroup* group = cultureGroup ? culture_ : status_;
    const int index = Uniform(0, cultureGroup ? 1 : 2);
    QAbstractButton* option = group->button(index);
    Begin(ActionKind::Option, QString());
    EnsureActive(window_);
    if (Chance(75)) {
        Press(option, option->text());
        Describe(QStringLiteral(" of %1").arg(group->objectName()));
    } else {
        const struct {
            int key;
            const char* name;
        } arrows[] = {{Qt::Key_Up, "Up"},
                      {Qt::Key_Down, "Down"},
                      {Qt::Key_Left, "Left"},
                      {Qt::Key_Right, "Right"}};
        const auto& arrow = OneOf(arrows);
        option->setFocus(Qt::TabFocusReason);
        PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : option, arrow.key);
        Describe(QStringLiteral("tab to \"%1\" of %2, press %3")
                     .arg(option->text(), group->objectName(), arrow.name));
    }
    Settle();
    // A factor follows the option shown; with none shown it keeps its load default.
    if (culture_->checkedId() >= 0)
        expected_.SetCultureFactor(static_cast<std::int16_t>(culture_->checkedId()));
    if (status_->checkedId() >= 0)
        expected_.SetStatusFactor(static_cast<std::int16_t>(status_->checkedId()));
}

void Monkey::MoveSlider()
{
    Begin(ActionKind::Slider, QString());
    EnsureActive(window_);
    switch (Uniform(0, 3)) {
        case 0: {
            const struct {
                int key;
                const char* name;
            } keys[] = {{Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
                        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                        {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                        {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"}};
            slider_->setFocus(Qt::TabFocusReason);
            Describe(QStringLiteral("tab to ScrollValue, press"));
            for (int i = Uniform(1, 4); i > 0; --i) {
                const auto& key = OneOf(keys);
                PressKey(slider_, key.key);
                Describe(QStringLiteral(" %1").arg(key.name));
            }
            break;
        }
        case 1: {
            const int x = Uniform(0, slider_->width() - 1);
            QTest::mouseClick(slider_, Qt::LeftButton, {}, QPoint(x, slider_->height() / 2));
            Describe(QStringLiteral("click ScrollValue at x=%1").arg(x));
            break;
        }
        default: {
            slider_->setSliderDown(true);
            Describe(
                QStringLiteral("drag ScrollValue from %1 through").arg(slider_->sliderPosition()));
            for (int i = Uniform(1, 4); i > 0; --i) {
                const int position = Chance(90) ? Uniform(1, 100) : Uniform(-5, 110);
                slider_->setSliderPosition(position);
                Describe(QStringLiteral(" %1").arg(position));
            }
            if (Chance(15)) {
                slider_->setSliderPosition(slider_->value());
                Describe(QStringLiteral(" back to %1").arg(slider_->value()));
            }
            slider_->setSliderDown(false);
            Describe(QStringLiteral(", let go"));
            break;
        }
    }
    Settle();
    if (slider_->isSliderDown())
        Fail(QStringLiteral("the slider is still held"));
    if (sliderSignals_ > 0)
        CheckCumulativeFigure(slider_->value());
}

void Monkey::ClickFindRatio()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    Press(Control<QPushButton>("cmdDistance"), QStringLiteral("Find Ratio"));
    Settle();
    panelShown_ = true;
}

void Monkey::ClickDone()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    Press(Control<QPushButton>("CancelIt"), QStringLiteral("Done"));
    Settle();
    panelShown_ = false;
}

void Monkey::ClickUseRatio()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    Press(cmdOK_, QStringLiteral("Use Ratio"));
    Settle();
}

void Monkey::ClickRatioHelp()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    Press(Control<QPushButton>("Command1"), QStringLiteral("Ratio Help"));
    Settle();
    help_ = HelpWindow::Shown;
}

void Monkey::ClickHelpClose()
{
    Form2* help = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Form2*>(topLevel))
            help = found;
    Begin(ActionKind::Other, QStringLiteral("on the help window, "));
    if (!help) {
        Fail(QStringLiteral("there is no help window to close"));
        Settle();
        return;
    }
    EnsureActive(help);
    Press(help->findChild<QPushButton*>(QStringLiteral("Command1")), QStringLiteral("Close"));
    Settle();
    help_ = HelpWindow::Hidden;
}

void Monkey::CloseHelpFromTitleBar()
{
    Begin(ActionKind::Other, QStringLiteral("close the help window from its title bar"));
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<Form2*>(topLevel))
            help->windowHandle()->close();
    Settle();
    help_ = HelpWindow::None;
}

void Monkey::ViewSample()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    Press(Control<QPushButton>("Command3"), QStringLiteral("View Sample"));
    Describe(answerHow_ < 8 ? QStringLiteral(", then \"Close Sample\"")
                            : QStringLiteral(", then Escape"));
    Settle();
    ++tally_.samples;
    sampleMade_ = true;
    if (modals_.size() != 1 || modals_[0].className != QLatin1String("sampleForm"))
        Fail(QStringLiteral("\"View Sample\" opened %1 modal windows, not the sample")
                 .arg(modals_.size()));
}

void Monkey::CloseBannerFromTitleBar()
{
    Begin(ActionKind::Other, QStringLiteral("close the banner from its title bar"));
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* banner = qobject_cast<Form3*>(topLevel))
            banner->windowHandle()->close();
    Settle();
    bannerShown_ = false;
}

void Monkey::PressTab()
{
    Begin(ActionKind::Other, QString());
    EnsureActive(window_);
    const bool back = Chance(30);
    const int times = Uniform(1, 5);
    for (int i = 0; i < times; ++i) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window_.data();
        PressKey(focus, back ? Qt::Key_Backtab : Qt::Key_Tab,
                 back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    Describe(QStringLiteral("press %1 x%2").arg(back ? "Shift+Tab" : "Tab").arg(times));
    Settle();
}

// ---- Checks --------------------------------------------------------------------------------

calc::FlipEntries Monkey::EntriesNow() const
{
    auto text = [this](const char* name) { return Control<QLineEdit>(name)->text().toStdString(); };
    return {text("Normal"),    text("Garrisons"),   text("Resister"),
            text("AICulture"), text("YourCulture"), text("dRatio")};
}

QString Monkey::ExpectedChanceText(int turns) const
{
    const auto chance =
        calc::CumulativeChance(expected_.flipPercent, static_cast<std::int16_t>(turns));
    return chance ? Utf8(calc::RealText(chance.value(), format_)) : QStringLiteral("n/a");
}

void Monkey::CheckCumulativeFigure(int turns)
{
    if (turnNum_->text() != Utf8(calc::IntegerText(turns)))
        Fail(
            QStringLiteral("TurnNum shows %1 for turn %2").arg(Shown(turnNum_->text())).arg(turns));
    const QString due = ExpectedChanceText(turns);
    if (nFlip_->text() != due)
        Fail(QStringLiteral("nFlip shows %1 for turn %2, calc gives %3")
                 .arg(Shown(nFlip_->text()))
                 .arg(turns)
                 .arg(Shown(due)));
}

void Monkey::OnTextChanged(const Box& box, const QString& text)
{
    // The player's edit announces itself first; the program's writes to other boxes, which
    // the edit sets off, come in between.
    const bool byPlayer = editedBox_ == box.edit && editedText_ == text;
    if (editedBox_ == box.edit)
        editedBox_ = nullptr;
    if (byPlayer) {
        if (box.edit != target_)
            Fail(QStringLiteral("typing meant for %1 reached %2")
                     .arg(target_ ? target_->objectName() : QStringLiteral("no box"), box.name));
        if (box.edit->isReadOnly())
            Fail(QStringLiteral("the locked box %1 took the player's edit %2")
                     .arg(box.name, Shown(text)));
    } else {
        bool allowed = false;
        switch (box.writer) {
            case Writer::Nobody:
                break;
            case Writer::Panel:
                allowed = panelEditOpen_;
                break;
            case Writer::Calculation:
                allowed = kind_ == ActionKind::Calculate;
                break;
            case Writer::CalculationOrSlider:
                allowed = kind_ == ActionKind::Calculate || kind_ == ActionKind::Slider;
                break;
            case Writer::TilePick:
                allowed = kind_ == ActionKind::TilePick;
                break;
        }
        if (!allowed)
            Fail(QStringLiteral("the program rewrote %1 to %2").arg(box.name, Shown(text)));
        if (box.edit == dRatio_) {
            dRatioWritten_ = true;
            if (text != ratioBox_->text())
                Fail(QStringLiteral("dRatio was set to %1 while the ratio box shows %2")
                         .arg(Shown(text), Shown(ratioBox_->text())));
        }
    }
    if (box.edit == text8_ && text == kBannerWord) {
        ++tally_.banners;
        bannerShown_ = true;
        bool shown = false;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            shown = shown || (qobject_cast<Form3*>(topLevel) && topLevel->isVisible());
        if (!shown)
            Fail(QStringLiteral("Text8 reads the word and no banner is on the screen"));
    }
}

// Replays the panel's edit through distance/ on the model and compares what it shows.
void Monkey::FollowPanel(bool playerSide)
{
    auto text = [this](const char* name) { return Control<QLineEdit>(name)->text().toStdString(); };
    const std::optional<std::string> passed =
        playerSide ? distance::UpdatePlayerDistance(panelModel_, expected_, text("tbxnesw"),
                                                    text("tbxnwse"), format_)
                   : distance::UpdateAiDistance(panelModel_, expected_, text("tbxneswAI"),
                                                text("tbxnwseAI"), format_);
    const struct {
        const char* name;
        const std::string& due;
    } shown[] = {{"tbxDistanceAI", panelModel_.tbxDistanceAI},
                 {"tbxdistance", panelModel_.tbxdistance},
                 {"tbxDistanceRatio", panelModel_.tbxDistanceRatio}};
    for (const auto& box : shown)
        if (Control<QLineEdit>(box.name)->text() != Utf8(box.due))
            Fail(QStringLiteral("%1 shows %2, distance/ gives %3")
                     .arg(box.name, Shown(Control<QLineEdit>(box.name)->text()),
                          Shown(Utf8(box.due))));
    if (cmdOK_->isEnabled() != panelModel_.cmdOKEnabled)
        Fail(QStringLiteral("\"Use Ratio\" is %1")
                 .arg(cmdOK_->isEnabled() ? "enabled" : "disabled"));
    if (passed) {
        ++tally_.ratiosPassedOn;
        if (dRatio_->text() != Utf8(*passed))
            Fail(QStringLiteral("dRatio shows %1, the panel passed on %2")
                     .arg(Shown(dRatio_->text()), Shown(Utf8(*passed))));
    } else if (dRatioWritten_) {
        Fail(QStringLiteral("dRatio was written though the panel passed nothing on"));
    }
    dRatioWritten_ = false;
    panelEditOpen_ = false;
}

void Monkey::CheckInvariants()
{
    if (!window_ || !window_->isVisible()) {
        Fail(QStringLiteral("the main window is gone"));
        return;
    }
    if (QApplication::activeModalWidget())
        Fail(QStringLiteral("%1 is left open")
                 .arg(QApplication::activeModalWidget()->metaObject()->className()));
    if (QApplication::activePopupWidget())
        Fail(QStringLiteral("a popup is left open"));

    int helpWindows = 0, helpShown = 0, samples = 0, samplesShown = 0, banners = 0,
        bannersShown = 0;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form2*>(topLevel)) {
            ++helpWindows;
            helpShown += topLevel->isVisible();
        } else if (qobject_cast<sampleForm*>(topLevel)) {
            ++samples;
            samplesShown += topLevel->isVisible();
        } else if (qobject_cast<Form3*>(topLevel)) {
            ++banners;
            bannersShown += topLevel->isVisible();
        } else if (qobject_cast<QMessageBox*>(topLevel) && topLevel->isVisible()) {
            Fail(QStringLiteral("a message box is left on the screen"));
        }
    }
    if (helpWindows != (help_ == HelpWindow::None ? 0 : 1) ||
        helpShown != (help_ == HelpWindow::Shown ? 1 : 0))
        Fail(QStringLiteral("%1 help windows, %2 of them shown").arg(helpWindows).arg(helpShown));
    if (samples != (sampleMade_ ? 1 : 0) || samplesShown != 0)
        Fail(QStringLiteral("%1 sample windows, %2 of them shown").arg(samples).arg(samplesShown));
    if (banners != (bannerShown_ ? 1 : 0) || bannersShown != banners)
        Fail(QStringLiteral("%1 banner windows, %2 of them shown").arg(banners).arg(bannersShown));

    const calc::FlipState& state = window_->flipState();
    if (state.cultureFactor != 1 && state.cultureFactor != 2)
        Fail(QStringLiteral("cultureFactor is %1").arg(state.cultureFactor));
    if (state.statusFactor.count != 5000 && state.statusFactor.count != 10000 &&
        state.statusFactor.count != 20000)
        Fail(QStringLiteral("statusFactor is %1 ten-thousandths").arg(state.statusFactor.count));
    if (state.aiTiles < 0 || state.aiTiles > 12)
        Fail(QStringLiteral("aiTiles is %1").arg(state.aiTiles));
    if (const QString differences = StateDifferences(state, expected_); !differences.isEmpty())
        Fail(QStringLiteral("the state changed: %1").arg(differences));

    for (const char* name : {"tbxDistanceAI", "tbxdistance"}) {
        const QString text = Control<QLineEdit>(name)->text();
        if (text != QLatin1String("0") && text != QLatin1String("n/a") &&
            !fixedTwoForm_.match(text).hasMatch())
            Fail(QStringLiteral("%1 shows %2").arg(name, Shown(text)));
    }
    const QString ratio = ratioBox_->text();
    if (!ratio.isEmpty() && ratio != QLatin1String("n/a") &&
        (!fixedTwoForm_.match(ratio).hasMatch() || ratio == zeroRatioText_))
        Fail(QStringLiteral("the ratio box shows %1").arg(Shown(ratio)));

    if (kind_ != ActionKind::Slider && turnNum_->text() != turnNumBefore_)
        Fail(QStringLiteral("TurnNum changed to %1").arg(Shown(turnNum_->text())));
    if (kind_ == ActionKind::Slider && sliderSignals_ == 0 && turnNum_->text() != turnNumBefore_)
        Fail(QStringLiteral("TurnNum changed to %1 though the slider stood still")
                 .arg(Shown(turnNum_->text())));

    const bool tall = window_->height() == cFlip::kTallHeight;
    if (ratioForm_->isEnabled() != panelShown_ || tall != panelShown_)
        Fail(QStringLiteral("the panel is %1 and the window %2 pixels high")
                 .arg(ratioForm_->isEnabled() ? "enabled" : "disabled")
                 .arg(window_->height()));
}

// The offscreen platform says so each time it cannot raise a window, grab the keyboard for
// a list or pass on size hints; thousands of those would bury what matters.
QtMessageHandler platformHandler = nullptr;

void WithoutPlatformLimits(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    platformHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private:
    static std::uint32_t Seed()
    {
        bool given = false;
        const uint seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&given);
        return given ? seed : kSeed;
    }

    static void Run(const QLocale& locale, int actions)
    {
        QLocale::setDefault(locale);
        const std::uint32_t seed = Seed();
        qInfo("seed %u, %d actions in the %s locale (MONKEY_TRACE=1 prints each action)", seed,
              actions, qPrintable(locale.name()));
        platformHandler = qInstallMessageHandler(WithoutPlatformLimits);
        // A click soon after a double-click is a triple click; "soon" is measured in real time,
        // and the sequence must not depend on the machine's speed.
        const int doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        const auto restore = qScopeGuard([doubleClickInterval] {
            qInstallMessageHandler(platformHandler);
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickInterval);
        });
        Monkey monkey(seed);
        for (int i = 0; i < actions; ++i) {
            monkey.Act();
            if (!monkey.Violations().isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, action #%2 broke a rule:\n  %3\nlast actions:\n%4")
                        .arg(seed)
                        .arg(i)
                        .arg(monkey.Violations().join(QStringLiteral("\n  ")),
                             monkey.LastActions(12))));
        }
        qInfo().noquote() << monkey.Summary();
    }

private slots:
    void initTestCase() { QApplication::setFont(DialogFont()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void playerActionsInTheCLocale() { Run(QLocale::c(), 20000); }
    void playerActionsWithADecimalComma() { Run(QLocale(QLocale::German, QLocale::Germany), 6000); }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
