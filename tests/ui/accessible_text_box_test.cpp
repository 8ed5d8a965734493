// A screen reader is told of the program's text boxes what Qt's own interface tells of a line
// edit, but for the run of text attributes, the words and sentences at the ends of the text, and
// the writes into a box that keys cannot reach. Each box is held against a twin built the same way
// before the program's interface was installed, which Qt's interface therefore tells of.
#include <cstring>
#include <functional>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "accessible_interface.h"
#include "ui/accessibility.h"
#include "ui/accessible_text_box.h"

namespace {

// One set-up of a text box, from which Box builds both twins.
struct BoxCase {
    const char* name;
    const char* text;
    bool readOnly;
    bool enabled;
    int selectionStart;  // -1: no selection, the caret at selectionLength
    int selectionLength;
};

// The carets and selections differ on purpose: "figure" has its caret in the middle, "disabled" at
// the end of its four characters, "selected" has all six selected, and "words" has the five
// characters " or 1" selected, which cut through a number.
const BoxCase kCases[] = {
    {"figure", "3360", false, true, -1, 2},
    {"empty", "", false, true, -1, 0},
    {"selected", "2.2115", false, true, 0, 6},
    {"read-only", "4.00", true, true, -1, 0},
    {"disabled", "0.26", false, false, -1, 4},
    {"words", "n/a or 12,5. Then -1.48", false, true, 3, 5},
};

// Word and sentence are the two kinds for which Answers leaves some offsets out.
constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

constexpr QAccessible::Text kTexts[] = {QAccessible::Name, QAccessible::Description,
                                        QAccessible::Value, QAccessible::Help,
                                        QAccessible::Accelerator};

// The state is a struct of flags. Its raw bytes, written as hex, give one line that changes with
// any flag, so the flags need not be listed here.
QByteArray StateBits(const QAccessible::State& state)
{
    QByteArray bits(sizeof state, '\0');
    std::memcpy(bits.data(), &state, sizeof state);
    return bits;
}

// For the boxes made by Box this finds the caption, through its buddy. Both twins have a caption
// with the same text, so the answers can be compared.
QStringList Labels(QAccessibleInterface* face)
{
    QStringList names;
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

// Everything a reader can ask of a box, one line per answer, so that a difference names itself.
QStringList Answers(QAccessibleInterface* face)
{
    // The two lists are compared by index, so what is asked, and in which order, must depend only
    // on things the twins share.
    QStringList answers;
    answers << QStringLiteral("role %1").arg(face->role());
    for (QAccessible::Text kind : kTexts)
        answers << QStringLiteral("text %1: %2").arg(kind).arg(face->text(kind));
    answers << QStringLiteral("state ") + QString::fromLatin1(StateBits(face->state()).toHex());
    answers << QStringLiteral("labels ") + Labels(face).join(QLatin1Char('|'));
    // Only whether there is a rectangle at all, since the twins stand in different rows.
    answers << QStringLiteral("rect %1").arg(face->rect() == QRect() ? 0 : 1);
    answers << QStringLiteral("value interface %1").arg(face->valueInterface() != nullptr);
    if (QAccessibleActionInterface* actions = face->actionInterface())
        answers << QStringLiteral("actions ") + actions->actionNames().join(QLatin1Char('|'));
    QAccessibleTextInterface* text = face->textInterface();
    answers << QStringLiteral("editable %1").arg(face->editableTextInterface() != nullptr);
    // Stopping early gives a shorter list, which the comparison of sizes in
    // everyBoxAnswersAsQtsDoes catches.
    if (!text)
        return answers;
    const int count = text->characterCount();
    answers << QStringLiteral("count %1, caret %2, selections %3")
                   .arg(count)
                   .arg(text->cursorPosition())
                   .arg(text->selectionCount());
    // Set to zero so that a call which leaves them untouched gives 0-0 and not a chance value.
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    answers << QStringLiteral("selection %1-%2").arg(start).arg(end);
    // The whole text, a part of it, and a range whose end lies before its start. In the empty box
    // the last two also reach past the text.
    answers << QStringLiteral("text ") + text->text(0, count) + QLatin1Char('|') +
                   text->text(1, 3) + QLatin1Char('|') + text->text(3, 1);
    // From the start to the end, and the caret (-2). Asked for the word or the sentence at the
    // end, or at a start that begins no word, Qt's own interface never answers; those are tested
    // on their own.
    const QString shown = text->text(0, count);
    // The step is 2 once, to get from -2 to 0, and 1 from there on: for "3360" the offsets are -2,
    // 0, 1, 2, 3 and 4.
    for (int offset = -2; offset <= count; offset += offset == -2 ? 2 : 1) {
        // The caret's real position stands in for -2 here, because whether a question can be asked
        // depends on where the caret is.
        const int at = offset == -2 ? text->cursorPosition() : offset;
        // In an empty box at equals count, so the first half is already true and shown[0] is not
        // read.
        const bool unanswered = at == count || (at == 0 && !shown[0].isLetterOrNumber());
        for (QAccessible::TextBoundaryType boundary : kBoundaries) {
            const bool item =
                boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
            const auto ask = [&](const char* what, auto function) {
                // Only textAtOffset is left out; the texts before and after are still asked for at
                // these offsets. The return leaves just the lambda, so one line is missing, and it
                // is missing for both twins.
                if (unanswered && item && function == &QAccessibleTextInterface::textAtOffset)
                    return;
                int from = 0;
                int to = 0;
                const QString found = (text->*function)(offset, boundary, &from, &to);
                answers << QStringLiteral("%1 %2 %3: %4 %5-%6")
                               .arg(QLatin1String(what))
                               .arg(offset)
                               .arg(boundary)
                               .arg(found)
                               .arg(from)
                               .arg(to);
            };
            // These point to virtual functions, so the same pointer reaches Qt's interface or the
            // program's, whichever is being asked.
            ask("at", &QAccessibleTextInterface::textAtOffset);
            ask("before", &QAccessibleTextInterface::textBeforeOffset);
            ask("after", &QAccessibleTextInterface::textAfterOffset);
        }
        // These lines begin with "character" and "offset at", which everyBoxAnswersAsQtsDoes uses
        // to pass over them; a new answer beginning with either would go uncompared.
        const QRect character = text->characterRect(offset);
        answers << QStringLiteral("character %1: %2,%3 %4x%5")
                       .arg(offset)
                       .arg(character.x())
                       .arg(character.y())
                       .arg(character.width())
                       .arg(character.height());
        // An empty rectangle has no inside, so there is no point in it to ask about.
        if (!character.isEmpty())
            answers << QStringLiteral("offset at %1: %2")
                           .arg(offset)
                           .arg(text->offsetAtPoint(character.center()));
    }
    return answers;
}

// The program's box answers one run over the whole text at every offset; Qt's box an empty one.
QString AttributeRuns(QAccessibleTextInterface* text)
{
    QStringList runs;
    // The position after the last character is included, so a text of four characters gives five
    // runs.
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        runs << QStringLiteral("%1-%2").arg(start).arg(end);
    }
    return runs.join(QLatin1Char(' '));
}

}  // namespace

// Qt Test calls initTestCase first and then the other slots in the order they are declared. The
// boxes are shared by them all, and the edits made in editsDoAsQtsDo stay, so a slot added after
// it would not find the texts of kCases.
class AccessibleTextBoxTest : public QObject {
    Q_OBJECT

private:
    // Parent of all that Box and Combo make, so it owns the widgets and the pointers below hold as
    // long as it lives.
    QWidget window;
    // Per case: the twin Qt's interface tells of, and the program's box.
    QList<std::pair<QLineEdit*, QLineEdit*>> twins;
    // In the same order as the pairs above: Qt's first, then the program's.
    std::pair<QComboBox*, QComboBox*> combos;

    // Builds a caption and a box in the given row. Rows are 30 apart and 25 high, so they do not
    // overlap.
    QLineEdit* Box(const BoxCase& shape, int row)
    {
        auto* caption = new QLabel(QString::fromLatin1(shape.name), &window);
        caption->setGeometry(0, row * 30, 80, 25);
        auto* box = new QLineEdit(&window);
        box->setGeometry(90, row * 30, 120, 25);
        box->setText(QString::fromLatin1(shape.text));
        box->setAccessibleName(QString::fromLatin1(shape.name));
        box->setAccessibleDescription(QStringLiteral("section"));
        box->setReadOnly(shape.readOnly);
        box->setEnabled(shape.enabled);
        // Has to come after setText, which clears the selection and moves the caret to the end.
        if (shape.selectionStart >= 0)
            box->setSelection(shape.selectionStart, shape.selectionLength);
        else
            box->setCursorPosition(shape.selectionLength);
        // Makes the caption a label of the box, which is the relation that Labels reads.
        caption->setBuddy(box);
        return box;
    }

    QComboBox* Combo(int row)
    {
        auto* combo = new QComboBox(&window);
        combo->setGeometry(90, row * 30, 120, 25);
        // Creates the line edit, so it must come before setEditText and lineEdit below.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("0"), QStringLiteral("12")});
        // Not one of the items, and it begins with a sign rather than a letter or digit, so it
        // brings in the start that begins no word.
        combo->setEditText(QStringLiteral("# of Tiles"));
        combo->setAccessibleName(QStringLiteral("tiles"));
        combo->lineEdit()->setAccessibleName(QStringLiteral("tiles"));
        return combo;
    }

private slots:
    void initTestCase()
    {
        // Counts on through both sets: Qt's boxes take rows 0 to 5 and its combo row 6, the
        // program's boxes rows 7 to 12 and its combo row 13. With 14 rows the window becomes 420
        // high.
        int row = 0;
        QList<QLineEdit*> qtBoxes;
        for (const BoxCase& shape : kCases)
            qtBoxes << Box(shape, row++);
        QComboBox* qtCombo = Combo(row++);
        // Asked now, Qt's interfaces are made and kept for these boxes.
        for (QLineEdit* box : qtBoxes)
            AccessibleInterface(box);
        AccessibleInterface(qtCombo->lineEdit());

        // Must stand between the two sets. Any earlier, and Qt's twins would get the program's
        // interface too, so that it would be compared with itself.
        InstallAccessibleInterfaces();
        for (qsizetype i = 0; i < qtBoxes.size(); ++i)
            twins.append(std::pair(qtBoxes[i], Box(kCases[i], row++)));
        combos = {qtCombo, Combo(row++)};
        window.resize(240, row * 30);
        window.show();
        // A widget gets the keyboard focus only in an active window, and the answers are taken
        // with the focus. If this fails, Qt Test runs none of the other slots.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void everyBoxAnswersAsQtsDoes()
    {
        // A copy, so that the combos' line edits join in here without becoming part of the twins
        // used by the other slots.
        QList<std::pair<QLineEdit*, QLineEdit*>> all = twins;
        all.append(std::pair(combos.first->lineEdit(), combos.second->lineEdit()));
        for (const auto& [qt, ours] : all) {
            QVERIFY(AccessibleInterface(qt) != AccessibleInterface(ours));
            // Each asked while it has the focus, as a reader asks.
            qt->setFocus();
            // Collected before the focus moves on to the other twin, as the focus is part of the
            // state being compared.
            const QStringList expected = Answers(AccessibleInterface(qt));
            ours->setFocus();
            const QStringList answered = Answers(AccessibleInterface(ours));
            // The twins stand in different places.
            for (qsizetype line = 0; line < expected.size() && line < answered.size(); ++line) {
                if (expected[line].startsWith(QLatin1String("character")) ||
                    expected[line].startsWith(QLatin1String("offset at")))
                    continue;
                QCOMPARE(answered[line], expected[line]);
            }
            QCOMPARE(answered.size(), expected.size());
        }
    }

    // Where a reader is told each character stands, as far from its box as Qt says.
    void charactersStandWhereQtSays()
    {
        for (const auto& [qt, ours] : twins) {
            QAccessibleTextInterface* qtText = AccessibleInterface(qt)->textInterface();
            QAccessibleTextInterface* ourText = AccessibleInterface(ours)->textInterface();
            // How far apart the twins stand on the screen. The "figure" boxes are in rows 0 and 7,
            // so theirs is 0 across and 210 down.
            const QPoint shift = ours->mapToGlobal(QPoint()) - qt->mapToGlobal(QPoint());
            // Runs from one before the text to the position after its last character, so both ends
            // are compared as well.
            for (int offset = -1; offset <= qt->text().size(); ++offset) {
                const QRect expected = qtText->characterRect(offset);
                // A null rectangle is compared as it is: moved by the shift it would no longer be
                // null, and would not equal the null one expected.
                QCOMPARE(ourText->characterRect(offset),
                         expected.isNull() ? expected : expected.translated(shift));
                if (!expected.isEmpty())
                    QCOMPARE(ourText->offsetAtPoint(expected.translated(shift).center()),
                             qtText->offsetAtPoint(expected.center()));
            }
        }
    }

    // A reader asks for the word at the caret, which often stands at the end of the figure.
    void wordsAndSentencesAreFoundWhereQtSearchesForEver()
    {
        // Each row holds the text, the offset, the boundary, and the expected piece with its start
        // and end. "# of Tiles" at 0 gives "# ", up to the "o" at 2; at 4 it gives the single
        // space between "of" and "Tiles". At the end of a text the piece is empty and both bounds
        // equal the length.
        const std::tuple<const char*, int, QAccessible::TextBoundaryType, const char*, int, int>
            asked[] = {
                {"3360", 4, QAccessible::WordBoundary, "", 4, 4},
                {"n/a or 12,5. Then -1.48", 23, QAccessible::WordBoundary, "", 23, 23},
                {"n/a or 12,5. Then -1.48", 23, QAccessible::SentenceBoundary, "", 23, 23},
                {"0", 1, QAccessible::SentenceBoundary, "", 1, 1},
                {"# of Tiles", 0, QAccessible::WordBoundary, "# ", 0, 2},
                {"# of Tiles", 10, QAccessible::WordBoundary, "", 10, 10},
                {"# of Tiles", 4, QAccessible::WordBoundary, " ", 4, 5},
            };
        for (const auto& [shown, offset, boundary, expected, from, to] : asked) {
            // Made after the program's interfaces were installed, so these answer. The box leaves
            // the window again when it goes out of scope at the end of each round.
            QLineEdit box(QString::fromLatin1(shown), &window);
            int start = 0;
            int end = 0;
            QCOMPARE(AccessibleInterface(&box)->textInterface()->textAtOffset(offset, boundary,
                                                                              &start, &end),
                     QString::fromLatin1(expected));
            QCOMPARE(std::pair(start, end), std::pair(from, to));
        }
    }

    void theWholeTextIsOneRunOfAttributes()
    {
        for (const auto& [qt, ours] : twins) {
            const int count = static_cast<int>(ours->text().size());
            QStringList whole;
            // For "3360" this is "0-4" five times, and for the empty box "0-0" once.
            for (int offset = 0; offset <= count; ++offset)
                whole << QStringLiteral("0-%1").arg(count);
            QCOMPARE(AttributeRuns(AccessibleInterface(ours)->textInterface()),
                     whole.join(QLatin1Char(' ')));
            QString attributes = QStringLiteral("unset");
            int start = 0;
            int end = 0;
            // Asks at the caret (-2), which AttributeRuns does not cover as it begins at 0. The
            // attributes are empty, yet the run still spans the whole text.
            attributes = AccessibleInterface(ours)->textInterface()->attributes(-2, &start, &end);
            QCOMPARE(attributes, QString());
            QCOMPARE(std::pair(start, end), std::pair(0, count));
        }
    }

    // Each edit a reader can make, made to both twins, leaves the same text, caret and selection;
    // but a box that keys cannot write into, read-only or disabled, keeps its text.
    void editsDoAsQtsDo()
    {
        using Edit = std::function<void(QAccessibleInterface*)>;
        // Applied in this order, each to what the one before left. "3360" becomes "39360", then
        // "360", then "1260", and at last "7,5". In the empty box some offsets lie past the text,
        // and the twins merely have to agree.
        const std::pair<const char*, Edit> writes[] = {
            {"insert",
             [](QAccessibleInterface* f) { f->editableTextInterface()->insertText(1, "9"); }},
            {"delete",
             [](QAccessibleInterface* f) { f->editableTextInterface()->deleteText(0, 2); }},
            {"replace",
             [](QAccessibleInterface* f) { f->editableTextInterface()->replaceText(0, 1, "12"); }},
            {"value", [](QAccessibleInterface* f) { f->setText(QAccessible::Value, "7,5"); }},
        };
        // These come after the writes, so a box that can be written into holds "7,5" by now, and
        // selecting 1 to 3 marks ",5". A locked box still has its first text.
        const std::pair<const char*, Edit> moves[] = {
            {"select", [](QAccessibleInterface* f) { f->textInterface()->setSelection(0, 1, 3); }},
            {"add selection",
             [](QAccessibleInterface* f) { f->textInterface()->addSelection(0, 2); }},
            {"deselect", [](QAccessibleInterface* f) { f->textInterface()->removeSelection(0); }},
            {"caret", [](QAccessibleInterface* f) { f->textInterface()->setCursorPosition(2); }},
            {"scroll to",
             [](QAccessibleInterface* f) { f->textInterface()->scrollToSubstring(1, 3); }},
        };
        // Puts text, caret and selection into one string, so one comparison covers all three. With
        // nothing selected the last part reads -1+0.
        const auto shown = [](QLineEdit* box) {
            return QStringLiteral("%1 caret %2 selection %3+%4")
                .arg(box->text())
                .arg(box->cursorPosition())
                .arg(box->selectionStart())
                .arg(box->selectedText().size());
        };
        for (const auto& [qt, ours] : twins) {
            const bool locked = ours->isReadOnly() || !ours->isEnabled();
            for (const auto& [name, edit] : writes) {
                const QString before = ours->text();
                edit(AccessibleInterface(ours));
                // Qt's twin is left alone here, since the two are meant to differ on this point.
                // That also keeps their texts equal for the moves below.
                if (locked) {
                    QCOMPARE(ours->text(), before);
                    continue;
                }
                edit(AccessibleInterface(qt));
                QVERIFY2(shown(ours) == shown(qt),
                         qPrintable(QStringLiteral("%1 in %2: %3, Qt's box %4")
                                        .arg(QLatin1String(name), qt->accessibleName(), shown(ours),
                                             shown(qt))));
            }
            // Made to locked boxes too, because selecting and moving the caret do not change the
            // text.
            for (const auto& [name, edit] : moves) {
                edit(AccessibleInterface(qt));
                edit(AccessibleInterface(ours));
                QVERIFY2(shown(ours) == shown(qt),
                         qPrintable(QStringLiteral("%1 in %2: %3, Qt's box %4")
                                        .arg(QLatin1String(name), qt->accessibleName(), shown(ours),
                                             shown(qt))));
            }
        }
    }
};

QTEST_MAIN(AccessibleTextBoxTest)
#include "accessible_text_box_test.moc"
