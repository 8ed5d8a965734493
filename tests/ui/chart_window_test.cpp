#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "main_window_fixture.h"
#include "player.h"
#include "ui/chance_chart.h"
#include "ui/chart_window.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace {

using City = examples::WorkedExample;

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
    return QString::fromStdString(Example("A").results.troopBox);
}

// The largest pressure the entry check lets through over a tiny divisor: from turn 37 on the
// figures leave the reals and nFlip shows "n/a".
City Overflowing()
{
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

Q_DECLARE_METATYPE(City)

class ChartWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    QPushButton* ChartButton() const { return player->Control<QPushButton>("cmdChart"); }
    QScrollBar* Slider() const { return player->Control<QScrollBar>("ScrollValue"); }

    [[nodiscard]] bool Calculate() const { return !player->ClickCalculate().has_value(); }

    // The one chart window of the program, if there is one.
    static chartForm* Chart()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (auto* chart = qobject_cast<chartForm*>(topLevel))
                return chart;
        return nullptr;
    }

    static int ChartCount()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            count += qobject_cast<chartForm*>(topLevel) ? 1 : 0;
        return count;
    }

    static QTableWidget* Table(chartForm* chart)
    {
        return chart->findChild<QTableWidget*>("grdChance");
    }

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
        Slider()->setValue(turn == 1 ? 2 : 1);
        Slider()->setValue(turn);
        return player->Box("nFlip")->text();
    }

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
        QVERIFY(Calculate());
        QCOMPARE(player->Box("PercentBox")->text(), QString());
        QVERIFY(!ChartButton()->isEnabled());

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
        QPointer<chartForm> chart = OpenChart();
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("Flip Chance by Turn"));
        QCOMPARE(chart->size(), QSize(480, 320));
        QCOMPARE(chart->windowModality(), Qt::NonModal);
        QVERIFY(chart->minimumSize() != chart->maximumSize());
        QVERIFY(chart->isWindow());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        // Owned by the main window, which it mirrors: it goes when the main window goes.
        QCOMPARE(chart->parentWidget(), window);

        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(chart->frameGeometry()), "outside the screen");
        QVERIFY2(!chart->frameGeometry().intersects(window->frameGeometry()),
                 "over the main window");

        // A second press brings the same window back to the front.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        player->Click("cmdChart");
        QCOMPARE(ChartCount(), 1);
        QCOMPARE(Chart(), chart.data());
        QVERIFY(QTest::qWaitForWindowActive(chart));

        // Closed from its title bar it is gone; the next press makes a new one, with the figures.
        QVERIFY(chart->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chart.isNull());
        QPointer<chartForm> again = OpenChart();
        QVERIFY(again);
        QCOMPARE(Table(again)->item(0, 0)->text(), ExampleText(Example("A").results.percentBox));

        delete window;
        window = nullptr;
        QVERIFY(again.isNull());
    }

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
        if (screen.size() != QSize(800, 800))
            QSKIP("the cases are worked out for the offscreen screen of 800 x 800");
        auto* chart = new chartForm(&main);
        chart->PlaceBeside(main);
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
        if (side != QStringLiteral("over"))
            QVERIFY2(!placed.intersects(frame), "over its owner");
    }

    void tableHoldsWhatTheSliderShows_data()
    {
        QTest::addColumn<City>("city");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("A") << Example("A") << QStringList{"2 units", "3 units", "4 units",
                                                          "5 units", "6 units", "7 units"};
        QTest::newRow("E, above 100 percent")
            << Example("E")
            << QStringList{"0 units", "1 unit", "2 units", "3 units", "4 units", "5 units"};
        QTest::newRow("past the reals")
            << Overflowing()
            << QStringList{"0 units", "1 unit", "2 units", "3 units", "4 units", "5 units"};
        QTest::newRow("A near zero risk")
            << Example("A", "10") << QStringList{"10 units", "11 units", "12 units", "13 units"};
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
        for (int row = 0; row < 100; ++row)
            QCOMPARE(table->verticalHeaderItem(row)->text(), QString::number(row + 1));
        const QStringList calculated = Column(table, 0);
        const QStringList oneMore = Column(table, 1);

        const int turns[] = {1, 2, 10, 36, 37, 100};
        for (int turn : turns)
            QCOMPARE(calculated[turn - 1], ShownAtTurn(turn));
        // The slider's turn-1 figure is the real arithmetic's, not PercentBox's four decimals,
        // for A from ten units.
        if (headers.first() == QStringLiteral("10 units"))
            QCOMPARE(calculated[0], QStringLiteral("0.673100000000004"));

        const int garrison = std::stoi(city.entries.garrisons);
        player->Replace("Garrisons", QString::number(garrison + 1));
        QVERIFY(Calculate());
        for (int turn : turns)
            QCOMPARE(oneMore[turn - 1], ShownAtTurn(turn));
        // The open chart follows the new calculation.
        QCOMPARE(Headers(table).first(), headers[1]);
        QCOMPARE(Column(table, 0), oneMore);
    }

    void chartFollowsTheSlider()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        Slider()->setValue(37);
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QTableWidget* table = Table(chart);
        QCOMPARE(table->currentRow(), 36);

        table->setCurrentCell(5, 2);
        Slider()->setValue(80);
        QCOMPARE(table->currentRow(), 79);
        QCOMPARE(table->currentColumn(), 2);
        // Dragging the thumb moves the mark as it moves nFlip.
        Slider()->setSliderDown(true);
        Slider()->setSliderPosition(12);
        QCOMPARE(table->currentRow(), 11);
        Slider()->setSliderDown(false);
        QCOMPARE(player->Box("nFlip")->text(), table->item(11, 0)->text());
    }

    void noRiskIsSaidInWords()
    {
        EnterExample(Example("A"));
        player->Replace("Garrisons", "14");
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        QVERIFY(Table(chart)->isHidden());
        QCOMPARE(Table(chart)->columnCount(), 0);
        const QString words = "No flip risk with 14 units: zero risk at " + ZeroRiskA() + " units.";
        QCOMPARE(chart->accessibleDescription(), words);

        // A risk again brings the lines and the table back.
        player->Replace("Garrisons", "13");
        QVERIFY(Calculate());
        QVERIFY(!Table(chart)->isHidden());
        QCOMPARE(Headers(Table(chart)), QStringList{"13 units"});
        QVERIFY(chart->accessibleDescription().startsWith(QStringLiteral("13 units: the chance")));
    }

    void descriptionSumsUpEachLine()
    {
        EnterExample(Example("A"));
        QVERIFY(Calculate());
        chartForm* chart = OpenChart();
        QVERIFY(chart);
        const QString description = chart->accessibleDescription();
        QVERIFY2(description.startsWith(QStringLiteral(
                     "2 units: the chance passes 50% at turn 31 and does not pass 90% within 100 "
                     "turns. 3 units: the chance passes 50% at turn 34")),
                 qPrintable(description));
        QVERIFY2(description.endsWith("Zero risk at " + ZeroRiskA() + " units."),
                 qPrintable(description));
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
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->currentColumn(), 0);

        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 1);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 table->item(1, 1)->text() + '\t' + table->item(1, 2)->text() + '\n' +
                     table->item(2, 1)->text() + '\t' + table->item(2, 2)->text() + '\n');
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("3.9976283136"));

        // Cells left out of a selection stay empty, so columns keep their places.
        table->clearSelection();
        table->item(0, 0)->setSelected(true);
        table->item(1, 1)->setSelected(true);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 ExampleText(Example("A").cumulative.front().nFlip) + "\t\n\t3.9976283136\n");

        // The cells are read, never typed into.
        QTest::keyClick(table, Qt::Key_5);
        QTest::keyClick(table, Qt::Key_F2);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("3.9976283136"));

        QTest::keyClick(table, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ChartCount(), 0);
    }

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
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->columnDescription(1), QStringLiteral("3 units"));
        QCOMPARE(grid->rowDescription(9), QStringLiteral("10"));

        QAccessibleInterface* cell = grid->cellAt(9, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), Table(chart)->item(9, 1)->text());
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        // Qt makes header cells anew for each question and leaves them to the asker; registered,
        // as the screen reader bridge registers them, Qt's cache owns them.
        const auto header = [](const QList<QAccessibleInterface*>& cells) {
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
        QPalette palette = drawing->palette();
        palette.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : QColor(255, 255, 255));
        palette.setColor(QPalette::Text, dark ? QColor(230, 230, 230) : QColor(0, 0, 0));
        drawing->setPalette(palette);
        const QImage picture = drawing->grab().toImage();

        const int background = palette.color(QPalette::Base).lightness();
        int farthest = 0;
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                farthest = std::max(farthest, std::abs(pixel.lightness() - background));
                // A line's pixel: clearly coloured and clearly apart from the background.
                if (pixel.hslSaturation() > 100 && std::abs(pixel.lightness() - background) > 60)
                    ++coloured;
            }
        }
        QVERIFY(farthest > 150);
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
