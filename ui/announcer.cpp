/*
 * Shows an empty child widget anew for each message, with the message as its accessible name.
 */
#include "ui/announcer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    QAccessible::installFactory(AnnouncerFactory);
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& message)
{
    // Hiding first makes the show() below a real change; on a widget already visible it would do
    // nothing.
    hide();
    setAccessibleName(message);
    show();
}
