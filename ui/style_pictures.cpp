#include "ui/style_pictures.h"

#include <QFileInfo>
#include <QPixmapCache>
#include <QString>

#include "resources/pictures.h"

namespace {

// Fusion frames a group box with this picture, named without a format. Finding the format
// would load every image plugin (and libjpeg, Qt's SVG library) during the first paint.
const QString kGroupBoxFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// QPixmap::load writes numbers into its cache keys byte by byte, the low digit of each first.
template <class Number>
void AppendBytes(QString& key, Number value)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    for (unsigned i = 0; i < sizeof value; ++i) {
        const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xff);
        key += QChar(kDigits[byte & 0xf]);
        key += QChar(kDigits[byte >> 4]);
    }
}

// The key under which QPixmap::load looks for a file's picture before it reads the file.
QString LoadKey(const QFileInfo& file)
{
    QString key = QStringLiteral("qt_pixmap") + file.absoluteFilePath();
    AppendBytes(key, static_cast<quint32>(file.lastModified().toSecsSinceEpoch()));
    AppendBytes(key, static_cast<quint64>(file.size()));
    AppendBytes(key, quint32{0});  // a pixmap, not a bitmap
    return key;
}

}  // namespace

void PreloadStylePictures()
{
    const QFileInfo groupBoxFrame(kGroupBoxFrame);
    if (groupBoxFrame.exists())
        QPixmapCache::insert(LoadKey(groupBoxFrame), pictures::ReadPng(kGroupBoxFrame));
}
