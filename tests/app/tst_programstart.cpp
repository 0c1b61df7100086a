// The built program started in a private home: first start, a second start, the hidden start at
// login, a killed instance and an instance that never answers.
#include "platform/singleinstance.h"
#include "programrun.h"
#include "testsupport.h"

#include <QDir>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kInitStart = QStringLiteral("Into DMainWidget INIT:");
const QString kInitEnd = QStringLiteral("END DMainWidget INIT:");
const QString kRaised = QStringLiteral("a later start brought the main window to the front");
const QString kHidden = QStringLiteral("the main window stays in the tray");
const QString kDropped = QStringLiteral("a connection that sent nothing was dropped");

int indexOf(const QStringList &lines, const QString &text)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}

// The commands of the reports each device received, from the simulator's write log.
QMap<QString, QString> commandsByDevice(const QString &writeLog)
{
    QMap<QString, QString> commands;
    for (const QString &line : QString::fromLatin1(vuqtest::readFile(writeLog)).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3)
            commands[fields.at(1)] += fields.at(2).mid(2, 2) + QLatin1Char(' ');
    }
    return commands;
}

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartSetsUpAndSecondStartHandsOver();
    void startAtLogin_data();
    void startAtLogin();
    void killedInstanceDoesNotBlock();
    void silentConnectionsDoNotHoldTheWindow();
    void silentLockHolderEndsTheStart();
    void keyboardsAreOpenedDuringTheStart();
    void debugLinesGoToTheDailyLogOnly();
    void aRequestToEndDuringAStoreLetsItFinish();
};

void TestProgramStart::firstStartSetsUpAndSecondStartHandsOver()
{
    vuqtest::ProgramHome home;
    vuqtest::ProgramRun first(home);
    first.start();
    QVERIFY(home.waitForLog(kInitEnd));

    const QStringList log = home.logLines();
    const int started = indexOf(log, QStringLiteral("********************--------------------Start collect log:"));
    const int into = indexOf(log, QStringLiteral("********************--------------------") + kInitStart);
    const int end = indexOf(log, QStringLiteral("********************--------------------") + kInitEnd);
    QVERIFY2(started >= 0 && started < into && into < end, qPrintable(log.join(QLatin1Char('\n'))));

    const QSettings ini(home.userIniPath(), QSettings::IniFormat);
    for (const char *key : { "AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray" })
        QVERIFY2(ini.value(QLatin1String(key)).toBool(), key);
    QVERIFY(ini.value(QStringLiteral("MainWinID/MainWinIdNum")).toULongLong() != 0);
    QVERIFY(ini.contains(QStringLiteral("Language/selectLanguageIndex")));

    const QString entry = QString::fromUtf8(vuqtest::readFile(home.autoStartEntryPath()));
    QVERIFY2(entry.contains(QStringLiteral("\nExec=\"%1/VuqGamingKeyboard\" --AutoUp\n").arg(vuqtest::binDir())),
        qPrintable(entry));

    vuqtest::ProgramRun second(home);
    second.start({ QStringLiteral("one"), QStringLiteral("last") });
    QCOMPARE(second.waitForExit(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(first.errorOutput().contains(kRaised), 30000);
    // The second start built no window of its own.
    QCOMPARE(home.logLines().filter(kInitStart).size(), 1);
    QCOMPARE(first.process.state(), QProcess::Running);
}

void TestProgramStart::startAtLogin_data()
{
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("auto start on") << true << true;
    QTest::newRow("auto start off") << false << false;
}

void TestProgramStart::startAtLogin()
{
    QFETCH(bool, autoStart);
    QFETCH(bool, hidden);
    vuqtest::ProgramHome home;
    {
        QSettings ini(home.userIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("AutoStart/isAutoStart"), autoStart);
    }
    vuqtest::ProgramRun first(home);
    first.start({ QStringLiteral("--AutoUp") });
    QVERIFY(home.waitForLog(kInitEnd));
    // A second start is answered only from the event loop, after the window was shown or hidden.
    vuqtest::ProgramRun second(home);
    second.start();
    QCOMPARE(second.waitForExit(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(first.errorOutput().contains(kRaised), 30000);
    const QString out = first.errorOutput();
    QCOMPARE(out.contains(kHidden), hidden);
    if (hidden)
        QVERIFY(out.indexOf(kHidden) < out.indexOf(kRaised));
    // A key that exists is left as the user set it.
    QCOMPARE(
        QSettings(home.userIniPath(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart")).toBool(),
        autoStart);
}

void TestProgramStart::killedInstanceDoesNotBlock()
{
    vuqtest::ProgramHome home;
    vuqtest::ProgramRun killed(home);
    killed.start();
    QVERIFY(home.waitForLog(kInitEnd));
    killed.kill();

    vuqtest::ProgramRun next(home);
    next.start();
    QVERIFY2(home.waitForLog(kInitEnd, 2), qPrintable(next.errorOutput()));
    QCOMPARE(next.process.state(), QProcess::Running);

    vuqtest::ProgramRun third(home);
    third.start();
    QCOMPARE(third.waitForExit(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(next.errorOutput().contains(kRaised), 30000);
}

void TestProgramStart::silentConnectionsDoNotHoldTheWindow()
{
    vuqtest::ProgramHome home;
    vuqtest::ProgramRun first(home);
    first.start();
    QVERIFY(home.waitForLog(kInitEnd));

    // Local clients that connect and never send a byte, then one that speaks as a later start does.
    const QString server = home.root() + QStringLiteral("/runtime/VuqGamingKeyboard");
    constexpr int kSilent = 30;
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(server);
        QVERIFY(silent.back()->waitForConnected(5000));
    }
    QLocalSocket later;
    later.connectToServer(server);
    QVERIFY(later.waitForConnected(5000));
    later.write("last");
    QVERIFY(later.waitForBytesWritten(5000));

    // The window answers while the silent ones still wait; each of them is dropped afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(first.errorOutput().count(kDropped) == kSilent, 60000);
    const QString output = first.errorOutput();
    QVERIFY2(output.contains(kRaised) && output.indexOf(kRaised) < output.indexOf(kDropped), qPrintable(output));
    QCOMPARE(output.count(kRaised), 1);
    for (const auto &socket : silent)
        QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
}

void TestProgramStart::silentLockHolderEndsTheStart()
{
    vuqtest::ProgramHome home;
    // This test process holds the program's lock but never answers on its socket.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.root() + QStringLiteral("/runtime")));
    vuq::SingleInstance holder(QStringLiteral("VuqGamingKeyboard1.0"));
    qputenv("XDG_RUNTIME_DIR", runtime);
    QVERIFY(holder.create());

    vuqtest::ProgramRun start(home);
    start.start();
    QCOMPARE(start.waitForExit(), 1);
    QVERIFY(start.errorOutput().contains(QStringLiteral("does not answer; ending")));
    QVERIFY(home.logLines().filter(kInitStart).isEmpty());
}

void TestProgramStart::keyboardsAreOpenedDuringTheStart()
{
    vuqtest::ProgramHome home;
    const QString writeLog = home.root() + QStringLiteral("/writes.log");
    vuqtest::ProgramRun run(home);
    run.useSimulator(vuqtest::fixturePath(QStringLiteral("app/two-keyboards.json")), QString(), writeLog);
    run.start();
    QVERIFY2(home.waitForLog(kInitEnd), qPrintable(run.errorOutput()));

    // By the end of the main window's construction the scan asked each keyboard for its
    // information (0d) and each link asked for the serial number (15) before anything else.
    const QMap<QString, QString> atInitEnd = commandsByDevice(writeLog);
    QCOMPARE(atInitEnd.keys(), QStringList({ "/dev/hidraw3", "/dev/hidraw7" }));
    for (const QString &commands : atInitEnd) {
        QVERIFY2(commands.startsWith(QStringLiteral("0d ")), qPrintable(commands));
        QVERIFY2(commands.section(QStringLiteral("0d "), -1).startsWith(QStringLiteral("15 ")), qPrintable(commands));
    }
    // Then each link keeps up the handshake (01), a report every 700 ms.
    QTRY_VERIFY_WITH_TIMEOUT(
        commandsByDevice(writeLog).value(QStringLiteral("/dev/hidraw3")).count(QStringLiteral("01 ")) >= 2
            && commandsByDevice(writeLog).value(QStringLiteral("/dev/hidraw7")).count(QStringLiteral("01 ")) >= 2,
        30000);
    for (const QString &commands : commandsByDevice(writeLog))
        QVERIFY2(
            commands.indexOf(QStringLiteral("15 ")) < commands.indexOf(QStringLiteral("01 ")), qPrintable(commands));
    QCOMPARE(run.process.state(), QProcess::Running);
}

void TestProgramStart::debugLinesGoToTheDailyLogOnly()
{
    const QString supportListRead = QStringLiteral("*** Get supportHid Over ***");
    vuqtest::ProgramHome home;
    vuqtest::ProgramRun run(home);
    run.withoutLoggingRules();
    run.start();
    QVERIFY(home.waitForLog(kInitEnd));
    // The start's debug lines are in the daily log, marked with their level and category, before the
    // milestone that ends the main window's construction; the terminal got none of them.
    const QStringList log = home.logLines();
    const int read = indexOf(log, supportListRead);
    QVERIFY2(read >= 0 && read < indexOf(log, kInitEnd), qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY2(log.at(read).contains(QStringLiteral("[debug] app.ui: ")), qPrintable(log.at(read)));
    QVERIFY2(!run.errorOutput().contains(supportListRead), qPrintable(run.errorOutput()));
}

// A logout's SIGTERM while the first start's store of the settings is held with its new file whole but not yet in
// place: the store finishes, the file is the whole new one, and the program ends as its Quit does.
void TestProgramStart::aRequestToEndDuringAStoreLetsItFinish()
{
    vuqtest::ProgramHome home;
    const QString held = home.root() + QStringLiteral("/held");
    const QString go = home.root() + QStringLiteral("/go");
    QCOMPARE(::mkfifo(QFile::encodeName(held).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    QSocketNotifier notifier(reader, QSocketNotifier::Read);
    QSignalSpy heard(&notifier, &QSocketNotifier::activated);
    vuqtest::ProgramRun run(home);
    run.holdFirstRename(QStringLiteral(".DulvexConfig.ini.vuq-write-"), held, go);
    run.start();
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), 60000);
    char text[8] = {};
    QCOMPARE(::read(reader, text, 5), ssize_t(5));
    QCOMPARE(QByteArray(text), QByteArray("held\n"));
    const QString folder = QFileInfo(home.userIniPath()).path();
    const auto temporaries = [&folder] {
        return QDir(folder).entryList({ QStringLiteral(".DulvexConfig.ini.vuq-write-*") }, QDir::Files | QDir::Hidden);
    };
    QCOMPARE(temporaries().size(), 1);
    const QByteArray newFile = vuqtest::readFile(folder + QLatin1Char('/') + temporaries().first());

    QCOMPARE(::kill(pid_t(run.process.processId()), SIGTERM), 0);
    const int writer = ::open(QFile::encodeName(go).constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(writer >= 0);
    QCOMPARE(::write(writer, "g", 1), ssize_t(1));
    ::close(writer);

    QCOMPARE(run.waitForExit(), 0);
    QVERIFY(temporaries().isEmpty());
    const QByteArray stored = vuqtest::readFile(home.userIniPath());
    QVERIFY2(stored.startsWith(newFile), stored.constData());
    QCOMPARE(QSettings(home.userIniPath(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toString(),
        QStringLiteral("0"));
    const QStringList log = home.logLines();
    QVERIFY2(!log.filter(QStringLiteral("********************--------------------*** Stop collect log:")).isEmpty(),
        qPrintable(log.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
