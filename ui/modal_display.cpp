#include "ui/modal_display.h"

#include <QApplication>
#include <QComboBox>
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
        if (!receiver->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        if (event->type() == QEvent::Show && widget->windowType() == Qt::Popup &&
            BlockedByModal(widget))
            ClosePopup(widget);
        return IsInput(event->type()) && BlockedByModal(widget);
    }

private:
    // An accessibility action can open a list behind the modal window. It would take the mouse
    // and keys from the modal window, and none of it would reach the list: closed at once.
    static void ClosePopup(QWidget* popup)
    {
        QMetaObject::invokeMethod(
            popup,
            [popup] {
                if (auto* combo = qobject_cast<QComboBox*>(popup->parentWidget()))
                    combo->hidePopup();
                else
                    popup->close();
            },
            Qt::QueuedConnection);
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
