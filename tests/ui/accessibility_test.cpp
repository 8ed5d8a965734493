/*
 * Checks what the program's windows tell a screen reader, by asking each widget's QAccessible
 * interface for its role, name, description, labels and children. The fixture supplies window and
 * player; a slot then either walks a whole window, as FocusProblems does, or goes down a table of
 * object names and expected answers. AccessibleInterface ends the run when Qt has no interface for
 * an object, so its answers are used without a null check. Windows other than the main one are
 * built on the stack in the slot that needs them, so none outlives its test.
 */
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "accessible_interface.h"
#include "main_window_fixture.h"
#include "player.h"
#include "ui/accessible_text_box.h"
#include "ui/banner_window.h"
#include "ui/borderless_group.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/sample_window.h"

namespace {

// The roles FocusProblems refuses for anything between a control and its window. The window itself
// is left out of that walk, so it may have one of these roles.
bool ReadsAsWindow(QAccessible::Role role)
{
    return role == QAccessible::Window || role == QAccessible::Dialog ||
           role == QAccessible::Border;
}

// What a screen reader needs of every control that can take the focus: a role, a name, and no
// window-like object between it and its own window, since readers drop the focus that moves
// into a second window. Answers the problems found, one line each.
QStringList FocusProblems(QWidget* window)
{
    QStringList problems;
    // findChildren searches the whole tree below the window, so controls nested inside groups are
    // covered too. A control with a focus proxy is passed over because the focus goes to the proxy
    // instead.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Popup lists and owned windows are windows of their own.
        if (control->window() != window || control->focusPolicy() == Qt::NoFocus ||
            control->focusProxy())
            continue;
        QAccessibleInterface* iface = AccessibleInterface(control);
        // The class name is added so that a control without an object name can still be found from
        // the message.
        const QString who = control->objectName() + QLatin1Char(' ') +
                            QString::fromLatin1(control->metaObject()->className());
        // Client is the role Qt gives a plain widget that declares nothing better, so it counts as
        // no role at all.
        if (iface->role() == QAccessible::NoRole || iface->role() == QAccessible::Client)
            problems << who + QStringLiteral(": no role");
        // Trimmed first, so a name made of blanks counts as missing.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            problems << who + QStringLiteral(": no name");
        // Climbs until it meets the window or runs out of parents. A control inside two
        // window-like objects adds two lines.
        for (QAccessibleInterface* up = iface->parent(); up && up->object() != window;
             up = up->parent()) {
            if (ReadsAsWindow(up->role()))
                problems << who + QStringLiteral(": inside a window-like ") +
                                up->object()->objectName();
        }
    }
    return problems;
}

// The names of the objects that stand in a Label relation to the control, such as a QLabel whose
// buddy it is. The list is empty when nothing labels the control.
QStringList LabelTexts(QWidget* control)
{
    QStringList texts;
    for (const auto& [label, relation] :
         AccessibleInterface(control)->relations(QAccessible::Label))
        texts << label->text(QAccessible::Name);
    return texts;
}

}  // namespace

// The tables below find widgets by object name, so a widget renamed in the program must be renamed
// here as well.
class AccessibilityTest : public MainWindowFixture {
    Q_OBJECT

    // The panel's controls take the focus only while it is shown.
    void Prepare() override { player->Click("cmdDistance"); }

private slots:
    void everyFocusableControlOfEveryWindowIsNamedAndInItsOwnWindow()
    {
        Form2 help;
        sampleForm sample(window);
        Form3 banner;
        // The list's type is spelled out because the pointers have different types, from which a
        // bare braced list could not deduce one.
        for (QWidget* each : std::initializer_list<QWidget*>{window, &help, &sample, &banner}) {
            const QStringList problems = FocusProblems(each);
            // A failed check leaves the slot, so the message lists all the problems of the first
            // faulty window and the windows after it go unexamined.
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        }
    }

    // The program's classes reach screen readers through its own interfaces: a box that answered
    // with Qt's would be read short, and an announcer or banner with Qt's would be heard not at
    // all.
    void interfacesForTheProgramsClasses()
    {
        Form3 banner;
        // "AItile" is a combo box; the object tested is the line edit inside it, which has an
        // interface of its own.
        const std::pair<QObject*, QAccessible::Role> cases[] = {
            {window->findChild<QWidget*>(QStringLiteral("Announcer")), QAccessible::Notification},
            {&banner, QAccessible::Notification},
            {window->findChild<QLineEdit*>(QStringLiteral("Normal")), QAccessible::EditableText},
            {window->findChild<QComboBox*>(QStringLiteral("AItile"))->lineEdit(),
             QAccessible::EditableText},
            {window->findChild<QLineEdit*>(QStringLiteral("tbxdistance")),
             QAccessible::EditableText},
        };
        for (const auto& [object, role] : cases) {
            // findChild answers null when no child has that name and type, so the pointer is
            // checked before an interface is asked for.
            QVERIFY(object);
            QAccessibleInterface* iface = AccessibleInterface(object);
            QCOMPARE(iface->role(), role);
            // Qt's own line edit interface answers EditableText as well, so the role cannot show
            // whose interface this is; the cast can. The announcer and the banner are no line
            // edits and skip this step.
            if (qobject_cast<QLineEdit*>(object))
                QVERIFY2(dynamic_cast<AccessibleTextBox*>(iface), qPrintable(object->objectName()));
        }
    }

    void entriesAreLabelledByTheirCaptions()
    {
        const std::pair<const char*, const char*> captions[] = {
            {"Normal", "Non-Resisting Foreigners"},
            {"Resister", "Resisting Foreigners"},
            {"AItile", "City tiles under AI control"},
            {"AICulture", "Total AI Culture"},
            {"YourCulture", "Your Total Culture"},
            {"Garrisons", "Garrisoned Units"},
            {"dRatio", "Distance Ratio"},
            {"PercentBox", "Flip Risk Percentage"},
            {"TroopBox", "Required Garrison"},
            {"nFlip", "Cumulative Flip Chance"},
            {"ScrollValue", "Turn:"},
            {"Frame5", "Enemy city had more culture?"},
            {"tbxnwseAI", "NW/SE Axis:"},
            {"tbxneswAI", "NE/SW Axis:"},
            {"tbxDistanceAI", "Distance:"},
            {"tbxnwse", "NW/SE Axis:"},
            {"tbxnesw", "NE/SW Axis:"},
            {"tbxdistance", "Distance:"},
            {"tbxDistanceRatio", "Distance Ratio:"},
        };
        for (const auto& [control, caption] : captions) {
            // The caption must match in full, colon included: "Distance Ratio" belongs to dRatio
            // and "Distance Ratio:" to tbxDistanceRatio. A control may have further labels, since
            // the list only has to contain this one.
            QVERIFY2(LabelTexts(player->Control(control)).contains(QLatin1String(caption)),
                     control);
        }
    }

    // The two sides' axis rows share their captions; their names and sections tell them apart.
    void axisRowsCanBeToldApart()
    {
        // Each row gives a box, its name and the section held in its description. tbxnwseAI and
        // tbxnwse are both captioned "NW/SE Axis:", so a reader depends on these two answers to
        // know which capital is meant.
        const std::tuple<const char*, const char*, const char*> rows[] = {
            {"tbxnwseAI", "AI capital NW/SE axis", "Distance to AI Capital"},
            {"tbxneswAI", "AI capital NE/SW axis", "Distance to AI Capital"},
            {"tbxDistanceAI", "Distance to AI capital", "Distance to AI Capital"},
            {"tbxnwse", "Player capital NW/SE axis", "Distance to Player Capital"},
            {"tbxnesw", "Player capital NE/SW axis", "Distance to Player Capital"},
            {"tbxdistance", "Distance to player capital", "Distance to Player Capital"},
        };
        for (const auto& [box, name, section] : rows) {
            QAccessibleInterface* iface = AccessibleInterface(player->Box(box));
            QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(name));
            QCOMPARE(iface->text(QAccessible::Description), QString::fromLatin1(section));
        }
    }

    void optionsAndPanelReadAsNamedGroups()
    {
        const std::pair<const char*, const char*> groups[] = {
            {"Frame5", "Enemy city had more culture?"},
            {"ratioForm", "Distance ratio"},
        };
        for (const auto& [group, name] : groups) {
            QAccessibleInterface* iface = AccessibleInterface(player->Control(group));
            QCOMPARE(iface->role(), QAccessible::Grouping);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(name));
        }
        // Ties the named group to its options: Frame5 must be the direct parent of the culture
        // buttons, not just a group with the right name. button(0) looks up the id 0, not the
        // first position.
        QCOMPARE(player->Control("Frame5"),
                 player->Control<QButtonGroup>("CityCulture")->button(0)->parentWidget());

        const std::pair<const char*, const char*> options[] = {
            {"CityCulture", "Enemy city had more culture?"},
            {"CityStatus", "City Status"},
        };
        // The question is expected in the description of every option, so that a reader landing on
        // any one of them can say what is being asked.
        for (const auto& [group, question] : options) {
            for (QAbstractButton* option : player->Control<QButtonGroup>(group)->buttons()) {
                QAccessibleInterface* iface = AccessibleInterface(option);
                QCOMPARE(iface->role(), QAccessible::RadioButton);
                QCOMPARE(iface->text(QAccessible::Description), QString::fromLatin1(question));
            }
        }
    }

    // The group boxes are there for screen readers only: the window must look as without them.
    void borderlessGroupDrawsOnlyItsControls()
    {
        QWidget plain;
        plain.resize(120, 40);
        auto* group = new QGroupBox(QStringLiteral("caption"), &plain);
        group->setGeometry(5, 5, 100, 30);
        MakeBorderless(group);
        // Taken with the group visible but childless. The next grab has the group hidden, so a
        // frame or caption still being painted would show up as a difference between the two
        // images.
        const QImage empty = plain.grab().toImage();
        group->hide();
        QCOMPARE(plain.grab().toImage(), empty);

        group->show();
        // The opposite check: a group that also kept its children from being painted would pass
        // the comparison above, but fails here because the option must change the picture.
        auto* option = new QRadioButton(QStringLiteral("Yes"), group);
        option->setGeometry(0, 0, 60, 20);
        QVERIFY(plain.grab().toImage() != empty);
    }

    void sampleWindowIsNamedAndItsPictureDescribed()
    {
        sampleForm sample(window);
        QCOMPARE(AccessibleInterface(&sample)->role(), QAccessible::Dialog);
        QCOMPARE(AccessibleInterface(&sample)->text(QAccessible::Name),
                 QStringLiteral("Sample map"));
        const QString description =
            AccessibleInterface(sample.findChild<QLabel*>(QStringLiteral("Image1")))
                ->text(QAccessible::Description);
        // Looks for the figures alone, so the wording around them can change. The message names
        // the first one missing.
        for (const char* figure : {"arrow", "red", "(4,3)", "(2,19)", "19.1", "5.00", "0.26"})
            QVERIFY2(description.contains(QLatin1String(figure)), figure);
        // Read out when the window opens.
        QCOMPARE(AccessibleInterface(&sample)->text(QAccessible::Description), description);
    }

    void bannerFiguresAreDecoration()
    {
        Form3 banner;
        // The banner's own description carries its content, so its labels are expected to have no
        // name and are not read out a second time.
        QVERIFY(!AccessibleInterface(&banner)->text(QAccessible::Description).isEmpty());
        const QList<QLabel*> figures = banner.findChildren<QLabel*>();
        // Without this, a banner with no labels would pass, as the loop would have nothing to
        // check.
        QVERIFY(!figures.isEmpty());
        for (QLabel* figure : figures)
            QVERIFY2(AccessibleInterface(figure)->text(QAccessible::Name).isEmpty(),
                     qPrintable(figure->objectName()));
    }

    // Readers walk a window's children in order: "Close" first, then the texts top to bottom.
    void helpWindowReadsCloseFirstThenTheTextsInOrder()
    {
        Form2 help;
        QAccessibleInterface* iface = AccessibleInterface(&help);
        QVERIFY(iface->childCount() > 1);
        QAccessibleInterface* first = iface->child(0);
        QCOMPARE(first->role(), QAccessible::Button);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Close"));
        // The window's description, read when it opens, holds the same texts in the same order.
        const QString description = iface->text(QAccessible::Description);
        // Both start at -1 so that a first label at height 0, or a text at position 0 of the
        // description, still counts as further on.
        int lastTop = -1;
        qsizetype lastAt = -1;
        for (int i = 1; i < iface->childCount(); ++i) {
            // Null for a child that is not a QLabel, so everything after the "Close" button has to
            // be a label.
            auto* label = qobject_cast<QLabel*>(iface->child(i)->object());
            QVERIFY(label);
            QVERIFY2(label->y() > lastTop, qPrintable(label->objectName()));
            lastTop = label->y();
            // The search starts just past the start of the previous match. A text that is missing
            // or comes too early gives -1, which is never greater than lastAt, not even for the
            // first label.
            const qsizetype at = description.indexOf(label->text(), lastAt + 1);
            QVERIFY2(at > lastAt, qPrintable(label->objectName()));
            lastAt = at;
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
