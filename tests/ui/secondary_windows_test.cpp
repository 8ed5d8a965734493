/*
 * Checks the help window, the sample dialog and the banner against fixed expectations: window
 * flags, sizes, texts, control positions, pictures, focus and what closing does. Each test builds
 * its own window, so no state passes between them except the application font set once in
 * initTestCase. Positions are written in twips and turned into pixels by TwipsRect. Tests that
 * would close a window with WA_DeleteOnClose create it on the heap and watch it through a
 * QPointer, which turns null when the window is destroyed. Checks of built-in pictures are skipped
 * when the resource is missing.
 */
#include "ui/banner_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/sample_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Finds a descendant by object name and type. A missing control gives a warning and null rather
// than an abort, so callers test the result with QVERIFY, which fails just the test at hand.
template <typename T>
T* Control(QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (!control)
        qWarning("no control %s", name);
    return control;
}

// Where a label's text is actually drawn, in its window's coordinates.
QRect TextRect(const QLabel& label)
{
    // The wrap flag has to be passed on by hand, since the alignment does not contain it. Without
    // it a wrapped label would be measured as one long line.
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect inside = label.contentsRect();
    // The bounding rectangle is in the label's own coordinates. Adding pos() gives those of its
    // parent, which is the window itself for labels placed directly on it, so the result can be
    // compared with geometry().
    return label.fontMetrics().boundingRect(inside, flags, label.text()).translated(label.pos());
}

// Lets a test skip its picture checks. QSKIP leaves the test function at once, so checks that need
// no resource must come before it.
bool Missing(const char* resource)
{
    return !QFile::exists(QLatin1String(resource));
}

// Focus can be asked for only in an active window: QApplication::focusWidget() gives null while
// none is active. False means that the activation did not come in time, and the caller has to fail
// on it.
[[nodiscard]] bool ShowAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace

// The private slots are the tests, and Qt Test runs them in the order they are declared here. A
// slot ending in _data fills the table for the slot with the same name before the suffix.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void helpWindowSettings();
    void helpWindowControls_data();
    void helpWindowControls();
    void helpLabelsFitTheirTextsWithoutOverlap();
    void helpWindowFocusIsOnClose();
    void helpControlsStayPutOnResize();
    void helpCloseHidesAndKeepsTheWindow();
    void helpCloseOfTheLastWindowEndsTheProgram();

    void titleBarCloseDestroys_data();
    void titleBarCloseDestroys();

    void sampleWindowSettings();
    void sampleWindowControls_data();
    void sampleWindowControls();
    void samplePicture();
    void sampleExecLastsUntilCloseSample();

    void bannerSettings();
    void bannerBackgroundIsButtonFace();
    void bannerImages_data();
    void bannerImages();
    void bannerShowsFirstFrameOfFigure();
};

// Run by Qt Test once before the first test. The font must be set before any window is built,
// because label widths and text positions are checked against its metrics.
void SecondaryWindowsTest::initTestCase()
{
    QApplication::setFont(DialogFont());
}

void SecondaryWindowsTest::helpWindowSettings()
{
    // On the stack despite WA_DeleteOnClose, so this test must not call close(): Qt would then try
    // to delete an object it does not own.
    Form2 help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Distance Ratio Help"));
    QVERIFY(help.isWindow());
    QVERIFY(!help.parentWidget());
    const Qt::WindowFlags flags = help.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Equal limits would fix the size; this window can be resized, unlike the sample and the
    // banner.
    QVERIFY(help.minimumSize() != help.maximumSize());
    QVERIFY(help.testAttribute(Qt::WA_DeleteOnClose));

    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.size(), QSize(322, 274));

    if (Missing(":/icon/tarvosk-32.png"))
        QSKIP("program icon not built in yet");
    const QList<QSize> sizes = help.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

// The row names are the object names by which the test finds its controls. Texts are compared
// character for character, so a change of wording in the window must be made here too. The
// rectangles hold twips, not pixels.
void SecondaryWindowsTest::helpWindowControls_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");

    const QString label = QStringLiteral("QLabel");
    QTest::newRow("Label1") << label << "Distance Ratio:" << QRect(120, 120, 1215, 255);
    QTest::newRow("Label2")
        << label
        << "The distance ratio detirmines how far or near a city is to the respected capitals. "
           "For example, your capital is Thebes, and the AI's capital is Moscow. You just took "
           "Kiev. The distance ratio is how close/near Kiev is between Thebes and Moscow. The "
           "closer it is to you, the higher the number."
        << QRect(120, 360, 4575, 1095);
    QTest::newRow("Label3") << label << "Example:" << QRect(1920, 1560, 855, 255);
    QTest::newRow("Label4") << label << "64 tiles seperate Moscow from Thebes."
                            << QRect(480, 1920, 3735, 255);
    // The one-line labels from Label4 to Label9 are 240 twips apart but 255 high: Label4 ends at
    // 1920 + 255 = 2175, while this one starts at 2160.
    QTest::newRow("Label5") << label << "Kiev is on tile 32 of the line."
                            << QRect(480, 2160, 3735, 255);
    QTest::newRow("Label6") << label << "Kiev would have a value of 1."
                            << QRect(480, 2400, 3735, 255);
    QTest::newRow("Label7") << label << "Suppose Minsk is closer, on tile 16 from your capital"
                            << QRect(480, 2640, 3735, 255);
    QTest::newRow("Label8") << label << "It gets a value of 1:3." << QRect(480, 2880, 3735, 255);
    QTest::newRow("Label9") << label << "Riga is on tile 48, so it has a value of 3"
                            << QRect(480, 3120, 3735, 255);
    QTest::newRow("Command1") << "QPushButton"
                              << "Close" << QRect(1680, 3600, 1575, 375);
}

// Looks the control up as a plain QWidget, so that one test serves labels and the button; the
// class name and the text are then read through the meta-object.
void SecondaryWindowsTest::helpWindowControls()
{
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    const QRect box = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());

    Form2 help;
    auto* control = Control<QWidget>(help, QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &help);
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->property("text").toString(), text);

    // A one-line label may grow to the right when its text needs it, and only then.
    QCOMPARE(control->pos(), box.topLeft());
    QCOMPARE(control->height(), box.height());
    const auto* label = qobject_cast<QLabel*>(control);
    // The expected width depends on the font in use: wider than the box if the text's advance
    // exceeds it, otherwise exactly the box. Wrapped labels and the button must keep their width
    // in any case.
    if (label && !label->wordWrap() && label->fontMetrics().horizontalAdvance(text) > box.width())
        QVERIFY(control->width() > box.width());
    else
        QCOMPARE(control->width(), box.width());
}

void SecondaryWindowsTest::helpLabelsFitTheirTextsWithoutOverlap()
{
    Form2 help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    auto* label2 = Control<QLabel>(help, "Label2");
    QVERIFY(label2);
    QVERIFY(label2->wordWrap());
    // More than two line heights proves that the long text really wraps to three lines or more.
    QVERIFY(TextRect(*label2).height() > 2 * label2->fontMetrics().lineSpacing());

    // The one-line boxes overlap their neighbours by a pixel row by design; what must not
    // collide is the text drawn in them.
    QList<QRect> drawn;
    QStringList names;
    for (const QLabel* label : help.findChildren<QLabel*>()) {
        const QRect text = TextRect(*label);
        // Text outside its own label would be cut off, and a label outside the window could not be
        // seen, so both are checked before the texts are compared with each other.
        QVERIFY2(label->geometry().contains(text), qPrintable(label->objectName()));
        QVERIFY2(help.rect().contains(label->geometry()), qPrintable(label->objectName()));
        drawn << text;
        names << label->objectName();
    }
    auto* close = Control<QPushButton>(help, "Command1");
    QVERIFY(close);
    // The button joins with its whole frame, not just its caption, since no text may run under any
    // part of it.
    drawn << close->geometry();
    names << close->objectName();

    // Starting j at i + 1 compares each pair once and never a rectangle with itself.
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            QVERIFY2(!drawn[i].intersects(drawn[j]),
                     qPrintable(names[i] + QStringLiteral(" and ") + names[j] +
                                QStringLiteral(" overlap")));
}

void SecondaryWindowsTest::helpWindowFocusIsOnClose()
{
    Form2 help;
    auto* close = Control<QPushButton>(help, "Command1");
    QVERIFY(close);
    // If no other control accepts focus, neither Tab nor a click can take it from the button.
    for (const QWidget* control : help.findChildren<QWidget*>())
        if (control != close)
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);

    QVERIFY(ShowAndActivate(help));
    QCOMPARE(QApplication::focusWidget(), close);
}

void SecondaryWindowsTest::helpControlsStayPutOnResize()
{
    // Takes the geometry of every descendant before and after the window grows from its start
    // size. The two lists can be compared entry by entry because no child is added, removed or
    // restacked in between.
    Form2 help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QList<QRect> before;
    for (const QWidget* control : help.findChildren<QWidget*>())
        before << control->geometry();

    help.resize(520, 400);
    // The window system may apply a new size later, so the comparison is retried for a while
    // instead of being made once.
    QTRY_COMPARE(help.size(), QSize(520, 400));
    QList<QRect> after;
    for (const QWidget* control : help.findChildren<QWidget*>())
        after << control->geometry();
    QCOMPARE(after, before);
}

// The Close button must hide the window and not close it, because closing would destroy it and
// lose the size the user chose. The title bar's close button does destroy it;
// titleBarCloseDestroys covers that.
void SecondaryWindowsTest::helpCloseHidesAndKeepsTheWindow()
{
    QPointer<Form2> help = new Form2;
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->resize(400, 300);
    QTRY_COMPARE(help->size(), QSize(400, 300));

    QTest::mouseClick(Control<QPushButton>(*help, "Command1"), Qt::LeftButton);
    // Deletion on close is only queued, and no event loop runs here to carry it out. Delivering
    // the queued deletions now makes a window that was wrongly closed vanish before the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    QVERIFY(help->isHidden());
    // The attribute must still be set after hiding, or a later close from the title bar would no
    // longer destroy the window.
    QVERIFY(help->testAttribute(Qt::WA_DeleteOnClose));

    // Shown again, it is the same window with the size the user gave it.
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->size(), QSize(400, 300));
    // The window has no parent and was only hidden, so nothing else deletes it.
    delete help;
}

void SecondaryWindowsTest::helpCloseOfTheLastWindowEndsTheProgram()
{
    // The main window may be gone already; hiding the help window must not leave the program
    // running with nothing on the screen.
    QPointer<Form2> help = new Form2;
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    // If the program does not end by itself, the guard stops the loop after ten seconds and sets
    // the flag, so a failure is reported instead of a hang.
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    // The click is queued before exec() because exec() blocks; it is delivered once the loop is
    // running, so that hiding the window can end that loop.
    QTimer::singleShot(0, help, [&] {
        QTest::mouseClick(Control<QPushButton>(*help, "Command1"), Qt::LeftButton);
    });
    QApplication::exec();
    guard.stop();

    QVERIFY2(!stuck, "the program kept running after its last window was hidden");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    QVERIFY(help->isHidden());
    delete help;
}

void SecondaryWindowsTest::titleBarCloseDestroys_data()
{
    QTest::addColumn<bool>("banner");
    QTest::newRow("help window") << false;
    QTest::newRow("banner") << true;
}

// Checks that an accepted close() destroys both windows, in contrast to the help window's own
// button, which only hides it.
void SecondaryWindowsTest::titleBarCloseDestroys()
{
    QFETCH(bool, banner);
    // The two branches have unrelated pointer types as far as the conditional is concerned, so
    // both are cast to the common base.
    QPointer<QWidget> window =
        banner ? static_cast<QWidget*>(new Form3) : static_cast<QWidget*>(new Form2);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(window->close());
    // close() only queues the deletion; without this line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void SecondaryWindowsTest::sampleWindowSettings()
{
    // Declared before the sample so that it is destroyed after it. In the opposite order the owner
    // would delete its child, which lives on the stack.
    QWidget owner;
    sampleForm sample(&owner);
    QCOMPARE(sample.parentWidget(), &owner);
    QVERIFY(sample.isWindow());
    QCOMPARE(sample.windowType(), Qt::Dialog);
    QVERIFY(sample.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(sample.windowModality(), Qt::ApplicationModal);
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(sample.minimumSize(), QSize(746, 317));
    QCOMPARE(sample.maximumSize(), QSize(746, 317));
    // The caller keeps the dialog and runs it again, so closing must not delete it.
    QVERIFY(!sample.testAttribute(Qt::WA_DeleteOnClose));
}

void SecondaryWindowsTest::sampleWindowControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Image1") << QString() << QRect(0, 0, 11205, 4785);
    QTest::newRow("Command1") << "Close Sample" << QRect(4680, 4080, 1815, 495);
}

// Besides place and text, each row checks that the button stays clickable above the picture and
// that the picture is unscaled, named for screen readers and never focused.
void SecondaryWindowsTest::sampleWindowControls()
{
    QFETCH(QString, text);
    QFETCH(QRect, twips);

    QWidget owner;
    sampleForm sample(&owner);
    auto* control = Control<QWidget>(sample, QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->property("text").toString(), text);

    // The button sits on the picture and must be the one that gets the clicks.
    auto* close = Control<QPushButton>(sample, "Command1");
    QVERIFY(close);
    // childAt() gives the topmost child at a point, so a picture stacked above the button would be
    // returned instead of it.
    QCOMPARE(sample.childAt(close->geometry().center()), close);
    auto* image = Control<QLabel>(sample, "Image1");
    QVERIFY(image);
    QVERIFY(!image->hasScaledContents());
    QVERIFY(!image->accessibleName().isEmpty());
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
}

void SecondaryWindowsTest::samplePicture()
{
    if (Missing(":/sample.jpg"))
        QSKIP("sample picture not built in yet");
    QWidget owner;
    sampleForm sample(&owner);
    auto* image = Control<QLabel>(sample, "Image1");
    QVERIFY(image);
    // One pixel wider and two higher than the dialog's fixed 746 x 317. With scaling off, the
    // picture keeps this size and the window cuts the rest.
    QCOMPARE(image->pixmap().size(), QSize(747, 319));
}

// Runs the dialog's own event loop and looks at it from a timer. What holds only while the dialog
// is open is saved in local variables and compared after exec() returns.
void SecondaryWindowsTest::sampleExecLastsUntilCloseSample()
{
    QWidget owner;
    // The sample is wider than this owner. Centred on it, the sample starts near x = 60 + 340 -
    // 373 = 27 and so still stands on the screen.
    owner.setGeometry(60, 120, 680, 300);
    QVERIFY(ShowAndActivate(owner));
    sampleForm sample(&owner);
    auto* close = Control<QPushButton>(sample, "Command1");
    QVERIFY(close);

    // Twice: the same window is shown again after it has been hidden.
    for (int round = 0; round < 2; ++round) {
        QWidget* modal = nullptr;
        QWidget* focus = nullptr;
        QPoint centre;
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        // reject() ends exec() if the click never does, so the test fails with a message and does
        // not hang.
        connect(&guard, &QTimer::timeout, &sample, [&] {
            stuck = true;
            sample.reject();
        });
        guard.start(10000);
        QTimer::singleShot(0, &sample, [&] {
            // An owned dialog counts as active with its owner; wait until it really is.
            sample.activateWindow();
            // Leaving early skips the click, so the dialog stays open until the guard rejects it
            // and the test reports it as stuck.
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &sample; }))
                return;
            // Must be read before the click, which hides the dialog and takes away both its
            // modality and its focus.
            modal = QApplication::activeModalWidget();
            focus = QApplication::focusWidget();
            centre = sample.geometry().center();
            QTest::mouseClick(close, Qt::LeftButton);
        });

        sample.exec();
        guard.stop();
        QVERIFY2(!stuck, "exec did not return after Close Sample");
        QCOMPARE(modal, &sample);
        QCOMPARE(focus, close);
        QVERIFY(sample.isHidden());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Centred on the owner, give or take the window frames.
        const QPoint offset = centre - owner.frameGeometry().center();
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, "not centred on its owner");

        // As a window manager would, give the activation back to the owner.
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
}

// The banner is an ordinary window, not a dialog, with a title bar, a system menu and a close
// button but no way to minimise, maximise or resize it.
void SecondaryWindowsTest::bannerSettings()
{
    Form3 banner;
    QCOMPARE(banner.windowTitle(), QStringLiteral("Culture. Assimilate this, Tarvosk!"));
    QVERIFY(banner.isWindow());
    QVERIFY(!banner.parentWidget());
    const Qt::WindowFlags flags = banner.windowFlags();
    QCOMPARE(banner.windowType(), Qt::Window);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QCOMPARE(banner.minimumSize(), QSize(273, 44));
    QCOMPARE(banner.maximumSize(), QSize(273, 44));
    QVERIFY(banner.testAttribute(Qt::WA_DeleteOnClose));

    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    QCOMPARE(banner.size(), QSize(273, 44));

    if (Missing(":/globe-32.png") || Missing(":/globe-16.png"))
        QSKIP("globe icon not built in yet");
    const QList<QSize> sizes = banner.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void SecondaryWindowsTest::bannerBackgroundIsButtonFace()
{
    // Colours that tell the button face from the window background, which is the usual fill.
    Form3 banner;
    // Starts from the banner's own palette and changes just two roles. grab() then draws the
    // window without showing it.
    QPalette palette = banner.palette();
    palette.setColor(QPalette::Button, QColor(200, 20, 20));
    palette.setColor(QPalette::Window, QColor(20, 20, 200));
    banner.setPalette(palette);

    const QImage drawn = banner.grab().toImage();
    // Left of the first figure, in the margin.
    QCOMPARE(drawn.pixelColor(4, 20), QColor(200, 20, 20));
}

// The figures stand 720 twips apart and are 675 wide, which leaves a gap of 45: Image1 ends at 240
// + 675 = 915 and Image2 starts at 960.
void SecondaryWindowsTest::bannerImages_data()
{
    QTest::addColumn<int>("left");
    QTest::newRow("Image1") << 240;
    QTest::newRow("Image2") << 960;
    QTest::newRow("Image3") << 1680;
    QTest::newRow("Image4") << 2400;
    QTest::newRow("Image5") << 3120;
}

void SecondaryWindowsTest::bannerImages()
{
    QFETCH(int, left);
    Form3 banner;
    auto* image = Control<QLabel>(banner, QTest::currentDataTag());
    QVERIFY(image);
    QCOMPARE(image->geometry(), TwipsRect(left, 0, 675, 675));
    QVERIFY(!image->hasScaledContents());
    // Decoration: the banner window itself describes the figures.
    QVERIFY(image->accessibleName().isEmpty());
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
}

// The banner shows a still picture: each of the five labels must hold the first frame of the
// animation, pixel for pixel.
void SecondaryWindowsTest::bannerShowsFirstFrameOfFigure()
{
    if (Missing(":/figure.gif"))
        QSKIP("figure picture not built in yet");
    QImageReader reader(QStringLiteral(":/figure.gif"));
    // read() on a fresh reader gives the first frame. Both sides are converted to the same format,
    // because images holding the same colours in different formats may compare as unequal.
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!first.isNull());

    Form3 banner;
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
        auto* image = Control<QLabel>(banner, name);
        QVERIFY(image);
        QCOMPARE(image->pixmap().size(), QSize(45, 45));
        const QImage shown = image->pixmap().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), first);
    }
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the class, as Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
