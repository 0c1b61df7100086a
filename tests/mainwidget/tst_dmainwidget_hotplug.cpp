// The main window following devices: arrivals and removals from the device notifications reach the device
// page and the home page, a boot-loader arrival reaches the firmware update, changes during a scan are not lost.
#include "ui/mainwidget/dmainwidget.h"

#include "hid/ddevicekeyboardlink.h"
#include "hid/hidreport.h"
#include "hid/hidstructinfo.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier_fake.h"
#include "platform/tickclock_fake.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dhomedevicelistwidget.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/hotplugscheduler.h"

#include "hidsim.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kKeyboardVid = 0x0416;
constexpr int kKeyboardPid = 0xC345;
// Every step waits for its event; a scan costs at least 250 ms per device it asks.
constexpr int kWaitMs = 20000;

hidsim::DeviceConfig keyboard(const std::string &id, const std::string &path)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(id);
    config.path = path;
    return config;
}

// Debug lines the window writes, collected while a test runs. The device and scan threads write too, so the
// list is only touched under its lock.
QMutex g_debugLock;
QStringList g_debugLinesStore;
QtMessageHandler g_previousHandler = nullptr;
// Runs once, on the GUI thread, when the device page writes the line of a device that came, before it links the
// device; set and taken under the lock.
std::function<void()> g_onArrivalLine;

void collectDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::function<void()> onArrival;
    {
        QMutexLocker locker(&g_debugLock);
        g_debugLinesStore.append(message);
        if (message.contains(QLatin1String("InsertHidPath")))
            onArrival = std::exchange(g_onArrivalLine, {});
    }
    if (onArrival)
        onArrival();
    g_previousHandler(type, context, message);
}

// The lines that contain `text`, as collected so far.
QStringList debugLines(const QString &text)
{
    QMutexLocker locker(&g_debugLock);
    return g_debugLinesStore.filter(text);
}

void onArrivalLine(std::function<void()> call)
{
    QMutexLocker locker(&g_debugLock);
    g_onArrivalLine = std::move(call);
}

void clearDebugLines()
{
    QMutexLocker locker(&g_debugLock);
    g_debugLinesStore.clear();
}

} // namespace

// A helper's failed check ends only the helper: its caller stops with it.
#define STOP_ON_FAILURE(call)                                                                                          \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestDMainWidgetHotPlug : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(collectDebug); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init()
    {
        hidsim::reset();
        clearDebugLines();
    }

    void cleanup()
    {
        onArrivalLine({});
        DMainWidget::setFirmwareDialogRunner({});
        m_window.reset();
        m_source.reset();
    }

    void keyboardComesAndGoes()
    {
        startWindow();
        QCOMPARE(devicePaths(), QStringList());

        hidsim::Device kb = hidsim::addDevice(keyboard("kb1", "/dev/hidraw3"));
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw3" }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 1, kWaitMs);

        hidsim::Device second = hidsim::addDevice(keyboard("kb2", "/dev/hidraw7"));
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw7"));
        QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw7" }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 2, kWaitMs);
        QTRY_VERIFY(debugLines(QStringLiteral("InsertHidPath")).size() == 1); // the page was told

        kb.unplug();
        notifier()->remove(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw7" }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 1, kWaitMs);
        QTRY_VERIFY(debugLines(QStringLiteral("OutPutHidPath")).size() == 1);
    }

    // Two keyboards of one model: each tile names the end of its own serial number, and the mouse's its name alone;
    // alone of its model again, the keyboard left shows its name alone.
    void keyboardsOfOneModelHaveTilesToldApart()
    {
        hidsim::DeviceConfig first = keyboard("kb1", "/dev/hidraw3");
        first.serial = "0123456789ABCDEF0123456789AB1111";
        hidsim::DeviceConfig second = keyboard("kb2", "/dev/hidraw7");
        second.serial = "0123456789ABCDEF0123456789AB2222";
        hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
        mouse.path = "/dev/hidraw5";
        mouse.serial = "0123456789ABCDEF0123456789AB3333";
        hidsim::Device kb = hidsim::addDevice(first);
        hidsim::addDevice(second);
        hidsim::addDevice(mouse);
        startWindow();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 3, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(tileName("/dev/hidraw3").endsWith(QStringLiteral("AB1111")), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(tileName("/dev/hidraw7").endsWith(QStringLiteral("AB2222")), kWaitMs);
        const QString mouseName = tileName("/dev/hidraw5");
        QVERIFY2(!mouseName.contains(QStringLiteral("3333")), qPrintable(mouseName));
        // The name itself stays in front of the serial number's end.
        const QString name = tileName("/dev/hidraw3").section(QLatin1Char(','), 0, 0);
        QVERIFY2(!name.isEmpty() && tileName("/dev/hidraw7").startsWith(name), qPrintable(name));

        kb.unplug();
        notifier()->remove(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 2, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileName("/dev/hidraw7"), name, kWaitMs);
    }

    // The keyboard leaves while the first scan, still in the window's construction, opens it: the removal is
    // followed, the link dropped, and the keyboard linked again when it comes back.
    void removalDuringTheFirstOpening()
    {
        hidsim::Device kb = hidsim::addDevice(keyboard("kb1", "/dev/hidraw3"));
        kb.setReplyDelay(std::chrono::milliseconds(100));
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        QTimer::singleShot(150, [&] {
            kb.unplug();
            notifier()->remove(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        });
        m_window = std::make_unique<DMainWidget>();
        DDevicePage *page = m_window->devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(!kb.isPlugged() && page->getKnownHidPaths().isEmpty(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 0, kWaitMs);

        kb.clearFaults();
        kb.plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE_WITH_TIMEOUT(page->getKnownHidPaths(), QStringList({ "/dev/hidraw3" }), kWaitMs);
        // One link again: its writer and reader hold one handle each.
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs);
    }

    void otherDevicesStartNoScan()
    {
        startWindow();
        hidsim::addDevice(keyboard("kb1", "/dev/hidraw3"));
        // Vendor of one supported entry, product of another: not a supported device.
        notifier()->arrive(0x2E88, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        notifier()->arrive(0x046D, 0xC52B, QStringLiteral("/dev/hidraw4"));
        // Waits as long as a scan would take to show a device, and fails at once if one does.
        QVERIFY(!QTest::qWaitFor([this] { return !devicePaths().isEmpty(); }, 1000));
        QCOMPARE(debugLines(QStringLiteral("******** Path:")).size(), 2); // both were logged
    }

    // The keyboard is plugged in while the scan for another one still runs: the follow-up scan finds it.
    void changeDuringScanIsPickedUp()
    {
        startWindow();
        hidsim::Device first = hidsim::addDevice(keyboard("kb1", "/dev/hidraw3"));
        // Its answer takes a while, so the scan is still running when the second keyboard comes.
        first.setReplyDelay(std::chrono::milliseconds(200));
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_VERIFY_WITH_TIMEOUT(informationAsked("/dev/hidraw3"), kWaitMs);

        hidsim::addDevice(keyboard("kb2", "/dev/hidraw7"));
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw7"));
        QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw7" }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 2, kWaitMs);
    }

    // A keyboard too busy to answer when it arrives, or whose answers come back cut or without the end of their
    // text, is asked again, with no other device change, until it answers properly; then it is followed as any
    // arrival (entry, link, tile) and nobody asks it again.
    void silentKeyboardIsAskedAgain_data()
    {
        QTest::addColumn<int>("cutTo"); // bytes of the garbled answers; -1: no answer at all
        QTest::newRow("no answer") << -1;
        QTest::newRow("answers cut to 3 bytes") << 3;
        QTest::newRow("answers of 58 letters and no end") << 0;
    }

    void silentKeyboardIsAskedAgain()
    {
        QFETCH(int, cutTo);
        startWindow();
        m_window->hotPlugScheduler()->setSettleDelay(0);
        m_window->hotPlugScheduler()->setAskAgainIntervals(20, 80);
        hidsim::DeviceConfig config = keyboard("kb1", "/dev/hidraw3");
        config.plugged = false;
        hidsim::Device kb = hidsim::addDevice(config);
        // The first three information requests.
        if (cutTo < 0)
            kb.mute(3);
        else
            kb.garbleInformation(cutTo, 3);
        kb.plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw3" }), kWaitMs);
        QCOMPARE(informationRequests("/dev/hidraw3"), 4);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLink(QStringLiteral("/dev/hidraw3")), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs);
        // Nothing is left that could ask it again: no scan runs or waits, and no wait to ask again runs.
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->isScanning(), kWaitMs);
        QVERIFY(!scheduler->isAskAgainPending());
        QVERIFY(!scheduler->hasPendingChanges());
        QCOMPARE(informationRequests("/dev/hidraw3"), 4);
    }

    // A keyboard naming no model of the display list is asked at its arrival and then once each time its wait is
    // over on the tick clock (1 s, then 2 s), however many scans another keyboard coming and going calls for
    // meanwhile.
    void unknownModelIsAskedAtTheBackoffThroughABurst()
    {
        vuq::FakeTickClock clock; // the waits end only when the test moves it
        startWindow();
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        scheduler->setSettleDelay(0);
        hidsim::DeviceConfig unknownConfig = keyboard("kb9", "/dev/hidraw9");
        unknownConfig.info = "M252,A1,B2,C3,NoSuchModel,V1.00.01";
        unknownConfig.plugged = false;
        hidsim::Device unknown = hidsim::addDevice(unknownConfig);
        hidsim::DeviceConfig otherConfig = keyboard("kb1", "/dev/hidraw3");
        otherConfig.plugged = false;
        hidsim::Device other = hidsim::addDevice(otherConfig);
        const auto idle = [scheduler] { return !scheduler->isScanning() && !scheduler->hasPendingChanges(); };
        // The other keyboard comes and goes, each change heard and scanned for.
        const auto burst = [&](int rounds) {
            for (int round = 0; round < rounds; ++round) {
                other.plug();
                notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
                QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList({ "/dev/hidraw3" }), kWaitMs);
                other.unplug();
                notifier()->remove(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw3"));
                QTRY_COMPARE_WITH_TIMEOUT(devicePaths(), QStringList(), kWaitMs);
                QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
            }
        };

        unknown.plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw9"));
        QTRY_VERIFY_WITH_TIMEOUT(informationRequests("/dev/hidraw9") == 1 && idle(), kWaitMs);
        STOP_ON_FAILURE(burst(3));
        QCOMPARE(informationRequests("/dev/hidraw9"), 1);

        clock.advance(1000); // its first wait is over: the next scan asks it, and no other
        STOP_ON_FAILURE(burst(2));
        QTRY_COMPARE_WITH_TIMEOUT(informationRequests("/dev/hidraw9"), 2, kWaitMs);
        clock.advance(1000); // half of the second wait
        STOP_ON_FAILURE(burst(2));
        QCOMPARE(informationRequests("/dev/hidraw9"), 2);
        clock.advance(1000);
        STOP_ON_FAILURE(burst(2));
        QTRY_COMPARE_WITH_TIMEOUT(informationRequests("/dev/hidraw9"), 3, kWaitMs);
        QVERIFY(devicePaths().isEmpty()); // never listed
    }

    // The keyboard is pulled and plugged back at once: its link ends on the first call that finds no device, and
    // the keyboard is linked again on its path, its entry and tile kept, and is written to again. The node watch
    // reads the node's removal and creation together and tells of both; with no notification at all, the link that
    // ended asks for the scan itself.
    void blipIsFollowed_data()
    {
        QTest::addColumn<bool>("nodeWatch");
        QTest::newRow("removal and creation read in one pass") << true;
        QTest::newRow("no notification") << false;
    }

    void blipIsFollowed()
    {
        QFETCH(bool, nodeWatch);
        if (nodeWatch && QFileInfo::exists(QStringLiteral("/run/udev/control")))
            QSKIP("a udev daemon runs here, so the node watch is not used");
        const QString path = QStringLiteral("/dev/hidraw3");
        hidsim::Device kb = hidsim::addDevice(keyboard("kb1", path.toStdString()));
        startWindow(!nodeWatch);
        m_window->hotPlugScheduler()->setSettleDelay(0);
        DDevicePage *page = m_window->devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs);
        QPointer<DDeviceKeyboardLink> before = page->getKeyboardLink(path);
        QVERIFY(before);

        kb.unplug();
        kb.plug();
        QTRY_VERIFY_WITH_TIMEOUT(!before && page->getKeyboardLink(path), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs);
        QCOMPARE(devicePaths(), QStringList({ path }));
        QCOMPARE(page->getKnownHidPaths(), QStringList({ path }));
        QCOMPARE(page->getCurrentHidPath(), path);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->hotPlugScheduler()->isScanning(), kWaitMs);

        // The new link writes to the keyboard: its handshake reaches it.
        QVERIFY(page->getKeyboardLink(path)->getHidInterface()->isHidOpen());
        // The handshake's timer runs on this thread: the events go on while the test waits for it.
        hidsim::clearWrites();
        QTRY_VERIFY_WITH_TIMEOUT(handshakes(path.toStdString()) > 0, kWaitMs);
    }

    // A storm of unplugs with no notification at all (a monitor that lost its events): each link that ends asks for
    // a removal scan, which drops the device when it is still away; the device is then looked for again until it
    // is back, so the keyboard and the mouse are linked again after every blip, quick or slow.
    void stormWithoutNotificationsLosesNoDevice()
    {
        const vuq::FakeTickClock clock; // stands still: the looking does not run out while the storm lasts
        const QString keyboardPath = QStringLiteral("/dev/hidraw3");
        const QString mousePath = QStringLiteral("/dev/hidraw5");
        hidsim::Device kb = hidsim::addDevice(keyboard("kb1", keyboardPath.toStdString()));
        hidsim::DeviceConfig mouseConfig = hidsim::DeviceConfig::mouse("m1");
        mouseConfig.path = mousePath.toStdString();
        hidsim::Device mouse = hidsim::addDevice(mouseConfig);
        startWindow();
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        scheduler->setSettleDelay(0);
        scheduler->setLookAgainIntervals(20);
        DDevicePage *page = m_window->devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles() + mouse.openHandles(), 4, kWaitMs);

        for (int round = 0; round < 12; ++round) {
            const bool isMouse = round % 2 == 1;
            const bool slow = round / 2 % 2 == 0; // else back before the removal scan could see it away
            hidsim::Device &device = isMouse ? mouse : kb;
            const QString path = isMouse ? mousePath : keyboardPath;
            const QPointer<DDeviceKeyboardLink> before = page->getKeyboardLink(path);
            QVERIFY(before);
            device.unplug();
            if (slow) {
                QTRY_VERIFY_WITH_TIMEOUT(!page->getKnownHidPaths().contains(path), kWaitMs);
                QTRY_VERIFY_WITH_TIMEOUT(!scheduler->isScanning(), kWaitMs);
            }
            device.plug();
            QTRY_VERIFY2_WITH_TIMEOUT(!before && page->getKeyboardLink(path),
                qPrintable(QStringLiteral("round %1: %2 not linked again").arg(round).arg(path)), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(device.openHandles(), 2, kWaitMs);
        }
        QCOMPARE(page->getKnownHidPaths(), QStringList({ keyboardPath, mousePath }));
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 2, kWaitMs);
        // Both are back: nothing looks for them any more.
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->isScanning() && !scheduler->isLookAgainPending(), kWaitMs);
    }

    // With no notification at all, a keyboard that leaves while its new link is still opening it (before the link
    // could open it, after the serial-number inquiry, during the effect lists) is looked for like one whose open
    // link ended: once it is back it is linked again and its link talks to it.
    void leavesWhileItsLinkOpens_data()
    {
        QTest::addColumn<int>("writes"); // the keyboard leaves after this many writes of the link; 0: before it opens
        QTest::newRow("before the link opens it") << 0;
        QTest::newRow("after the serial-number inquiry") << 1;
        QTest::newRow("during the effect lists") << 2;
    }

    void leavesWhileItsLinkOpens()
    {
        QFETCH(int, writes);
        const vuq::FakeTickClock clock; // stands still: the looking does not run out
        const QString path = QStringLiteral("/dev/hidraw3");
        hidsim::DeviceConfig mouseConfig = hidsim::DeviceConfig::mouse("m1");
        mouseConfig.path = "/dev/hidraw5";
        hidsim::addDevice(mouseConfig); // so that the keyboard's coming is an arrival
        startWindow();
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        scheduler->setSettleDelay(0);
        scheduler->setLookAgainIntervals(20);

        hidsim::DeviceConfig config = keyboard("kb1", path.toStdString());
        config.plugged = false;
        hidsim::Device kb = hidsim::addDevice(config);
        bool left = false;
        onArrivalLine([&] {
            left = true;
            if (writes == 0)
                kb.unplug();
            else
                kb.unplugAfterWrites(writes);
        });
        kb.plug();
        // The one notification of this test: the keyboard's coming. Its leaving and its return are told by none.
        notifier()->arrive(kKeyboardVid, kKeyboardPid, path);
        QTRY_VERIFY_WITH_TIMEOUT(left && !kb.isPlugged(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->isScanning(), kWaitMs);
        kb.clearFaults();
        kb.plug();
        verifyLinkedAgain(kb, path, 2);
    }

    // A burst of blips that no notification tells of, each cutting a link short while it talks to the keyboard: the
    // keyboard is linked again once it stays.
    void burstOfBlipsLosesNoKeyboard()
    {
        const vuq::FakeTickClock clock;
        const QString path = QStringLiteral("/dev/hidraw3");
        hidsim::Device kb = hidsim::addDevice(keyboard("kb1", path.toStdString()));
        startWindow();
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        scheduler->setSettleDelay(0);
        scheduler->setLookAgainIntervals(20);
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs);
        // Each blip cuts the link that the look-again made after the last one, after one, two or three of its
        // writes. (A blip before a link has opened its keyboard is a row of leavesWhileItsLinkOpens.)
        for (int blip = 0; blip < 100; ++blip) {
            kb.unplugAfterWrites(1 + blip % 3);
            QTRY_VERIFY2_WITH_TIMEOUT(
                !kb.isPlugged(), qPrintable(QStringLiteral("blip %1 never came").arg(blip)), kWaitMs);
            kb.plug();
        }
        kb.clearFaults();
        verifyLinkedAgain(kb, path, 1);
    }

    // The upgrade window is due while a scan's handler waits for a new keyboard's effect lists: it opens once the
    // handler is over, and scans go on while it is open.
    void upgradeWindowOpensBesideScans()
    {
        bool scanningAtOpening = true;
        bool thirdSeenWhileOpen = false;
        int openings = 0;
        // The window's run lasts until the third keyboard was listed or the wait gave up, as a user closes it.
        DMainWidget::setFirmwareDialogRunner([&](QDialog *dialog) {
            ++openings;
            scanningAtOpening = m_window->hotPlugScheduler()->isScanning();
            dialog->show();
            hidsim::addDevice(keyboard("kb3", "/dev/hidraw9"));
            notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw9"));
            thirdSeenWhileOpen = QTest::qWaitFor(
                [&] { return m_window->devicePage()->getKnownHidPaths().contains(QStringLiteral("/dev/hidraw9")); },
                kWaitMs);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
            return 0;
        });
        // A keyboard the page holds already, so that the next is an arrival, which the page lists before it opens it.
        hidsim::addDevice(keyboard("kb1", "/dev/hidraw3"));
        startWindow();
        m_window->hotPlugScheduler()->setSettleDelay(0);
        // The scans' own openings stay out of the way; the one due inside the wait is made below.
        m_window->setOpenAfterScanDelay(24 * 3600 * 1000);

        // A keyboard with older firmware whose answers take a while: the handler waits for its effect lists.
        hidsim::DeviceConfig older = keyboard("kb2", "/dev/hidraw7");
        older.info = "M252,A1,B2,C3,Kbx054Q,V1.00.01";
        hidsim::Device kb2 = hidsim::addDevice(older);
        kb2.setReplyDelay(std::chrono::milliseconds(100));
        DDevicePage *page = m_window->devicePage();
        QMetaObject::Connection listed;
        listed = connect(page, &DDevicePage::sigHidDeviceListUpdate, this, [&](const QList<hidStructInfo> &list) {
            if (list.size() < 2)
                return;
            disconnect(listed);
            // Runs inside the handler's wait for the keyboard's lists: the window's delay after a scan ends there.
            QTimer::singleShot(0, m_window.get(), [&] {
                m_window->setOpenAfterScanDelay(0);
                QVERIFY(m_window->checkUpgradeableDevices(0));
                // Later scans (the third keyboard's) keep out of the way again.
                m_window->setOpenAfterScanDelay(24 * 3600 * 1000);
            });
        });
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw7"));
        QTRY_COMPARE_WITH_TIMEOUT(openings, 1, kWaitMs);
        DMainWidget::setFirmwareDialogRunner({});
        QVERIFY(!scanningAtOpening);
        QVERIFY(thirdSeenWhileOpen);
        QCOMPARE(page->getKnownHidPaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw7", "/dev/hidraw9" }));
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 3, kWaitMs);
        QVERIFY(!m_window->upgradeDialog());
    }

    void bootLoaderReachesTheFirmwareUpdate()
    {
        startWindow();
        QElapsedTimer clock;
        clock.start();
        notifier()->arrive(0x0416, 0x3F02, QStringLiteral("/dev/hidraw5"));
        // The same boot loader as a USB device: still one start of the firmware update.
        notifier()->arrivePath(QStringLiteral("\\\\?\\USB#VID_0416&PID_3F02#/sys/devices/usb1/1-2"));
        const QString entry = QStringLiteral("[ Hid into update firmware ]");
        QTRY_VERIFY_WITH_TIMEOUT(!debugLines(entry).isEmpty(), kWaitMs);
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(debugLines(entry).size(), 1);

        clearDebugLines();
        notifier()->remove(0x0416, 0x3F02, QStringLiteral("/dev/hidraw5"));
        // A removal does nothing: no firmware update starts within the boot loader's delay and more.
        QVERIFY(!QTest::qWaitFor([&] { return !debugLines(entry).isEmpty(); }, 1500));
    }

private:
    // With the platform's own notifier, or the fake one that tests drive.
    void startWindow(bool fakeNotifier = true)
    {
        if (fakeNotifier)
            m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        m_window = std::make_unique<DMainWidget>();
        if (!fakeNotifier)
            return;
        QVERIFY(notifier());
        QVERIFY(notifier()->isStarted());
    }

    // The keyboard, back on its path, has one open link again that talks to it, its entry and its tile.
    void verifyLinkedAgain(hidsim::Device &kb, const QString &path, int devices)
    {
        QTRY_COMPARE_WITH_TIMEOUT(kb.openHandles(), 2, kWaitMs); // the link's writer and reader hold one each
        DDevicePage *page = m_window->devicePage();
        DDeviceKeyboardLink *link = page->getKeyboardLink(path);
        QVERIFY(link);
        QVERIFY(link->getHidInterface()->isHidOpen());
        QVERIFY(page->getKnownHidPaths().contains(path));
        QCOMPARE(page->getKnownHidPaths().size(), devices);
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), devices, kWaitMs);
        hidsim::clearWrites();
        QTRY_VERIFY_WITH_TIMEOUT(handshakes(path.toStdString()) > 0, kWaitMs);
    }

    static bool informationAsked(const std::string &path) { return informationRequests(path) > 0; }

    static int handshakes(const std::string &path)
    {
        int count = 0;
        for (const hidsim::WriteRecord &write : hidsim::writesTo(path))
            count += write.command() == vuq::cmd::Handshake ? 1 : 0;
        return count;
    }

    static int informationRequests(const std::string &path)
    {
        int count = 0;
        for (const hidsim::WriteRecord &write : hidsim::writesTo(path))
            count += write.command() == 0x0D ? 1 : 0;
        return count;
    }

    vuq::FakeDeviceNotifier *notifier() const { return m_source->latest(); }

    QStringList devicePaths() const
    {
        QStringList paths;
        for (const hidStructInfo &info : m_window->devicePage()->getHidStructInfoList())
            paths.append(QString::fromLatin1(info.hidPath));
        return paths;
    }

    // The name the tile of the device on that path shows; empty when there is none.
    QString tileName(const char *path) const
    {
        for (const DHomeDeviceListItem *tile : m_window->findChildren<DHomeDeviceListItem *>()) {
            if (tile->parent() && tile->hidPath() == QLatin1String(path))
                return tile->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text();
        }
        return QString();
    }

    int tileCount() const
    {
        // With no device the home page shows its notice and leaves the last tiles behind it.
        const auto *pages
            = m_window->findChild<DHomePage *>()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        if (pages->currentWidget()->objectName() != QLatin1String("page_DeviceListShow"))
            return 0;
        int tiles = 0;
        for (const DHomeDeviceListWidget *list : m_window->findChildren<DHomeDeviceListWidget *>()) {
            const QLayout *layout = list->layout();
            for (int i = 0; layout && i < layout->count(); ++i)
                tiles += qobject_cast<DHomeDeviceListItem *>(layout->itemAt(i)->widget()) ? 1 : 0;
        }
        return tiles;
    }

    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
};

QTEST_MAIN(TestDMainWidgetHotPlug)
#include "tst_dmainwidget_hotplug.moc"
