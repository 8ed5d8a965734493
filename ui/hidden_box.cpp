#include "ui/hidden_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The caret is drawn by inverting what lies under it, which no colour can hide.
class CaretlessStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette FacePalette(const QPalette& current)
{
    QPalette face = current;
    for (QPalette::ColorGroup group : kGroups)
        face.setColor(group, QPalette::Window, current.color(group, QPalette::Button));
    return face;
}

QPalette UnseenPalette(const QPalette& face)
{
    QPalette unseen = face;
    for (QPalette::ColorGroup group : kGroups) {
        const QColor colour = face.color(group, QPalette::Window);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Highlight,
                                         QPalette::HighlightedText, QPalette::PlaceholderText})
            unseen.setColor(group, role, colour);
    }
    return unseen;
}

}  // namespace

HiddenBox::HiddenBox(QWidget* window, QLineEdit* box) : QObject(box), window_(window), box_(box)
{
    box_->setFrame(false);
    box_->setCursor(Qt::ArrowCursor);
    window_->setAutoFillBackground(true);
    FollowFace();
    window_->installEventFilter(this);
    box_->installEventFilter(this);
    // A drop or a paste by the mouse can bring a text without the focus.
    connect(box_, &QLineEdit::textChanged, this, &HiddenBox::HideCaretAndText);
}

bool HiddenBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        FollowFace();
    else if (watched == box_ && event->type() == QEvent::FocusIn)
        HideCaretAndText();
    return QObject::eventFilter(watched, event);
}

// Setting a palette equal to the current one sends no change event, so this settles at once.
void HiddenBox::FollowFace()
{
    window_->setPalette(FacePalette(window_->palette()));
    box_->setPalette(UnseenPalette(window_->palette()));
}

// Before the box draws its first caret or glyph.
void HiddenBox::HideCaretAndText()
{
    if (caretAndTextHidden_)
        return;
    caretAndTextHidden_ = true;
    auto* style = new CaretlessStyle;
    style->setParent(box_);
    box_->setStyle(style);
    // Smoothed glyph edges blend the face with itself and can come out a shade off it.
    QFont solid = box_->font();
    solid.setStyleStrategy(QFont::NoAntialias);
    box_->setFont(solid);
}
