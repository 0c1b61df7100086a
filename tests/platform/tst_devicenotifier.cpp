// Device-change path texts, the ID parsing of udev events, and the enumeration fallback against simulated devices.
#include "platform/devicenotifier.h"
#include "platform/devicenotifier_fake.h"

#include "hidsim.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace vuq;

class TestDeviceNotifier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { hidsim::reset(); }

    void pathNamesTheIds()
    {
        QCOMPARE(deviceInterfacePath(QStringLiteral("HID"), 0x416, 0xc345, QStringLiteral("/sys/x/hidraw3")),
            QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#/sys/x/hidraw3"));
        QCOMPARE(deviceInterfacePath(QStringLiteral("USB"), 0x2e88, 0xb30a, QString()),
            QStringLiteral("\\\\?\\USB#VID_2E88&PID_B30A#"));
    }

    // The IDs of a udev event: from a hidraw node's sysfs path, or from a USB device's PRODUCT property.
    void idsOfAChange_data()
    {
        QTest::addColumn<bool>("usbProduct");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::newRow("hidraw")
            << false << "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/0003:0416:C345.0004/hidraw/hidraw3"
            << true << 0x0416 << 0xC345;
        QTest::newRow("bluetooth bus") << false << "/sys/devices/virtual/misc/uhid/0005:2E88:B30A.000A/hidraw/hidraw7"
                                       << true << 0x2E88 << 0xB30A;
        QTest::newRow("no hid parent") << false << "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2" << false << 0 << 0;
        QTest::newRow("lower case is not the kernel's")
            << false << "/sys/devices/x/0003:0416:c345.0004/hidraw/hidraw3" << false << 0 << 0;
        QTest::newRow("product, short hex") << true << "416/c345/100" << true << 0x0416 << 0xC345;
        QTest::newRow("product, full hex") << true << "2e88/b30a/0" << true << 0x2E88 << 0xB30A;
        QTest::newRow("product without release") << true << "416/c345" << false << 0 << 0;
        QTest::newRow("product not hex") << true << "41g/c345/100" << false << 0 << 0;
        QTest::newRow("product too wide") << true << "10416/c345/100" << false << 0 << 0;
        QTest::newRow("product empty") << true << "" << false << 0 << 0;
    }

    void idsOfAChange()
    {
        QFETCH(bool, usbProduct);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(int, vid);
        QFETCH(int, pid);
        int gotVid = 0;
        int gotPid = 0;
        QCOMPARE(
            usbProduct ? usbIdsFromProduct(text, &gotVid, &gotPid) : hidIdsFromSyspath(text, &gotVid, &gotPid), found);
        if (found) {
            QCOMPARE(gotVid, vid);
            QCOMPARE(gotPid, pid);
        }
    }

    void fakeSourceHandsOutFakes()
    {
        FakeDeviceNotifierSource source;
        std::unique_ptr<DeviceNotifier> notifier = createDeviceNotifier();
        QCOMPARE(source.latest(), notifier.get());
        QSignalSpy arrived(notifier.get(), &DeviceNotifier::deviceArrived);
        source.latest()->arrive(0x416, 0xC345);
        QCOMPARE(arrived.value(0).value(0).toString(), QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#/dev/hidraw9"));
        notifier.reset();
        QVERIFY(!source.latest());
    }

    // Without a udev daemon (containers, build machines) the platform's notifier compares the enumeration when a
    // hidraw node comes or goes (the simulator keeps its nodes in a folder of their own and points the watch there).
    void fallbackFollowsTheEnumeration()
    {
        if (QFileInfo::exists(QStringLiteral("/run/udev/control")))
            QSKIP("a udev daemon runs here, so the enumeration fallback is not used");
        hidsim::addDevice(hidsim::DeviceConfig::mouse());
        std::unique_ptr<DeviceNotifier> notifier = createDeviceNotifier();
        QSignalSpy arrived(notifier.get(), &DeviceNotifier::deviceArrived);
        QSignalSpy removed(notifier.get(), &DeviceNotifier::deviceRemoved);
        QVERIFY(notifier->start());

        hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
        config.path = "/dev/hidraw20";
        hidsim::Device keyboard = hidsim::addDevice(config);
        const QString vendorInterface = QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#/dev/hidraw20");
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 3, 5000); // the vendor interface and two others
        QVERIFY(std::any_of(arrived.begin(), arrived.end(),
            [&](const QList<QVariant> &args) { return args.value(0).toString() == vendorInterface; }));
        QCOMPARE(removed.count(), 0); // the mouse was there from the start and stays unreported

        keyboard.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 3, 5000);
        QVERIFY(std::any_of(removed.begin(), removed.end(),
            [&](const QList<QVariant> &args) { return args.value(0).toString() == vendorInterface; }));
        QCOMPARE(arrived.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDeviceNotifier)
#include "tst_devicenotifier.moc"
