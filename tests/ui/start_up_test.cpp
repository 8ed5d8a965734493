// The main window's first frame must not wait for image plugins: each one, with libjpeg or Qt's
// SVG library behind it, costs start-up time and memory. This runs in a process of its own, so
// that no earlier test has loaded them.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>

#include "ui/banner_window.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/sample_window.h"
#include "ui/style_pictures.h"

namespace {

// The image decoders mapped into this process: the plugins and the libraries only they need.
QStringList LoadedDecoders()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read /proc/self/maps")};
    QStringList decoders;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const bool decoder = path.contains(QLatin1String("/imageformats/")) ||
                             path.contains(QLatin1String("libjpeg")) ||
                             path.contains(QLatin1String("libQt6Svg"));
        if (line.contains('/') && decoder && !decoders.contains(path))
            decoders.append(path);
    }
    return decoders;
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFrameLoadsNoImageDecoder();
    void groupBoxLooksAsTheStyleDrawsItUnaided();
    void laterWindowsStillDecodeTheirPictures();

private:
    std::unique_ptr<cFlip> window;
};

void StartUpTest::initTestCase()
{
    // What main() does before the window is made.
    QApplication::setFont(DialogFont());
    PreloadStylePictures();
}

void StartUpTest::firstFrameLoadsNoImageDecoder()
{
    QVERIFY2(LoadedDecoders().isEmpty(), qPrintable(LoadedDecoders().join(u' ')));
    window = std::make_unique<cFlip>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The whole window, the cumulative frame included, drawn at least once.
    QVERIFY(!window->grab().isNull());
    QVERIFY2(LoadedDecoders().isEmpty(), qPrintable(LoadedDecoders().join(u' ')));
}

void StartUpTest::groupBoxLooksAsTheStyleDrawsItUnaided()
{
    auto* frame = window->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    QVERIFY(frame);
    const QImage preloaded = frame->grab().toImage();
    // Without the preloaded picture the style reads its own file the slow way.
    QPixmapCache::clear();
    const QImage unaided = frame->grab().toImage();
    QCOMPARE(preloaded, unaided);
}

void StartUpTest::laterWindowsStillDecodeTheirPictures()
{
    const sampleForm sample(window.get());
    const auto* map = sample.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(map);
    QCOMPARE(map->pixmap().size(), QSize(747, 319));

    const Form3 banner;
    QList<QLabel*> figures;
    for (QLabel* label : banner.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            figures.append(label);
    QVERIFY(!figures.isEmpty());
    for (const QLabel* figure : figures)
        QCOMPARE(figure->pixmap().size(), QSize(45, 45));
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
