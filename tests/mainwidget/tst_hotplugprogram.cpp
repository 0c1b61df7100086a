// The built program follows a simulated keyboard that is unplugged and plugged back through the control
// channel; with no udev daemon here, its device notifications come from comparing the enumeration.
#include "programrun.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 60000;
const char kKeyboardPath[] = "/dev/hidraw3";
const QString kScanEnd = QStringLiteral("Get hid list over");

// Reports of one command that reached the device, from the simulator's write log.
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

// Never blocks: without the program listening on the FIFO the open fails.
bool sendControl(const QString &fifo, const QByteArray &line)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QByteArray text = line + '\n';
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// Processes events (the process object reads the program's output) until `done` holds or the time is up.
template <typename Done> bool waitFor(Done done)
{
    return QTest::qWaitFor(done, kWaitMs);
}

} // namespace

class TestHotPlugProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyboardUnpluggedAndPluggedBack()
    {
        if (QFileInfo::exists(QStringLiteral("/run/udev/control")))
            QSKIP("a udev daemon runs here: the program takes its device changes from udev, not the simulator");
        vuqtest::ProgramHome home;
        const QString scenario = home.root() + QStringLiteral("/scenario.json");
        const QString fifo = home.root() + QStringLiteral("/control");
        const QString writeLog = home.root() + QStringLiteral("/writes.log");
        QFile file(scenario);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"devices":[{"id":"kb1","kind":"keyboard","path":"/dev/hidraw3"}]})");
        file.close();

        vuqtest::ProgramRun run(home);
        run.useSimulator(scenario, fifo, writeLog);
        run.start();
        const QString path = QString::fromLatin1(kKeyboardPath);
        // The first full scan asked the keyboard for its information.
        QVERIFY(waitFor([&] { return writesOf(writeLog, path, 0x0D) == 1 && QFileInfo::exists(fifo); }));
        QVERIFY(waitFor([&] { return run.errorOutput().count(kScanEnd) == 1; }));

        // The device link opened the keyboard: serial number first.
        QVERIFY(waitFor([&] { return writesOf(writeLog, path, 0x15) == 1; }));

        QVERIFY(sendControl(fifo, "unplug kb1"));
        QVERIFY2(waitFor([&] { return run.errorOutput().count(kScanEnd) == 2; }), qPrintable(run.errorOutput()));
        QVERIFY(waitFor([&] { return run.errorOutput().contains(QLatin1String("OutPutHidPath")); }));

        QVERIFY(sendControl(fifo, "plug kb1"));
        QVERIFY(waitFor([&] { return run.errorOutput().contains(QLatin1String("VID_0416&PID_C345")); }));
        // Only a keyboard the removal scan had dropped is asked again by the arrival scan.
        QVERIFY2(waitFor([&] { return writesOf(writeLog, path, 0x0D) == 2; }), qPrintable(run.errorOutput()));
        // A new link opened it again.
        QVERIFY(waitFor([&] { return writesOf(writeLog, path, 0x15) == 2; }));
        QVERIFY(run.process.state() == QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestHotPlugProgram)
#include "tst_hotplugprogram.moc"
