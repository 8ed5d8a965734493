#include "pictures.h"

#include <QString>

namespace pictures {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icon/tarvosk-%1.png").arg(size));
  return icon;
}

QIcon GlobeIcon() {
  QIcon icon;
  icon.addFile(QString::fromLatin1(kGlobe32));
  icon.addFile(QString::fromLatin1(kGlobe16));
  return icon;
}

}  // namespace pictures
