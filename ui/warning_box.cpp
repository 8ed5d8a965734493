#include "ui/warning_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include "design/window_texts.h"
#include "ui/fonts.h"
#include "ui/modal_display.h"
#include "ui/screen_fit.h"
#include "ui/utf8_text.h"

namespace {

// The widest a message box makes its text, as Qt's own message box reckons it.
int WidestText(const QRect& area)
{
    return area.width() <= 1024 ? area.width() : qMin(area.width() - 480, 1000);
}

}  // namespace

WarningBox::WarningBox(QWidget* owner)
    : QMessageBox(QMessageBox::Warning, FromUtf8(design::kWarningTitle), QString(), QMessageBox::Ok,
                  owner)
{
    setObjectName(QStringLiteral("WarningBox"));
    // Its own font, which a platform theme's program-wide font does not replace.
    setFont(DialogFont());
    // The message quotes the entry as typed; markup in it is text, not formatting.
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));

    longMessage_ = new QPlainTextEdit(this);
    longMessage_->setObjectName(QStringLiteral("LongMessage"));
    longMessage_->setReadOnly(true);
    longMessage_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    longMessage_->setBackgroundVisible(false);
    longMessage_->hide();
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int labelIndex = grid && label_ ? grid->indexOf(label_) : -1;
    if (labelIndex >= 0) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(labelIndex, &row, &column, &rows, &columns);
        grid->addWidget(longMessage_, row, column, rows, columns);
    }
}

bool WarningBox::Warn(const QString& message)
{
    setText(message);
    ShowInLabel(FitsLabel(message));
    return ShowModal(*this);
}

void WarningBox::showEvent(QShowEvent* event)
{
    // The message box sizes itself to its label here, wrapping it narrower than the widest a
    // message box may be: only now is it known whether the label fits the screen.
    QMessageBox::showEvent(event);
    if (label_ && label_->isVisibleTo(this) && !FitsScreen()) {
        ShowInLabel(false);
        // The text field takes the label's place in the layout before the box is sized to it.
        layout()->activate();
    }
    if (longMessage_->isVisibleTo(this))
        FitLongMessage();
}

void WarningBox::ShowInLabel(bool inLabel)
{
    longMessage_->setPlainText(inLabel ? QString() : text());
    if (label_)
        label_->setVisible(inLabel);
    longMessage_->setVisible(!inLabel);
}

// Whether the box, as the message box has sized it, stands with its frame inside the screen's
// free area.
bool WarningBox::FitsScreen() const
{
    const QSize area = screen()->availableGeometry().size();
    const QSize framed = size().grownBy(FrameMargins(this));
    return framed.width() <= area.width() && framed.height() <= area.height();
}

bool WarningBox::event(QEvent* event)
{
    // The message box sizes itself to its label again whenever its layout asks.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && longMessage_->isVisibleTo(this))
        FitLongMessage();
    return handled;
}

void WarningBox::hideEvent(QHideEvent* event)
{
    QMessageBox::hideEvent(event);
    // A box that is hidden, not destroyed, must hand the activation back itself on window
    // systems that do not move it on their own.
    if (QWidget* owner = parentWidget())
        owner->activateWindow();
}

// Whether the label may show the whole message inside the screen's free area, measured at the
// widest a message box makes its text: a message that does not fit so never fits. The label breaks
// lines only between words, and the box's icon and OK button take room too.
bool WarningBox::FitsLabel(const QString& message) const
{
    if (!label_ || !layout())
        return true;
    const QRect area = screen()->availableGeometry();
    const int widest = WidestText(area);
    const QRect text = label_->fontMetrics().boundingRect(QRect(0, 0, widest, area.height() * 4),
                                                          Qt::TextWordWrap, message);
    const QMargins frame = FrameMargins(this);
    const int others = layout()->totalMinimumSize().height() + frame.top() + frame.bottom();
    return text.width() <= widest && text.height() + others <= area.height();
}

// As wide as a message box makes its text, as tall as the text needs up to the free area, and
// inside that area, centred on the owner where it can be.
void WarningBox::FitLongMessage()
{
    const QRect area = screen()->availableGeometry().marginsRemoved(FrameMargins(this));
    const int chrome = width() - longMessage_->width();
    const int boxWidth = qMin(area.width(), WidestText(area) + chrome);
    const int textWidth = boxWidth - chrome - longMessage_->frameWidth() * 2 -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int textHeight = longMessage_->fontMetrics()
                               .boundingRect(QRect(0, 0, qMax(textWidth, 1), area.height() * 4),
                                             Qt::TextWordWrap | Qt::TextWrapAnywhere, text())
                               .height() +
                           longMessage_->frameWidth() * 2 +
                           2 * qRound(longMessage_->document()->documentMargin());
    const int boxHeight = qMin(area.height(), height() - longMessage_->height() + textHeight);
    setFixedSize(boxWidth, boxHeight);
    // Else the message box would size itself to its label again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);

    const QWidget* owner = parentWidget();
    const QPoint centre = owner ? owner->geometry().center() : area.center();
    const int left = qBound(area.left(), centre.x() - boxWidth / 2, area.right() + 1 - boxWidth);
    const int top = qBound(area.top(), centre.y() - boxHeight / 2, area.bottom() + 1 - boxHeight);
    setGeometry(left, top, boxWidth, boxHeight);
}
