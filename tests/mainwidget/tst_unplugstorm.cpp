// A keyboard pulled out at many points of its opening (after the serial answer, during the effect lists, between
// handshakes) and at once after it, then plugged back: the page drops the link every time, opens the keyboard
// again after each re-plug, and the link it ends with is whole. And a keyboard that leaves and comes back between
// and during the scans of any kind, alone or beside the mouse, is listed whenever it is there, and linked again
// at the end with the scan's record.
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QPointer>
#include <QtTest>

namespace {

const char kSerial[] = "0123456789ABCDEF0123456789ABCDEF";
const QString kPath = QStringLiteral("/dev/hidraw3");
const QString kMousePath = QStringLiteral("/dev/hidraw5");

} // namespace

class TestUnplugStorm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void storm_data();
    void storm();
    void removalScanDuringTheFirstOpening();
    void scanSequences_data();
    void scanSequences();
};

void TestUnplugStorm::init()
{
    hometest::freshStore();
    hidsim::reset();
}

void TestUnplugStorm::storm_data()
{
    QTest::addColumn<int>("writes"); // the device leaves right after this many writes of its opening reached it
    QTest::addColumn<int>("replyDelayMs");
    // The opening writes the serial inquiry, the key effect list inquiry and the side list inquiry, with
    // handshakes between them; every write is a point where the cable may go.
    for (int writes = 1; writes <= 8; ++writes)
        QTest::addRow("after write %d", writes) << writes << 0;
    for (int writes = 1; writes <= 4; ++writes)
        QTest::addRow("slow device, after write %d", writes) << writes << 20;
    QTest::newRow("at once after the opening") << 0 << 0;
}

void TestUnplugStorm::storm()
{
    QFETCH(int, writes);
    QFETCH(int, replyDelayMs);
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb1");
    config.path = kPath.toStdString();
    config.serial = kSerial;
    hidsim::Device keyboard = hidsim::addDevice(config);
    keyboard.setReplyDelay(std::chrono::milliseconds(replyDelayMs));
    const hidStructInfo record = hometest::device(kPath.toLatin1(), "Kbx104");

    DDevicePage page;
    for (int round = 0; round < 3; ++round) {
        if (writes > 0)
            keyboard.unplugAfterWrites(writes + round);
        const bool built = page.loadHidList({ record });
        if (!built)
            page.deviceHaveChanged(true, QStringLiteral("hidPath"));
        QPointer<DDeviceKeyboardLink> link = page.getKeyboardLink(kPath);
        QVERIFY(link);
        if (writes == 0)
            keyboard.unplug();
        QTRY_VERIFY(!keyboard.isPlugged());

        // The removal scan: the link goes and its handle is closed.
        QVERIFY(!page.loadHidList({}));
        page.deviceHaveChanged(false, QStringLiteral("hidPath"));
        QVERIFY(!page.getKeyboardLink(kPath));
        QCOMPARE(keyboard.openHandles(), 0);
        hometest::flushDeletes();
        QVERIFY(link.isNull());

        // Plugged back: linked again.
        keyboard.clearFaults();
        keyboard.setReplyDelay(std::chrono::milliseconds(replyDelayMs));
        keyboard.plug();
    }
    QVERIFY(page.loadHidList({ record }));
    DDeviceKeyboardLink *link = page.getKeyboardLink(kPath);
    QVERIFY(link);
    QCOMPARE(keyboard.openHandles(), 2); // one link: its writer and reader hold one handle each
    QTRY_VERIFY(link->isLightInfoReady());
    QCOMPARE(link->getDeviceSnInfo(), QString::fromLatin1(kSerial));
    QCOMPARE(page.getCurrentHidPath(), kPath);
    page.closeAllLinks();
    QCOMPARE(keyboard.openHandles(), 0);
}

// The first scan opens the keyboard; while the page waits for its effect lists the keyboard leaves and the
// removal scan ends. That scan is applied as a removal: the page does not keep a link on the dead handle, and the
// keyboard is linked again when it comes back.
void TestUnplugStorm::removalScanDuringTheFirstOpening()
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb1");
    config.path = kPath.toStdString();
    config.serial = kSerial;
    hidsim::Device keyboard = hidsim::addDevice(config);
    keyboard.setReplyDelay(std::chrono::milliseconds(100));
    const hidStructInfo record = hometest::device(kPath.toLatin1(), "Kbx104");

    DDevicePage page;
    bool removalApplied = false;
    QTimer::singleShot(20, &page, [&] {
        keyboard.unplug();
        if (!page.loadHidList({}))
            page.deviceHaveChanged(false, QStringLiteral("hidPath"));
        removalApplied = true;
    });
    page.loadHidList({ record });
    QTRY_VERIFY(removalApplied);
    // A scan that ends while a device opens is kept and applied once the opening is over.
    QTRY_VERIFY(page.getKnownHidPaths().isEmpty());
    QVERIFY(!page.getKeyboardLink(kPath));
    QVERIFY(page.getCurrentHidPath().isEmpty());
    QCOMPARE(keyboard.openHandles(), 0);
    hometest::flushDeletes();

    keyboard.clearFaults();
    keyboard.plug();
    QVERIFY(page.loadHidList({ record }));
    QVERIFY(page.getKeyboardLink(kPath));
    QCOMPARE(keyboard.openHandles(), 2);
    QCOMPARE(page.getCurrentHidPath(), kPath);
    page.closeAllLinks();
}

void TestUnplugStorm::scanSequences_data()
{
    // From the devices found by the first scan: '-' the device leaves, '+' it comes back, 'a' an arrival scan,
    // 'r' a removal scan. The window merges the notices of a quick blip into fewer scans, of either kind, in any
    // order. The device that blips is alone, or another one stays plugged throughout.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("mouseBlips"); // else the keyboard
    QTest::addColumn<bool>("otherPlugged");
    const QList<QPair<const char *, QString>> sequences {
        { "unplugged, plugged back", QStringLiteral("-r+a") },
        { "removal scan finds it back", QStringLiteral("-r+r") },
        { "arrival scan finds it gone", QStringLiteral("-a+a") },
        { "arrival scan finds it gone, removal scan back", QStringLiteral("-a+r") },
        { "two blips within a second", QStringLiteral("-r+-a+ra") },
        { "back before the removal scan", QStringLiteral("-+ra") },
        { "back before the arrival scan", QStringLiteral("-+a") },
        { "gone and back twice between scans", QStringLiteral("-r+-+-+ar") },
    };
    for (const auto &sequence : sequences) {
        QTest::addRow("%s", sequence.first) << sequence.second << false << false;
        QTest::addRow("%s, the mouse stays", sequence.first) << sequence.second << false << true;
    }
    // The mouse blips as a keyboard does.
    QTest::newRow("mouse back before the arrival scan, the keyboard stays") << "-+a" << true << true;
    QTest::newRow("mouse back before the removal scan, the keyboard stays") << "-+ra" << true << true;
}

void TestUnplugStorm::scanSequences()
{
    QFETCH(QString, steps);
    QFETCH(bool, mouseBlips);
    QFETCH(bool, otherPlugged);
    SupportHidInfo keyboardEntry {};
    qstrcpy(keyboardEntry.Vid, "0416");
    qstrcpy(keyboardEntry.Pid, "C345");
    SupportHidInfo mouseEntry {};
    qstrcpy(mouseEntry.Vid, "0C45");
    qstrcpy(mouseEntry.Pid, "A21C");
    mouseEntry.type = 1;
    DDataManager::getInstance()->setSupportHidList({ keyboardEntry, mouseEntry });
    hidsim::DeviceConfig keyboardConfig = hidsim::DeviceConfig::keyboard("kb1");
    keyboardConfig.path = kPath.toStdString();
    hidsim::DeviceConfig mouseConfig = hidsim::DeviceConfig::mouse("m1");
    mouseConfig.path = kMousePath.toStdString();
    const hidsim::DeviceConfig &blipConfig = mouseBlips ? mouseConfig : keyboardConfig;
    const hidsim::DeviceConfig &otherConfig = mouseBlips ? keyboardConfig : mouseConfig;
    hidsim::Device blipper = hidsim::addDevice(blipConfig);
    const QString blipPath = QString::fromStdString(blipConfig.path);
    QStringList stays;
    if (otherPlugged) {
        hidsim::addDevice(otherConfig);
        stays.append(QString::fromStdString(otherConfig.path));
    }
    const auto modelOf
        = [](const hidsim::DeviceConfig &config) { return QString::fromStdString(config.info).section(',', 4, 4); };
    MainHidInterFace scanner(0, QStringLiteral("mainThread"));
    scanner.setHidNameList({ modelOf(keyboardConfig), modelOf(mouseConfig) });
    DDevicePage page;
    // As the window hands every scan to the page.
    const auto scan = [&](int kind) {
        scanner.getHidList(kind);
        const QList<hidStructInfo> listed = scanner.getHidStructInfoList();
        QStringList paths;
        for (const hidStructInfo &info : listed)
            paths.append(vuq::fixedText(info.hidPath));
        if (!page.loadHidList(listed) && kind != vuq::kScanFull)
            page.deviceHaveChanged(kind == vuq::kScanArrival, QStringLiteral("hidPath"));
        return paths;
    };
    const auto sorted = [](QStringList paths) {
        paths.sort();
        return paths;
    };
    QCOMPARE(scan(vuq::kScanFull), sorted(stays + QStringList { blipPath }));
    for (const QChar step : steps) {
        if (step == QLatin1Char('-') || step == QLatin1Char('+')) {
            if (step == QLatin1Char('+')) {
                blipper.plug();
                continue;
            }
            blipper.unplug();
            // The link's device thread finds out first, as it does long before the scan that follows the notice.
            if (DDeviceKeyboardLink *link = page.getKeyboardLink(blipPath))
                QTRY_VERIFY(link->getHidInterface()->wasUnplugged());
            continue;
        }
        const QStringList expected = sorted(blipper.isPlugged() ? stays + QStringList { blipPath } : stays);
        QVERIFY2(scan(step == QLatin1Char('a') ? vuq::kScanArrival : vuq::kScanRemoval) == expected,
            qPrintable(QStringLiteral("scan %1 of %2").arg(step).arg(steps)));
        QCOMPARE(sorted(page.getKnownHidPaths()), expected);
    }
    QVERIFY(blipper.isPlugged());

    // Linked: one link, whose device thread talks to the device, opened with the scan's record.
    DDeviceKeyboardLink *link = page.getKeyboardLink(blipPath);
    QVERIFY(link);
    const QList<DDeviceListItem *> items = page.getDeviceItems();
    const auto item = std::find_if(
        items.cbegin(), items.cend(), [&blipPath](DDeviceListItem *entry) { return entry->getHidPath() == blipPath; });
    QVERIFY(item != items.cend());
    QCOMPARE((*item)->getHidName(), modelOf(blipConfig));
    QVERIFY(link->getHidInterface()->isHidOpen());
    QVERIFY(!link->getHidInterface()->wasUnplugged());
    QTRY_COMPARE(blipper.openHandles(), 2); // a link that was replaced closes once it is deleted
    // Its handshakes reach the device.
    hidsim::clearWrites();
    const auto handshakes = [&blipPath] {
        int count = 0;
        for (const hidsim::WriteRecord &write : hidsim::writesTo(blipPath.toStdString()))
            count += write.command() == 0x01 ? 1 : 0;
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(handshakes() > 0, 5000);
    page.closeAllLinks();
}

QTEST_MAIN(TestUnplugStorm)
#include "tst_unplugstorm.moc"
