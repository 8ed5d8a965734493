#include <QApplication>

#include "fonts.h"
#include "main_window.h"
#include "style_pictures.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(DialogFont());
    PreloadStylePictures();
    cFlip window;
    window.show();
    return app.exec();
}
