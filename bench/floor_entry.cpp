// The floor with one empty line edit: the least Qt Widgets program that lays out text before
// its window shows, so the font database is loaded first. Measuring it beside the plain floor
// tells the cost of text as such from the cost of the calculator's own window.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvosk floor"));
    window.resize(342, 358);
    auto* entry = new QLineEdit(&window);
    entry->setGeometry(160, 8, 89, 19);
    window.show();
    return app.exec();
}
