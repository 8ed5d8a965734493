/*
 * Answers a reader's questions about a line edit from the widget itself, keeping no copy of text,
 * caret or selection. Offsets count from 0, an end offset is one past the last character, and -2
 * stands for the caret where a method turns it into a real offset first. Every edit, whether of
 * the whole value or of a part, builds the complete new text and hands it to Write, the one place
 * that decides whether the box may change. Word and sentence searches go through ItemAt; other
 * boundaries are left to Qt's base class.
 */
#include "ui/accessible_text_box.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include "ui/modal_display.h"

// The program has no password boxes: every box shows its own text.
AccessibleTextBox::AccessibleTextBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleTextBox::box() const
{
    return static_cast<QLineEdit*>(object());
}

QString AccessibleTextBox::text(QAccessible::Text t) const
{
    // An empty box falls through to the base class instead of answering with its own empty text.
    if (t == QAccessible::Value && !box()->text().isEmpty())
        return box()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleTextBox::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The validator takes its text by reference and may alter it, so it gets a copy, and that copy
    // is what is written. Text that is merely on the way to being valid (Intermediate) is turned
    // down like invalid text. The position is there because validate() asks for one; it is not
    // used afterwards.
    QString newText = text;
    int position = 0;
    if (box()->validator() &&
        box()->validator()->validate(newText, position) != QValidator::Acceptable)
        return;
    Write(newText);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    if (box()->isReadOnly())
        state.readOnly = true;
    state.selectableText = true;
    return state;
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is a separate base class with its own address inside the object. The cast to
    // it must come before the change to void*, or the caller would use the wrong part of the
    // object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection at most, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

// A line edit has no attributes of its own: the whole text is one run, the run a reader asks
// for at any offset from the start to the end (-2 being the caret's).
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    const int count = characterCount();
    // The offset just past the last character counts as inside: in "12345" offsets 0 to 5 all give
    // the run 0 to 5, and 6 gives -1 and -1. An empty box gives 0 to 0 at offset 0. The string
    // returned is empty either way, so the two offsets carry the answer.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

// As Qt measures it: from the start of the laid-out text, below the top margin.
QRect AccessibleTextBox::characterRect(int offset) const
{
    // At the end of the text there is no character to measure, and the answer is a null rectangle.
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    const QFontMetrics metrics(box()->font());
    // The text to the left is measured in fractions of a pixel and cut to a whole pixel once, at
    // the end.
    const auto x = static_cast<int>(
        QFontMetricsF(box()->font()).horizontalAdvance(box()->text().left(offset)));
    QRect rect(x, box()->textMargins().top(), metrics.horizontalAdvance(character),
               metrics.height());
    rect.moveTo(box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // With nothing selected, index 0 gives -1 and -1, as selectionStart() is then -1 and the
    // selected text has no length; any other index gives 0 and 0. With "34" selected in "1234" the
    // answer is 2 and 4.
    if (selectionIndex != 0)
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    // Offsets in the wrong order give a null string; an end past the text is cut to what is there.
    if (startOffset > endOffset)
        return QString();
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    // These two boundaries have a search of their own, which ends at either end of the text.
    if (boundaryType == QAccessible::WordBoundary)
        return ItemAt(QTextBoundaryFinder::Word, offset, startOffset, endOffset);
    if (boundaryType == QAccessible::SentenceBoundary)
        return ItemAt(QTextBoundaryFinder::Sentence, offset, startOffset, endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

// The word or sentence at the offset, found as Qt finds it: back to the nearest start or end of
// one, then on to the next. Qt 6.4 searches on for ever from the end of the text, and from its
// start when that is no start of a word ("# of Tiles"); here the search stops at either end.
QString AccessibleTextBox::ItemAt(QTextBoundaryFinder::BoundaryType type, int offset,
                                  int* startOffset, int* endOffset) const
{
    const QString shown = box()->text();
    const auto length = static_cast<int>(shown.size());
    *startOffset = *endOffset = -1;
    // Both offsets are already -1 here, so an empty box or an offset outside the text reports no
    // item.
    if (shown.isEmpty() || offset < 0 || offset > length)
        return QString();
    constexpr auto kItemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(type, shown);
    finder.setPosition(offset);
    // In "# of Tiles" offset 3 steps back to 2, where "of" starts. Offset 1 steps back to 0, and
    // the loop ends there although no word starts at 0. A further step back from 0 puts the finder
    // at -1, which toStart() mends below.
    while (!(finder.boundaryReasons() & kItemEdge) && finder.toPreviousBoundary() > 0) {
    }
    if (finder.position() < 0)
        finder.toStart();
    *startOffset = static_cast<int>(finder.position());
    *endOffset = length;
    // The end was set to the text's length beforehand, so it stands if no edge turns up sooner.
    // From 2 in "# of Tiles" the next edge is 4, giving "of"; from 0 it passes 1, which is no edge
    // of a word, and stops at 2, giving "# ". From the very end there is no next boundary, and the
    // item is empty at 10 to 10.
    for (auto next = finder.toNextBoundary(); next >= 0 && next < length;
         next = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & kItemEdge) {
            *endOffset = static_cast<int>(next);
            break;
        }
    }
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep its caret in view, so visiting the end first and the start second
    // brings in as much of the range as fits, with the start sure to show. The caret is left at
    // startIndex.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    // text() returns a copy, so the box is untouched until Write accepts the result. Removing 1 to
    // 3 from "1234" writes "14".
    Write(box()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleTextBox::insertText(int offset, const QString& text)
{
    Write(box()->text().insert(offset, text));
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Replacing 1 to 3 of "1234" with "9" writes "194"; the new text need not be as long as the
    // old.
    Write(box()->text().replace(startOffset, endOffset - startOffset, text));
}

// Keys cannot reach a disabled or read-only box, nor one behind a modal window; neither may a
// reader's write.
void AccessibleTextBox::Write(const QString& text)
{
    // A refused write is silent: the box keeps its text and the caller gets no sign of it. An
    // accepted one replaces everything, so the caret moves to the end and the undo history is
    // cleared, even after a small edit.
    if (box()->isEnabled() && !box()->isReadOnly() && !BlockedByModal(box()))
        box()->setText(text);
}
