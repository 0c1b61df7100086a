// The device page's list of connected devices: the first scan, arrivals, removals and the opened device.
#include "base/safepath.h"
#include "data/deviceprofilepath.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using hometest::device;

class TestDeviceList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstScan_data();
    void firstScan();
    void arrivals_data();
    void arrivals();
    void removals();
    void scanWithoutChangeChangesNothing();
    void linksFollowTheDevices();
    void devicesInOneBatch();
    void mixedBatch();
    void hostileSerialStaysInsideTheUserFolder_data();
    void hostileSerialStaysInsideTheUserFolder();
};

void TestDeviceList::firstScan_data()
{
    QTest::addColumn<QList<hidStructInfo>>("scan");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no device") << QList<hidStructInfo>() << QString();
    QTest::newRow("two keyboards: the first") << hometest::devices(2) << QStringLiteral("path-1");
    QTest::newRow("keyboard then mouse: the mouse")
        << QList<hidStructInfo>({ device("kb", "Kbx104"), device("m", "Kq9", 1), device("kb2", "Kbx104") })
        << QStringLiteral("m");
}

void TestDeviceList::firstScan()
{
    QFETCH(QList<hidStructInfo>, scan);
    QFETCH(QString, opened);
    DDevicePage page;
    QSignalSpy relayed(&page, &DDevicePage::sigHidDeviceListUpdate);
    QVERIFY(page.loadHidList(scan));
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(relayed.first().first().value<QList<hidStructInfo>>().size(), scan.size());
    QCOMPARE(page.getHidStructInfoList().size(), scan.size());
    QCOMPARE(page.getKnownHidPaths().size(), scan.size());
    QCOMPARE(page.getCurrentHidPath(), opened);
    // An empty first scan leaves the page waiting for its first device.
    QCOMPARE(page.loadHidList(scan), scan.isEmpty());
}

void TestDeviceList::arrivals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opened");
    QTest::newRow("second keyboard is only added") << 0 << QStringLiteral("path-1");
    QTest::newRow("mouse is opened") << 1 << QStringLiteral("new");
}

void TestDeviceList::arrivals()
{
    QFETCH(int, type);
    QFETCH(QString, opened);
    DDevicePage page;
    QVERIFY(page.loadHidList(hometest::devices(1)));
    QSignalSpy relayed(&page, &DDevicePage::sigHidDeviceListUpdate);

    QList<hidStructInfo> scan = hometest::devices(1);
    scan.append(device("new", "Kq9", type));
    QVERIFY(!page.loadHidList(scan));
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "path-1" }));
    page.deviceHaveChanged(true, QStringLiteral("hidPath"));
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "path-1", "new" }));
    QCOMPARE(page.getCurrentHidPath(), opened);
}

void TestDeviceList::removals()
{
    DDevicePage page;
    const QList<hidStructInfo> all({ device("kb1", "Kbx104"), device("m", "Kq9", 1), device("kb2", "Kbx104") });
    QVERIFY(page.loadHidList(all));
    page.onHomePageDeviceItemClicked(QStringLiteral("kb1"));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("kb1"));

    // The opened keyboard leaves: the other keyboard is opened, not the mouse.
    QVERIFY(!page.loadHidList({ all.at(1), all.at(2) }));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "m", "kb2" }));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("kb2"));

    // Another device leaves: the opened one stays.
    QVERIFY(!page.loadHidList({ all.at(2) }));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("kb2"));

    // The last one leaves: the next device builds the list afresh.
    QVERIFY(!page.loadHidList({}));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QVERIFY(page.getKnownHidPaths().isEmpty());
    QVERIFY(page.getCurrentHidPath().isEmpty());
    QVERIFY(page.loadHidList({ all.at(1) }));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("m"));
}

void TestDeviceList::scanWithoutChangeChangesNothing()
{
    DDevicePage page;
    QVERIFY(page.loadHidList(hometest::devices(1)));
    // An arrival scan that finds only the registered device registers it no second time, and a
    // removal scan that finds every device removes nothing.
    QVERIFY(!page.loadHidList(hometest::devices(1)));
    page.deviceHaveChanged(true, QStringLiteral("hidPath"));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "path-1" }));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("path-1"));
}

void TestDeviceList::linksFollowTheDevices()
{
    hometest::freshStore();
    hidsim::reset();
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb1");
    config.path = "/dev/hidraw3";
    config.serial = "0123456789ABCDEF0123456789ABCDEF";
    hidsim::Device keyboard = hidsim::addDevice(config);
    const hidStructInfo record = device("/dev/hidraw3", "Kbx104");

    DDevicePage page;
    QVERIFY(page.loadHidList({ record }));
    QPointer<DDeviceKeyboardLink> link = page.getKeyboardLink(QStringLiteral("/dev/hidraw3"));
    QVERIFY(link);
    QCOMPARE(keyboard.openHandles(), 2); // the link's writer and reader hold one each
    // The link has learnt the serial number before the page went on.
    QCOMPARE(link->getDeviceSnInfo(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));

    // An arrival scan that shows the same device again opens it no second time.
    QVERIFY(!page.loadHidList({ record }));
    page.deviceHaveChanged(true, QStringLiteral("hidPath"));
    QCOMPARE(page.getKeyboardLink(QStringLiteral("/dev/hidraw3")), link.data());
    QCOMPARE(keyboard.openHandles(), 2);

    // The device leaves: its handle is closed at once, the link deleted and forgotten.
    keyboard.unplug();
    QVERIFY(!page.loadHidList({}));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QVERIFY(!page.getKeyboardLink(QStringLiteral("/dev/hidraw3")));
    QCOMPARE(keyboard.openHandles(), 0);
    hometest::flushDeletes();
    QVERIFY(link.isNull());

    // It comes back: a new link opens it.
    keyboard.plug();
    QVERIFY(page.loadHidList({ record }));
    QVERIFY(page.getKeyboardLink(QStringLiteral("/dev/hidraw3")));
    QCOMPARE(keyboard.openHandles(), 2);
    page.closeAllLinks();
    QCOMPARE(keyboard.openHandles(), 0);
    QVERIFY(!page.getKeyboardLink(QStringLiteral("/dev/hidraw3")));
}

namespace {

hidsim::Device simulated(hidsim::DeviceConfig config, const std::string &path, const std::string &serial)
{
    config.path = path;
    config.serial = serial;
    return hidsim::addDevice(config);
}

} // namespace

void TestDeviceList::devicesInOneBatch()
{
    hometest::freshStore();
    hidsim::reset();
    hidsim::Device keyboard1
        = simulated(hidsim::DeviceConfig::keyboard("kb1"), "/dev/hidraw3", "0123456789ABCDEF0123456789ABCDEF");
    hidsim::Device keyboard2
        = simulated(hidsim::DeviceConfig::keyboard("kb2"), "/dev/hidraw5", "FEDCBA9876543210FEDCBA9876543210");
    hidsim::Device mouse
        = simulated(hidsim::DeviceConfig::mouse("m1"), "/dev/hidraw7", "00112233445566778899AABBCCDDEEFF");
    const hidStructInfo kb1 = device("/dev/hidraw3", "Kbx104");
    const hidStructInfo kb2 = device("/dev/hidraw5", "Kbx104");
    const hidStructInfo ms = device("/dev/hidraw7", "Kq9", 1);

    DDevicePage page;
    QSignalSpy tiles(&page, &DDevicePage::sigHidDeviceListUpdate);
    keyboard2.unplug();
    mouse.unplug();
    QVERIFY(page.loadHidList({ kb1 }));

    // A second keyboard and the mouse arrive in one burst: one scan, one notice, both get a link and the
    // mouse is opened.
    keyboard2.plug();
    mouse.plug();
    QVERIFY(!page.loadHidList({ kb1, kb2, ms }));
    page.deviceHaveChanged(true, QStringLiteral("hidPath"));
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw5", "/dev/hidraw7" }));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("/dev/hidraw7"));
    for (const hidsim::Device &d : { keyboard1, keyboard2, mouse })
        QCOMPARE(d.openHandles(), 1);
    QCOMPARE(page.getKeyboardLink(QStringLiteral("/dev/hidraw5"))->getDeviceSnInfo(),
        QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
    QCOMPARE(page.getKeyboardLink(QStringLiteral("/dev/hidraw7"))->getDeviceSnInfo(),
        QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    QCOMPARE(tiles.last().first().value<QList<hidStructInfo>>().size(), 3);

    // The opened mouse and the first keyboard leave in one burst: both links close their handles and the
    // remaining keyboard is opened.
    QPointer<DDeviceKeyboardLink> mouseLink = page.getKeyboardLink(QStringLiteral("/dev/hidraw7"));
    QPointer<DDeviceKeyboardLink> firstLink = page.getKeyboardLink(QStringLiteral("/dev/hidraw3"));
    mouse.unplug();
    keyboard1.unplug();
    QVERIFY(!page.loadHidList({ kb2 }));
    page.deviceHaveChanged(false, QStringLiteral("hidPath"));
    QCOMPARE(page.getKnownHidPaths(), QStringList({ "/dev/hidraw5" }));
    QCOMPARE(page.getCurrentHidPath(), QStringLiteral("/dev/hidraw5"));
    QCOMPARE(mouse.openHandles(), 0);
    QCOMPARE(keyboard1.openHandles(), 0);
    QCOMPARE(keyboard2.openHandles(), 1);
    QVERIFY(!page.getKeyboardLink(QStringLiteral("/dev/hidraw7")));
    QVERIFY(!page.getKeyboardLink(QStringLiteral("/dev/hidraw3")));
    hometest::flushDeletes();
    QVERIFY(mouseLink.isNull());
    QVERIFY(firstLink.isNull());
    QCOMPARE(tiles.last().first().value<QList<hidStructInfo>>().size(), 1);
    page.closeAllLinks();
}

void TestDeviceList::mixedBatch()
{
    // One merged scan shows a device gone and another come: the notice of either kind applies both.
    for (const bool inserted : { true, false }) {
        DDevicePage page;
        QVERIFY(page.loadHidList({ device("kb", "Kbx104"), device("m", "Kq9", 1) }));
        QCOMPARE(page.getCurrentHidPath(), QStringLiteral("m"));
        QVERIFY(!page.loadHidList({ device("kb", "Kbx104"), device("m2", "Kq9", 1) }));
        page.deviceHaveChanged(inserted, QStringLiteral("hidPath"));
        QCOMPARE(page.getKnownHidPaths(), QStringList({ "kb", "m2" }));
        // The keyboard stands in for the mouse that left until the new mouse is registered and opened.
        QCOMPARE(page.getCurrentHidPath(), QStringLiteral("m2"));
    }
}

void TestDeviceList::hostileSerialStaysInsideTheUserFolder_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("model");
    QTest::newRow("climb") << QByteArray("../../../../../.././././././pwnX") << QByteArray("Kbx104");
    QTest::newRow("slashes") << QByteArray("/etc/passwd/////////////////////") << QByteArray("Kbx104");
    QTest::newRow("model climbs") << QByteArray("0123456789ABCDEF0123456789ABCDEF") << QByteArray("../../..");
}

void TestDeviceList::hostileSerialStaysInsideTheUserFolder()
{
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, model);
    DDataManager *store = hometest::freshStore();
    hidsim::reset();
    hidsim::Device keyboard = simulated(hidsim::DeviceConfig::keyboard("kb1"), "/dev/hidraw3", serial.toStdString());

    DDevicePage page;
    QVERIFY(page.loadHidList({ device("/dev/hidraw3", model) }));
    DDeviceKeyboardLink *link = page.getKeyboardLink(QStringLiteral("/dev/hidraw3"));
    QVERIFY(link);
    QCOMPARE(link->getDeviceSnInfo(), QString::fromLatin1(serial));
    const QString profile = QFile::decodeName(link->getProfilePath());
    QVERIFY(!profile.isEmpty());
    QVERIFY2(vuq::isInsideFolder(profile, store->getUserConfigPath()), qPrintable(profile));
    // One folder for the model and one for the serial, right under the user folder.
    QCOMPARE(QDir(store->getUserConfigPath()).relativeFilePath(profile).count(QLatin1Char('/')), 2);
    QCOMPARE(profile,
        vuq::deviceProfilePath(store->getUserConfigPath(), QString::fromLatin1(model), QString::fromLatin1(serial)));
    page.closeAllLinks();
}

QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
