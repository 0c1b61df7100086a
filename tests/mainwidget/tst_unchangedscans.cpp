// A scan that finds what the last one found (a keyboard that never answers, asked again and again) writes at most one
// line and leaves the device page and the home page's tiles as they are.
#include "ui/mainwidget/dmainwidget.h"

#include "platform/devicenotifier_fake.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/hotplugscheduler.h"

#include "hidsim.h"

#include <QMutex>
#include <QPointer>
#include <QtTest>

#include <utility>

namespace {

// Every step waits for its event; a scan waits 250 ms for a silent device's answer.
constexpr int kWaitMs = 20000;
constexpr int kScansWatched = 4;

// Every line the program writes while a test runs, from any thread.
QMutex g_linesLock;
QStringList g_linesStore;
QtMessageHandler g_previousHandler = nullptr;

void collectLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&g_linesLock);
        g_linesStore.append(message);
    }
    g_previousHandler(type, context, message);
}

QStringList takeLines()
{
    QMutexLocker locker(&g_linesLock);
    return std::exchange(g_linesStore, {});
}

int informationRequests(const std::string &path)
{
    int count = 0;
    for (const hidsim::WriteRecord &write : hidsim::writesTo(path))
        count += write.command() == 0x0D ? 1 : 0;
    return count;
}

} // namespace

class TestUnchangedScans : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(collectLine); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void silentKeyboardAskedAgainChangesNothing()
    {
        hidsim::reset();
        hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
        mouse.path = "/dev/hidraw6";
        hidsim::addDevice(mouse);
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
        keyboard.path = "/dev/hidraw3";
        hidsim::Device silent = hidsim::addDevice(keyboard);
        silent.mute();

        vuq::FakeDeviceNotifierSource source;
        DMainWidget window;
        vuq::HotPlugScheduler *scheduler = window.hotPlugScheduler();
        scheduler->setSettleDelay(0);
        scheduler->setAskAgainIntervals(20, 20);
        QCOMPARE(window.devicePage()->getKnownHidPaths(), QStringList({ "/dev/hidraw6" }));
        const QPointer<DHomeDeviceListItem> tile = window.findChild<DHomePage *>()->findChild<DHomeDeviceListItem *>();
        QVERIFY(tile);

        // From the end of one scan of the keyboard to the end of a few more.
        QTRY_VERIFY_WITH_TIMEOUT(informationRequests("/dev/hidraw3") >= 2 && !scheduler->isScanning(), kWaitMs);
        const int asked = informationRequests("/dev/hidraw3");
        takeLines();
        QTRY_VERIFY_WITH_TIMEOUT(
            informationRequests("/dev/hidraw3") >= asked + kScansWatched && !scheduler->isScanning(), kWaitMs);
        const QStringList lines = takeLines();
        const int scans = informationRequests("/dev/hidraw3") - asked;

        QVERIFY2(lines.size() <= scans, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.filter(QStringLiteral("Keyboard [ Insert ]")).isEmpty());
        // The tile is the one built by the first scan, still on the page.
        QVERIFY(tile);
        QVERIFY(tile->isVisibleTo(window.findChild<DHomePage *>()));
        QCOMPARE(window.devicePage()->getKnownHidPaths(), QStringList({ "/dev/hidraw6" }));

        // Once it answers, the keyboard is listed as any arrival.
        silent.clearFaults();
        QTRY_COMPARE_WITH_TIMEOUT(
            window.devicePage()->getKnownHidPaths(), QStringList({ "/dev/hidraw6", "/dev/hidraw3" }), kWaitMs);
    }
};

QTEST_MAIN(TestUnchangedScans)
#include "tst_unchangedscans.moc"
