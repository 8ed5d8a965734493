#include "sample_window.h"

#include "pictures.h"
#include "place_control.h"
#include "twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

sampleForm::sampleForm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowModality(Qt::ApplicationModal);

    // The picture is a little larger than the window on purpose: its last column and rows are cut.
    Image1 = PlaceLabel(this, "Image1", QString(), TwipsRect(0, 0, 11205, 4785));
    Image1->setPixmap(QPixmap(QString::fromLatin1(pictures::kSample)));
    Image1->setAccessibleName(QStringLiteral("Annotated map sample"));

    // Made after the picture, so it is drawn on top of it.
    Command1 = Place<QPushButton>(this, "Command1", TwipsRect(4680, 4080, 1815, 495));
    Command1->setText(QStringLiteral("Close Sample"));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &sampleForm::Command1Click);

    // No border to drag, and a fixed size, so the user can neither move nor resize it.
    setFixedSize(TwipsSize(11190, 4755));
}

void sampleForm::Command1Click()
{
    // Hiding ends exec().
    hide();
}
