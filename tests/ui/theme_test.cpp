// What a desktop's platform theme does to a running program: it replaces the program-wide font
// and the fonts of some kinds of control, and it switches the colour scheme, either for the
// whole program or by setting its palette on each widget in turn.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "player.h"
#include "ui/banner_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/sample_window.h"

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(WindowFactory)

// How the theme hands its new palette out; None keeps the palette the program started with.
enum class PaletteSwitch { None, WholeProgram, EachWidgetWindowFirst, EachWidgetBoxFirst };
Q_DECLARE_METATYPE(PaletteSwitch)

// What the hidden box holds when it is looked at: a text typed after a click, only the caret of
// a click, or a text that came without the focus, as a drop brings it.
enum class HiddenContent { Typed, CaretOnly, TextWithoutFocus };
Q_DECLARE_METATYPE(HiddenContent)

namespace {

// The dark scheme gives the button face a different colour in each of these groups, so a box that
// copied only the active colour would fail for the other two.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The theme's font, larger and wider than the layout's.
QFont ThemeFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 12);
}

// Sets the program-wide font first and the bold class fonts after it: setting a font without a
// class name drops the fonts set for single classes, so the other order would leave no bold ones.
void ApplyThemeFonts()
{
    QApplication::setFont(ThemeFont());
    QFont bold = ThemeFont();
    bold.setBold(true);
    for (const char* kind : {"QLabel", "QPushButton", "QRadioButton", "QLineEdit", "QGroupBox"})
        QApplication::setFont(bold, kind);
}

// A dark scheme with a face of its own in each colour group.
QPalette DarkScheme()
{
    // The constructor takes the button colour first and the window colour second. They differ, so
    // a window that kept the scheme's own window colour, #222020, would not match the button face,
    // #424245, that the test asks for.
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::Inactive, QPalette::Button, QColor(0x50, 0x50, 0x58));
    dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x30, 0x30, 0x33));
    // With no group given, a colour goes into all three groups. None of these four equals a button
    // face, so one that the hidden box kept would show up in the comparison.
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    dark.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    return dark;
}

struct Look {
    QString font;
    QRect geometry;
    bool operator==(const Look&) const = default;
};

// Keys the looks by object name. Controls without a name are left out, as they could not be
// matched afterwards, and of two with the same name the later one replaces the earlier.
QMap<QString, Look> LooksOf(QWidget& window)
{
    QMap<QString, Look> looks;
    looks.insert(QStringLiteral("window"), {window.font().toString(), window.geometry()});
    for (QWidget* control : window.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            looks.insert(control->objectName(), {control->font().toString(), control->geometry()});
    return looks;
}

}  // namespace

// The tests make their windows under the start font and palette, imitate the theme through
// QApplication or widget by widget, and compare fonts, places or colours afterwards. Application
// fonts and palettes are shared by the whole process, so each test depends on cleanup() having
// undone the one before.
class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(DialogFont()); }

    // Runs after each test and each data row. Setting the font without a class name also clears
    // the bold class fonts that ApplyThemeFonts() left.
    void cleanup()
    {
        QApplication::setFont(DialogFont());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void windowFontsOutlastTheThemeFonts_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::newRow("main") << WindowFactory([] { return std::make_unique<cFlip>(); });
        QTest::newRow("help") << WindowFactory([] { return std::make_unique<Form2>(); });
        QTest::newRow("banner") << WindowFactory([] { return std::make_unique<Form3>(); });
        QTest::newRow("sample") << WindowFactory(
            [] { return std::make_unique<sampleForm>(nullptr); });
    }

    void windowFontsOutlastTheThemeFonts()
    {
        QFETCH(WindowFactory, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QMap<QString, Look> before = LooksOf(*window);
        // Makes sure the start font is not the theme's DejaVu Sans, as equal looks would then
        // prove nothing.
        QCOMPARE(window->font().family(), QStringLiteral("Liberation Sans"));

        ApplyThemeFonts();
        QCoreApplication::processEvents();

        const QMap<QString, Look> after = LooksOf(*window);
        for (auto look = before.cbegin(); look != before.cend(); ++look) {
            QVERIFY2(after.value(look.key()) == look.value(),
                     qPrintable(look.key() + QStringLiteral(": ") + after.value(look.key()).font));
        }
    }

    void warningBoxKeepsTheDialogFont()
    {
        cFlip window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ApplyThemeFonts();
        QString messageFont;
        // Set before the click, because the click does not return while the box is open: the timer
        // fires in the box's own event loop. With no box, messageFont stays empty and the
        // comparison fails.
        QTimer::singleShot(0, &window, [&messageFont] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            messageFont =
                box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().toString();
            box->accept();
        });
        Player(&window).Click("CalcStat");
        QCOMPARE(messageFont, DialogFont().toString());
    }

    void hiddenBoxStaysUnseen_data()
    {
        QTest::addColumn<PaletteSwitch>("how");
        QTest::addColumn<HiddenContent>("content");
        QTest::newRow("start palette") << PaletteSwitch::None << HiddenContent::Typed;
        QTest::newRow("whole program") << PaletteSwitch::WholeProgram << HiddenContent::Typed;
        QTest::newRow("each widget, window first")
            << PaletteSwitch::EachWidgetWindowFirst << HiddenContent::Typed;
        QTest::newRow("each widget, box first")
            << PaletteSwitch::EachWidgetBoxFirst << HiddenContent::Typed;
        QTest::newRow("start palette, caret only")
            << PaletteSwitch::None << HiddenContent::CaretOnly;
        QTest::newRow("start palette, text without focus")
            << PaletteSwitch::None << HiddenContent::TextWithoutFocus;
        QTest::newRow("whole program, text without focus")
            << PaletteSwitch::WholeProgram << HiddenContent::TextWithoutFocus;
    }

    void hiddenBoxStaysUnseen()
    {
        QFETCH(PaletteSwitch, how);
        QFETCH(HiddenContent, content);
        cFlip window;
        Player player(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* hidden = player.Box("Text8");
        const QString text =
            content == HiddenContent::CaretOnly ? QString() : QStringLiteral("secret");
        if (content == HiddenContent::TextWithoutFocus) {
            hidden->insert(text);
        } else {
            hidden->setFocus();
            QVERIFY(hidden->hasFocus());
            Player::Type(hidden, text);
        }
        hidden->selectAll();

        const QPalette scheme = how == PaletteSwitch::None ? QApplication::palette() : DarkScheme();
        if (how == PaletteSwitch::WholeProgram) {
            QApplication::setPalette(scheme);
        } else if (how != PaletteSwitch::None) {
            // The box is taken out of the list and put back at one end: last, when the window
            // already has the new palette, or first, while the window still has the old one. Both
            // orders must end in the same colours.
            QList<QWidget*> widgets = {&window};
            widgets += window.findChildren<QWidget*>();
            widgets.removeOne(hidden);
            widgets.insert(how == PaletteSwitch::EachWidgetWindowFirst ? widgets.size() : 0,
                           hidden);
            for (QWidget* widget : widgets)
                widget->setPalette(scheme);
        }
        QCoreApplication::processEvents();

        // In the dark scheme the expected faces are #424245 active, #505058 inactive and #303033
        // disabled, for the window's background as well as the box's four colours.
        for (QPalette::ColorGroup group : kGroups) {
            const QColor face = scheme.color(group, QPalette::Button);
            QCOMPARE(window.palette().color(group, QPalette::Window), face);
            for (QPalette::ColorRole role :
                 {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
                QCOMPARE(hidden->palette().color(group, role), face);
        }
        // What the screen shows: the box, its text and its selection all in the face.
        QCOMPARE(hidden->text(), text);
        // A box without the focus shows no selection.
        QCOMPARE(hidden->selectedText(),
                 content == HiddenContent::TextWithoutFocus ? QString() : text);
        // Every pixel of the box's area must have the active face, as the test waited for the
        // window to become active. A trace of frame, caret, text or selection in another colour
        // fails.
        const QImage shown = window.grab(hidden->geometry()).toImage();
        const QRgb face = scheme.color(QPalette::Active, QPalette::Button).rgb();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixel(x, y) == face,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
