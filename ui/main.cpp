#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>
#include <optional>

#include "ui/accessibility.h"
#include "ui/display_required.h"
#include "ui/font_database_fill.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/style_pictures.h"

int main(int argc, char* argv[])
{
    // Standard error may be a pipe whose reader has gone (a closed terminal, `| head`): Qt's
    // warnings must not end the program there.
    std::signal(SIGPIPE, SIG_IGN);
    FontDatabaseFill fontDatabase;
    // Only while Qt meets the window system: a fatal message later is no missing display.
    std::optional<DisplayRequired> displayRequired(std::in_place);
    QApplication app(argc, argv);
    displayRequired.reset();
    fontDatabase.ApplicationMade();
    // The desktop entry's name: Wayland's app ID and the X11 window's desktop file name, so docks
    // and task switchers find the entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvosk.quennith"));
    QApplication::setFont(DialogFont());

    // Qt's own texts (the entry boxes' context menu, the message box's button) in the user's
    // language where Qt ships a translation; the program's own texts are English.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // A right-to-left translation of Qt's texts would mirror the windows, whose texts stay English:
    // the slider's first turn on the right, the chart's axis still left to right. Set outright, the
    // direction is no longer taken from the translation.
    QApplication::setLayoutDirection(Qt::LeftToRight);

    PreloadStylePictures();
    InstallAccessibleInterfaces();

    cFlip window;
    fontDatabase.Wait();
    window.show();
    return app.exec();
}
