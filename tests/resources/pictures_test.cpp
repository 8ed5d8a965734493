// Checks the compiled-in pictures: the windows show them at their own size,
// so a wrong size, a lost transparent colour or a flattened animation is a
// visible fault.
#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <QtTest>

namespace {

QImage ReadImage(const QString& path, QByteArray* format = nullptr)
{
    QImageReader reader(path);
    // The format is known only before the read consumes the data.
    if (format != nullptr)
        *format = reader.format();
    return reader.read();
}

bool IsOpaqueEverywhere(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

int CountPixels(const QImage& image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && test(image.pixel(x, y)))
                ++n;
    return n;
}

bool IsBlue(QRgb c)
{
    return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 20;
}
bool IsGreen(QRgb c)
{
    return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30;
}
bool IsYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) < 110;
}
bool IsDarkRed(QRgb c)
{
    return qRed(c) > 90 && qGreen(c) < 50 && qBlue(c) < 60;
}
bool IsWhite(QRgb c)
{
    return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
}
bool IsDarkBlue(QRgb c)
{
    return qBlue(c) > 90 && qRed(c) < 70 && qGreen(c) < 90;
}
bool IsMagenta(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) > 130 && qGreen(c) < 80;
}
bool IsCyan(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) > 150 && qBlue(c) > 170;
}

bool CornersTransparent(const QImage& image)
{
    const int w = image.width() - 1, h = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(w, 0)) == 0 &&
           qAlpha(image.pixel(0, h)) == 0 && qAlpha(image.pixel(w, h)) == 0;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void icon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size)))
                << QStringLiteral(":/icon/tarvosk-%1.png").arg(size) << size;
    }

    // Each size: a 256-colour picture with no transparent pixel, pale yellow
    // around a dark blue border, with the neighbours' colours present.
    void icon()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QByteArray format;
        const QImage image = ReadImage(path, &format);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(format, QByteArray("png"));
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
        QVERIFY(IsOpaqueEverywhere(image));
        const QRgb field = image.pixel(size / 2, size / 2);
        QVERIFY(qRed(field) > 230 && qGreen(field) > 220 && qBlue(field) > 130 &&
                qBlue(field) < 210);
        QVERIFY(CountPixels(image, IsDarkBlue) > size / 2);
        QVERIFY(CountPixels(image, IsMagenta) > 0);
        QVERIFY(CountPixels(image, IsGreen) > 0);
        QVERIFY(CountPixels(image, IsCyan) > 0);
        // The cyan neighbour sits at the right edge.
        int cyanRight = 0;
        for (int y = 0; y < size; ++y)
            if (IsCyan(image.pixel(size - 1, y)) || IsCyan(image.pixel(size - 2, y)))
                ++cyanRight;
        QVERIFY(cyanRight > 0);
    }

    void globe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::newRow("16") << QStringLiteral(":/globe-16.png") << 16;
        QTest::newRow("32") << QStringLiteral(":/globe-32.png") << 32;
    }

    // A 16-colour ball: transparent outside the circle, opaque inside, with
    // both ocean and land on it.
    void globe()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QByteArray format;
        const QImage image = ReadImage(path, &format);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(format, QByteArray("png"));
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 16);
        QVERIFY(CornersTransparent(image));
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(size / 2, 1)), 255);
        QCOMPARE(qAlpha(image.pixel(1, size / 2)), 255);
        const int blue = CountPixels(image, IsBlue);
        const int green = CountPixels(image, IsGreen);
        QVERIFY(blue > green);
        QVERIFY(green > size * size / 20);
    }

    // An 11-frame looping GIF. Only frame 0 is ever shown, so it must hold the
    // whole figure; every frame keeps a transparent background and no frame
    // repeats the one before it.
    void figure()
    {
        QImageReader reader(QStringLiteral(":/figure.gif"));
        QCOMPARE(reader.format(), QByteArray("gif"));
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.imageCount(), 11);
        QCOMPARE(reader.loopCount(), -1);  // forever
        QList<QImage> frames;
        for (int n = 0; n < 11; ++n) {
            QImage frame = reader.read();
            QVERIFY2(!frame.isNull(), qPrintable(QStringLiteral("frame %1").arg(n)));
            frame = frame.convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(frame.size(), QSize(45, 45));
            QVERIFY2(CornersTransparent(frame), qPrintable(QStringLiteral("frame %1").arg(n)));
            if (!frames.isEmpty())
                QVERIFY2(frame != frames.last(), qPrintable(QStringLiteral("frame %1").arg(n)));
            frames.append(frame);
        }
        const QImage& first = frames.first();
        QVERIFY(IsDarkBlue(first.pixel(22, 29)));
        QVERIFY(CountPixels(first, IsYellow) > 20);
        QVERIFY(CountPixels(first, IsDarkRed) > 6);
        QVERIFY(CountPixels(first, IsWhite) > 6);
        int transparent = 0;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                if (qAlpha(first.pixel(x, y)) == 0)
                    ++transparent;
        QVERIFY(transparent > 45 * 45 / 3);
    }

    // A JPEG at its own size, with the black figures box in the top right.
    void sample()
    {
        QByteArray format;
        const QImage image = ReadImage(QStringLiteral(":/sample.jpg"), &format);
        QVERIFY(!image.isNull());
        QCOMPARE(format, QByteArray("jpeg"));
        QCOMPARE(image.size(), QSize(747, 319));
        QVERIFY(qGray(image.pixel(740, 86)) < 40);
        QVERIFY(CountPixels(image.copy(0, 0, 373, 319), IsYellow) > 1000);
    }

    // The pictures are compressed already; packing them again would only make the first
    // window unpack its icon with a decompression library that nothing else needs.
    void storedUnpacked()
    {
        QDirIterator pictures(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        int seen = 0;
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            if (path.startsWith(QLatin1String(":/qt-project.org/")))
                continue;
            ++seen;
            QVERIFY2(QResource(path).compressionAlgorithm() == QResource::NoCompression,
                     qPrintable(path));
        }
        QVERIFY(seen > 0);
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
