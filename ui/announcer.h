#pragma once

#include <QWidget>

// Tells screen readers a short message, such as the results after "Calculate", without moving the
// focus and with nothing to see: an empty widget that screen readers know as a notification,
// shown anew with each message as its name. Orca speaks a notification as it appears; Qt 6.4 has
// no announcement of its own, and Orca speaks no new name of a control that Qt 6.4 tells of.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& message);
};
