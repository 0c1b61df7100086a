// The device page's list of connected devices: the first scan, arrivals, removals and the opened device.
#include "hid/ddevicekeyboardlink.h"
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

QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
