#include "banner_window.h"

#include "pictures.h"
#include "place_control.h"
#include "twips.h"

#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

QLabel* MakeFigure(QWidget* parent, const char* name, int left, const QPixmap& figure)
{
    QLabel* image = PlaceLabel(parent, name, QString(), TwipsRect(left, 0, 675, 675));
    image->setPixmap(figure);
    image->setAccessibleName(QStringLiteral("Figure with two swords"));
    return image;
}

}  // namespace

Form3::Form3()
{
    setWindowTitle(QStringLiteral("Culture. Assimilate this, Tarvosk!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(pictures::GlobeIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    // The figure has a transparent background; the button face shows through it.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The picture is an animation; the figures stand still on its first frame. Loaded here, not
    // earlier, so that a program that never opens the banner never reads it.
    const QPixmap figure =
        QPixmap::fromImage(QImageReader(QString::fromLatin1(pictures::kFigure)).read());
    Image1 = MakeFigure(this, "Image1", 240, figure);
    Image2 = MakeFigure(this, "Image2", 960, figure);
    Image3 = MakeFigure(this, "Image3", 1680, figure);
    Image4 = MakeFigure(this, "Image4", 2400, figure);
    Image5 = MakeFigure(this, "Image5", 3120, figure);

    setFixedSize(TwipsSize(4095, 660));
}
