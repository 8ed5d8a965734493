#include "main_window_fixture.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "ui/accessibility.h"
#include "ui/banner_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"

void MainWindowFixture::initTestCase()
{
    QApplication::setFont(DialogFont());
    InstallAccessibleInterfaces();
}

void MainWindowFixture::init()
{
    QLocale::setDefault(QLocale::c());
    window = new cFlip;
    player.emplace(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    Prepare();
}

// The help and banner windows have no owner and may outlive the main window when a test closed
// them from the title bar and opened them again.
void MainWindowFixture::cleanup()
{
    player.reset();
    delete window;
    window = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (qobject_cast<Form2*>(topLevel) || qobject_cast<Form3*>(topLevel))
            delete topLevel;
}
