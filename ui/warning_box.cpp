#include "ui/warning_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include "ui/fonts.h"
#include "ui/modal_display.h"

namespace {

// Room for the window manager's frame, which is not known before the box is mapped: a title bar
// above, a border on the other sides.
QMargins FrameAround(const QWidget* window)
{
    const int border =
        2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    return {border,
            window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border,
            border, border};
}

// The widest a message box makes its text, as Qt's own message box reckons it.
int WidestText(const QRect& area)
{
    return area.width() <= 1024 ? area.width() : qMin(area.width() - 480, 1000);
}

}  // namespace

WarningBox::WarningBox(QWidget* owner)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("Tarvosk II: Quennith"), QString(),
                  QMessageBox::Ok, owner)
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
    const bool fits = FitsLabel(message);
    if (!fits)
        longMessage_->setPlainText(message);
    label_->setVisible(fits);
    longMessage_->setVisible(!fits);
    return ShowModal(*this);
}

void WarningBox::showEvent(QShowEvent* event)
{
    // The message box sizes itself to its label here.
    QMessageBox::showEvent(event);
    if (longMessage_->isVisibleTo(this))
        FitLongMessage();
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

// Whether the label shows the whole message inside the screen's free area: it breaks lines only
// between words, and the box's icon and OK button take room too.
bool WarningBox::FitsLabel(const QString& message) const
{
    if (!label_ || !layout())
        return true;
    const QRect area = screen()->availableGeometry();
    const int widest = WidestText(area);
    const QRect text = label_->fontMetrics().boundingRect(QRect(0, 0, widest, area.height() * 4),
                                                          Qt::TextWordWrap, message);
    const QMargins frame = FrameAround(this);
    const int others = layout()->totalMinimumSize().height() + frame.top() + frame.bottom();
    return text.width() <= widest && text.height() + others <= area.height();
}

// As wide as a message box makes its text, as tall as the text needs up to the free area, and
// inside that area, centred on the owner where it can be.
void WarningBox::FitLongMessage()
{
    const QRect area = screen()->availableGeometry().marginsRemoved(FrameAround(this));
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
