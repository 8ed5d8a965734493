#include <QApplication>

#include "fonts.h"
#include "main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(DialogFont());
    cFlip window;
    window.show();
    return app.exec();
}
