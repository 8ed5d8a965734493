#include "ui/help_window.h"

#include "resources/pictures.h"
#include "ui/fonts.h"
#include "ui/modal_display.h"
#include "ui/place_control.h"
#include "ui/return_key.h"
#include "ui/twips.h"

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
    setWindowTitle(QStringLiteral("Distance Ratio Help"));
    setWindowIcon(pictures::ProgramIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);

    // Made first: screen readers list a window's controls in the order they were made, so the
    // one button comes before the texts, and the texts follow from top to bottom.
    Command1 =
        PlaceButton(this, "Command1", QStringLiteral("Close"), TwipsRect(1680, 3600, 1575, 375));
    Command1->setFocus();
    ConnectUnlessBlocked(Command1, &QPushButton::clicked, this, &Form2::Command1Click);

    Label1 = MakeLineLabel(this, "Label1", QStringLiteral("Distance Ratio:"),
                           TwipsRect(120, 120, 1215, 255));
    Label2 = PlaceLabel(this, "Label2",
                        QStringLiteral("The distance ratio detirmines how far or near a city is to "
                                       "the respected capitals. For example, your capital is "
                                       "Thebes, and the AI's capital is Moscow. You just took "
                                       "Kiev. The distance ratio is how close/near Kiev is between "
                                       "Thebes and Moscow. The closer it is to you, the higher "
                                       "the number."),
                        TwipsRect(120, 360, 4575, 1095));
    Label2->setWordWrap(true);
    Label3 =
        MakeLineLabel(this, "Label3", QStringLiteral("Example:"), TwipsRect(1920, 1560, 855, 255));
    Label4 = MakeLineLabel(this, "Label4", QStringLiteral("64 tiles seperate Moscow from Thebes."),
                           TwipsRect(480, 1920, 3735, 255));
    Label5 = MakeLineLabel(this, "Label5", QStringLiteral("Kiev is on tile 32 of the line."),
                           TwipsRect(480, 2160, 3735, 255));
    Label6 = MakeLineLabel(this, "Label6", QStringLiteral("Kiev would have a value of 1."),
                           TwipsRect(480, 2400, 3735, 255));
    Label7 = MakeLineLabel(this, "Label7",
                           QStringLiteral("Suppose Minsk is closer, on tile 16 from your capital"),
                           TwipsRect(480, 2640, 3735, 255));
    Label8 = MakeLineLabel(this, "Label8", QStringLiteral("It gets a value of 1:3."),
                           TwipsRect(480, 2880, 3735, 255));
    Label9 =
        MakeLineLabel(this, "Label9", QStringLiteral("Riga is on tile 48, so it has a value of 3"),
                      TwipsRect(480, 3120, 3735, 255));

    // Read out when the window opens, ahead of the focus on Close.
    QStringList texts;
    for (const QLabel* label :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9})
        texts << label->text();
    setAccessibleDescription(texts.join(QLatin1Char('\n')));

    // Only the first size; the user may resize, the controls stay where they are.
    resize(TwipsSize(4830, 4110));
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
