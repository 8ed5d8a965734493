#include "pictures.h"

#include <QString>

namespace pictures {

// Sizes are given so that no picture is read before a window asks for it.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/tarvosk-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon GlobeIcon()
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(kGlobe32), QSize(32, 32));
    icon.addFile(QString::fromLatin1(kGlobe16), QSize(16, 16));
    return icon;
}

}  // namespace pictures
