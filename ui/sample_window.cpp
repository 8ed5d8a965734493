#include "ui/sample_window.h"

#include "design/window_texts.h"
#include "resources/pictures.h"
#include "ui/fonts.h"
#include "ui/place_control.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

sampleForm::sampleForm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowModality(Qt::ApplicationModal);
    // It has no title bar to show a caption, but screen readers still name the window.
    setAccessibleName(FromUtf8(design::kSampleName));
    // Readers speak a window's description when it opens, so the map is told without a search.
    setAccessibleDescription(FromUtf8(design::kSampleMapDescription));
    setFont(DialogFont());

    Image1 = PlaceLabel(this, "Image1", QString(), TwipsRect(design::kSampleImagePlace));
    Image1->setPixmap(QPixmap(QString::fromLatin1(pictures::kSample)));
    Image1->setAccessibleName(FromUtf8(design::kSampleImageName));
    Image1->setAccessibleDescription(FromUtf8(design::kSampleMapDescription));

    // Made after the picture, so it is drawn on top of it.
    Command1 = Place<QPushButton>(this, "Command1", TwipsRect(design::kSampleClose.place));
    Command1->setText(FromUtf8(design::kSampleClose.text));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &sampleForm::Command1Click);

    // No border to drag, and a fixed size, so the user can neither move nor resize it.
    setFixedSize(TwipsSize(design::kSampleSize));
}

void sampleForm::showEvent(QShowEvent* event)
{
    // Placed by the program each time it opens, not left to the window manager: a borderless
    // window that the manager places is not always told where it went, and Qt, and through it a
    // screen reader's idea of where the map and its button are, would then take it to stand at
    // the screen's corner. Centred on the owner, but never past the edge of the owner's screen:
    // the user cannot move it.
    if (QWidget* owner = parentWidget()) {
        const QPoint ownerCentre = owner->mapToGlobal(owner->rect().center());
        placedAt_ = FitFrame(QRect(ownerCentre - rect().center(), size()),
                             {owner->screen()->availableGeometry()});
        move(placedAt_);
        placeToCheck_ = true;
        // Its native window exists from the first showing on; installed again, a filter runs once.
        windowHandle()->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

bool sampleForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        ConfirmPlace();
    return QDialog::eventFilter(watched, event);
}

void sampleForm::ConfirmPlace()
{
    // A window manager can grant a place asked for before the window was shown without saying
    // so (openbox does), and Qt is then left with the place the manager's frame had before it
    // moved: the screen's corner, where screen readers and magnifiers would look for the map.
    // Asked again once the window is on the screen, the manager answers.
    if (!placeToCheck_)
        return;
    placeToCheck_ = false;
    if (mapToGlobal(QPoint(0, 0)) != placedAt_)
        windowHandle()->setPosition(placedAt_);
}

void sampleForm::Command1Click()
{
    // Hiding ends exec().
    hide();
}
