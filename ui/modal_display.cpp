#include "modal_display.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {

// Set from the start of exec() until it has returned, not only while the dialog is visible.
QPointer<QDialog> shownModal;

bool IsInput(QEvent::Type type)
{
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// Drops the input meant for the other windows for as long as the modal window's exec() runs.
class ModalScope : public QObject {
public:
    explicit ModalScope(QDialog& dialog)
    {
        shownModal = &dialog;
        qApp->installEventFilter(this);
    }
    ~ModalScope() override
    {
        qApp->removeEventFilter(this);
        shownModal = nullptr;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return IsInput(event->type()) && receiver->isWidgetType() &&
               BlockedByModal(static_cast<QWidget*>(receiver));
    }
};

}  // namespace

bool ShowModal(QDialog& dialog)
{
    if (shownModal)
        return false;
    const ModalScope scope(dialog);
    dialog.exec();
    return true;
}

bool BlockedByModal(const QWidget* widget)
{
    return shownModal && widget != shownModal && !shownModal->isAncestorOf(widget);
}
