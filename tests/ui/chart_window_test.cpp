/*
 * Drives the main window through the player helper of its fixture, opens the chart window from the
 * cmdChart button and checks its place, table, drawing, texts, clipboard output and accessibility.
 * The usual path is to enter a worked example, calculate, open the chart and read its parts by
 * object name. A calculation has to succeed before the chart is opened, because the button is
 * disabled until then. The slider and nFlip serve as the reference for the table: the same figure
 * is read from both and compared after rounding. Closed windows are deleted through posted events,
 * so the tests deliver those events before they look for a chart or count them.
 */
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "main_window_fixture.h"
#include "player.h"
#include "ui/chance_chart.h"
#include "ui/chart_window.h"
#include "ui/main_window.h"
#include "ui/number_settings.h"
#include "ui/twips.h"

namespace {

using City = examples::WorkedExample;

// Only the garrison entry is replaced. The results stay those of the unaltered example, so a city
// with a replaced garrison must not be compared with its own results. A null garrisons keeps the
// example's entry.
City Example(const char* name, const char* garrisons = nullptr)
{
    City city = examples::WorkedExampleNamed(name);
    if (garrisons)
        city.entries.garrisons = garrisons;
    return city;
}

// Example A's garrison for zero risk, as TroopBox shows it.
QString ZeroRiskA()
{
    // Taken from the example's expected results, not from the window, so texts that contain this
    // number are checked against an independent value.
    return QString::fromStdString(Example("A").results.troopBox);
}

// The largest pressure the entry check lets through over a tiny divisor: from turn 37 on the
// figures leave the reals and nFlip shows "n/a".
City Overflowing()
{
    // The name is left unset, so the width check that is meant for example A alone does not apply
    // to this city.
    City city;
    city.entries = {.normal = "100",
                    .garrisons = "0",
                    .resister = "100",
                    .aiCulture = "500000",
                    .yourCulture = "1",
                    .dRatio = "0.001"};
    city.aiTiles = 12;
    city.culture = 0;
    city.status = 2;
    return city;
}

}  // namespace

// Lets a City travel through QVariant, which addColumn<City> and QFETCH(City, ...) need. It has to
// stand outside any namespace and before the class that uses it.
Q_DECLARE_METATYPE(City)

class ChartWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    QPushButton* ChartButton() const { return player->Control<QPushButton>("cmdChart"); }
    QScrollBar* Slider() const { return player->Control<QScrollBar>("ScrollValue"); }

    // True means only that no warning came up. A distance ratio of 0 is refused without a warning,
    // so this returns true there too; a test of that case has to look at the boxes or the button
    // instead.
    [[nodiscard]] bool Calculate() const { return !player->ClickCalculate().has_value(); }

    // The one chart window of the program, if there is one.
    static chartForm* Chart()
    {
        // A window closed with deferred deletion remains among the top-level widgets until its
        // DeferredDelete event is delivered. Sending these events first, for all objects, keeps a
        // closed chart from being found and returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (auto* chart = qobject_cast<chartForm*>(topLevel))
                return chart;
        return nullptr;
    }

    // Counts rather than stopping at the first match, so a second chart window opened by mistake
    // shows up as 2. Pending deletions are carried out first, as in Chart(), or a closed window
    // would still count.
    static int ChartCount()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            count += qobject_cast<chartForm*>(topLevel) ? 1 : 0;
        return count;
    }

    // Looks the table up by its object name. The pointer belongs to the chart and is of no use
    // once that window is deleted.
    static QTableWidget* Table(chartForm* chart)
    {
        return chart->findChild<QTableWidget*>("grdChance");
    }

    // Null stands for two failures, no chart window at all or one that was not exposed in time, so
    // callers check the result before they use it. With a chart already open, the press returns
    // that same window.
    [[nodiscard]] chartForm* OpenChart() const
    {
        player->Click("cmdChart");
        chartForm* chart = Chart();
        if (chart && !QTest::qWaitForWindowExposed(chart))
            return nullptr;
        return chart;
    }

    // What nFlip shows with the slider at `turn`; moved away first, since nFlip shows the figure
    // only when the slider's value changes.
    QString ShownAtTurn(int turn) const
    {
        // Turn 1 is reached by way of 2 and every other turn by way of 1, so the second setValue
        // is a real change even if the slider already stood at the turn. The slider stays at that
        // turn afterwards.
        Slider()->setValue(turn == 1 ? 2 : 1);
        Slider()->setValue(turn);
        return player->Box("nFlip")->text();
    }

    // What the table shows for a figure of nFlip: rounded to four decimals.
    static QString Rounded(const QString& shown)
    {
        // Text that does not parse as a number, such as "n/a", comes back unchanged, so the table
        // has to show the same words as nFlip. A number such as 0.673100000000004 becomes 0.6731.
        // Reading and writing both use the user's number format, so a decimal comma works as well.
        const auto figure = calc::ParseReal(shown.toStdString(), UserNumberFormat());
        return figure ? QString::fromStdString(
                            calc::FourDecimalsText(figure.value(), UserNumberFormat()))
                      : shown;
    }

    // Returns copies of the texts, top row first, so the list keeps the old figures when the table
    // is filled again. Each cell of the column must hold an item.
    static QStringList Column(QTableWidget* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, column)->text();
        return texts;
    }

    static QStringList Headers(QTableWidget* table)
    {
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers << table->horizontalHeaderItem(column)->text();
        return headers;
    }

private slots:
    // Checks the button's place in its frame, its looks and its accessible name. The last two
    // checks keep it clear of nFlip and wholly inside the frame, where a child widget would
    // otherwise be clipped.
    void buttonStandsRightOfTheCumulativeBox()
    {
        QPushButton* button = ChartButton();
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Frame2"));
        QCOMPARE(button->geometry(), TwipsRect(2520, 360, 1095, 375));
        QCOMPARE(button->text(), QStringLiteral("Chart"));
        QCOMPARE(button->font(), window->font());
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(button->accessibleName().contains(QStringLiteral("chart"), Qt::CaseInsensitive));
        QVERIFY(!button->geometry().intersects(player->Box("nFlip")->geometry()));
        QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
    }

    // Walks the button through its states in one run: disabled at the start, still disabled after
    // a warning and after a refused ratio, enabled by the first success, and still enabled after a
    // later failure. The order matters, since one early success would enable it for the remaining
    // steps.
    void buttonIsEnabledOnceACalculationHasSucceeded()
    {
        QVERIFY(!ChartButton()->isEnabled());
        // A press that cannot be made opens nothing.
        QTest::mouseClick(ChartButton(), Qt::LeftButton);
        QCOMPARE(ChartCount(), 0);

        // A warning: still nothing to chart.
        QVERIFY(player->ClickCalculate().has_value());
        QVERIFY(!ChartButton()->isEnabled());
        // A ratio that cannot be used stops the calculation too.
        EnterExample(Example("A"));
        player->Replace("dRatio", "0");
        // The click brings no warning here, so Calculate() is true although nothing was worked
        // out. The empty PercentBox is what shows that the calculation stopped.
        QVERIFY(Calculate());
        QCOMPARE(player->Box("PercentBox")->text(), QString());
        QVERIFY(!ChartButton()->isEnabled());

        // Puts back the one entry that was spoiled, so the success that follows is due to the
        // ratio alone.
        player->Replace("dRatio", ExampleText(Example("A").entries.dRatio));
        QVERIFY(Calculate());
        QVERIFY(ChartButton()->isEnabled());
        // A later failure leaves the last success to chart.
        player->Replace("Normal", "x");
        QVERIFY(player->ClickCalculate().has_value());
        QVERIFY(ChartButton()->isEnabled());
    }

    void buttonComesRightAfterTheCumulativeBoxInTheTabOrder()
    {
        // The calculation comes first because Tab passes over a disabled button, and the button is
        // enabled only by a success.
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        player->Box("nFlip")->setFocus();
        QTest::keyClick(player->Box("nFlip"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ChartButton());
        QTest::keyClick(ChartButton(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nFlip"));

        // Space on the focused button opens the chart, as a click does.
        QTest::keyClick(player->Box("nFlip"), Qt::Key_Tab);
        QTest::keyClick(ChartButton(), Qt::Key_Space);
        QVERIFY(Chart());
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
    }

    void oneChartWindowBesideTheMainWindow()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        // A QPointer turns null when the window is deleted. That is how the test sees below that
        // closing the chart destroys it and does not merely hide it.
        QPointer<chartForm> chart = OpenChart();
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("Flip Chance by Turn"));
        // Its default size, or shrunk toward its smallest to fit beside the main window.
        QCOMPARE(chart->width(), 480);
        // The height may lie anywhere from the layout's smallest up to 360, because the room
        // beside the main window depends on the screen; the width has to be the full 480.
        QVERIFY(chart->height() <= 360 && chart->height() >= chart->minimumSizeHint().height());
        QCOMPARE(chart->windowModality(), Qt::NonModal);
        // A window of fixed size has equal minimum and maximum sizes, so a difference here means
        // that the player can resize it.
        QVERIFY(chart->minimumSize() != chart->maximumSize());
        // The chart has a parent, and a child widget would normally be drawn inside it. This makes
        // sure that it is a window of its own all the same.
        QVERIFY(chart->isWindow());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        // Owned by the main window, which it mirrors: it goes when the main window goes.
        QCOMPARE(chart->parentWidget(), window);

        // The available area leaves out panels and docks. Frames are compared, not client areas,
        // so title bars and borders must fit and stay apart too.
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(chart->frameGeometry()), "outside the screen");
        QVERIFY2(!chart->frameGeometry().intersects(window->frameGeometry()),
                 "over the main window");

        // A second press brings the same window back to the front.
        window->activateWindow();
        // The main window has to be in front first. Otherwise the chart would still be active from
        // before, and the check after the second press would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(window));
        player->Click("cmdChart");
        QCOMPARE(ChartCount(), 1);
        QCOMPARE(Chart(), chart.data());
        QVERIFY(QTest::qWaitForWindowActive(chart));

        // Closed from its title bar it is gone; the next press makes a new one, with the figures.
        QVERIFY(chart->close());
        // close() only posts the deletion; the pointer turns null once the posted event is
        // delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chart.isNull());
        QPointer<chartForm> again = OpenChart();
        QVERIFY(again);
        QCOMPARE(Table(again)->item(0, 1)->text(), ExampleText(Example("A").results.percentBox));

        // Deleting the main window must take the chart with it. The fixture's pointer is cleared
        // at once so that it does not go on pointing at a deleted window.
        delete window;
        window = nullptr;
        QVERIFY(again.isNull());
    }

    // Owner places on a screen of 800 x 800. An owner at x 20 and 200 wide leaves 580 pixels on
    // its right, enough for a chart 480 wide; one at x 300 leaves only 300 on either side, so the
    // chart has to go below or above. The last owner covers 200 to 599 both ways and leaves 200 on
    // each side, too little anywhere.
    void placedWhereTheScreenHasRoom_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << QRect(20, 40, 200, 200) << "right";
        QTest::newRow("only room on the left") << QRect(580, 40, 200, 200) << "left";
        QTest::newRow("only room below") << QRect(300, 20, 200, 200) << "below";
        QTest::newRow("only room above") << QRect(300, 500, 200, 200) << "above";
        QTest::newRow("no room: inside the screen") << QRect(200, 200, 400, 400) << "over";
    }

    void placedWhereTheScreenHasRoom()
    {
        QFETCH(QRect, owner);
        QFETCH(QString, side);
        QWidget main;
        main.setGeometry(owner);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect screen = main.screen()->availableGeometry();
        // On another screen size the named side could be the wrong answer, so the row is skipped
        // instead of failing.
        if (screen.size() != QSize(800, 800))
            QSKIP("the cases are worked out for the offscreen screen of 800 x 800");
        ChartPlace place;
        // The chart is a child of main and is deleted with it at the end of the test, so there is
        // no delete here.
        auto* chart = new chartForm(&main, place);
        // Placed before it is shown, so the first position on the screen is already the one under
        // test.
        chart->PlaceBeside(main, main.frameGeometry());
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const QRect placed = chart->frameGeometry();
        const QRect frame = main.frameGeometry();
        QVERIFY2(screen.contains(placed), "outside the screen");
        if (side == QStringLiteral("right"))
            QVERIFY(placed.left() > frame.right());
        else if (side == QStringLiteral("left"))
            QVERIFY(placed.right() < frame.left());
        else if (side == QStringLiteral("below"))
            QVERIFY(placed.top() > frame.bottom());
        else if (side == QStringLiteral("above"))
            QVERIFY(placed.bottom() < frame.top());
        // In the "over" case no side is checked and overlapping is allowed; staying inside the
        // screen is the whole demand.
        if (side != QStringLiteral("over"))
            QVERIFY2(!placed.intersects(frame), "over its owner");
    }

    void tableHoldsWhatTheSliderShows_data()
    {
        QTest::addColumn<City>("city");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("A") << Example("A")
                           << QStringList{"Turn",    "2 units", "3 units", "4 units",
                                          "5 units", "6 units", "7 units"};
        QTest::newRow("E, above 100 percent")
            << Example("E")
            << QStringList{"Turn", "0 units", "1 unit", "2 units", "3 units", "4 units", "5 units"};
        QTest::newRow("past the reals")
            << Overflowing()
            << QStringList{"Turn", "0 units", "1 unit", "2 units", "3 units", "4 units", "5 units"};
        // The columns run from the calculated garrison upward, six at the most in these cases, and
        // end before the first garrison without risk. Starting at 10 leaves 10 to 13, since 14
        // units already bring example A to zero risk.
        QTest::newRow("A near zero risk")
            << Example("A", "10")
            << QStringList{"Turn", "10 units", "11 units", "12 units", "13 units"};
    }

    // Each cell is what nFlip shows at that turn for that garrison: the first column for the
    // calculated garrison, the second once the player has typed one unit more and calculated.
    void tableHoldsWhatTheSliderShows()
    {
        QFETCH(City, city);
        QFETCH(QStringList, headers);
        EnterExample(city);
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QTableWidget* table = Table(chart);
        QCOMPARE(table->rowCount(), 100);
        QCOMPARE(Headers(table), headers);
        // Every column in view at the window's default size, none cut short: 480 pixels wide, or
        // wider where the figures need it.
        QVERIFY(chart->width() >= 480);
        // The exact width is asked only of the unaltered example A. The row with 10 units has the
        // same name, so the garrison is compared too.
        if (city.name == "A" && city.entries.garrisons == Example("A").entries.garrisons)
            QCOMPARE(chart->width(), 480);
        const int last = table->columnCount() - 1;
        // The last column's left edge plus its width is its right edge. If that lies within the
        // viewport, the columns before it fit as well; on failure the message gives the three
        // numbers.
        QVERIFY2(table->columnViewportPosition(last) + table->columnWidth(last) <=
                     table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 past %3")
                                .arg(table->columnViewportPosition(last))
                                .arg(table->columnWidth(last))
                                .arg(table->viewport()->width())));
        // Each row starts with its turn, for a reader and for a copy.
        QCOMPARE(Column(table, 0).first(), QStringLiteral("1"));
        QCOMPARE(Column(table, 0).last(), QStringLiteral("100"));
        // Both columns are copied now, because the second calculation below refills the table. The
        // copy of the second column is then held against the new first column.
        const QStringList calculated = Column(table, 1);
        const QStringList oneMore = Column(table, 2);

        // Turns 1 and 100 are the ends of the table, and 36 and 37 lie on either side of the point
        // where the overflowing city turns to "n/a". Turn t stands in row t - 1.
        const int turns[] = {1, 2, 10, 36, 37, 100};
        for (int turn : turns)
            QCOMPARE(calculated[turn - 1], Rounded(ShownAtTurn(turn)));
        // The slider's turn-1 figure carries the real arithmetic's noise; the table's does not.
        if (headers[1] == QStringLiteral("10 units")) {
            // The same figure seen both ways: nFlip shows the long form, and rounding to four
            // decimals leaves 0.6731 in the table.
            QCOMPARE(ShownAtTurn(1), QStringLiteral("0.673100000000004"));
            QCOMPARE(calculated[0], QStringLiteral("0.6731"));
        }

        // One unit more makes the old second column the calculated garrison. For example A that is
        // 3 instead of 2, so nFlip now gives the figures the chart had shown under "3 units".
        const int garrison = std::stoi(city.entries.garrisons);
        player->Replace("Garrisons", QString::number(garrison + 1));
        QVERIFY(Calculate());
        for (int turn : turns)
            QCOMPARE(oneMore[turn - 1], Rounded(ShownAtTurn(turn)));
        // The open chart follows the new calculation.
        QCOMPARE(Headers(table)[1], headers[2]);
        // Moving from one garrison to the next must shift the columns by one and leave the figures
        // alone: what stood in column 2 now stands in column 1, in all 100 rows.
        QCOMPARE(Column(table, 1), oneMore);
    }

    void chartFollowsTheSlider()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        // Moved before the chart exists, so the first two checks show that a new chart takes up
        // the slider's present turn instead of waiting for the next move.
        Slider()->setValue(37);
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QTableWidget* table = Table(chart);
        auto* drawing = chart->findChild<ChanceChart*>("picChart");
        QCOMPARE(table->currentRow(), 36);
        QCOMPARE(drawing->MarkedTurn(), 37);

        // The player's selection stays as the slider moves the current row and the mark.
        table->setCurrentCell(5, 2);
        table->item(6, 3)->setSelected(true);
        // Holds two cells, the current one at row 5, column 2 and the one added at row 6, column
        // 3. A plain change of the current cell would replace this selection, so the chart has to
        // move the row without selecting.
        const QList<QTableWidgetItem*> selected = table->selectedItems();
        Slider()->setValue(80);
        QCOMPARE(table->currentRow(), 79);
        QCOMPARE(table->currentColumn(), 2);
        QCOMPARE(table->selectedItems(), selected);
        QCOMPARE(drawing->MarkedTurn(), 80);
        // Dragging the thumb moves the mark as it moves nFlip.
        Slider()->setSliderDown(true);
        // While the slider is held down, setSliderPosition emits sliderMoved, as dragging with the
        // mouse does. The chart has to follow at that point, before the release.
        Slider()->setSliderPosition(12);
        QCOMPARE(table->currentRow(), 11);
        QCOMPARE(drawing->MarkedTurn(), 12);
        Slider()->setSliderDown(false);
        QCOMPARE(Rounded(player->Box("nFlip")->text()), table->item(11, 1)->text());

        // Walking the table's rows moves the mark as well.
        table->setFocus();
        // The current row is 11, for turn 12, so one step down marks turn 13. Ctrl+End then goes
        // to the last row, which is turn 100.
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(drawing->MarkedTurn(), 13);
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(drawing->MarkedTurn(), 100);
    }

    void noRiskIsSaidInWords()
    {
        EnterExample(Example("A"));
        player->Replace("Garrisons", "14");
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QVERIFY(Table(chart)->isHidden());
        // With no risk there is no garrison to list, and the turn column is the only one left in
        // the hidden table.
        QCOMPARE(Table(chart)->columnCount(), 1);
        const QString words = "No flip risk with 14 units: zero risk at " + ZeroRiskA() + " units.";
        QCOMPARE(chart->findChild<ChanceChart*>("picChart")->accessibleDescription(), words);
        // The window's description puts the calculation first and the drawing's own words last, so
        // a listener hears what was calculated before the result.
        QVERIFY(
            chart->accessibleDescription().startsWith(QStringLiteral("Calculated for 14 units")));
        QVERIFY(chart->accessibleDescription().endsWith(words));

        // A risk again brings the lines and the table back.
        player->Replace("Garrisons", "13");
        QVERIFY(Calculate());
        QVERIFY(!Table(chart)->isHidden());
        // 13 is the last garrison with a risk, so a single column of figures stands beside the
        // turns.
        QCOMPARE(Headers(Table(chart)), (QStringList{"Turn", "13 units"}));
        QVERIFY(chart->accessibleDescription().contains(
            QStringLiteral("a turn. 13 units: the chance")));
    }

    // A calculation can fail in two ways, and the chart has to notice both: the ratio is refused
    // silently, while a bad entry brings a warning. The third column says which of the two to
    // expect.
    void chartSaysWhenALaterCalculationFailed_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warns");
        QTest::newRow("a refused ratio") << "dRatio"
                                         << "0" << false;
        QTest::newRow("an entry warning") << "Normal"
                                          << "x" << true;
    }

    void chartSaysWhenALaterCalculationFailed()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, warns);
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        QPointer<chartForm> chart = OpenChart();
        QVERIFY(chart);
        auto* caption = chart->findChild<QLabel*>("lblCalculation");
        QVERIFY(caption);
        // The full caption for example A with 2 units. Its 2.2115% is the figure of turn 1 in the
        // first column of the table.
        const QString calculation = QStringLiteral(
            "Calculated for 2 units with 3 non-resisting and 1 resisting foreigners, 4 city tiles "
            "under AI control, total culture 1200 (AI) and 800 (yours), enemy city had more "
            "culture: No, city status Normal, distance ratio 0.26: flip risk 2.2115% a turn.");
        QCOMPARE(caption->text(), calculation);
        QVERIFY(caption->isVisible());

        // The failure is said in front of the unchanged caption, so the caption still describes
        // the calculation that the figures come from.
        const QString outdated =
            QStringLiteral(
                "The last calculation failed: these figures are from the one before it. ") +
            calculation;
        player->Replace(qPrintable(box), text);
        // This only confirms that the row fails in the way it claims to; the checks on the caption
        // are the same for both ways.
        QCOMPARE(player->ClickCalculate().has_value(), warns);
        // The figures stay, and say that they are older.
        QCOMPARE(Table(chart)->item(0, 1)->text(), QStringLiteral("2.2115"));
        QCOMPARE(caption->text(), outdated);
        QVERIFY(chart->accessibleDescription().startsWith(outdated));
        // A new chart window says it too.
        QVERIFY(chart->close());
        // The old window has to be gone before the next press, or the press could not show what a
        // newly made window says.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        chart = OpenChart();
        QVERIFY(chart);
        QCOMPARE(chart->findChild<QLabel*>("lblCalculation")->text(), outdated);

        // Restores the box that was spoiled, whichever row is running. The examples behind c_str()
        // are temporaries that live until the end of this statement, so the pointer must not be
        // kept for later.
        player->Replace(qPrintable(box), box == QStringLiteral("dRatio")
                                             ? Example("A").entries.dRatio.c_str()
                                             : Example("A").entries.normal.c_str());
        // Another garrison makes the new caption differ from the old one. Since the text now has
        // to begin with "Calculated for 3 units", the note about the failure must be gone as well.
        player->Replace("Garrisons", "3");
        QVERIFY(Calculate());
        QVERIFY(chart->findChild<QLabel*>("lblCalculation")
                    ->text()
                    .startsWith(QStringLiteral("Calculated for 3 units")));
    }

    void descriptionSumsUpEachLine()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        const QString description = chart->accessibleDescription();
        QVERIFY2(description.startsWith(QStringLiteral("Calculated for 2 units with 3 ")),
                 qPrintable(description));
        // The text looked for begins with the end of the calculation's caption, so it also checks
        // that the lines follow straight after it, lowest garrison first.
        QVERIFY2(description.contains(
                     QStringLiteral("a turn. 2 units: the chance passes 50% at turn 31 and does "
                                    "not pass 90% within 100 "
                                    "turns. 3 units: the chance passes 50% at turn 34")),
                 qPrintable(description));
        QVERIFY2(description.endsWith("Zero risk at " + ZeroRiskA() + " units."),
                 qPrintable(description));
        // One sentence for each line of the chart: garrisons 2 to 7 make six.
        QCOMPARE(description.count(QStringLiteral(" units: the chance")), 6);
    }

    void keyboardWalksTheTableAndCopiesCells()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTableWidget* table = Table(chart);
        // The table is the window's one keyboard stop; Tab does not walk its cells.
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        // On the first figure, right of the turns.
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->currentColumn(), 1);

        // From row 0, column 1 these two keys lead to row 1, column 2. With Shift the next two
        // stretch the selection to row 2, column 3, so the copy holds turns 2 and 3 for 3 and 4
        // units.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 2);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // A header row, and each row's turn first, as a spreadsheet takes them.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Turn\t3 units\t4 units\n2\t3.9976\t") + table->item(1, 3)->text() +
                     QStringLiteral("\n3\t") + table->item(2, 2)->text() + '\t' +
                     table->item(2, 3)->text() + '\n');

        // Cells left out of a selection stay empty, so columns keep their places; the turns
        // come once, whether or not their column is selected.
        table->clearSelection();
        // The cells lie in two rows and touch columns 1 and 2. Turn 1 therefore has an empty last
        // field and turn 2 an empty middle one, and the selected turn cell does not add a second
        // turn.
        table->item(0, 0)->setSelected(true);
        table->item(0, 1)->setSelected(true);
        table->item(1, 2)->setSelected(true);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Turn\t2 units\t3 units\n1\t2.2115\t\n2\t\t3.9976\n"));

        // The cells are read, never typed into.
        QTest::keyClick(table, Qt::Key_5);
        QTest::keyClick(table, Qt::Key_F2);
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("3.9976"));

        // Escape closes the window from within the table, where the keyboard focus is.
        QTest::keyClick(table, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ChartCount(), 0);
    }

    void contextMenuCopiesInTheUsersDecimals()
    {
        // The locale is set before anything is entered or calculated, so the entries, the table
        // and the copies all use the decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EnterExample(Example("A"), true);
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QTableWidget* table = Table(chart);
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList items;
        // A menu text may carry its shortcut after a tab; only the part before it is compared.
        for (QAction* action : table->actions())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(items, (QStringList{"Copy", "Copy All"}));

        table->setCurrentCell(1, 2);
        // The actions are fetched by position, and the check just above makes sure that 0 is Copy
        // and 1 is Copy All. Making one cell current also selects it, so the copy has one column
        // of figures and one row.
        table->actions().at(0)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Turn\t3 units\n2\t3,9976\n"));

        // The single cell is still selected, yet Copy All has to take the whole table.
        table->actions().at(1)->trigger();
        const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(rows.first(),
                 QStringLiteral("Turn\t2 units\t3 units\t4 units\t5 units\t6 units\t7 units"));
        // The last figure, 1,25, has no zeros added: four decimals are the most that is shown, not
        // a fixed length.
        QCOMPARE(rows.at(1), QStringLiteral("1\t2,2115\t2,0192\t") + table->item(0, 3)->text() +
                                 '\t' + table->item(0, 4)->text() + '\t' +
                                 table->item(0, 5)->text() + QStringLiteral("\t1,25"));
        QVERIFY(rows.at(100).startsWith(QStringLiteral("100\t89,3149\t")));
        QCOMPARE(rows.at(101), QString());
        // One header, 100 turns and the empty piece after the final line break make 102. With the
        // header at 0, the row of turn n is at index n.
        QCOMPARE(rows.size(), 102);
    }

    // Asks the questions a screen reader would ask, through Qt's accessibility interfaces: the
    // role and name of the table, its size, its headers, and the headers that belong to a single
    // cell.
    void screenReadersFindATableWithHeaders()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table(chart));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Flip chance by turn"));
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 100);
        // The turn column and six garrisons.
        QCOMPARE(grid->columnCount(), 7);
        QCOMPARE(grid->columnDescription(0), QStringLiteral("Turn"));
        QCOMPARE(grid->columnDescription(2), QStringLiteral("3 units"));
        QCOMPARE(grid->rowDescription(9), QStringLiteral("10"));
        // A reader reading a row hears its turn first.
        QCOMPARE(grid->cellAt(9, 0)->text(QAccessible::Name), QStringLiteral("Turn 10"));

        // Row 9, column 2 is turn 10 with 3 units. The cell's own name is just its figure; the
        // turn and the garrison have to come from its headers.
        QAccessibleInterface* cell = grid->cellAt(9, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), Table(chart)->item(9, 2)->text());
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        // Qt makes header cells anew for each question and leaves them to the asker; registered,
        // as the screen reader bridge registers them, Qt's cache owns them.
        const auto header = [](const QList<QAccessibleInterface*>& cells) {
            // value(0) gives null for an empty list, so a missing header ends in a failed
            // comparison with an empty string and not in a crash.
            QAccessibleInterface* first = cells.value(0);
            if (first)
                QAccessible::uniqueId(first);
            return first ? first->text(QAccessible::Name) : QString();
        };
        QCOMPARE(header(place->rowHeaderCells()), QStringLiteral("10"));
        QCOMPARE(header(place->columnHeaderCells()), QStringLiteral("3 units"));
    }

    void chartIsDrawnInTheDesktopsColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The lines, the text and the background must stand apart in either scheme.
    void chartIsDrawnInTheDesktopsColours()
    {
        QFETCH(bool, dark);
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        auto* drawing = chart->findChild<ChanceChart*>("picChart");
        QVERIFY(drawing);
        // Starts from the drawing's own palette and replaces just two colours, so the test does
        // not depend on the scheme of the desktop it runs on.
        QPalette palette = drawing->palette();
        palette.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : QColor(255, 255, 255));
        palette.setColor(QPalette::Text, dark ? QColor(230, 230, 230) : QColor(0, 0, 0));
        drawing->setPalette(palette);
        const QImage picture = drawing->grab().toImage();

        const int background = palette.color(QPalette::Base).lightness();
        // Keeps the greatest difference in lightness from the background over all pixels of the
        // picture.
        int farthest = 0;
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Taking the absolute difference lets one test serve both schemes, as text is
                // darker than a light background and lighter than a dark one. Grey pixels have no
                // saturation, so grey text and its smoothed edges are not counted as lines.
                farthest = std::max(farthest, std::abs(pixel.lightness() - background));
                // A line's pixel: clearly coloured and clearly apart from the background.
                if (pixel.hslSaturation() > 100 && std::abs(pixel.lightness() - background) > 60)
                    ++coloured;
            }
        }
        // Black on white differs by 255 and the dark pair, 230 on 30, by 200. A limit of 150
        // passes both and fails a drawing that keeps its text close to the background.
        QVERIFY(farthest > 150);
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs each private slot, once
// per row where a slot with the same name and _data gives rows.
QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
