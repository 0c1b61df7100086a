// The preload library in another process: a plain client of the real libhidapi
// sees the scenario's devices, and the control channel and write log work there.
#include "hidsim.h"
#include "testsupport.h"

#include <QtTest>

namespace {

// Relative fixture name; each test passes it through vuqtest::fixturePath before handing it to a
// Probe.
const QString kKeyboardScenario = QStringLiteral("sim/keyboard-and-mouse.json");

// Wraps one run of the hidsim_probe program with the simulator library injected through its
// environment. Tests build one Probe per run, so each run gets a fresh process and environment.
class Probe
{
public:
    // The environment is only prepared here and the process starts later, in start or run, so a
    // test can still edit process.processEnvironment() in between, as
    // childrenRunWithoutTheSimulator and serialSurvivesARestart do. An empty control or log path
    // leaves that variable unset.
    explicit Probe(const QString &scenario, const QString &control = QString(), const QString &log = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // insert replaces any LD_PRELOAD inherited from the test's own environment, so only the
        // simulator library is preloaded unless a test prepends more.
        env.insert(QStringLiteral("LD_PRELOAD"), vuqtest::binDir() + QStringLiteral("/libhidsim_preload.so"));
        // A sanitizer build of the probe must accept a library loaded before its runtime.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        // An inherited HIDSIM_SCENARIO is dropped so that an empty scenario really means none;
        // defaultKeyboardWithoutScenario depends on this to see the built-in keyboard.
        env.remove(QStringLiteral("HIDSIM_SCENARIO"));
        if (!scenario.isEmpty())
            env.insert(QStringLiteral("HIDSIM_SCENARIO"), scenario);
        if (!control.isEmpty())
            env.insert(QStringLiteral("HIDSIM_CONTROL"), control);
        if (!log.isEmpty())
            env.insert(QStringLiteral("HIDSIM_LOG"), log);
        process.setProcessEnvironment(env);
    }
    ~Probe()
    {
        // A probe still running when a test fails or returns early is killed and reaped, so no
        // child process outlives its test.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // hidsim_probe is looked up next to the test binary. start returns at once, so a test can read
    // its output with nextLine while it runs.
    void start(const QStringList &args) { process.start(vuqtest::binDir() + QStringLiteral("/hidsim_probe"), args); }

    // Runs to the end and returns its output lines.
    QStringList run(const QStringList &args)
    {
        start(args);
        // A probe that has not finished within 30 seconds still yields whatever it printed up to
        // then.
        process.waitForFinished(30000);
        return lines(process.readAllStandardOutput());
    }

    QString nextLine()
    {
        // Waits for a whole line, not just any data. After 30 seconds of silence the "<timeout>"
        // marker is returned, so the test's comparison fails instead of blocking forever.
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000))
                return QStringLiteral("<timeout>");
        return QString::fromLatin1(process.readLine()).trimmed();
    }

    static QStringList lines(const QByteArray &out)
    {
        // SkipEmptyParts drops the empty piece after the final newline, so "a\nb\n" gives two
        // lines.
        return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QProcess process;
};

// A failed check here returns from this helper only; QtTest still records the failure. The file is
// unbuffered, so the line reaches the FIFO in the write call itself rather than at close.
void sendControl(const QString &fifo, const QByteArray &line)
{
    QFile f(fifo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(f.write(line), qint64(line.size()));
}

} // namespace

class TestPreload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enumeratesTheScenario();
    void defaultKeyboardWithoutScenario();
    void brokenScenarioStopsTheProgram();
    void answersAndLogsWrites();
    void childrenRunWithoutTheSimulator();
    void controlChannelFeedsAndUnplugs();
    void serialSurvivesARestart();
    void nodesHangOnTheirPorts();
};

void TestPreload::enumeratesTheScenario()
{
    Probe probe(vuqtest::fixturePath(kKeyboardScenario));
    const QStringList out = probe.run({ QStringLiteral("enumerate") });
    QCOMPARE(probe.process.exitCode(), 0);
    // Devices and their interfaces keep scenario order while the node numbers do not ascend: the
    // keyboard's interface 2 on hidraw3 is listed before the mouse's interface 0 on hidraw2.
    QCOMPARE(out,
        QStringList(
            { "0416:c345 0 /dev/hidraw0 Dulvex/Gaming Keyboard", "0416:c345 1 /dev/hidraw1 Dulvex/Gaming Keyboard",
                "0416:c345 2 /dev/hidraw3 Dulvex/Gaming Keyboard", "0c45:a21c 0 /dev/hidraw2 Dulvex/Gaming Mouse",
                "0c45:a21c 1 /dev/hidraw4 Dulvex/Gaming Mouse", "0c45:a21c 2 /dev/hidraw6 Dulvex/Gaming Mouse" }));
}

void TestPreload::defaultKeyboardWithoutScenario()
{
    // Without a scenario the probe still sees three keyboard interfaces. Only the last is checked:
    // interface 2 on /dev/hidraw0.
    Probe probe({});
    const QStringList out = probe.run({ QStringLiteral("enumerate") });
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.last(), QStringLiteral("0416:c345 2 /dev/hidraw0 Dulvex/Gaming Keyboard"));
}

void TestPreload::brokenScenarioStopsTheProgram()
{
    Probe probe(vuqtest::fixturePath(QStringLiteral("sim/broken.json")));
    const QStringList out = probe.run({ QStringLiteral("enumerate") });
    // The misspelt kind stops the probe with status 2 before it prints anything, and the parse
    // error goes to stderr.
    QCOMPARE(probe.process.exitCode(), 2);
    QVERIFY(out.isEmpty());
    QVERIFY(probe.process.readAllStandardError().contains("unknown kind \"keybaord\""));
}

void TestPreload::answersAndLogsWrites()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("writes.log"));
    Probe probe(vuqtest::fixturePath(kKeyboardScenario), QString(), log);
    // The info request as hex text. It is both the probe's last argument and the payload expected
    // in the write log.
    const QString info = QString::fromStdString(hidsim::toHex(hidsim::report(0x0D, {}, 0)));
    const QStringList out = probe.run(
        { QStringLiteral("talk"), QStringLiteral("/dev/hidraw3"), QStringLiteral("3"), QStringLiteral("100"), info });
    // One write and three reads: "ready", two replies starting 01 0d, and then a read that finds
    // nothing.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out[0], QStringLiteral("ready"));
    QVERIFY(out[1].startsWith(QLatin1String("read 010d000000")));
    QVERIFY(out[2].startsWith(QLatin1String("read 010d000000")));
    QCOMPARE(out[3], QStringLiteral("read none"));

    const QStringList logged = Probe::lines(vuqtest::readFile(log));
    QCOMPARE(logged.size(), 1);
    // The single logged line is a run of digits, the node path, and the written report's hex. The
    // leading number is only required to be digits.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+ /dev/hidraw3 ") + info + QLatin1Char('$'))
                .match(logged[0])
                .hasMatch());
}

void TestPreload::childrenRunWithoutTheSimulator()
{
    Probe probe({});
    QProcessEnvironment env = probe.process.processEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("libm.so.6:") + env.value(QStringLiteral("LD_PRELOAD")));
    probe.process.setProcessEnvironment(env);
    // The expected line shows the simulator's entry gone and libm.so.6 kept, so only the simulator
    // is stripped from what children inherit.
    QCOMPARE(probe.run({ QStringLiteral("environment") }), QStringList { "LD_PRELOAD=libm.so.6" });
}

void TestPreload::controlChannelFeedsAndUnplugs()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("control"));
    // The FIFO path is handed to the probe rather than created here. sendControl is called only
    // after "ready" has been read.
    Probe probe(vuqtest::fixturePath(kKeyboardScenario), fifo);
    probe.start(
        { QStringLiteral("talk"), QStringLiteral("/dev/hidraw6"), QStringLiteral("2"), QStringLiteral("20000") });
    QCOMPARE(probe.nextLine(), QStringLiteral("ready"));

    // Hex text of the report that the control line injects. The probe must read back exactly this
    // text.
    const QByteArray click = QByteArray::fromStdString(hidsim::toHex(hidsim::report(0x40, { 0x01 }, 6)));
    sendControl(fifo, "input m1 " + click + "\n");
    QCOMPARE(probe.nextLine(), QStringLiteral("read ") + QString::fromLatin1(click));
    sendControl(fifo, "unplug m1\n");
    // Unplugging the mouse makes the pending read fail. The probe still exits with 0, and the FIFO
    // it made is removed.
    QCOMPARE(probe.nextLine(), QStringLiteral("read error"));
    QVERIFY(probe.process.waitForFinished(30000));
    QCOMPARE(probe.process.exitCode(), 0);
    QVERIFY(!QFile::exists(fifo)); // removed at exit
}

void TestPreload::serialSurvivesARestart()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("hidsim-state.json"));
    const std::string serial = "0123456789abcdef0123456789abcdef";
    auto run = [&](uint8_t command, const hidsim::Bytes &payload) {
        Probe probe(vuqtest::fixturePath(kKeyboardScenario));
        QProcessEnvironment env = probe.process.processEnvironment();
        env.insert(QStringLiteral("HIDSIM_STATE"), state);
        probe.process.setProcessEnvironment(env);
        const QString report = QString::fromStdString(hidsim::toHex(hidsim::report(command, payload)));
        return probe.run({ QStringLiteral("talk"), QStringLiteral("/dev/hidraw3"), QStringLiteral("1"),
            QStringLiteral("1000"), report });
    };
    // The program gives the keyboard a serial number; the next run of the simulator still has it.
    QCOMPARE(run(0x16, hidsim::Bytes(serial.begin(), serial.end())).value(1),
        QStringLiteral("read 0116") + QString(124, QLatin1Char('0')));
    const QString answer = run(0x15, {}).value(1);
    QVERIFY2(answer.startsWith(QStringLiteral("read 011500000020")
                 + QString::fromStdString(hidsim::toHex(hidsim::Bytes(serial.begin(), serial.end())))),
        qPrintable(answer));
}

// The real libudev of the other process finds the USB device above each simulated node; a node the simulator lacks
// is left to the real device tree, which has none on a test machine.
void TestPreload::nodesHangOnTheirPorts()
{
    Probe probe(vuqtest::fixturePath(kKeyboardScenario));
    const QStringList out = probe.run({ "port", "hidraw3", "hidraw0", "hidraw6", "hidraw99" });
    QCOMPARE(probe.process.exitCode(), 0);
    // hidraw3 and hidraw0 are both keyboard interfaces and share port 1-1. hidraw6 is the mouse on
    // 1-2. hidraw99 is in no scenario, so the real device tree answers "no node".
    QCOMPARE(out, QStringList({ "1-1", "1-1", "1-2", "no node" }));
}

QTEST_GUILESS_MAIN(TestPreload)
#include "tst_preload.moc"
