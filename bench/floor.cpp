// The least that any Qt Widgets program does before its window shows: an application and
// one empty, titled top-level widget with the main window's client size. Start-up time and
// memory of the calculator are measured against it.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvosk floor"));
    window.resize(342, 358);
    window.show();
    return app.exec();
}
