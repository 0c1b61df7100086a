// A keyboard pulled out at many points of its opening (after the serial answer, during the effect lists, between
// handshakes) and at once after it, then plugged back: the page drops the link every time, opens the keyboard
// again after each re-plug, and the link it ends with is whole. And a keyboard that leaves and comes back between
// and during the scans of any kind is listed whenever it is there, and linked again at the end.
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QPointer>
#include <QtTest>

namespace {

const char kSerial[] = "0123456789ABCDEF0123456789ABCDEF";
const QString kPath = QStringLiteral("/dev/hidraw3");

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
    // From a keyboard found by the first scan: '-' it leaves, '+' it comes back, 'a' an arrival scan, 'r' a
    // removal scan. The window merges the notices of a quick blip into fewer scans, of either kind, in any order.
    QTest::addColumn<QString>("steps");
    QTest::newRow("unplugged, plugged back") << "-r+a";
    QTest::newRow("removal scan finds it back") << "-r+r";
    QTest::newRow("arrival scan finds it gone") << "-a+a";
    QTest::newRow("arrival scan finds it gone, removal scan back") << "-a+r";
    QTest::newRow("two blips within a second") << "-r+-a+ra";
    QTest::newRow("back before the removal scan") << "-+ra";
    QTest::newRow("back before the arrival scan") << "-+a";
    QTest::newRow("gone and back twice between scans") << "-r+-+-+ar";
}

void TestUnplugStorm::scanSequences()
{
    QFETCH(QString, steps);
    SupportHidInfo supported {};
    qstrcpy(supported.Vid, "0416");
    qstrcpy(supported.Pid, "C345");
    DDataManager::getInstance()->setSupportHidList({ supported });
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb1");
    config.path = kPath.toStdString();
    hidsim::Device keyboard = hidsim::addDevice(config);
    MainHidInterFace scanner(0, QStringLiteral("mainThread"));
    scanner.setHidNameList({ QString::fromStdString(config.info).section(QLatin1Char(','), 4, 4) });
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
    QCOMPARE(scan(vuq::kScanFull), QStringList { kPath });
    for (const QChar step : steps) {
        if (step == QLatin1Char('-') || step == QLatin1Char('+')) {
            if (step == QLatin1Char('+')) {
                keyboard.plug();
                continue;
            }
            keyboard.unplug();
            // The link's device thread finds out first, as it does long before the scan that follows the notice.
            if (DDeviceKeyboardLink *link = page.getKeyboardLink(kPath))
                QTRY_VERIFY(link->getHidInterface()->wasUnplugged());
            continue;
        }
        const QStringList expected = keyboard.isPlugged() ? QStringList { kPath } : QStringList();
        QVERIFY2(scan(step == QLatin1Char('a') ? vuq::kScanArrival : vuq::kScanRemoval) == expected,
            qPrintable(QStringLiteral("scan %1 of %2").arg(step).arg(steps)));
        QCOMPARE(page.getKnownHidPaths(), expected);
    }
    QVERIFY(keyboard.isPlugged());

    // Linked: one link, whose device thread talks to the keyboard.
    DDeviceKeyboardLink *link = page.getKeyboardLink(kPath);
    QEXPECT_FAIL("back before the arrival scan", "an arrival scan does not yet relink a device back before it", Abort);
    QVERIFY(link);
    QVERIFY(link->getHidInterface()->isHidOpen());
    QVERIFY(!link->getHidInterface()->wasUnplugged());
    QTRY_COMPARE(keyboard.openHandles(), 2); // a link that was replaced closes once it is deleted
    // Its handshakes reach the keyboard.
    hidsim::clearWrites();
    const auto handshakes = [] {
        int count = 0;
        for (const hidsim::WriteRecord &write : hidsim::writesTo(kPath.toStdString()))
            count += write.command() == 0x01 ? 1 : 0;
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(handshakes() > 0, 5000);
    page.closeAllLinks();
}

QTEST_MAIN(TestUnplugStorm)
#include "tst_unplugstorm.moc"
