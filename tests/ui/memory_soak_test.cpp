// Warnings, banners, help and sample showings, by the thousand, leave the resident memory where a
// warm-up left it. A window made afresh for each showing used to add its icons' pixmaps to Qt's
// pixmap cache each time, some kilobytes that stayed until the program ended.
#include <unistd.h>

#include <fstream>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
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

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// What the event loop does between two actions: it handles what they posted and lets windows
// closed with WA_DeleteOnClose go.
void Idle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Window>
Window* Shown()
{
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(topLevel); window && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

class MemorySoakTest : public MainWindowFixture {
    Q_OBJECT

public:
    enum class Showing { Warning, Banner, Help, Sample };
    Q_ENUM(Showing)

private:
    // The distance panel holds View Sample.
    void Prepare() override { player->Click("cmdDistance"); }

    // Opens the modal window that opener opens and closes it with its own button.
    void ShowAndClose(const char* opener, const char* closer)
    {
        bool closed = false;
        QTimer::singleShot(0, window, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Closed only once it is on the screen, as a person closes it.
            if (!modal || !QTest::qWaitForWindowExposed(modal))
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* button =
                box ? box->button(QMessageBox::Ok)
                    : modal->findChild<QAbstractButton*>(QLatin1String(closer));
            if (!button)
                return;
            QTest::mouseClick(button, Qt::LeftButton);
            closed = true;
        });
        player->Click(opener);
        QVERIFY(closed);
    }

    void Show(Showing showing)
    {
        switch (showing) {
            case Showing::Warning:
                ShowAndClose("CalcStat", "");
                break;
            case Showing::Banner:
                ShowBanner();
                break;
            case Showing::Help:
                ShowHelp();
                break;
            case Showing::Sample:
                ShowAndClose("Command3", "Command1");
                break;
        }
        Idle();
    }

    // Typing the word into the hidden box opens the banner; its title bar closes and destroys it.
    void ShowBanner()
    {
        Player::Type(player->Box("Text8"), QStringLiteral("Tarvosk"));
        Form3* banner = Shown<Form3>();
        QVERIFY(banner);
        banner->windowHandle()->close();
        // Not typed away: the box's undo history would grow with each key.
        player->Box("Text8")->setText(QString());
    }

    // Closed by its button it is kept, by its title bar destroyed: both in turn.
    void ShowHelp()
    {
        static bool destroy = false;
        player->Click("Command1");
        Form2* help = Shown<Form2>();
        QVERIFY(help);
        if (destroy)
            help->windowHandle()->close();
        else
            QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        destroy = !destroy;
    }

private slots:
    void residentMemoryStaysFlat_data()
    {
        QTest::addColumn<Showing>("showing");
        QTest::addColumn<int>("times");
        QTest::newRow("warning") << Showing::Warning << 2000;
        QTest::newRow("banner") << Showing::Banner << 300;
        QTest::newRow("help") << Showing::Help << 300;
        QTest::newRow("sample") << Showing::Sample << 200;
    }

    // A window made afresh for each showing grew the memory by 1.8 KB a warning, 6.8 KB a banner
    // and 15 KB a help showing: megabytes over these runs. What remains is Qt's own: some 90 bytes
    // a warning (Qt 6.4 keeps a little for each window activation), 180 KB over the warnings.
    // The bound leaves room for that and for the allocator's rounding.
    void residentMemoryStaysFlat()
    {
        QFETCH(Showing, showing);
        QFETCH(int, times);
        constexpr long kBound = 512 * 1024;
        // The first showings make what is kept for the program's life: fonts, icons, windows.
        for (int time = 0; time < 100; ++time) {
            Show(showing);
            if (QTest::currentTestFailed())
                return;
        }
        const long before = ResidentBytes();
        for (int time = 0; time < times; ++time) {
            Show(showing);
            if (QTest::currentTestFailed())
                return;
        }
        const long growth = ResidentBytes() - before;
        qInfo("%ld bytes resident after warm-up, %ld bytes more after %d showings (%.0f a showing)",
              before, growth, times, double(growth) / times);
        QVERIFY2(growth < kBound, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
    }
};

QTEST_MAIN(MemorySoakTest)
#include "memory_soak_test.moc"
