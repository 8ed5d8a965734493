#pragma once

#include <QWidget>

// Tells screen readers a short message, such as the results after "Calculate", without moving the
// focus and with nothing to see: an empty widget that screen readers know as a notification,
// shown anew with each message as its name. ui/accessibility.cpp tells why it is one.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& message);
};
