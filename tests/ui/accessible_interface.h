#pragma once

#include <QAccessible>
#include <QObject>

// What Qt gives screen readers for the object; a test that finds none cannot go on.
inline QAccessibleInterface* AccessibleInterface(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}
