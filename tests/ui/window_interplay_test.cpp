/*
 * Drives the main window with keys and clicks and checks how it works with what it opens: the
 * ratio panel, whose result goes into the calculator's dRatio box, the help window, the modal
 * sample window and the banner that a word in the hidden box brings up. Other windows are found by
 * type among the program's top-level widgets, hidden ones included. The sample holds up the click
 * that opens it until it is closed, so the checks on it run from timers set before that click.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "player.h"
#include "ui/banner_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/sample_window.h"

namespace {

// Delivers the pending deferred deletions first, so that a window closed and due for deletion is
// no longer counted. Hidden windows are still top-level widgets and do count, which is how the
// tests tell a hidden window from a destroyed one.
template <class Window>
QList<Window*> Windows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<Window*> found;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(topLevel))
            found.append(window);
    return found;
}

}  // namespace

// Controls are looked up by object name through the player; a name that is not found ends the
// whole run with qFatal instead of failing one test.
class WindowInterplayTest : public MainWindowFixture {
    Q_OBJECT

private:
    QLineEdit* Box(const char* name) const { return player->Box(name); }
    QString Text(const char* name) const { return Box(name)->text(); }

    void ShowPanel() { player->Click("cmdDistance"); }

    // Adds to what the box already holds, unlike Replace(), so a word can be typed over several
    // calls. The key events go straight to the box, which needs no focus for them.
    void TypeBanner(const QString& text) { Player::Type(Box("Text8"), text); }

private slots:
    void findRatioAndDone()
    {
        const QPoint place = window->pos();
        QCOMPARE(window->height(), cFlip::kShortHeight);

        ShowPanel();
        auto* panel = player->Control("ratioForm");
        QCOMPARE(window->height(), cFlip::kTallHeight);
        QCOMPARE(window->width(), 342);
        QCOMPARE(window->pos(), place);
        QVERIFY(panel->isEnabled());
        QVERIFY(window->rect().contains(panel->geometry()));
        // A second click must not act as a toggle and hide the panel.
        ShowPanel();
        QCOMPARE(window->height(), cFlip::kTallHeight);

        player->Replace("tbxneswAI", "4");
        player->Click("CancelIt");
        QCOMPARE(window->height(), cFlip::kShortHeight);
        QVERIFY(!panel->isEnabled());
        // Hiding the panel must not reset it: both the count and the distance worked out from it
        // are there when it comes back.
        ShowPanel();
        QCOMPARE(Text("tbxneswAI"), QStringLiteral("4"));
        QCOMPARE(Text("tbxDistanceAI"), QStringLiteral("4.00"));
    }

    void tabReachesThePanelOnlyWhileItIsShown()
    {
        Box("nFlip")->setFocus();
        // The hidden box is no Tab stop: Tab goes round to the first option.
        QTest::keyClick(Box("nFlip"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Normal"));

        ShowPanel();
        Box("nFlip")->setFocus();
        QStringList walk;
        // Each Tab goes to the control that has the focus at that moment, so the eight names
        // record the order of the walk.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << QApplication::focusWidget()->objectName();
        }
        // The ratio box is disabled and "Use Ratio" is disabled until a ratio is shown.
        QCOMPARE(walk, (QStringList{"tbxnwseAI", "tbxneswAI", "tbxnwse", "tbxnesw", "tbxDistanceAI",
                                    "tbxdistance", "CancelIt", "Command3"}));
    }

    void ratioReachesTheCalculator()
    {
        ShowPanel();
        const examples::PanelExample& panel = examples::PanelWorkedExample();
        // A step changes one box, and all the results are checked after it, so the states between
        // the first entry and the last are covered too.
        for (const examples::PanelStep& step : panel.steps) {
            player->Replace(step.box.c_str(), ExampleText(step.text));
            QCOMPARE(Text("tbxDistanceAI"), ExampleText(step.aiDistance));
            QCOMPARE(Text("tbxdistance"), ExampleText(step.playerDistance));
            QCOMPARE(Text("tbxDistanceRatio"), ExampleText(step.ratio));
            QCOMPARE(player->Control("cmdOK")->isEnabled(), step.useRatio);
            QCOMPARE(Text("dRatio"), ExampleText(step.dRatio));
        }
        const QString passed = ExampleText(panel.steps.back().dRatio);
        QCOMPARE(window->flipState().distanceRatio, passed.toDouble());

        // Emptying a count shows n/a for that side and keeps the ratio that was passed on.
        player->Replace("tbxnesw", "");
        QCOMPARE(Text("tbxdistance"), QStringLiteral("n/a"));
        QVERIFY(!player->Control("cmdOK")->isEnabled());
        QCOMPARE(Text("tbxDistanceRatio"), passed);
        // The button is disabled here, so the click must change nothing.
        player->Click("cmdOK");
        QCOMPARE(Text("dRatio"), passed);
        Player::Type(Box("tbxnesw"), "2");
        QVERIFY(player->Control("cmdOK")->isEnabled());
        player->Click("cmdOK");
        QCOMPARE(Text("tbxDistanceRatio"), passed);

        // The example's other entries with the ratio the panel passed on give its results.
        const examples::WorkedExample& example = examples::WorkedExampleNamed(panel.example);
        // Ties the panel's example to the calculator's. The loop below then leaves dRatio out, so
        // the calculation runs on the figure the panel passed on and not on one typed by the test.
        QCOMPARE(passed, ExampleText(example.entries.dRatio));
        for (const auto& [box, text] : examples::EntryBoxes(example.entries))
            if (box != "dRatio")
                player->Replace(box.c_str(), ExampleText(text));
        player->PickTiles(example.aiTiles);
        QCOMPARE(player->ClickCalculate(), std::nullopt);
        QCOMPARE(Text("PercentBox"), ExampleText(example.results.percentBox));
        QCOMPARE(Text("TroopBox"), ExampleText(example.results.troopBox));
    }

    void ratioUnderADecimalComma()
    {
        cleanup();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The window is made after the locale is set, because setDefault() applies to QLocale
        // objects made from then on. The player keeps a bare pointer to its window, so it is made
        // anew as well.
        window = new cFlip;
        player.emplace(window);
        window->show();
        ShowPanel();
        const examples::PanelExample& panel = examples::PanelWorkedExample();
        for (const examples::PanelStep& step : panel.steps)
            player->Replace(step.box.c_str(), ExampleText(step.text, true));
        QCOMPARE(Text("tbxdistance"), ExampleText(panel.steps.back().playerDistance, true));
        QCOMPARE(Text("dRatio"), ExampleText(panel.steps.back().dRatio, true));
        // A ratio that rounds to zero is never passed on, in any locale.
        player->Replace("tbxneswAI", "1");
        player->Replace("tbxnwseAI", "0");
        player->Replace("tbxnesw", "201");
        player->Replace("tbxnwse", "0");
        QCOMPARE(Text("tbxDistanceRatio"), QStringLiteral("n/a"));
        QCOMPARE(Text("dRatio"), QStringLiteral("0,04"));  // from "20", the last one shown
    }

    void panelAccessibleNames()
    {
        ShowPanel();
        const std::pair<const char*, const char*> names[] = {
            {"tbxnwseAI", "AI capital NW/SE axis"},
            {"tbxneswAI", "AI capital NE/SW axis"},
            {"tbxDistanceAI", "Distance to AI capital"},
            {"tbxnwse", "Player capital NW/SE axis"},
            {"tbxnesw", "Player capital NE/SW axis"},
            {"tbxdistance", "Distance to player capital"},
            {"tbxDistanceRatio", "Panel distance ratio"},
        };
        for (const auto& [box, name] : names)
            QCOMPARE(Box(box)->accessibleName(), QString::fromLatin1(name));
        // The distances are read-only yet enabled, so Tab still stops at them; the ratio box is
        // disabled, so Tab passes it by.
        QVERIFY(Box("tbxDistanceAI")->isReadOnly());
        QVERIFY(Box("tbxdistance")->isReadOnly());
        QVERIFY(!Box("tbxDistanceRatio")->isEnabled());
    }

    void oneHelpWindowThatKeepsItsPlaceWhenHidden()
    {
        player->Click("Command1");
        player->Click("Command1");
        QCOMPARE(Windows<Form2>().size(), 1);
        Form2* help = Windows<Form2>().first();
        QVERIFY(help->isVisible());
        QCOMPARE(help->size(), QSize(322, 274));

        const QRect moved(40, 60, 400, 320);
        help->setGeometry(moved);
        // The main window has a Command1 as well. Searching from the help window finds its own
        // button, the one that hides it.
        QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!help->isVisible());
        player->Click("Command1");
        // Comparing the pointer shows that the hidden window itself came back, not a new one of
        // the same size and place.
        QCOMPARE(Windows<Form2>(), QList<Form2*>{help});
        QCOMPARE(help->geometry(), moved);

        // The main window keeps working beside it.
        player->Replace("Normal", "");
        const auto warning = player->ClickCalculate();
        QVERIFY(warning);
    }

    void titleBarCloseMakesAFreshHelpWindow()
    {
        player->Click("Command1");
        QPointer<Form2> first = Windows<Form2>().first();
        first->resize(500, 400);
        first->close();
        // The call to Windows() also carries out the deferred deletion, so it has to come before
        // the check that the pointer has gone null.
        QVERIFY(Windows<Form2>().isEmpty());
        QVERIFY(!first);
        player->Click("Command1");
        QCOMPARE(Windows<Form2>().size(), 1);
        QCOMPARE(Windows<Form2>().first()->size(), QSize(322, 274));
    }

    // While the sample is shown, the other windows take no input.
    void sampleWindowIsModalToTheProgram()
    {
        player->Click("Command1");
        Form2* help = Windows<Form2>().first();
        ShowPanel();
        player->Replace("tbxnesw", "5");
        QVERIFY(player->Reactivate());

        bool checked = false;
        // Runs inside the sample's event loop, while the click on Command3 below is still waiting.
        // A failed check only leaves the lambda, so checked becomes true only when the ones before
        // it have passed.
        QTimer::singleShot(0, window, [&] {
            auto* sample = qobject_cast<sampleForm*>(QApplication::activeModalWidget());
            QVERIFY(sample);
            QVERIFY(sample->isVisible());
            // These clicks go through the window system because one sent straight to a widget
            // would get past the modal window. If they got through, CancelIt would shrink the main
            // window, CalcStat could put a message box on top and Command1 would hide the help
            // window; the three checks below look for just that.
            Player::ClickThroughWindowSystem(player->Control("CancelIt"));
            Player::ClickThroughWindowSystem(player->Control("CalcStat"));
            Player::ClickThroughWindowSystem(help->findChild<QPushButton*>("Command1"));
            QCoreApplication::processEvents();
            QCOMPARE(window->height(), cFlip::kTallHeight);
            QVERIFY(help->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), sample);
            checked = true;
            QTest::mouseClick(sample->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        player->Click("Command3");
        QVERIFY(checked);
        QCOMPARE(Windows<sampleForm>().size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Text("tbxdistance"), QStringLiteral("5.00"));
        // The closed sample stays a hidden child of the main window, and the second click on
        // Command3 must show it again without adding another.
        QCOMPARE(window->findChildren<sampleForm*>().size(), 1);
        QVERIFY(!window->findChild<sampleForm*>()->isVisible());

        QTimer::singleShot(0, window, [] {
            auto* sample = qobject_cast<sampleForm*>(QApplication::activeModalWidget());
            QVERIFY(sample);
            QTest::mouseClick(sample->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        player->Click("Command3");
        QCOMPARE(window->findChildren<sampleForm*>().size(), 1);
    }

    void hiddenBoxLooksLikeTheWindow()
    {
        QLineEdit* box = Box("Text8");
        QVERIFY(!box->hasFrame());
        QVERIFY(box->isEnabled() && !box->isReadOnly());
        // Text and background share the window's face colour, so what is typed cannot be seen
        // although the box takes input.
        const QColor face = window->palette().color(QPalette::Button);
        QCOMPARE(box->palette().color(QPalette::Base), face);
        QCOMPARE(box->palette().color(QPalette::Text), face);
        QCOMPARE(window->palette().color(QPalette::Window), face);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    }

    void bannerOpensAtTheSeventhLetter()
    {
        for (const QChar letter : QStringLiteral("Tarvos")) {
            TypeBanner(letter);
            QVERIFY(Windows<Form3>().isEmpty());
        }
        TypeBanner("k");
        QCOMPARE(Windows<Form3>().size(), 1);
        QVERIFY(Windows<Form3>().first()->isVisible());
        // A letter after the word neither opens a second banner nor closes the first, and the box
        // keeps all eight letters.
        TypeBanner("s");
        QCOMPARE(Windows<Form3>().size(), 1);
        QCOMPARE(Text("Text8"), QStringLiteral("Tarvosks"));
    }

    void bannerOpensOnTheWholeWordOnly_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the word") << "Tarvosk" << true;
        QTest::newRow("lower case") << "tarvosk" << false;
        QTest::newRow("upper case") << "TARVOSK" << false;
        QTest::newRow("blank before") << " Tarvosk" << false;
        QTest::newRow("blank after") << "Tarvosk " << false;
        QTest::newRow("letter after") << "Tarvoskk" << false;
        QTest::newRow("Cyrillic a") << QString::fromUtf8("Tаrvosk") << false;
    }

    // Each text entered at once, as a paste does.
    void bannerOpensOnTheWholeWordOnly()
    {
        QFETCH(QString, entered);
        QFETCH(bool, opens);
        // A single insertion matters for the rows with something after the word: typed key by key,
        // "Tarvoskk" would open the banner at its seventh letter, but inserted whole it never
        // leaves the bare word in the box.
        Box("Text8")->insert(entered);
        QCOMPARE(Windows<Form3>().size(), opens ? 1 : 0);
        QCOMPARE(Text("Text8"), entered);
    }

    void pastingTheWordOpensTheBanner()
    {
        QApplication::clipboard()->setText(QStringLiteral("Tarvosk"));
        Box("Text8")->setFocus();
        QTest::keyClick(Box("Text8"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Windows<Form3>().size(), 1);
    }

    void retypingKeepsOneBannerAndAClosedOneComesBack()
    {
        TypeBanner("Tarvosk");
        QTest::keyClick(Box("Text8"), Qt::Key_Backspace);
        TypeBanner("k");
        QCOMPARE(Windows<Form3>().size(), 1);

        Windows<Form3>().first()->close();
        QVERIFY(Windows<Form3>().isEmpty());
        TypeBanner("x");
        QVERIFY(Windows<Form3>().isEmpty());
        // Deleting the "x" leaves the whole word again, and that alone brings the banner back:
        // what the box holds counts, not which key was pressed.
        QTest::keyClick(Box("Text8"), Qt::Key_Backspace);
        QCOMPARE(Windows<Form3>().size(), 1);
    }

    void bannerOnTheScreenKeepsTheProgramRunning()
    {
        TypeBanner("Tarvosk");
        QPointer<Form3> banner = Windows<Form3>().first();
        bool runningAfterMainClosed = false;
        // Both timers fire in the event loop that RunProgram() starts. The main window closes at
        // once; if that ended the program, the second timer would never set the flag. Closing the
        // banner 200 ms later must end the loop with 0, while a program still running after 3000
        // ms gives 1.
        QTimer::singleShot(0, window, [this] { window->close(); });
        QTimer::singleShot(200, banner, [&] {
            runningAfterMainClosed = true;
            banner->close();
        });
        QCOMPARE(Player::RunProgram(), 0);
        QVERIFY(runningAfterMainClosed);
    }
};

QTEST_MAIN(WindowInterplayTest)
#include "window_interplay_test.moc"
