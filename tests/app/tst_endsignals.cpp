// The built program asked to end by the system (a logout's SIGTERM, Ctrl+C's SIGINT, a closed terminal's SIGHUP)
// ends as its Quit does, and a start under a file-size limit runs on with the settings file as it was.
#include "programrun.h"
#include "testsupport.h"

#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/types.h>

namespace {

const QString kInitStart = QStringLiteral("Into DMainWidget INIT:");
const QString kInitEnd = QStringLiteral("END DMainWidget INIT:");
const QString kStopBanner = QStringLiteral("********************--------------------*** Stop collect log:");
const QString kRaised = QStringLiteral("a later start brought the main window to the front");
const QString kStoreFailed = QStringLiteral("the first-start settings could not be stored");
constexpr int kHandWrittenKeys = 600;

// A settings file as a user keeps it: a note in Latin-1, the theme, a command line in Latin-1, a key and a note of
// either kind for each of many keys of the user's own, and a line without '='. The main window's first-start keys
// are missing, so a start stores the file.
QByteArray handWrittenSettings()
{
    QByteArray text = "; r\xe9glages \xe0 la main\n[Theme]\nselectThemeIndex=2\n"
                      "[ControlPanel]\nkeyboardSettingsCommand=xdg-open /tmp/caf\xe9\n[Mine]\n";
    for (int i = 0; i < kHandWrittenKeys; ++i) {
        const QByteArray number = QByteArray::number(i);
        text += (i % 2 ? "; note " : "# note ") + number + " on the key below, written by hand\n";
        text += "key" + number + "=value " + number + " of my own\n";
    }
    return text + "a line without an equals sign\n";
}

// The lines of `written` that `file` no longer holds as lines.
QList<QByteArray> linesLost(const QByteArray &written, const QByteArray &file)
{
    const QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> lost;
    for (const QByteArray &line : written.split('\n'))
        if (!line.isEmpty() && !lines.contains(line))
            lost << line;
    return lost;
}

// While it lives, the signals are at their defaults in this process, as in a desktop session or a shell after
// `ulimit -f`, whatever the test runner left ignored; a program started meanwhile inherits them so.
class DefaultSignals
{
public:
    DefaultSignals()
    {
        struct sigaction fallback;
        std::memset(&fallback, 0, sizeof fallback);
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        for (int i = 0; i < kCount; ++i)
            ::sigaction(kSignals[i], &fallback, &m_old[i]);
    }
    ~DefaultSignals()
    {
        for (int i = 0; i < kCount; ++i)
            ::sigaction(kSignals[i], &m_old[i], nullptr);
    }
    DefaultSignals(const DefaultSignals &) = delete;
    DefaultSignals &operator=(const DefaultSignals &) = delete;

private:
    static constexpr int kCount = 4;
    static constexpr int kSignals[kCount] = { SIGTERM, SIGINT, SIGHUP, SIGXFSZ };
    struct sigaction m_old[kCount];
};

void startWithDefaultSignals(vuqtest::ProgramRun &run)
{
    const DefaultSignals defaults;
    run.start();
}

// Waits until the instance runs its event loop: a later start is answered only from there.
bool waitForEventLoop(const vuqtest::ProgramHome &home, vuqtest::ProgramRun &run)
{
    vuqtest::ProgramRun later(home);
    startWithDefaultSignals(later);
    if (later.waitForExit() != 1)
        return false;
    return QTest::qWaitFor([&run] { return run.errorOutput().contains(kRaised); }, 30000);
}

bool send(const vuqtest::ProgramRun &run, int number)
{
    return ::kill(pid_t(run.process.processId()), number) == 0;
}

} // namespace

class TestEndSignals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endsAsQuitDoes_data();
    void endsAsQuitDoes();
    void startUnderFileSizeLimit();
};

void TestEndSignals::endsAsQuitDoes_data()
{
    QTest::addColumn<QVector<int>>("requests");
    QTest::addColumn<bool>("whileStarting");
    QTest::newRow("SIGTERM") << QVector<int> { SIGTERM } << false;
    QTest::newRow("SIGINT") << QVector<int> { SIGINT } << false;
    QTest::newRow("SIGHUP") << QVector<int> { SIGHUP } << false;
    QTest::newRow("SIGTERM while the window is built") << QVector<int> { SIGTERM } << true;
    QTest::newRow("SIGTERM, then SIGINT and SIGHUP while ending") << QVector<int> { SIGTERM, SIGINT, SIGHUP } << false;
}

void TestEndSignals::endsAsQuitDoes()
{
    QFETCH(QVector<int>, requests);
    QFETCH(bool, whileStarting);
    vuqtest::ProgramHome home;
    const QByteArray handWritten = handWrittenSettings();
    QVERIFY(QDir().mkpath(QFileInfo(home.userIniPath()).path()));
    QVERIFY(vuqtest::writeFile(home.userIniPath(), handWritten));

    vuqtest::ProgramRun run(home);
    run.useSimulator(vuqtest::fixturePath(QStringLiteral("app/two-keyboards.json")));
    startWithDefaultSignals(run);
    QByteArray stored;
    if (whileStarting) {
        QVERIFY2(home.waitForLog(kInitStart), qPrintable(run.errorOutput()));
    } else {
        QVERIFY2(home.waitForLog(kInitEnd), qPrintable(run.errorOutput()));
        QVERIFY(waitForEventLoop(home, run));
        stored = vuqtest::readFile(home.userIniPath());
    }
    for (int number : requests)
        QVERIFY(send(run, number));

    QCOMPARE(run.waitForExit(), 0);
    const QStringList log = home.logLines();
    // The stop line is the last milestone, right after the window was built, and written once; only the closing's
    // diagnostics follow it.
    const QStringList milestones = log.filter(QRegularExpression(QStringLiteral("^\\S+ \\S+__\\*{20}-{20}")));
    QVERIFY2(milestones.size() >= 2 && milestones.at(milestones.size() - 2).contains(kInitEnd)
            && milestones.last().contains(kStopBanner),
        qPrintable(milestones.join(QLatin1Char('\n'))));
    QCOMPARE(log.filter(kStopBanner).size(), 1);
    const QByteArray file = vuqtest::readFile(home.userIniPath());
    if (!whileStarting)
        QCOMPARE(file, stored);
    const QList<QByteArray> lost = linesLost(handWritten, file);
    QVERIFY2(lost.isEmpty(), lost.join('\n').constData());
}

void TestEndSignals::startUnderFileSizeLimit()
{
    vuqtest::ProgramHome home;
    const QByteArray handWritten = handWrittenSettings();
    QVERIFY(QDir().mkpath(QFileInfo(home.userIniPath()).path()));
    QVERIFY(vuqtest::writeFile(home.userIniPath(), handWritten));

    // As a shell leaves it after `ulimit -f`: SIGXFSZ at its default, the limit a byte below the file.
    vuqtest::ProgramRun limited(home);
    limited.underFileSizeLimit(handWritten.size() - 1);
    startWithDefaultSignals(limited);
    QTRY_VERIFY_WITH_TIMEOUT(
        limited.process.state() == QProcess::NotRunning || !home.logLines().filter(kInitEnd).isEmpty(), 60000);
    QVERIFY2(limited.process.state() == QProcess::Running,
        qPrintable(QStringLiteral("ended: status %1, code %2\n%3")
                       .arg(limited.process.exitStatus())
                       .arg(limited.process.exitCode())
                       .arg(limited.errorOutput())));
    QVERIFY(waitForEventLoop(home, limited));
    QVERIFY2(!home.logLines().filter(kStoreFailed).isEmpty(), qPrintable(limited.errorOutput()));
    QVERIFY(send(limited, SIGTERM));
    QCOMPARE(limited.waitForExit(), 0);
    QCOMPARE(vuqtest::readFile(home.userIniPath()), handWritten);

    vuqtest::ProgramRun unlimited(home);
    startWithDefaultSignals(unlimited);
    QVERIFY2(home.waitForLog(kInitEnd, 2), qPrintable(unlimited.errorOutput()));
    QVERIFY(waitForEventLoop(home, unlimited));
    QVERIFY(send(unlimited, SIGTERM));
    QCOMPARE(unlimited.waitForExit(), 0);
    const QList<QByteArray> lost = linesLost(handWritten, vuqtest::readFile(home.userIniPath()));
    QVERIFY2(lost.isEmpty(), lost.join('\n').constData());
}

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
