#include "ui/banner_window.h"

#include "resources/pictures.h"
#include "ui/fonts.h"
#include "ui/place_control.h"
#include "ui/twips.h"

#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

// Decoration: with no name of its own screen readers pass over it; the window describes the row.
QLabel* MakeFigure(QWidget* parent, const char* name, int left, const QPixmap& figure)
{
    QLabel* image = PlaceLabel(parent, name, QString(), TwipsRect(left, 0, 675, 675));
    image->setPixmap(figure);
    return image;
}

}  // namespace

Form3::Form3()
{
    setWindowTitle(QStringLiteral("Culture. Assimilate this, Tarvosk!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(pictures::GlobeIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);
    // It opens while the user types into the main window, and must not take the keys that follow.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleDescription(
        QStringLiteral("Five copies of a little figure: a dark blue ball with a yellow band and "
                       "two eye slits across its head, two sword hilts behind its shoulders."));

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
