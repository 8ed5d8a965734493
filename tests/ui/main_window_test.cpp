/*
 * Drives the main window through clicks, typed text, menu picks and slider moves, then checks what
 * its boxes show and, through flipState(), the figures it holds behind them. The helpers at the
 * top pass input on to the fixture's player and gather the three result boxes into one list, so a
 * whole outcome is compared at once. Many checks follow one path: enter a city, calculate, compare
 * the results, then move the turn slider and compare the cumulative figure. Both sides matter
 * because a refused entry must leave the shown results and the held state as they were. The last
 * checks run the event loop itself to see which windows keep the program going.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "design/window_controls.h"
#include "main_window_fixture.h"
#include "player.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

// Qt Test runs each private slot without arguments as a test, and one named like another with
// _data at its end supplies that test's table. Helpers therefore stay out of the private slots
// section. The fixture's init() and cleanup() run around each table row as well, so no row sees
// what another one typed.
class MainWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    // T defaults to QWidget for checks that need no particular class. QButtonGroup is asked for
    // here too: it is a QObject and no widget, so the lookup cannot be limited to widgets.
    template <class T = QWidget>
    T* Control(const char* name) const
    {
        return player->Control<T>(name);
    }
    QLineEdit* Box(const char* name) const { return player->Box(name); }
    // The index is the button's id in its group and matches the number at the end of its object
    // name: id 2 of CityStatus is CityStatus_2.
    QAbstractButton* Option(const char* group, int index) const
    {
        return Control<QButtonGroup>(group)->button(index);
    }
    void Type(const char* box, const QString& text) { player->Replace(box, text); }
    void PickTiles(int row) { player->PickTiles(row); }
    // Gives the warning the click brought up, or nullopt when none came. Nullopt alone does not
    // prove that a calculation took place: a ratio that cannot be used is turned down without a
    // warning, so tests compare the results too.
    std::optional<Player::Warning> Calculate() { return player->ClickCalculate(); }

    // The help window has no owner, so a search among the main window's children would not find
    // it. A hidden one is still a top-level widget and is returned as well; callers that care
    // check isVisible(). Null when there is none.
    static Form2* HelpWindow()
    {
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<Form2*>(topLevel))
                return help;
        return nullptr;
    }

    // The order, percentage, garrison, cumulative chance, has to match that of ExampleResults(),
    // because the two lists are compared entry by entry.
    QStringList ResultTexts() const
    {
        return {Box("PercentBox")->text(), Box("TroopBox")->text(), Box("nFlip")->text()};
    }

    // With decimalComma the expected texts take the form a German window shows; the example's
    // figures stay the same.
    static QStringList ExampleResults(const examples::WorkedExample& example,
                                      bool decimalComma = false)
    {
        return {ExampleText(example.results.percentBox, decimalComma),
                ExampleText(example.results.troopBox, decimalComma),
                ExampleText(example.nFlipAfterCalculation, decimalComma)};
    }

    // From the last turn listed down to the first, so that each is a change of the slider.
    void ShowsTheCumulativeTexts(const examples::WorkedExample& example, bool decimalComma = false)
    {
        // A failed QCOMPARE returns from this helper and not from the test that called it, so
        // callers put this check last.
        auto* slider = Control<QScrollBar>("ScrollValue");
        for (auto chance = example.cumulative.rbegin(); chance != example.cumulative.rend();
             ++chance) {
            slider->setValue(chance->turn);
            QCOMPARE(Control<QLabel>("TurnNum")->text(), QString::number(chance->turn));
            QCOMPARE(Box("nFlip")->text(), ExampleText(chance->nFlip, decimalComma));
        }
    }

    // Takes six texts in the order of the boxes below, garrison second and resisters third, which
    // differs from their order on the window. The tiles are not among them: a test that needs some
    // calls PickTiles() as well, otherwise the count stays at 0.
    void EnterCity(const QStringList& texts)
    {
        const char* boxes[] = {"Normal",    "Garrisons",   "Resister",
                               "AICulture", "YourCulture", "dRatio"};
        for (int i = 0; i < 6; ++i)
            Type(boxes[i], texts[i]);
    }

private slots:
    void freshWindow()
    {
        // What a user meets before touching anything, and the state behind it. Tests that
        // calculate without picking tiles or an option rely on these defaults.
        QCOMPARE(window->windowTitle(), QString::fromStdString(design::WindowTitle()));
        // geometry() leaves out the title bar and frame, so this is the place and size of the
        // client area.
        QCOMPARE(window->geometry(), QRect(361, 47, 342, 358));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // Set once the first frame is out.
        QTRY_VERIFY(!window->windowIcon().isNull());

        for (const char* name : {"Normal", "Resister", "AICulture", "YourCulture", "Garrisons",
                                 "dRatio", "PercentBox", "TroopBox", "nFlip", "Text8"})
            QVERIFY2(Box(name)->text().isEmpty(), name);
        QCOMPARE(Control<QComboBox>("AItile")->currentText(), QStringLiteral("# of Tiles"));
        // The caption stands in the text field while no row is picked; index 0 would mean the row
        // for zero tiles.
        QCOMPARE(Control<QComboBox>("AItile")->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>("AItile")->count(), 13);
        QCOMPARE(Control<QComboBox>("AItile")->itemText(12), QStringLiteral("12"));
        // Its drop-down list, half a megabyte, is built when it first opens under Qt 6.4 (Debian
        // 12); under Qt 6.8 (Debian 13) it is there by the first frame.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QVERIFY(!Control<QComboBox>("AItile")->findChild<QAbstractItemView*>());
#endif
        // No option is marked, yet the state checked below already holds usable factors, the same
        // ones that "No" and "Normal" set.
        QVERIFY(!Control<QButtonGroup>("CityCulture")->checkedButton());
        QVERIFY(!Control<QButtonGroup>("CityStatus")->checkedButton());
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QStringLiteral("1"));
        QCOMPARE(Control<QScrollBar>("ScrollValue")->value(), 1);
        QCOMPARE(QApplication::focusWidget(), Box("Normal"));

        const calc::FlipState& state = window->flipState();
        QCOMPARE(state.cultureFactor, 1);
        // Normal status is the reference count: a click on WLTKD halves it to 5000 and one on
        // Rioting doubles it to 20000.
        QCOMPARE(state.statusFactor.count, 10000);
        QCOMPARE(state.aiTiles, 0);
        QCOMPARE(state.distanceBase.count, 20000000);
        QCOMPARE(state.distanceRatio, 1.0);
    }

    // The distance panel as "Find Ratio" first shows it.
    void freshDistancePanel()
    {
        player->Click("cmdDistance");
        QVERIFY(Control("ratioForm")->isVisible());
        QVERIFY(Control("ratioForm")->isEnabled());
        for (const char* name :
             {"tbxnwseAI", "tbxneswAI", "tbxDistanceAI", "tbxnwse", "tbxnesw", "tbxdistance"})
            QCOMPARE(Box(name)->text(), QStringLiteral("0"));
        // The two distances start at 0 and give no ratio yet, so the ratio box stays empty and
        // "Use Ratio" cannot be pressed.
        QVERIFY(Box("tbxDistanceRatio")->text().isEmpty());
        QVERIFY(!Control("cmdOK")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Box("tbxnwseAI"));
        // "Done" is checked by the panel being disabled, not by its being hidden.
        player->Click("CancelIt");
        QVERIFY(!Control("ratioForm")->isEnabled());
    }

    // Places and sizes are in twips, 15 to the pixel, and relative to the control's parent. That
    // is why CityCulture_0 stands at 0,0: it is measured inside Frame5, whose width of 1335 its
    // partner fills exactly, 720 + 615. The distance panel starts at 5520 / 15 = 368 pixels, below
    // the fresh window's height of 358.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* name;
            QRect twips;
            const char* caption;
        } rows[] = {
            {"Label14", {120, 120, 1935, 255}, "Non-Resisting Foreigners"},
            {"Normal", {2400, 120, 1335, 285}, ""},
            {"Label15", {120, 480, 1575, 255}, "Resisting Foreigners"},
            {"Resister", {2400, 480, 1335, 285}, ""},
            {"Label16", {120, 840, 1815, 255}, "City tiles under AI control"},
            {"AItile", {2400, 840, 1335, 315}, "# of Tiles"},
            {"Label19", {120, 1200, 1335, 255}, "Total AI Culture"},
            {"AICulture", {2400, 1200, 1335, 285}, ""},
            {"Label20", {120, 1560, 1335, 255}, "Your Total Culture"},
            {"YourCulture", {2400, 1560, 1335, 285}, ""},
            {"Label21", {120, 1920, 1335, 255}, "Garrisoned Units"},
            {"Garrisons", {2400, 1920, 1335, 285}, ""},
            {"Label22", {120, 2280, 1335, 255}, "Distance Ratio"},
            {"dRatio", {2400, 2280, 1335, 285}, ""},
            {"cmdDistance", {3960, 2280, 975, 255}, "Find Ratio"},
            {"Label17", {120, 2640, 2175, 255}, "Enemy city had more culture?"},
            {"Frame5", {2400, 2640, 1335, 255}, ""},
            {"CityCulture_0", {0, 0, 615, 255}, "Yes"},
            {"CityCulture_1", {720, 0, 615, 255}, "No"},
            {"Command1", {3960, 2640, 975, 255}, "Ratio Help"},
            {"Label18", {3960, 120, 975, 255}, "City Status"},
            {"CityStatus_0", {3960, 480, 975, 255}, "WLTKD"},
            {"CityStatus_1", {3960, 840, 975, 255}, "Normal"},
            {"CityStatus_2", {3960, 1200, 975, 255}, "Rioting"},
            {"CalcStat", {240, 3120, 1095, 375}, "Calculate"},
            {"Label23", {1440, 3120, 2295, 375}, "Flip Risk Percentage"},
            {"Label43", {3840, 3120, 255, 375}, "%"},
            {"PercentBox", {4080, 3120, 855, 405}, ""},
            {"Garrisonlist", {1440, 3600, 2295, 375}, "Required Garrison"},
            {"TroopBox", {4080, 3600, 855, 375}, ""},
            {"Text8", {360, 3600, 735, 285}, ""},
            {"Frame2", {120, 4080, 4815, 1215}, "Cumulative Flip Chance"},
            {"Label24", {120, 360, 615, 375}, "Turn:"},
            {"TurnNum", {720, 360, 495, 375}, "1"},
            {"nFlip", {1440, 360, 855, 375}, ""},
            {"ScrollValue", {120, 840, 4575, 255}, ""},
            {"ratioForm", {120, 5520, 4815, 3255}, ""},
            {"Label34", {120, 240, 2775, 255}, "Distance to AI Capital"},
            {"Label36", {120, 600, 1095, 255}, "NW/SE Axis:"},
            {"tbxnwseAI", {1440, 600, 855, 285}, ""},
            {"Label37", {120, 960, 1095, 255}, "NE/SW Axis:"},
            {"tbxneswAI", {1440, 960, 855, 285}, ""},
            {"Label39", {120, 1320, 1095, 255}, "Distance:"},
            {"tbxDistanceAI", {1440, 1320, 855, 285}, ""},
            {"Label35", {120, 1800, 2775, 255}, "Distance to Player Capital"},
            {"Label38", {120, 2160, 1095, 255}, "NW/SE Axis:"},
            {"tbxnwse", {1320, 2160, 855, 285}, ""},
            {"Label42", {120, 2520, 1095, 255}, "NE/SW Axis:"},
            {"tbxnesw", {1320, 2520, 855, 285}, ""},
            {"Label40", {120, 2880, 855, 255}, "Distance:"},
            {"tbxdistance", {1320, 2880, 855, 285}, ""},
            {"Label41", {3120, 240, 1695, 255}, "Distance Ratio:"},
            {"tbxDistanceRatio", {3120, 600, 615, 285}, ""},
            {"cmdOK", {3120, 1080, 1335, 375}, "Use Ratio"},
            {"CancelIt", {3120, 1560, 1335, 375}, "Done"},
            {"Command3", {3120, 2040, 1335, 375}, "View Sample"},
        };
        // The values go in the order of the addColumn() calls. Qt Test stores a C string as a
        // QString, which is what the name and caption columns expect.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.name << row.twips << row.caption;
    }

    // Every control at its place, with its caption, and the caption fits its box; the distance
    // panel's once "Find Ratio" has made it.
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        // Needed in each row, since each one starts from a new window whose distance panel has not
        // been made.
        player->Click("cmdDistance");
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY(control);
        // The twips are multiples of 15, so the divisions lose nothing: {2400, 120, 1335, 285}
        // becomes 160, 8, 89 and 19 pixels.
        QCOMPARE(control->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // Stays empty for kinds without a branch below, such as line edits and the scroll bar. An
        // empty caption in the table therefore says nothing about a line edit's text: tbxnwseAI
        // has one although its box shows 0.
        QString shown;
        int room = control->width();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            shown = button->text();
            // Half the style's button margin is taken off at each side, which comes to one whole
            // margin.
            room -= 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2;
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            shown = option->text();
            // The round indicator and the gap beside it take their share of the width before the
            // text begins.
            room -= control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    control->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            shown = frame->title();
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // For a combo box the full width counts as room; the drop-down arrow is not taken off.
            shown = combo->currentText();
        }
        QCOMPARE(shown, caption);
        if (!caption.isEmpty()) {
            // Measured with the control's own font, as captions come in several sizes; the width
            // depends on the font installed, so a substitute font can make this fail.
            const int needed = QFontMetrics(control->font()).horizontalAdvance(caption);
            QVERIFY2(
                needed <= room,
                qPrintable(QStringLiteral("%1 needs %2 of %3").arg(name).arg(needed).arg(room)));
        }
    }

    // Sizes are compared in points. pointSizeF() gives -1 for a font set in pixels, so these fonts
    // have to be set in points.
    void captionFonts()
    {
        player->Click("cmdDistance");
        for (const char* name : {"Label23", "Label43", "Garrisonlist", "Label24", "TurnNum"})
            QCOMPARE(Control(name)->font().pointSizeF(), 12.0);
        for (const char* name : {"Label14", "Normal", "Frame2", "nFlip", "Label36", "tbxnesw"})
            QCOMPARE(Control(name)->font().pointSizeF(), 8.0);
        for (const char* name : {"Label34", "Label35", "Label41"}) {
            QCOMPARE(Control(name)->font().pointSizeF(), 9.75);
            QVERIFY(Control(name)->font().bold());
        }
    }

    // The hidden box is no Tab stop.
    void tabWalk()
    {
        // Sixteen stops, beginning after "Normal", which has the focus in a fresh window, and
        // ending there again, so the walk is a full circle. With nothing checked, an option group
        // is entered at its first button.
        const QStringList expected = {"Resister",     "AItile",   "AICulture",   "YourCulture",
                                      "Garrisons",    "dRatio",   "cmdDistance", "CityCulture_0",
                                      "CityStatus_0", "CalcStat", "ScrollValue", "Command1",
                                      "PercentBox",   "TroopBox", "nFlip",       "Normal"};
        for (const QString& next : expected) {
            // The key goes to whichever widget has the focus, so each step starts where the one
            // before it ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The editable combo box's text field holds the focus for it.
            if (focus && focus->parentWidget() && qobject_cast<QComboBox*>(focus->parentWidget()))
                focus = focus->parentWidget();
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), next);
        }
        // Passing through the groups with Tab must not choose an option, as that would change a
        // factor unnoticed.
        QVERIFY(!Control<QButtonGroup>("CityCulture")->checkedButton());
        QVERIFY(!Control<QButtonGroup>("CityStatus")->checkedButton());
    }

    // Once an option is checked, Tab enters its group there and no longer at the first button.
    void tabStopFollowsTheSelectedOption()
    {
        QTest::mouseClick(Option("CityStatus", 2), Qt::LeftButton);
        Box("Garrisons")->setFocus();
        // Four steps from "Garrisons": dRatio, cmdDistance, CityCulture_0, then the status group.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CityStatus_2"));
        // An arrow key moves the focus and chooses at the same time: from Rioting, 20000, up to
        // Normal, 10000, which the state has to show as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CityStatus_1"));
        QCOMPARE(window->flipState().statusFactor.count, 10000);
    }

    // One row for each example, carrying just its name; the test looks the example up again, so
    // the table needs no column type for the example itself.
    void workedExamples_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const examples::WorkedExample& example : examples::WorkedExamples())
            QTest::newRow(example.name.c_str()) << QByteArray::fromStdString(example.name);
    }

    // Each example's results, then its cumulative texts as the slider reaches each turn.
    void workedExamples()
    {
        QFETCH(QByteArray, name);
        const examples::WorkedExample& example = examples::WorkedExampleNamed(name.toStdString());
        EnterExample(example);
        // No warning may come up, otherwise the boxes compared next would still hold older texts.
        QCOMPARE(Calculate(), std::nullopt);
        QCOMPARE(ResultTexts(), ExampleResults(example));
        QCOMPARE(Box("Normal")->text(), ExampleText(example.entries.normal));
        ShowsTheCumulativeTexts(example);
    }

    // The same example A under a German locale, both typed and shown with a decimal comma.
    void decimalComma()
    {
        // init() has already made a window in the C locale, and a widget takes the default locale
        // when it is created. So that window goes first, then the locale changes, then a new
        // window and player are made. The next init() sets the C locale again.
        cleanup();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window = new cFlip;
        player.emplace(window);
        window->show();
        const examples::WorkedExample& a = examples::WorkedExampleNamed("A");
        EnterExample(a, true);
        // With the thousands separator, as German figures are written.
        Type("AICulture", QLocale().toString(std::stoi(a.entries.aiCulture)));
        // Makes sure that the separator is really in the box: 1200 is typed as "1.200" and must be
        // read as twelve hundred, not as 1.2.
        QCOMPARE(Box("AICulture")->text(), QStringLiteral("1.200"));
        QCOMPARE(Calculate(), std::nullopt);
        QCOMPARE(ResultTexts(), ExampleResults(a, true));
        ShowsTheCumulativeTexts(a, true);
    }

    // Each row spoils one box of a valid city. There are two kinds of message: text that is no
    // integer is quoted back with the common tail, while an integer out of range gets the limits.
    // The range rows sit just outside them, such as 101 and -1 for 0 to 100.
    void eachFailingStepWarnsAndChangesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(" is not recognised as an integer.");
        QTest::newRow("non-resisting empty")
            << "Normal"
            << "" << 4
            << "Please re-enter the number of non-resisting foreign citizens, \"\"" + tail;
        QTest::newRow("non-resisting range")
            << "Normal"
            << "101" << 4
            << "Please re-enter the number of non-resisting foreign citizens, you must enter an "
               "integer between 0 and 100.";
        QTest::newRow("resisting letters")
            << "Resister"
            << " x1" << 4
            << "Please re-enter the number of resisting foreign citizens, \" x1\"" + tail;
        QTest::newRow("resisting range")
            << "Resister"
            << "-1" << 4
            << "Please re-enter the number of resisting foreign citizens, you must enter an "
               "integer between 0 and 100.";
        // 3000000000 is above 2147483647, the largest 32-bit signed integer, so it counts as
        // unreadable and not as out of range.
        QTest::newRow("AI culture beyond 32 bits")
            << "AICulture"
            << "3000000000" << 4
            << "Please re-enter the total culture of the AI civ, \"3000000000\"" + tail;
        // Zero is refused for both cultures, while the citizen and garrison counts accept it.
        QTest::newRow("AI culture range")
            << "AICulture"
            << "0" << 4
            << "Please re-enter the total culture of the AI civ, you must enter an integer "
               "greater than 0 and not greater than 500000.";
        // Characters outside ASCII have to come back unchanged in the message.
        QTest::newRow("your culture")
            << "YourCulture" << QString::fromUtf8("\u00e9\u4e2d") << 4
            << QString::fromUtf8("Please re-enter your total culture, \"\u00e9\u4e2d\"") + tail;
        QTest::newRow("your culture range")
            << "YourCulture"
            << "500001" << 4
            << "Please re-enter your total culture, you must enter an integer greater than 0 and "
               "not greater than 500000.";
        // Read as rich text, this would appear as a bold 5 and a less-than sign; the test also
        // checks that the message box is set to plain text.
        QTest::newRow("markup is shown as typed")
            << "Garrisons"
            << "<b>5</b>&lt;" << 4
            << "Please re-enter the number of garrisoned units, \"<b>5</b>&lt;\"" + tail;
        QTest::newRow("garrison") << "Garrisons"
                                  << "1.2.3" << 4
                                  << "Please re-enter the number of garrisoned units, \"1.2.3\"" +
                                         tail;
        QTest::newRow("garrison range")
            << "Garrisons"
            << "1001" << 4
            << "Please re-enter the number of garrisoned units, you must enter an integer "
               "between 0 and 1000.";
    }

    // First a calculation that succeeds, so that there are results and a state to lose; then one
    // bad entry, after which both must be as before.
    void eachFailingStepWarnsAndChangesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, tiles);
        QFETCH(QString, message);
        EnterExample(examples::WorkedExampleNamed("A"));
        PickTiles(tiles);
        QCOMPARE(Calculate(), std::nullopt);
        const QStringList before = ResultTexts();
        const calc::FlipState stateBefore = window->flipState();

        // The temporary byte array lives until the end of the full statement, so the pointer is
        // good for this call but must not be kept in a variable.
        Type(box.toLatin1().constData(), typed);
        // A valid new ratio beside the bad entry. If the window took over its entries one at a
        // time, 0.5 would reach the state before or after the failure; the comparison below would
        // show it.
        Type("dRatio", "0.5");
        const auto warning = Calculate();
        QVERIFY(warning);
        QCOMPARE(warning->text, message);
        QCOMPARE(warning->title, QStringLiteral("Tarvosk II: Quennith"));
        QCOMPARE(warning->icon, QMessageBox::Warning);
        QCOMPARE(warning->buttonCount, 1);
        QCOMPARE(warning->modality, Qt::ApplicationModal);
        QCOMPARE(warning->format, Qt::PlainText);
        QCOMPARE(ResultTexts(), before);
        // The rejected text stays in its box for the user to correct.
        QCOMPARE(Box(box.toLatin1().constData())->text(), typed);
        QCOMPARE(window->flipState().distanceRatio, stateBefore.distanceRatio);
        QCOMPARE(window->flipState().nonResisting, stateBefore.nonResisting);
        // After the warning the focus is back on the button, unlike a refused ratio, which moves
        // it to the ratio box.
        QCOMPARE(QApplication::focusWidget(), Control("CalcStat"));
    }

    // With the entry boxes empty, several of them would fail; the message has to name the
    // non-resisting citizens, which shows that they are checked first.
    void freshWindowWarnsForTheFirstEntry()
    {
        const auto warning = Calculate();
        QVERIFY(warning);
        QVERIFY(warning->text.startsWith(
            "Please re-enter the number of non-resisting foreign citizens, \"\""));
        QCOMPARE(ResultTexts(), (QStringList{"", "", ""}));
    }

    // Besides text that is no number, this covers zero, negatives and both extremes: 1e-9 is too
    // small and 5e11 too large, while the cumulative table below still calculates with 0.000001.
    // 1e999 is beyond what a double can hold.
    void ratioThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("ratio");
        // "0,26" is the help's figure typed with a decimal comma; it is no number here.
        // A ratio of two distances is never negative; one below zero would turn the risk's sign.
        for (const char* ratio :
             {"", "n/a", "0", "1e-9", "5e11", "1e999", "0,26", "1,5", "-0.26", "-1e-9", "-0"})
            QTest::newRow(ratio) << QString::fromLatin1(ratio);
    }

    // A refused ratio brings no warning. The window shows it by moving the focus to the ratio box
    // and selecting its text, and it keeps the earlier results and state.
    void ratioThatCannotBeUsed()
    {
        QFETCH(QString, ratio);
        const examples::WorkedExample& a = examples::WorkedExampleNamed("A");
        EnterExample(a);
        QCOMPARE(Calculate(), std::nullopt);
        const QStringList before = ResultTexts();
        Type("dRatio", ratio);
        // A valid change made along with the bad ratio: the box keeps the 7, but the state must
        // still hold the example's own number.
        Type("Normal", "7");
        QCOMPARE(Calculate(), std::nullopt);
        QCOMPARE(ResultTexts(), before);
        QCOMPARE(QString::number(window->flipState().nonResisting), ExampleText(a.entries.normal));
        QCOMPARE(window->flipState().distanceRatio, std::stod(a.entries.dRatio));
        QCOMPARE(QApplication::focusWidget(), Box("dRatio"));
        // With the whole text selected, the next key typed replaces it. For the empty row both
        // sides are empty strings.
        QCOMPARE(Box("dRatio")->selectedText(), ratio);
        QCOMPARE(Box("Normal")->text(), QStringLiteral("7"));
    }

    // With a chance p for one turn, the figure for n turns is 1 - (1 - p)^n. The rows use one
    // culture point on each side and a small ratio to reach round percentages, including ones
    // above 100, for which the formula is still followed as it stands.
    void cumulativeChance_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("sliderTurn");      // where the slider stands at the calculation
        QTest::addColumn<QString>("calculated");  // what nFlip then shows
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<QStringList>("shown");
        // p = 0.25: 1 - 0.75^2 = 43.75 % after two turns and 1 - 0.75^5 = 76.26953125 % after
        // five.
        QTest::newRow("25") << QStringList{"5", "0", "0", "1", "1", "0.01"} << 5 << "76.26953125"
                            << QList<int>{1, 2, 3, 4}
                            << QStringList{"25", "43.75", "57.8125", "68.359375"};
        // p = 1.5 makes the base -0.5, so the figure swings around 100: 1 - 0.25 = 75 % for two
        // turns, 1 + 0.125 = 112.5 % for three.
        QTest::newRow("150") << QStringList{"30", "0", "0", "1", "1", "0.01"} << 1 << "150"
                             << QList<int>{2, 3, 4, 1}
                             << QStringList{"75", "112.5", "93.75", "150"};
        // p = 3 makes the base -2: 1 - 4 = -300 % for two turns, 1 + 8 = 900 % for three. Neither
        // is cut to the range of a percentage.
        QTest::newRow("300") << QStringList{"60", "0", "0", "1", "1", "0.01"} << 2 << "-300"
                             << QList<int>{2, 3} << QStringList{"-300", "900"};
        // The figure for several turns starts from the rounded percentage: 1 - (1 - 0.123457)^2
        // gives 23.1672369151, whereas the unrounded 12.345679... would give different digits from
        // the fourth decimal on.
        QTest::newRow("12.3457") << QStringList{"1", "0", "0", "1", "1", "0.00405"} << 1
                                 << "12.3457" << QList<int>{2, 1}
                                 << QStringList{"23.1672369151", "12.3457"};
        // p = 50000, so turn 100 needs 49999^100, about 10^470, far past a double's limit near 1.8
        // x 10^308; the box then shows "n/a". Going back to turn 1 must bring a number again.
        QTest::newRow("beyond the reals")
            << QStringList{"100", "0", "0", "1", "1", "0.000001"} << 100 << "n/a"
            << QList<int>{100, 1} << QStringList{"n/a", "5000000"};
    }

    void cumulativeChance()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, sliderTurn);
        QFETCH(QString, calculated);
        QFETCH(QList<int>, turns);
        QFETCH(QStringList, shown);
        auto* slider = Control<QScrollBar>("ScrollValue");
        // Set before the calculation, to show that calculating uses the slider's turn and does not
        // go back to 1.
        slider->setValue(sliderTurn);
        EnterCity(entries);
        QCOMPARE(Calculate(), std::nullopt);
        // A calculation shows the chance for the turn the label shows.
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QString::number(sliderTurn));
        QCOMPARE(Box("nFlip")->text(), calculated);
        for (qsizetype i = 0; i < turns.size(); ++i) {
            slider->setValue(turns[i]);
            QCOMPARE(Control<QLabel>("TurnNum")->text(), QString::number(turns[i]));
            QCOMPARE(Box("nFlip")->text(), shown[i]);
            QCOMPARE(Box("nFlip")->cursorPosition(), 0);  // a long figure shows its lead
        }
    }

    // The turn the label shows and the figure beside it stay together through a recalculation:
    // worked example A at turn 50, then with one unit more.
    void calculationKeepsTheSlidersTurn()
    {
        EnterCity({"3", "2", "1", "1200", "800", "0.26"});
        PickTiles(4);
        auto* slider = Control<QScrollBar>("ScrollValue");
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QStringLiteral("1"));
        QCOMPARE(Calculate(), std::nullopt);
        // For one turn the cumulative figure is the flip risk itself.
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("2.2115"));
        QCOMPARE(Box("nFlip")->accessibleDescription(), QStringLiteral("within 1 turn"));
        slider->setValue(50);
        // 1 - (1 - 0.022115)^50 is about 67.31 %.
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("67.311934321589"));
        Type("Garrisons", "3");
        QCOMPARE(Calculate(), std::nullopt);
        // The extra unit lowers the risk from 2.2115 to 2.0192; the cumulative figure has to
        // follow at turn 50 without the slider being moved.
        QCOMPARE(Box("PercentBox")->text(), QStringLiteral("2.0192"));
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QStringLiteral("50"));
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("63.9380626517176"));
        QCOMPARE(Box("nFlip")->accessibleDescription(), QStringLiteral("within 50 turns"));
        slider->setValue(1);
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("2.0192"));
    }

    // With no calculation yet the chance is 0, and 1 - (1 - 0)^n is 0 for any turn, so the box
    // shows "0" where a fresh window leaves it empty.
    void sliderBeforeAnyCalculationAndWhileDragged()
    {
        auto* slider = Control<QScrollBar>("ScrollValue");
        slider->setSliderDown(true);
        // While the slider is held down, a new position counts as dragging; the label and the
        // figure must follow before it is let go.
        slider->setSliderPosition(7);
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QStringLiteral("7"));
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("0"));
        slider->setSliderPosition(9);
        QCOMPARE(Control<QLabel>("TurnNum")->text(), QStringLiteral("9"));
        // Marks the box, so that the "0" found after the release must have been written by the
        // release itself and is not left from the drag.
        Box("nFlip")->setText("typed");
        slider->setSliderDown(false);
        QCOMPARE(slider->value(), 9);
        QCOMPARE(Box("nFlip")->text(), QStringLiteral("0"));
    }

    // The tile count comes from a picked row, and the result boxes are written to but not read.
    // Text typed into either has no effect on a calculation.
    void typedTextIsNeverRead()
    {
        PickTiles(4);
        auto* tiles = Control<QComboBox>("AItile");
        tiles->lineEdit()->setFocus();
        tiles->lineEdit()->selectAll();
        // A number within the list's range, because an editable combo box can match typed text to
        // one of its rows when Return is pressed or the field is left. The held count must stay at
        // 4 all the same.
        QTest::keyClicks(tiles->lineEdit(), "9");
        player->PressReturn(tiles->lineEdit());
        QCOMPARE(tiles->currentText(), QStringLiteral("9"));
        QCOMPARE(window->flipState().aiTiles, 4);
        // Leaving the field, by a click or by Tab, picks nothing either.
        QTest::mouseClick(Box("Normal"), Qt::LeftButton);
        QCOMPARE(window->flipState().aiTiles, 4);
        tiles->lineEdit()->setFocus();
        tiles->lineEdit()->selectAll();
        QTest::keyClicks(tiles->lineEdit(), "7");
        QTest::keyClick(tiles->lineEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Box("AICulture"));
        QCOMPARE(window->flipState().aiTiles, 4);
        QCOMPARE(tiles->currentText(), QStringLiteral("7"));
        PickTiles(4);
        QCOMPARE(window->flipState().aiTiles, 4);
        // Row 0 is a real pick and sets the count to zero.
        PickTiles(0);
        QCOMPARE(window->flipState().aiTiles, 0);

        Type("PercentBox", "x");
        Type("TroopBox", "y");
        Type("nFlip", "z");
        const examples::WorkedExample& a = examples::WorkedExampleNamed("A");
        EnterExample(a);
        QCOMPARE(Calculate(), std::nullopt);
        QCOMPARE(ResultTexts(), ExampleResults(a));
    }

    // Built on first opening, the list shows every row, none selected and the first current, as
    // when it was built with the window, and a pick from it counts.
    void tileListFirstOpened()
    {
        auto* tiles = Control<QComboBox>("AItile");
        tiles->showPopup();
        // view() hands out the drop-down list; it is taken after showPopup(), so the list is the
        // one being shown.
        QAbstractItemView* list = tiles->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 13);
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        // Current but not selected: Down therefore goes to row 1, and Return picks the 1 checked
        // at the end.
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(tiles->currentText(), QStringLiteral("1"));
        QCOMPARE(window->flipState().aiTiles, 1);
    }

    // Switches back and forth between the two groups: a choice in one must set its own factor and
    // leave the other group's button checked.
    void optionsSetFactorsWithinTheirGroup()
    {
        QTest::mouseClick(Option("CityCulture", 0), Qt::LeftButton);
        QCOMPARE(window->flipState().cultureFactor, 2);
        QTest::mouseClick(Option("CityStatus", 0), Qt::LeftButton);
        QCOMPARE(window->flipState().statusFactor.count, 5000);
        QTest::mouseClick(Option("CityCulture", 1), Qt::LeftButton);
        QCOMPARE(window->flipState().cultureFactor, 1);
        QVERIFY(Option("CityStatus", 0)->isChecked());
        QVERIFY(!Option("CityCulture", 0)->isChecked());
        QTest::mouseClick(Option("CityStatus", 2), Qt::LeftButton);
        QCOMPARE(window->flipState().statusFactor.count, 20000);
        QVERIFY(Option("CityCulture", 1)->isChecked());
    }

    // These are the names a screen reader gets. Frame5 shows no caption of its own, so its name is
    // the text of the label before it.
    void accessibleNames()
    {
        const std::pair<const char*, const char*> names[] = {
            {"Normal", "Non-Resisting Foreigners"},
            {"AItile", "City tiles under AI control"},
            {"dRatio", "Distance Ratio"},
            {"PercentBox", "Flip Risk Percentage"},
            {"TroopBox", "Required Garrison"},
            {"nFlip", "Cumulative Flip Chance"},
            {"ScrollValue", "Turn"},
            {"Frame5", "Enemy city had more culture?"},
            {"Text8", "Hidden box"},
        };
        for (const auto& [control, name] : names)
            QCOMPARE(Control(control)->accessibleName(), QString::fromLatin1(name));
    }

    // Closing the main window while the help window is on the screen leaves the program
    // running until the help window closes too.
    void closingEndsTheProgramUnlessAHelpWindowIsShown()
    {
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        // A QPointer turns null if the window is deleted, so the checks do not touch a dead
        // object.
        QPointer<Form2> help = HelpWindow();
        QVERIFY(help && help->isVisible());
        bool runningAfterMainClosed = false;
        // A timer of zero fires once the event loop runs, so the window closes inside the running
        // program and not before it starts.
        QTimer::singleShot(0, window, [this] { window->close(); });
        // If closing the main window ended the program, the loop would be gone before these 200 ms
        // are over and the flag would stay false. The help window is the timer's context: when
        // cleanup() deletes it, a timer still pending goes too, along with its references to this
        // function's locals.
        QTimer::singleShot(200, help, [&] {
            runningAfterMainClosed = true;
            help->close();
        });
        QCOMPARE(Player::RunProgram(), 0);
        QVERIFY(runningAfterMainClosed);
    }

    // The counterpart: a help window that was opened and then hidden by its own button still
    // exists, but closing the main window must end the program.
    void hiddenHelpWindowDoesNotKeepTheProgram()
    {
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        Form2* help = HelpWindow();
        QVERIFY(help);
        // Both windows have a button named Command1; this one is looked up in the help window,
        // where it hides it.
        QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!help->isVisible());
        QTimer::singleShot(0, window, [this] { window->close(); });
        QCOMPARE(Player::RunProgram(), 0);
    }
};

// Makes the main() that creates the QApplication and runs the tests. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
