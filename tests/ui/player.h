#pragma once

#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives a window as a player does: keys carrying text, clicks, picks from lists.
class Player {
public:
    struct Warning {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttonCount = 0;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextFormat format = Qt::AutoText;
    };

    explicit Player(QWidget* window) : window_(window) {}

    template <class T = QWidget>
    T* Control(const char* name) const
    {
        T* control = window_->findChild<T*>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QLineEdit* Box(const char* name) const { return Control<QLineEdit>(name); }

    // Key events carry the text, so that any script can be typed.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(widget, &press);
        }
    }

    // Selects what the box holds, deletes it and types the new text.
    void Replace(const char* box, const QString& text) const
    {
        QLineEdit* edit = Box(box);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Type(edit, text);
    }

    void Click(const char* button) const
    {
        QTest::mouseClick(Control<QAbstractButton>(button), Qt::LeftButton);
    }

    // A click that goes through the window system, so that a modal window can stop it.
    static void ClickThroughWindowSystem(QWidget* control)
    {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window, control->rect().center()));
    }

    // Opens the tile list and clicks the row.
    void PickTiles(int row) const
    {
        auto* combo = Control<QComboBox>("AItile");
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QRect rowRect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
        // The offscreen platform leaves the closed list active; a window manager would not.
        if (!Reactivate())
            qWarning("the main window did not become active again");
    }

    // Clicks "Calculate" and answers the warning it shows, if any.
    std::optional<Warning> ClickCalculate() const
    {
        return AnswerWarning([this] { Click("CalcStat"); });
    }

    // Return in an entry box runs "Calculate" too.
    std::optional<Warning> PressReturn(QWidget* entry) const
    {
        return AnswerWarning([entry] { QTest::keyClick(entry, Qt::Key_Return); });
    }

    // Does what may show a warning, and answers the warning if one comes.
    template <class Action>
    std::optional<Warning> AnswerWarning(Action action) const
    {
        std::optional<Warning> seen;
        QTimer::singleShot(0, window_, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = Warning{.title = box->windowTitle(),
                           .text = box->text(),
                           .icon = box->icon(),
                           .buttonCount = static_cast<int>(box->buttons().size()),
                           .modality = box->windowModality(),
                           .format = box->textFormat()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        action();
        QCoreApplication::processEvents();
        if (seen && !Reactivate())
            qWarning("the main window did not become active again");
        return seen;
    }

    // Runs the event loop until the program ends by itself; 1 when it was still running.
    static int RunProgram()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(3000);
        return QApplication::exec();
    }

    [[nodiscard]] bool Reactivate() const
    {
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_);
    }

private:
    QWidget* window_;
};
