#include "ui/banner_window.h"

#include "design/window_texts.h"
#include "resources/pictures.h"
#include "ui/fonts.h"
#include "ui/place_control.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"

#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

// Decoration: with no name of its own screen readers pass over it; the window describes the row.
QLabel* MakeFigure(QWidget* parent, const char* name, int left, const QPixmap& figure)
{
    QLabel* image =
        PlaceLabel(parent, name, QString(),
                   TwipsRect(left, 0, design::kBannerFigureSide, design::kBannerFigureSide));
    image->setPixmap(figure);
    return image;
}

}  // namespace

Form3::Form3()
{
    setWindowTitle(FromUtf8(design::kBannerTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(pictures::GlobeIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);
    // It opens while the user types into the main window, and must not take the keys that follow.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleDescription(FromUtf8(design::kBannerDescription));

    // The figure has a transparent background; the button face shows through it.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The picture is an animation; the figures stand still on its first frame. Loaded here, not
    // earlier, so that a program that never opens the banner never reads it.
    const QPixmap figure =
        QPixmap::fromImage(QImageReader(QString::fromLatin1(pictures::kFigure)).read());
    const int* left = design::kBannerFigureLefts;
    Image1 = MakeFigure(this, "Image1", left[0], figure);
    Image2 = MakeFigure(this, "Image2", left[1], figure);
    Image3 = MakeFigure(this, "Image3", left[2], figure);
    Image4 = MakeFigure(this, "Image4", left[3], figure);
    Image5 = MakeFigure(this, "Image5", left[4], figure);

    setFixedSize(TwipsSize(design::kBannerSize));
}
