// Which device changes start scans, and when: supported and boot-loader IDs, the settle wait, one scan at a
// time, follow-ups for changes during a scan, the scans that ask a silent device again and those that look for a
// device that left.
#include "ui/mainwidget/devicechangefilter.h"
#include "ui/mainwidget/hotplugscheduler.h"

#include "platform/tickclock_fake.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vuq;

namespace {

constexpr int kArrival = 11;
constexpr int kRemoval = 12;

// The built-in list's order.
QList<SupportHidInfo> supportedList()
{
    return { vuqtest::supportEntry("0416", "B23C"), vuqtest::supportEntry("0416", "C345"),
        vuqtest::supportEntry("0C45", "A21C"), vuqtest::supportEntry("2E88", "B30A") };
}

QList<int> kinds(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &args : spy)
        result.append(args.value(0).toInt());
    return result;
}

} // namespace

class TestHotPlugScheduler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void supportedEntry_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        QTest::newRow("hidraw keyboard") << "\\\\?\\HID#VID_0416&PID_C345#/sys/devices/x/0003:0416:C345.0004" << 1;
        QTest::newRow("any letter case") << "\\\\?\\usb#vid_0c45&pid_a21c#5&1" << 2;
        QTest::newRow("first entry wins") << "VID_0416&PID_B23C and C345" << 0;
        QTest::newRow("vendor of one entry, product of another") << "\\\\?\\HID#VID_2E88&PID_C345#x" << -1;
        QTest::newRow("product of the mouse, vendor of a keyboard") << "\\\\?\\HID#VID_0416&PID_A21C#x" << -1;
        QTest::newRow("unsupported") << "\\\\?\\USB#VID_046D&PID_C52B#x" << -1;
        QTest::newRow("empty path") << "" << -1;
    }

    void supportedEntry()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        QCOMPARE(supportedEntryIndex(path, supportedList()), index);
    }

    void emptyEntriesMatchNothing()
    {
        QCOMPARE(
            supportedEntryIndex(QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#x"), { vuqtest::supportEntry("", "") }),
            -1);
        QCOMPARE(supportedEntryIndex(QStringLiteral("anything"), {}), -1);
    }

    void bootLoader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bootLoader");
        QTest::newRow("0416:3F00") << "\\\\?\\HID#VID_0416&PID_3F00#x" << true;
        QTest::newRow("0416:3F02 lower case") << "\\\\?\\hid#vid_0416&pid_3f02#x" << true;
        QTest::newRow("0C45:6565") << "\\\\?\\USB#VID_0C45&PID_6565#x" << true;
        QTest::newRow("0C45:4560") << "\\\\?\\USB#VID_0C45&PID_4560#x" << true;
        QTest::newRow("rows mixed") << "\\\\?\\USB#VID_0416&PID_6565#x" << false;
        QTest::newRow("application mode") << "\\\\?\\HID#VID_0416&PID_C345#x" << false;
    }

    void bootLoader()
    {
        QFETCH(QString, path);
        QFETCH(bool, bootLoader);
        QCOMPARE(isBootLoaderPath(path), bootLoader);
    }

    void changeWaitsThenScansOnce()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(20);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.deviceChanged(kArrival);
        QCOMPARE(requested.count(), 0); // never at once: the device settles first
        QVERIFY(!scheduler.isScanning());
        scheduler.deviceChanged(kArrival); // the other interfaces of the same device
        QVERIFY(requested.wait());
        QCOMPARE(kinds(requested), QList<int>({ kArrival }));
        QVERIFY(scheduler.isScanning());
        QCOMPARE(scheduler.scanKind(), kArrival);

        scheduler.scanHandled();
        QVERIFY(!scheduler.isScanning());
        QVERIFY(!requested.wait(100));
        QCOMPARE(requested.count(), 1);
    }

    // The scan runs from the request until its results were handled; a change meanwhile is scanned for after.
    void changeDuringScanGetsFollowUp()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.deviceChanged(kRemoval);
        QVERIFY(requested.wait());
        scheduler.deviceChanged(kArrival);
        scheduler.deviceChanged(kArrival);
        QVERIFY(!requested.wait(50));
        QCOMPARE(scheduler.scanKind(), kRemoval); // the running scan's kind is kept
        QVERIFY(scheduler.hasPendingChanges());

        scheduler.scanHandled();
        QVERIFY(requested.wait());
        QCOMPARE(kinds(requested), QList<int>({ kRemoval, kArrival }));
        QCOMPARE(scheduler.scanKind(), kArrival);
        scheduler.scanHandled();
        QVERIFY(!scheduler.hasPendingChanges());
        QVERIFY(!requested.wait(50));
    }

    void mixedChangesScanEachKindInOrder()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.deviceChanged(kArrival);
        scheduler.deviceChanged(kRemoval);
        scheduler.deviceChanged(kArrival);
        QVERIFY(requested.wait());
        scheduler.scanHandled();
        QVERIFY(requested.wait());
        scheduler.scanHandled();
        QCOMPARE(kinds(requested), QList<int>({ kArrival, kRemoval }));
    }

    // A listed device that did not answer is asked again by an arrival scan after a wait that doubles up to the
    // longest; once none is listed no timer runs, and the next silent device starts from the first wait.
    void silentDeviceIsAskedAgainWithGrowingWaits()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        scheduler.setAskAgainIntervals(10, 40);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.unansweredDevicesListed(false);
        QVERIFY(!scheduler.isAskAgainPending());

        QList<int> waits;
        for (int round = 0; round < 4; ++round) {
            scheduler.unansweredDevicesListed(true);
            QVERIFY(scheduler.isAskAgainPending());
            waits.append(scheduler.askAgainWait());
            QVERIFY(requested.wait());
            QCOMPARE(requested.last().value(0).toInt(), kArrival);
            scheduler.scanHandled();
        }
        QCOMPARE(waits, QList<int>({ 10, 20, 40, 40 }));

        // No timer is left that could request a scan, and no request is on its way.
        scheduler.unansweredDevicesListed(false);
        QVERIFY(!scheduler.isAskAgainPending());
        QVERIFY(!scheduler.hasPendingChanges());
        QVERIFY(!scheduler.isScanning());
        QCoreApplication::processEvents();
        QCOMPARE(requested.count(), 4);
        scheduler.unansweredDevicesListed(true);
        QCOMPARE(scheduler.askAgainWait(), 10);
    }

    // A scan for another change ends while the wait runs and the device is still silent: the wait goes on as
    // it was, and one scan follows it.
    void otherScanKeepsTheRunningWait()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        scheduler.setAskAgainIntervals(200, 400);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.unansweredDevicesListed(true);
        scheduler.deviceChanged(kRemoval);
        QVERIFY(requested.wait());
        scheduler.unansweredDevicesListed(true);
        scheduler.scanHandled();
        QCOMPARE(scheduler.askAgainWait(), 200);
        QVERIFY(requested.wait(2000));
        QCOMPARE(kinds(requested), QList<int>({ kRemoval, kArrival }));
        scheduler.unansweredDevicesListed(false);
        scheduler.scanHandled();
        QVERIFY(!scheduler.isAskAgainPending());
    }

    // Scans for other changes before a silent device's wait is over on the tick clock do not ask it, however many
    // come (and the timer ending early asks for none); the first scan after the wait does, and the next wait is twice
    // as long.
    void otherScansAskASilentDeviceOnlyAfterItsWait()
    {
        FakeTickClock clock;
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        scheduler.setAskAgainIntervals(50, 400);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        // 1 when the scan for that change asks the silent device, 0 when not, -1 when no scan was requested.
        const auto scanned = [&](int kind) {
            scheduler.deviceChanged(kind);
            if (!requested.wait())
                return -1;
            const bool asks = scheduler.scanAsksSilentDevices();
            scheduler.unansweredDevicesListed(true);
            scheduler.scanHandled();
            return asks ? 1 : 0;
        };
        scheduler.unansweredDevicesListed(true);
        for (int round = 0; round < 6; ++round)
            QCOMPARE(scanned(round % 2 ? kRemoval : kArrival), 0);
        QVERIFY(!requested.wait(200)); // the timer ran out on the machine's clock, not on the tick clock
        clock.advance(50);
        QCOMPARE(scanned(kRemoval), 1);
        QCOMPARE(scheduler.askAgainWait(), 100);
        clock.advance(99);
        QCOMPARE(scanned(kArrival), 0);
        clock.advance(1);
        QVERIFY(requested.wait()); // the timer's own scan, once the wait is over
        QVERIFY(scheduler.scanAsksSilentDevices());
    }

    // A device that a scan no longer lists is looked for by arrival scans after waits that double, for about 30 s
    // from its leaving, or until a scan lists it again; a device that leaves later starts the looking afresh.
    void aDeviceThatLeftIsLookedForAWhile()
    {
        FakeTickClock clock;
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        scheduler.setLookAgainIntervals(10);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        const auto scanned = [&](const QStringList &listed) {
            QVERIFY(requested.wait());
            QCOMPARE(requested.last().value(0).toInt(), kArrival);
            QVERIFY(scheduler.scanAsksAgain()); // no device came or went: no upgrade is offered for it
            scheduler.devicesListed(listed);
            scheduler.scanHandled();
        };
        scheduler.devicesListed({ "kb", "mouse" });
        QVERIFY(!scheduler.isLookAgainPending());

        scheduler.devicesListed({ "mouse" }); // the keyboard left
        QList<int> waits;
        while (scheduler.isLookAgainPending() && waits.size() < 10) {
            waits.append(scheduler.lookAgainWait());
            if (waits.size() == 3)
                clock.advance(HotPlugScheduler::kLookAgainForMs - 1);
            if (waits.size() == 4)
                clock.advance(1);
            scanned({ "mouse" });
        }
        // The last look starts before the time is up and is the last one.
        QCOMPARE(waits, QList<int>({ 10, 20, 40, 80 }));
        QVERIFY(!scheduler.isScanning() && !scheduler.hasPendingChanges());
        QVERIFY(!requested.wait(100));

        // Both leave: both are looked for, from the first wait again, until the keyboard is back and then the mouse.
        scheduler.devicesListed({ "kb", "mouse" });
        QVERIFY(!scheduler.isLookAgainPending());
        scheduler.devicesListed({});
        QCOMPARE(scheduler.lookAgainWait(), 10);
        scanned({ "kb" });
        QVERIFY(scheduler.isLookAgainPending());
        QCOMPARE(scheduler.lookAgainWait(), 20);
        scanned({ "kb", "mouse" });
        QVERIFY(!scheduler.isLookAgainPending());
        QVERIFY(!requested.wait(100));
    }

    void handledWithoutScanChangesNothing()
    {
        HotPlugScheduler scheduler;
        scheduler.setSettleDelay(0);
        QSignalSpy requested(&scheduler, &HotPlugScheduler::scanRequested);
        scheduler.scanHandled();
        QVERIFY(!scheduler.isScanning());
        QVERIFY(!requested.wait(50));
    }
};

QTEST_GUILESS_MAIN(TestHotPlugScheduler)
#include "tst_hotplugscheduler.moc"
