#pragma once

#include <memory>

#include <QAbstractSlider>
#include <QObject>

class QDialog;
class QWidget;

// The program shows one modal window at a time, and while it is shown the other windows start
// nothing. Qt blocks their mouse and keys only while the modal window is visible: not
// accessibility actions (a screen reader's "press"), and not the clicks of a quick burst that
// arrive after the modal window was hidden but before its exec() has returned. So input to the
// other windows is dropped until exec() returns, and their handlers ask here before they start
// anything.

// Shows the dialog modally and returns once it is hidden. Refuses, showing nothing and answering
// false, while another modal window is shown or still closing.
[[nodiscard]] bool ShowModal(QDialog& dialog);

// True while a modal window is shown, or still closing, that the widget is not part of.
[[nodiscard]] bool BlockedByModal(const QWidget* widget);

// Connects a control's signal to an operation of its window that runs only while no modal window
// blocks that window.
template <class Control, class Signal, class Window, class... Args>
void ConnectUnlessBlocked(Control* control, Signal signal, Window* window,
                          void (Window::*operation)(Args...))
{
    QObject::connect(control, signal, window, [window, operation](Args... args) {
        if (!BlockedByModal(window))
            (window->*operation)(args...);
    });
}

// The same for a slider's value, which an accessibility write sets with no key or click to drop.
// The value has moved before the slider tells of it, so a refused value puts the one before back.
template <class Window>
void ConnectValueUnlessBlocked(QAbstractSlider* slider, Window* window, void (Window::*operation)())
{
    auto kept = std::make_shared<int>(slider->value());
    QObject::connect(slider, &QAbstractSlider::valueChanged, window,
                     [slider, window, operation, kept](int value) {
                         if (value == *kept)
                             return;
                         if (BlockedByModal(window)) {
                             slider->setValue(*kept);
                             return;
                         }
                         *kept = value;
                         (window->*operation)();
                     });
}
