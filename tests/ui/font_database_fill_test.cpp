// The font thread starts before the application: it must end without one when the program stops
// first, and once the application stands it fills the database that the window then reads.
#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include "ui/font_database_fill.h"

class FontDatabaseFillTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFontIsThere();
};

void FontDatabaseFillTest::layoutFontIsThere()
{
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

int main(int argc, char* argv[])
{
    // Given up before an application exists, as when the display cannot be reached: a thread
    // left waiting for one would hang the program's end.
    {
        FontDatabaseFill abandoned;
    }
    FontDatabaseFill fill;
    QApplication app(argc, argv);
    fill.ApplicationMade();
    fill.Wait();
    FontDatabaseFillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_database_fill_test.moc"
