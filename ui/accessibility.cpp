#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QScrollBar>

#include "ui/accessible_slider.h"
#include "ui/accessible_text_box.h"

namespace {

// Each answer here works round a screen reader or Qt version, named with the test that shows it,
// so that it can go when they do. Everything else gets Qt's own interface.
QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);

    // Orca 43 reads each figure of a Qt 6.4 line edit one character short, and Qt 6.4 takes
    // writes through the interface into boxes keys cannot write into:
    // accessible_text_box_test (theWholeTextIsOneRunOfAttributes, editsDoAsQtsDo),
    // desktop_SpokenFigures. A spin box's line edit is part of the spin box, which Qt tells of
    // as a whole.
    if (className == QLatin1String("QLineEdit") &&
        object->objectName() != QLatin1String("qt_spinbox_lineedit"))
        return new AccessibleTextBox(static_cast<QLineEdit*>(object));

    // Orca 43 and 48 speak a scroll bar's value as value / (maximum - minimum) percent, so the
    // turn slider's 1 to 100 read "100 101 percent" at turn 100: accessibility_test
    // (turnSliderReadsAsItsOwnPercentage), desktop_SpokenFigures.
    if (className == QLatin1String("QScrollBar"))
        return new AccessibleSlider(static_cast<QScrollBar*>(object));

    // Announcements without a focus move: Qt 6.4 has no announcement event of its own (Qt 6.8's
    // QAccessibleAnnouncementEvent), and Orca 43 and 48 speak no new name of a control it tells
    // of, but speak a notification as it shows. The banner, shown without taking the focus,
    // would open unannounced, as screen readers speak a window when it is activated.
    // desktop_SpokenFigures (the results, the chance), desktop_ScreenReaderAnnouncements
    // (the banner), accessibility_test (interfacesForTheProgramsClasses).
    // Qt 6.8's QAccessibleAnnouncementEvent reaches Orca 48 (Debian 13): posted from the main
    // window, polite or assertive alike, Orca spoke each announcement of desktop_SpokenFigures
    // as the message alone, where it speaks this notification as "notification" and the
    // message; both posted together are heard twice (three runs of each). Qt 6.4 has no such
    // event, so the notification stays the one path that serves both.
    if (className == QLatin1String("Announcer") || className == QLatin1String("Form3"))
        return new QAccessibleWidget(widget, QAccessible::Notification);

    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(AccessibleInterfaceFor);
}
