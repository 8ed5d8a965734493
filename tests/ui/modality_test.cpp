// While the warning box or the sample window is shown, nothing of the other windows runs,
// whatever delivers the request: accessibility actions, which Qt's modality does not block, and
// the clicks of a quick burst that arrive while the modal window is closing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "player.h"
#include "ui/banner_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/sample_window.h"

namespace {

// What a screen reader's "press" does: Qt animates the click and clicks 100 ms later. A modal
// window that the press opens over the one shown is hidden again at once, so that the fault fails
// the test rather than hanging it in a nested event loop.
void PressByAccessibility(QWidget* control, QStringList& opened)
{
    QWidget* shown = QApplication::activeModalWidget();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != shown) {
            opened.append(QString::fromLatin1(top->metaObject()->className()));
            top->hide();
        }
    });
    closer.start(10);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(150);
}

// What a screen reader's "toggle" of an option does: it checks it, and clicks nothing.
void ToggleByAccessibility(QWidget* option)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
    QVERIFY(face && face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// What a screen reader's writes do: set a box's text, insert into it, delete from it, or set the
// slider's value. Qt's modality blocks none of them.
void WriteByAccessibility(QObject* control, const QString& text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face);
    if (QAccessibleValueInterface* value = face->valueInterface()) {
        value->setCurrentValue(text.toInt());
        return;
    }
    QVERIFY(face->editableTextInterface());
    const int count = face->textInterface()->characterCount();
    if (text.isEmpty())
        face->editableTextInterface()->deleteText(0, count);
    else if (count == 0)
        face->editableTextInterface()->insertText(0, text);
    else
        face->editableTextInterface()->replaceText(0, count, text);
}

bool BannerShown()
{
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (qobject_cast<Form3*>(topLevel) && topLevel->isVisible())
            return true;
    return false;
}

QList<QWidget*> VisibleModals()
{
    QList<QWidget*> found;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel->isVisible() && topLevel->isModal())
            found.append(topLevel);
    return found;
}

}  // namespace

class ModalityTest : public MainWindowFixture {
    Q_OBJECT

private:
    // The modal windows that presses opened over the one shown.
    QStringList openedOverModal;

    void Prepare() override { openedOverModal.clear(); }

    QWidget* Control(const char* name) const { return player->Control(name); }
    void Press(const char* name) { PressByAccessibility(Control(name), openedOverModal); }
    QString Text(const char* name) const { return player->Box(name)->text(); }

    // Runs check while the modal window that opener opens is shown, then closes it.
    template <class Check>
    void WhileModalShown(const char* opener, Check check)
    {
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            check(modal);
            ran = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            else if (auto* close = modal->findChild<QPushButton*>("Command1"))
                QTest::mouseClick(close, Qt::LeftButton);
        });
        player->Click(opener);
        QVERIFY(ran);
        QVERIFY(player->Reactivate());
    }

    void EnterValidCity()
    {
        for (const auto& [box, text] :
             examples::EntryBoxes(examples::WorkedExampleNamed("A").entries))
            player->Replace(box.c_str(), ExampleText(text));
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initTestCase();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    }

    void pressesBehindTheWarningOpenNoSecondBox()
    {
        WhileModalShown("CalcStat", [this](QWidget* box) {
            for (int press = 0; press < 5; ++press)
                Press("CalcStat");
            Press("cmdDistance");
            Press("Command1");
            Press("CityCulture_0");
            ToggleByAccessibility(Control("CityStatus_2"));
            Press("AItile");
            QCOMPARE(openedOverModal, QStringList());
            QCOMPARE(VisibleModals(), QList<QWidget*>{box});
            QCOMPARE(window->height(), cFlip::kShortHeight);
            // Not opened: either never made or made and still disabled.
            const auto* panel = window->findChild<QWidget*>("ratioForm");
            QVERIFY(!panel || !panel->isEnabled());
            for (QWidget* topLevel : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<Form2*>(topLevel));
            // A list open behind the box would take its mouse and keys.
            QVERIFY(!qobject_cast<QComboBox*>(Control("AItile"))->view()->isVisible());
            // The options show what the calculation will use.
            QVERIFY(!qobject_cast<QRadioButton*>(Control("CityCulture_0"))->isChecked());
            QVERIFY(!qobject_cast<QRadioButton*>(Control("CityStatus_2"))->isChecked());
        });
        QTest::qWait(150);
        QVERIFY(VisibleModals().isEmpty());
        // The window still answers its own controls once the box is closed.
        Press("cmdDistance");
        QCOMPARE(window->height(), cFlip::kTallHeight);
    }

    // Outside a modal window an accessibility toggle chooses the option the calculation uses.
    void anOptionToggledByAccessibilityIsChosen()
    {
        ToggleByAccessibility(Control("CityCulture_0"));
        ToggleByAccessibility(Control("CityStatus_2"));
        QCOMPARE(window->flipState().cultureFactor, std::int16_t{2});
        QCOMPARE(window->flipState().statusFactor, calc::CurrencyFromInteger(2));
    }

    void pressesBehindTheSampleCalculateAndResizeNothing()
    {
        EnterValidCity();
        player->Click("cmdDistance");
        WhileModalShown("Command3", [this](QWidget* sample) {
            Press("CalcStat");
            Press("CancelIt");
            Press("Command3");
            QCOMPARE(openedOverModal, QStringList());
            QCOMPARE(VisibleModals(), QList<QWidget*>{sample});
            QCOMPARE(Text("PercentBox"), QString());
            QCOMPARE(window->height(), cFlip::kTallHeight);
        });
        QCOMPARE(Text("PercentBox"), QString());
        QCOMPARE(player->ClickCalculate(), std::nullopt);
        QVERIFY(!Text("PercentBox").isEmpty());
    }

    // Close Sample, then at once View Sample, an option and a key: the burst reaches the program
    // before the sample's exec() has returned.
    void aBurstAfterCloseSampleReachesNothing()
    {
        player->Click("cmdDistance");
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            auto* sample = qobject_cast<sampleForm*>(QApplication::activeModalWidget());
            QVERIFY(sample);
            QTest::mouseClick(sample->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            QVERIFY(sample->isHidden());
            Player::ClickThroughWindowSystem(Control("Command3"));
            Player::ClickThroughWindowSystem(Control("CityCulture_0"));
            player->Box("tbxneswAI")->setFocus();
            QTest::keyClick(window->windowHandle(), Qt::Key_7);
            QCOMPARE(Text("tbxneswAI"), QStringLiteral("0"));
            QVERIFY(!qobject_cast<QRadioButton*>(Control("CityCulture_0"))->isChecked());
            QVERIFY(sample->isHidden());
            ran = true;
        });
        player->Click("Command3");
        QVERIFY(ran);
        QVERIFY(VisibleModals().isEmpty());
        QCOMPARE(window->flipState().cultureFactor, std::int16_t{1});

        // Once exec() has returned, View Sample opens the sample again.
        WhileModalShown("Command3", [](QWidget* sample) { QVERIFY(sample->isVisible()); });
    }

    // A warning that cannot be shown over the sample is not lost: the reason goes to screen
    // readers, and no second modal window opens. The handlers are guarded against this, so it is
    // run by calling the handler itself.
    void aWarningRefusedBehindTheSampleIsStillTold()
    {
        player->Click("cmdDistance");
        WhileModalShown("Command3", [this](QWidget* sample) {
            QVERIFY(QMetaObject::invokeMethod(window, "CalcStatClick"));
            QCOMPARE(VisibleModals(), QList<QWidget*>{sample});
            QVERIFY(window->findChild<QWidget*>(QStringLiteral("Announcer"))
                        ->accessibleName()
                        .startsWith(QLatin1String("Please re-enter")));
        });
    }

    void accessibilityWritesBehindModalWindowsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("validCity");
        QTest::newRow("warning") << QByteArray("CalcStat") << false;
        QTest::newRow("sample") << QByteArray("Command3") << true;
    }

    // Each write would run a handler: the panel's distance, the banner, the slider's chance, a
    // new entry.
    void accessibilityWritesBehindModalWindowsChangeNothing()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, validCity);
        if (validCity)
            EnterValidCity();
        player->Click("cmdDistance");
        const std::pair<const char*, const char*> writes[] = {
            {"Normal", "5"}, {"Text8", "Tarvosk"}, {"tbxnwse", "19"},     {"tbxneswAI", ""},
            {"nFlip", "9"},  {"dRatio", "1"},      {"ScrollValue", "10"},
        };
        QStringList before;
        for (const auto& [control, text] : writes)
            before << (qobject_cast<QLineEdit*>(Control(control)) ? Text(control) : QString());
        const auto texts = [&] {
            QStringList now;
            for (const auto& [control, text] : writes)
                now << (qobject_cast<QLineEdit*>(Control(control)) ? Text(control) : QString());
            return now;
        };
        auto* tiles = qobject_cast<QComboBox*>(Control("AItile"));
        auto* slider = qobject_cast<QAbstractSlider*>(Control("ScrollValue"));
        WhileModalShown(opener.constData(), [&](QWidget*) {
            for (const auto& [control, text] : writes)
                WriteByAccessibility(Control(control), QString::fromLatin1(text));
            WriteByAccessibility(tiles->lineEdit(), QStringLiteral("7"));
            QCOMPARE(texts(), before);
            QCOMPARE(tiles->lineEdit()->text(), QStringLiteral("# of Tiles"));
            QCOMPARE(slider->value(), 1);
            QCOMPARE(Text("tbxdistance"), QStringLiteral("0"));
            QCOMPARE(player->Control<QLabel>("TurnNum")->text(), QStringLiteral("1"));
            QVERIFY(!BannerShown());
        });
        QCOMPARE(texts(), before);
        QCOMPARE(slider->value(), 1);

        // Once the modal window is closed, the same writes are made.
        for (const auto& [control, text] : writes)
            WriteByAccessibility(Control(control), QString::fromLatin1(text));
        QCOMPARE(Text("Normal"), QStringLiteral("5"));
        QCOMPARE(Text("tbxdistance"), QStringLiteral("19.00"));
        QCOMPARE(Text("tbxneswAI"), QString());
        QCOMPARE(slider->value(), 10);
        QCOMPARE(player->Control<QLabel>("TurnNum")->text(), QStringLiteral("10"));
        QVERIFY(BannerShown());
    }

    // A reader cannot write into a box that keys cannot reach: read-only, or in the hidden panel.
    void accessibilityWritesIntoLockedBoxesChangeNothing()
    {
        // The panel as it stands hidden again after "Done".
        player->Click("cmdDistance");
        player->Click("CancelIt");
        for (const char* box : {"tbxnwse", "tbxdistance", "tbxDistanceRatio", "PercentBox"}) {
            const QString before = Text(box);
            WriteByAccessibility(Control(box), QStringLiteral("42"));
            QCOMPARE(Text(box) == before, qstrcmp(box, "PercentBox") != 0);
        }
        player->Click("cmdDistance");
        WriteByAccessibility(Control("tbxdistance"), QStringLiteral("42"));
        QCOMPARE(Text("tbxdistance"), QStringLiteral("0"));
    }

    void warningFitsTheScreen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short") << "abc" << false;
        QTest::newRow("longest entry, no blank") << QString(32767, 'x') << true;
        QTest::newRow("longest entry of words") << QStringLiteral("word ").repeated(6553) << true;
        QTest::newRow("one long word") << QString(300, 'x') << true;
        // On the offscreen 800 x 800 screen: tall enough only at the narrower width at which the
        // box wraps it, about half the screen's.
        QTest::newRow("words that fit the screen's width, not the box's")
            << QStringLiteral("word ").repeated(700) << true;
    }

    // Also after a long message, so that the one box comes back to its plain label.
    void warningFitsTheScreen()
    {
        QFETCH(QString, entry);
        QFETCH(bool, scrolls);
        const QString message =
            QStringLiteral(
                "Please re-enter the number of non-resisting foreign citizens, \"%1\" "
                "is not recognised as an integer.")
                .arg(entry);
        for (const QString& typed : {QString(32767, 'y'), entry}) {
            player->Box("Normal")->clear();
            player->Box("Normal")->insert(typed);
            QCOMPARE(Text("Normal"), typed);
        }
        WhileModalShown("CalcStat", [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QCOMPARE(box->text(), message);
            const QRect area = box->screen()->availableGeometry();
            QVERIFY2(
                area.contains(box->geometry()),
                qPrintable(QStringLiteral("%1 outside %2")
                               .arg(QDebug::toString(box->geometry()), QDebug::toString(area))));
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QVERIFY(ok->isVisible());
            QVERIFY(box->rect().contains(ok->geometry()));
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            auto* field = box->findChild<QPlainTextEdit*>();
            QCOMPARE(label->isVisible(), !scrolls);
            QCOMPARE(field && field->isVisible(), scrolls);
            if (scrolls)
                QCOMPARE(field->toPlainText(), message);
            else
                QVERIFY(box->height() < area.height() / 2);
        });
    }

    // A window system without a window manager lets another program resize the window.
    void findRatioAndDoneKeepTheWidth()
    {
        window->windowHandle()->resize(500, cFlip::kShortHeight);
        QTRY_COMPARE(window->width(), 500);
        player->Click("cmdDistance");
        QCOMPARE(window->size(), QSize(342, cFlip::kTallHeight));
        window->windowHandle()->resize(500, cFlip::kTallHeight);
        QTRY_COMPARE(window->width(), 500);
        player->Click("CancelIt");
        QCOMPARE(window->size(), QSize(342, cFlip::kShortHeight));
    }
};

QTEST_MAIN(ModalityTest)
#include "modality_test.moc"
