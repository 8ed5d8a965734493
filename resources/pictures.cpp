#include "pictures.h"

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

// Only the sizes a title bar or task switcher draws, up to twice scaled; the desktop's menu
// takes the larger ones from the icon theme.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(ReadPng(QStringLiteral(":/icon/tarvosk-%1.png").arg(size)));
    return icon;
}

QIcon GlobeIcon()
{
    QIcon icon;
    icon.addPixmap(ReadPng(QString::fromLatin1(kGlobe32)));
    icon.addPixmap(ReadPng(QString::fromLatin1(kGlobe16)));
    return icon;
}

}  // namespace pictures
