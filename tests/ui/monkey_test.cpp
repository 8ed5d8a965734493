// The monkey run as a test: one fixed seed (or MONKEY_SEED) in two locales.

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <cstdint>

#include "monkey.h"
#include "ui/fonts.h"

namespace {

constexpr std::uint32_t kSeed = 20050817;

// The offscreen platform says so each time it cannot raise a window, grab the keyboard for
// a list or pass on size hints; thousands of those would bury what matters.
QtMessageHandler platformHandler = nullptr;

void WithoutPlatformLimits(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    platformHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private:
    static std::uint32_t Seed()
    {
        bool given = false;
        const uint seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&given);
        return given ? seed : kSeed;
    }

    static void Run(const QLocale& locale, int actions)
    {
        QLocale::setDefault(locale);
        const std::uint32_t seed = Seed();
        qInfo("seed %u, %d actions in the %s locale (MONKEY_TRACE=1 prints each action)", seed,
              actions, qPrintable(locale.name()));
        platformHandler = qInstallMessageHandler(WithoutPlatformLimits);
        // A click soon after a double-click is a triple click; "soon" is measured in real time,
        // and the sequence must not depend on the machine's speed.
        const int doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        const auto restore = qScopeGuard([doubleClickInterval] {
            qInstallMessageHandler(platformHandler);
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickInterval);
        });
        Monkey monkey(seed);
        for (int i = 0; i < actions; ++i) {
            monkey.Act();
            if (!monkey.Violations().isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, action #%2 broke a rule:\n  %3\nlast actions:\n%4")
                        .arg(seed)
                        .arg(i)
                        .arg(monkey.Violations().join(QStringLiteral("\n  ")),
                             monkey.LastActions(12))));
        }
        qInfo().noquote() << monkey.Summary();
    }

private slots:
    void initTestCase() { QApplication::setFont(DialogFont()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void playerActionsInTheCLocale() { Run(QLocale::c(), 20000); }
    void playerActionsWithADecimalComma() { Run(QLocale(QLocale::German, QLocale::Germany), 6000); }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
