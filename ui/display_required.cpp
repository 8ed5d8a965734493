/*
 * Passes Qt's messages on to the handler that was installed before, except fatal ones, which end
 * the process; the destructor puts that handler back.
 */
#include "ui/display_required.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fputs(
        "Tarvosk II - Quennith needs a display: start it in a graphical session (no window "
        "system could be reached through DISPLAY or WAYLAND_DISPLAY).\n",
        stderr);
    // Ends at once, without exit handlers or static destructors, before Qt can abort.
    std::_Exit(1);
}

}  // namespace

DisplayRequired::DisplayRequired()
{
    previousHandler = qInstallMessageHandler(ExitOnFatal);
}

DisplayRequired::~DisplayRequired()
{
    qInstallMessageHandler(previousHandler);
}
