#include "ui/help_window.h"

#include <string>

#include "design/window_texts.h"
#include "resources/pictures.h"
#include "ui/fonts.h"
#include "ui/modal_display.h"
#include "ui/place_control.h"
#include "ui/return_key.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace {

// A one-line box that comes out a few pixels short for its text in the current font gets the
// width it needs, growing to the right so the left edges stay in line.
QLabel* MakeLineLabel(QWidget* parent, const char* name, const QString& text, const QRect& box)
{
    QLabel* label = PlaceLabel(parent, name, text, box);
    const int needed = label->sizeHint().width();
    if (needed > box.width())
        label->resize(needed, box.height());
    return label;
}

}  // namespace

Form2::Form2()
{
    setWindowTitle(FromUtf8(design::kHelpTitle));
    setWindowIcon(pictures::ProgramIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);

    // Made first: screen readers list a window's controls in the order they were made, so the
    // one button comes before the texts, and the texts follow from top to bottom.
    Command1 = PlaceButton(this, "Command1", FromUtf8(design::kHelpClose.text),
                           TwipsRect(design::kHelpClose.place));
    Command1->setFocus();
    ConnectUnlessBlocked(Command1, &QPushButton::clicked, this, &Form2::Command1Click);

    for (const design::PlacedText& line : design::HelpLabels()) {
        const std::string name(line.name);
        const QString text = FromUtf8(line.text);
        if (line.wraps) {
            labels_ << PlaceLabel(this, name.c_str(), text, TwipsRect(line.place));
            labels_.back()->setWordWrap(true);
        } else {
            labels_ << MakeLineLabel(this, name.c_str(), text, TwipsRect(line.place));
        }
    }

    // Read out when the window opens, ahead of the focus on Close.
    QStringList texts;
    for (const QLabel* label : labels_)
        texts << label->text();
    setAccessibleDescription(texts.join(QLatin1Char('\n')));

    // Only the first size; the user may resize, the controls stay where they are.
    resize(TwipsSize(design::kHelpSize));
}

void Form2::ShowInFront()
{
    // A window that the user minimised, or left on another virtual desktop, is not on the screen,
    // and raising it would leave it there. Hidden and shown again, without the minimised state, it
    // comes back on the desktop in view; moved to where it stands, it comes back there.
    if (isVisible() && !windowHandle()->isExposed()) {
        move(pos());
        hide();
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape)
        Command1Click();
    else if (!returnKey || !PressFocusedButton(this))
        QWidget::keyPressEvent(event);
}

void Form2::Command1Click()
{
    // Hidden, not destroyed. A bare hide() would leave the program running with nothing on the
    // screen when the main window is already closed; close() takes part in Qt's last-window check.
    // close() also lets the native window go, and a new one would open wherever the window
    // manager likes: moving to the place the user left it asks for that place next time.
    move(pos());
    setAttribute(Qt::WA_DeleteOnClose, false);
    close();
    setAttribute(Qt::WA_DeleteOnClose, true);
}
