// Where a window goes beside its owner: the owner's frame, the part of it that must stay in view,
// the screen's free area and the window's frame sizes, and the frame that comes out.
#include <QTest>

#include "ui/beside_place.h"

class BesidePlaceTest : public QObject {
    Q_OBJECT

private slots:
    void frameGoesWhereTheScreenHasRoom_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("preferred");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("frame");

        // The main window's frame, short and tall, at its start place; the chart's frame at its
        // default size and at its smallest.
        const QSize shortMain(344, 379);
        const QSize tallMain(344, 611);
        const QSize chart(482, 381);
        const QSize smallest(288, 260);
        QTest::newRow("1024 x 768: below, whole")
            << QRect(QPoint(360, 27), shortMain) << QRect(0, 0, 1024, 768) << chart << smallest
            << QRect(360, 414, 482, 354);
        QTest::newRow("1024 x 768 under a panel, taller: left, narrowed")
            << QRect(QPoint(360, 48), tallMain) << QRect(0, 48, 1024, 720) << chart << smallest
            << QRect(0, 48, 352, 381);
        QTest::newRow("800 x 600: left, narrowed")
            << QRect(QPoint(360, 27), shortMain) << QRect(0, 0, 800, 600) << chart << smallest
            << QRect(0, 27, 352, 381);
        QTest::newRow("640 x 480: left at its smallest width")
            << QRect(QPoint(296, 27), shortMain) << QRect(0, 0, 640, 480) << chart << smallest
            << QRect(0, 27, 288, 381);
        QTest::newRow("640 x 480, taller: left, its top on the screen")
            << QRect(QPoint(296, 0), tallMain) << QRect(0, 0, 640, 480) << chart << smallest
            << QRect(0, 0, 288, 381);
        QTest::newRow("only room above")
            << QRect(QPoint(360, 389), shortMain) << QRect(0, 0, 1024, 768) << chart << smallest
            << QRect(360, 0, 482, 381);
        QTest::newRow("as much room right and below: right")
            << QRect(QPoint(360, 27), shortMain) << QRect(0, 0, 1920, 1080) << QSize(600, 500)
            << smallest << QRect(712, 27, 600, 500);
        QTest::newRow("no side has room: over the owner's slider, beside its controls")
            << QRect(QPoint(296, 27), shortMain) << QRect(0, 0, 640, 480) << chart
            << QSize(320, 100) << QRect(0, 380, 320, 100);
        QTest::newRow("no place leaves the controls in view: the least of them covered")
            << QRect(QPoint(296, 27), shortMain) << QRect(0, 0, 640, 480) << chart
            << QSize(300, 260) << QRect(0, 220, 300, 260);
    }

    void frameGoesWhereTheScreenHasRoom()
    {
        QFETCH(QRect, owner);
        QFETCH(QRect, area);
        QFETCH(QSize, preferred);
        QFETCH(QSize, minimum);
        QFETCH(QRect, frame);
        // The entries, results and "Chart": the client area down to the button's lower edge.
        const QRect kept(owner.left() + 1, owner.top() + 20, 342, 321);
        QCOMPARE(BesideFrame({.owner = owner,
                              .kept = kept,
                              .area = area,
                              .preferred = preferred,
                              .minimum = minimum}),
                 frame);
    }
};

QTEST_MAIN(BesidePlaceTest)
#include "beside_place_test.moc"
