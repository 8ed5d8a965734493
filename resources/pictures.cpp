#include "resources/pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace pictures {

// Naming the format spares the search through every image plugin.
QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Each icon is read once and kept for the program's life. Qt caches the pixmaps that it makes
// of an icon under the pixmaps' own keys, so a window that got fresh pixmaps each time it opened
// would add new cache entries that stay until the cache is full (10 MB).
// Only the sizes a title bar or task switcher draws, up to twice scaled; the desktop's menu
// takes the larger ones from the icon theme.
QIcon ProgramIcon()
{
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 32, 48, 64})
            made->addPixmap(ReadPng(QStringLiteral(":/icon/tarvosk-%1.png").arg(size)));
        return made;
    }();
    return *icon;
}

QIcon GlobeIcon()
{
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        made->addPixmap(ReadPng(QString::fromLatin1(kGlobe32)));
        made->addPixmap(ReadPng(QString::fromLatin1(kGlobe16)));
        return made;
    }();
    return *icon;
}

}  // namespace pictures
