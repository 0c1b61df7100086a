// The built program on an X server with simulated keyboards: one keyboard waits in its boot loader, noted, while
// the user upgrades another and the program is killed during the wait. Both notes are in the settings file, each
// with its keyboard's USB port, and the next start reads them.
#include "programrun.h"
#include "testsupport.h"
#include "ui/firmware/upgradenotes.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
// The "Upgrade" button of the upgrade window's first row, from the window's top left corner (the window's form is
// 730 x 460 and its rows 70 high).
constexpr int kFirstUpgradeX = 661;
constexpr int kFirstUpgradeY = 79;

const char kScenario[] = R"({"devices":[
 {"id":"kb1","kind":"keyboard","path":"/dev/hidraw3","info":"M252,A1,B2,C3,Kbx054Q,V1.00.01",
  "serial":"0123456789ABCDEF0123456789ABCDEF","bootLoader":"bl1","plugged":false},
 {"id":"kb2","kind":"keyboard","path":"/dev/hidraw7","info":"M252,A1,B2,C3,Kbx074QQQQ,V1.00.02",
  "serial":"FEDCBA9876543210FEDCBA9876543210"},
 {"id":"bl1","kind":"bootloader","pid":"3F00","path":"/dev/hidraw12","plugged":false}]})";

QString xdotool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// Reports of one command that reached the device at `path`, from the simulator's write log.
int writesOf(const QString &writeLog, const QString &path, int command)
{
    int count = 0;
    const QStringList lines = QString::fromLatin1(vuqtest::readFile(writeLog)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3 && fields[1] == path && fields[2].mid(2, 2).toInt(nullptr, 16) == command)
            ++count;
    }
    return count;
}

} // namespace

class TestUpgradeNotesProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void notesSurviveAKillDuringAnotherKeyboardsUpgrade()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed: the test presses the window's button through it");
        vuqtest::ProgramHome home;
        const QString scenario = home.root() + QStringLiteral("/scenario.json");
        const QString writeLog = home.root() + QStringLiteral("/writes.log");
        QVERIFY(vuqtest::writeFile(scenario, kScenario));
        // The first keyboard was cut off in its boot loader by an earlier run, on port 1-1.
        QList<vuq::UpgradeNote> notes;
        notes.append({ QStringLiteral("Kbx054Q"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"),
            QStringLiteral("1-1"), QStringLiteral("M252"), QStringLiteral("/dev/hidraw3"), QStringLiteral("V1.00.01"),
            QStringLiteral("V1.00.03") });
        QVERIFY(vuq::writeUpgradeNotes(home.userIniPath(), notes));

        vuqtest::ProgramRun run(home);
        run.useSimulator(scenario, QString(), writeLog);
        run.useX11();
        run.start();
        // The first start after an update opens the upgrade window by itself, with the second keyboard's row; once it
        // is mapped, a click reaches it.
        QString window;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         window = xdotool({ "search", "--onlyvisible", "--name", "DUpdateFirmwareDia" })
                                      .section(QLatin1Char('\n'), 0, 0);
                         return !window.isEmpty();
                     },
                     kWaitMs),
            qPrintable(run.errorOutput().right(2000)));
        const QString geometry = xdotool({ "getwindowgeometry", "--shell", window });
        const int x = geometry.section(QStringLiteral("X="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
        const int y = geometry.section(QStringLiteral("Y="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
        xdotool(
            { "mousemove", QString::number(x + kFirstUpgradeX), QString::number(y + kFirstUpgradeY), "click", "1" });
        QVERIFY2(
            QTest::qWaitFor([&] { return writesOf(writeLog, QStringLiteral("/dev/hidraw7"), 0x0B) == 1; }, kWaitMs),
            qPrintable(run.errorOutput().right(2000)));
        run.kill();

        const QList<vuq::UpgradeNote> kept = vuq::readUpgradeNotes(home.userIniPath());
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).model, QStringLiteral("Kbx054Q"));
        QCOMPARE(kept.at(0).port, QStringLiteral("1-1"));
        QCOMPARE(kept.at(1).model, QStringLiteral("Kbx074QQQQ"));
        QCOMPARE(kept.at(1).serial, QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
        QCOMPARE(kept.at(1).port, QStringLiteral("1-2"));

        vuqtest::ProgramRun next(home);
        next.useSimulator(scenario, QString(), writeLog);
        next.start();
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QString out = next.errorOutput();
                         return out.contains(QStringLiteral("\"Kbx054Q\" did not finish; noted on USB port \"1-1\""))
                             && out.contains(
                                 QStringLiteral("\"Kbx074QQQQ\" did not finish; noted on USB port \"1-2\""));
                     },
                     kWaitMs),
            qPrintable(next.errorOutput().right(2000)));
    }
};

QTEST_GUILESS_MAIN(TestUpgradeNotesProgram)
#include "tst_upgradenotesprogram_x11.moc"
