#include "ui/keep_typed_tiles_unpicked.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

KeepTypedTilesUnpicked::KeepTypedTilesUnpicked(QComboBox* tiles)
    : QObject(tiles), field_(tiles->lineEdit())
{
    // The box is its field's focus proxy: keys reach the box, which hands them to the field's
    // event() directly, past any filter on the field. Both are watched.
    tiles->installEventFilter(this);
    field_->installEventFilter(this);
}

bool KeepTypedTilesUnpicked::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Kept from the box, but left unaccepted, so that it goes on to the window, whose
        // Return runs the calculation.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The field still loses the focus, but quietly: no "editing finished".
        const QSignalBlocker quiet(field_);
        watched->event(event);
        return true;
    }
    return false;
}
