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

    // Nodes removed and created again before the watch reads them (a device pulled and plugged back at once) leave
    // the enumeration as it was; each such device is still reported gone, then back, beside what really left or
    // came in the same read. Every change of a row is made before the event loop runs, so one read takes them all.
    void blipReadInOnePass_data()
    {
        QTest::addColumn<QStringList>("blips");
        QTest::addColumn<QStringList>("leaves");
        QTest::addColumn<QStringList>("comes");
        QTest::newRow("keyboard") << QStringList({ "kb" }) << QStringList() << QStringList();
        QTest::newRow("mouse beside a keyboard that stays")
            << QStringList({ "mouse" }) << QStringList() << QStringList();
        QTest::newRow("two devices at once") << QStringList({ "kb", "mouse" }) << QStringList() << QStringList();
        QTest::newRow("one blips, another leaves")
            << QStringList({ "kb" }) << QStringList({ "mouse" }) << QStringList();
        QTest::newRow("one blips, another comes")
            << QStringList({ "mouse" }) << QStringList() << QStringList({ "kb2" });
    }

    void blipReadInOnePass()
    {
        if (QFileInfo::exists(QStringLiteral("/run/udev/control")))
            QSKIP("a udev daemon runs here, so the enumeration fallback is not used");
        QFETCH(QStringList, blips);
        QFETCH(QStringList, leaves);
        QFETCH(QStringList, comes);
        const QMap<QString, QString> vendorNode { { "kb", "/dev/hidraw20" }, { "mouse", "/dev/hidraw21" },
            { "kb2", "/dev/hidraw22" } };
        const QMap<QString, QString> vendorPath {
            { "kb", QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#/dev/hidraw20") },
            { "mouse", QStringLiteral("\\\\?\\HID#VID_0C45&PID_A21C#/dev/hidraw21") },
            { "kb2", QStringLiteral("\\\\?\\HID#VID_0416&PID_C345#/dev/hidraw22") },
        };
        hidsim::DeviceConfig kb = hidsim::DeviceConfig::keyboard("kb");
        kb.path = vendorNode["kb"].toStdString();
        hidsim::addDevice(kb);
        hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("mouse");
        mouse.path = vendorNode["mouse"].toStdString();
        hidsim::addDevice(mouse);
        hidsim::DeviceConfig kb2 = hidsim::DeviceConfig::keyboard("kb2");
        kb2.path = vendorNode["kb2"].toStdString();
        kb2.plugged = false;
        hidsim::addDevice(kb2);

        std::unique_ptr<DeviceNotifier> notifier = createDeviceNotifier();
        QStringList changes; // "-path" for a removal, "+path" for an arrival, in the order told
        connect(notifier.get(), &DeviceNotifier::deviceRemoved, this,
            [&changes](const QString &path) { changes.append(QLatin1Char('-') + path); });
        connect(notifier.get(), &DeviceNotifier::deviceArrived, this,
            [&changes](const QString &path) { changes.append(QLatin1Char('+') + path); });
        QVERIFY(notifier->start());

        for (const QString &id : blips) {
            hidsim::device(id.toStdString()).unplug();
            hidsim::device(id.toStdString()).plug();
        }
        for (const QString &id : leaves)
            hidsim::device(id.toStdString()).unplug();
        for (const QString &id : comes)
            hidsim::device(id.toStdString()).plug();

        QStringList expected;
        for (const QString &id : blips + leaves)
            expected.append(QLatin1Char('-') + vendorPath[id]);
        for (const QString &id : blips + comes)
            expected.append(QLatin1Char('+') + vendorPath[id]);
        // The vendor interfaces: a device's others are told alike.
        const auto vendorChanges = [&changes, &vendorPath] {
            QStringList told;
            for (const QString &change : changes) {
                if (vendorPath.values().contains(change.mid(1)))
                    told.append(change);
            }
            return told;
        };
        QTRY_COMPARE_WITH_TIMEOUT(vendorChanges().size(), expected.size(), 5000);
        QStringList told = vendorChanges();
        // Removals before arrivals, so that a device that blipped is gone, then back.
        for (int i = 1; i < told.size(); ++i)
            QVERIFY2(!(told[i - 1].startsWith(QLatin1Char('+')) && told[i].startsWith(QLatin1Char('-'))),
                qPrintable(told.join(QLatin1Char(' '))));
        told.sort();
        expected.sort();
        QCOMPARE(told, expected);
    }
};

QTEST_GUILESS_MAIN(TestDeviceNotifier)
#include "tst_devicenotifier.moc"
