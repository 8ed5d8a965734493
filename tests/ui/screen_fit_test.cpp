// Where a window goes so that it stands wholly on a screen's free area: a frame (x, y, width,
// height), the free areas of the screens, and the frame's top left corner that comes out.
#include <QTest>

#include "ui/screen_fit.h"

// Table-driven: Qt Test runs the check once for each row of the _data function of the same name.
// The screens are plain rectangles, so the result does not depend on the machine's own monitors.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void frameGoesTheLeastDistanceOntoAScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QPoint>("place");

        // The main window with its frame at its start place, short and tall.
        const QSize shortFrame(344, 379);
        const QSize tallFrame(344, 611);
        const QRect screen1024(0, 0, 1024, 768);
        QTest::newRow("fits where it stands")
            << QRect(QPoint(360, 27), shortFrame) << QList{screen1024} << QPoint(360, 27);
        QTest::newRow("touching every edge")
            << QRect(0, 0, 1024, 768) << QList{screen1024} << QPoint(0, 0);
        // The height stays and the frame moves left only as far as it must: 640 - 344 = 296.
        QTest::newRow("past the right edge of 640 x 480")
            << QRect(QPoint(360, 27), shortFrame) << QList{QRect(0, 0, 640, 480)}
            << QPoint(296, 27);
        QTest::newRow("past the left edge")
            << QRect(QPoint(-200, 100), shortFrame) << QList{screen1024} << QPoint(0, 100);
        // The lower edge would be at 300 + 611 = 911, past 768, so the frame rises to 768 - 611 =
        // 157.
        QTest::newRow("past the lower edge once taller")
            << QRect(QPoint(360, 300), tallFrame) << QList{screen1024} << QPoint(360, 157);
        QTest::newRow("under a 48-pixel top panel")
            << QRect(QPoint(360, 27), shortFrame) << QList{QRect(0, 48, 1024, 720)}
            << QPoint(360, 48);
        QTest::newRow("under a left panel, past the corner")
            << QRect(QPoint(-10, -10), shortFrame) << QList{QRect(64, 0, 960, 768)}
            << QPoint(64, 0);
        // A height of 611 cannot fit into 600, so the top edge wins and the lower part hangs off
        // the screen.
        QTest::newRow("taller than the screen: its title bar at the top")
            << QRect(QPoint(360, 27), tallFrame) << QList{QRect(0, 0, 800, 600)} << QPoint(360, 0);
        QTest::newRow("larger both ways: its top left corner on the screen")
            << QRect(QPoint(-50, 200), QSize(746, 317)) << QList{QRect(0, 0, 640, 240)}
            << QPoint(0, 0);
        // 1920 - 746 = 1174.
        QTest::newRow("the sample past the right edge of 1920 x 1080")
            << QRect(1375, 382, 746, 317) << QList{QRect(0, 0, 1920, 1080)} << QPoint(1174, 382);

        // A small monitor left of a large one, aligned at their lower edges.
        const QList<QRect> bottomAligned{QRect(0, 312, 1024, 768), QRect(1024, 0, 1920, 1080)};
        // The small monitor is 312 - 27 = 285 pixels down, the large one 1024 - 360 = 664 to the
        // right.
        QTest::newRow("above the small monitor: down onto it")
            << QRect(QPoint(360, 27), shortFrame) << bottomAligned << QPoint(360, 312);
        // The large monitor needs 1024 - 900 = 124 pixels to the right; the small one needs 220 to
        // the left and 212 down.
        QTest::newRow("across both, nearer the large one: onto it")
            << QRect(QPoint(900, 100), shortFrame) << bottomAligned << QPoint(1024, 100);
        QTest::newRow("on the large monitor: left there")
            << QRect(QPoint(1500, 100), shortFrame) << bottomAligned << QPoint(1500, 100);
        // The small monitor is only 768 high, so a farther screen that holds the whole frame is
        // preferred: x becomes 1024 and y becomes 1080 - 900 = 180.
        QTest::newRow("too tall for the small monitor: onto the large one")
            << QRect(QPoint(300, 312), QSize(344, 900)) << bottomAligned << QPoint(1024, 180);
        // 1200 exceeds both heights, 768 and 1080, so nearness decides again: 12 pixels down onto
        // the small monitor.
        QTest::newRow("too tall for either: the nearer, title bar in view")
            << QRect(QPoint(300, 300), QSize(344, 1200)) << bottomAligned << QPoint(300, 312);

        QTest::newRow("no screen at all: left alone")
            << QRect(QPoint(360, 27), shortFrame) << QList<QRect>{} << QPoint(360, 27);
    }

    void frameGoesTheLeastDistanceOntoAScreen()
    {
        // Names and types must match the addColumn calls in the data function, or the fetch fails
        // at run time.
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, areas);
        QFETCH(QPoint, place);
        QCOMPARE(FitFrame(frame, areas), place);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
