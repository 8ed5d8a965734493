/*
 * Hides, renames and then shows an empty widget for each message, since showing a visible one does
 * nothing.
 */
#include "ui/announcer.h"

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& message)
{
    hide();
    setAccessibleName(message);
    show();
}
