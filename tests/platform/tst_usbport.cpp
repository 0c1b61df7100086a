// The USB port of a HID node, read through the platform's lookup from the simulated devices' place in the device
// tree: ports of their own, a boot loader on its keyboard's port, a moved one, unknown and vanished nodes.
#include "platform/usbport.h"

#include "hidsim.h"

#include <hidapi.h>
#include <libudev.h>

#include <QtTest>

using namespace vuq;

namespace {

// kb1 restarts into bl1 on its own port; kb2's boot loader comes up on another port, as a keyboard plugged
// elsewhere meanwhile; kb3's port cannot be read.
const char kScenario[] = R"({"devices":[
    {"id":"kb1","bootLoader":"bl1","path":"/dev/hidraw3"},
    {"id":"bl1","kind":"bootloader","path":"/dev/hidraw12","plugged":false},
    {"id":"m1","kind":"mouse"},
    {"id":"kb2","bootLoader":"bl2","port":"3-1.4"},
    {"id":"bl2","kind":"bootloader","plugged":false,"port":"2-7"},
    {"id":"kb3","port":""}]})";

QString portOfDevice(const std::string &id)
{
    return usbPortOf(QString::fromStdString(hidsim::device(id).path()));
}

// Sends 0x0B, on which a keyboard restarts into its boot loader.
void restartIntoBootLoader(const std::string &id)
{
    hid_device *handle = hid_open_path(hidsim::device(id).path().c_str());
    QVERIFY(handle);
    const hidsim::Bytes restart = hidsim::report(0x0B);
    QCOMPARE(hid_write(handle, restart.data(), restart.size()), int(restart.size()));
    hid_close(handle);
}

} // namespace

class TestUsbPort : public QObject
{
    Q_OBJECT
    static QStringList s_failureLines;
private Q_SLOTS:
    void init()
    {
        hidsim::reset();
        hidsim::loadScenario(kScenario);
    }
    void cleanup() { setUsbPortLookup({}); }

    void portOfEachDevice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("restarted"); // a keyboard sent into its boot loader first
        QTest::addColumn<QString>("port");
        QTest::newRow("a keyboard on its own port") << "kb1"
                                                    << ""
                                                    << "1-1";
        QTest::newRow("a mouse on another one") << "m1"
                                                << ""
                                                << "1-3";
        QTest::newRow("a port the scenario sets") << "kb2"
                                                  << ""
                                                  << "3-1.4";
        QTest::newRow("a port that cannot be read") << "kb3"
                                                    << ""
                                                    << "";
        QTest::newRow("a boot loader not yet there") << "bl1"
                                                     << ""
                                                     << "";
        QTest::newRow("the boot loader on its keyboard's port") << "bl1"
                                                                << "kb1"
                                                                << "1-1";
        QTest::newRow("the keyboard gone into its boot loader") << "kb1"
                                                                << "kb1"
                                                                << "";
        QTest::newRow("a boot loader on another port") << "bl2"
                                                       << "kb2"
                                                       << "2-7";
        QTest::newRow("the other keyboard stays") << "kb1"
                                                  << "kb2"
                                                  << "1-1";
    }

    void portOfEachDevice()
    {
        QFETCH(QString, id);
        QFETCH(QString, restarted);
        QFETCH(QString, port);
        if (!restarted.isEmpty())
            restartIntoBootLoader(restarted.toStdString());
        QCOMPARE(portOfDevice(id.toStdString()), port);
    }

    void interfacesShareTheirDevicesPort()
    {
        hidsim::reset();
        hidsim::loadScenario(R"({"devices":[{},{"kind":"mouse"}]})");
        QMap<QString, QStringList> ports; // by product ID
        hid_device_info *devices = hid_enumerate(0, 0);
        for (const hid_device_info *d = devices; d; d = d->next)
            ports[QString::number(d->product_id, 16)] << usbPortOf(QString::fromLocal8Bit(d->path));
        hid_free_enumeration(devices);
        QCOMPARE(ports.value(QStringLiteral("c345")), QStringList({ "1-1", "1-1", "1-1" }));
        QCOMPARE(ports.value(QStringLiteral("a21c")), QStringList({ "1-2", "1-2", "1-2" }));
    }

    // A device moved to another port while it was away comes back there; while away its node is not there.
    void movedDevice()
    {
        hidsim::Device mouse = hidsim::device("m1");
        mouse.unplug();
        QCOMPARE(portOfDevice("m1"), QString());
        mouse.setPort("4-2");
        mouse.plug();
        QCOMPARE(portOfDevice("m1"), QStringLiteral("4-2"));
        QCOMPARE(mouse.port(), std::string("4-2"));
    }

    // Which enumeration of its device a node is: the same while the device stays, another once the device was
    // plugged again on the same node name and port, none while the node is not there.
    void nodeInstanceTellsEnumerationsApart()
    {
        const QString path = QString::fromStdString(hidsim::device("m1").path());
        const QString first = hidNodeInstanceOf(path);
        QVERIFY(!first.isEmpty());
        QCOMPARE(hidNodeInstanceOf(path), first);
        hidsim::device("m1").unplug();
        QCOMPARE(hidNodeInstanceOf(path), QString());
        hidsim::device("m1").plug();
        const QString again = hidNodeInstanceOf(path);
        QVERIFY(!again.isEmpty());
        QVERIFY(again != first);
        QCOMPARE(usbPortOf(path), portOfDevice("m1"));
        QCOMPARE(hidNodeInstanceOf(QStringLiteral("/dev/hidraw99")), QString());
    }

    // Paths that name no hidraw node, and a node the simulator does not have (nor, on a test machine, the kernel).
    void otherPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("a node the simulator lacks") << "/dev/hidraw99";
        QTest::newRow("not under /dev") << "hidraw3";
        QTest::newRow("a longer path") << "/dev/hidraw3/../hidraw3";
        QTest::newRow("not a number") << "/dev/hidraw3x";
        QTest::newRow("another node") << "/dev/null";
    }

    void otherPaths()
    {
        QFETCH(QString, path);
        QCOMPARE(usbPortOf(path), QString());
    }

    // The device tree's other devices, and the calls on them, still reach the real libudev (the device notifier
    // uses it too).
    void otherDevicesReachTheRealTree()
    {
        udev *context = udev_new();
        QVERIFY(context);
        udev_device *null = udev_device_new_from_subsystem_sysname(context, "mem", "null");
        if (!null) {
            udev_unref(context);
            QSKIP("this machine has no device tree");
        }
        QCOMPARE(udev_device_get_sysname(null), "null");
        QCOMPARE(udev_device_get_subsystem(null), "mem");
        QCOMPARE(udev_device_get_devnode(null), "/dev/null");
        QVERIFY(!udev_device_get_parent_with_subsystem_devtype(null, "usb", "usb_device"));
        QCOMPARE(udev_device_ref(null), null);
        udev_device_unref(null);
        udev_device_unref(null);
        udev_unref(context);
    }

    // A failed lookup is logged once per path and reason, also when lookups of other paths come between, and the
    // log stays bounded whatever is asked.
    void failuresAreLoggedOncePerPathAndBounded()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("app.platform.debug=true"));
        s_failureLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context,
                                                                     const QString &message) {
            if (QLatin1String(context.category) == QLatin1String("app.platform") && message.contains("USB port"))
                s_failureLines.append(message);
        });
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(usbPortOf(QStringLiteral("/dev/once-a")), QString());
            QCOMPARE(usbPortOf(QStringLiteral("/dev/once-b")), QString());
        }
        const int perPath = s_failureLines.size();
        for (int i = 0; i < 1000; ++i)
            usbPortOf(QStringLiteral("/dev/many-%1").arg(i));
        const int afterMany = s_failureLines.size();
        for (int i = 0; i < 1000; ++i)
            usbPortOf(QStringLiteral("/dev/more-%1").arg(i));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(perPath, 2);
        QVERIFY2(afterMany < 100, qPrintable(QString::number(afterMany)));
        QVERIFY(s_failureLines.last().contains(QStringLiteral("not logged")));
        QCOMPARE(s_failureLines.size(), afterMany);
    }

    void replacedLookupAndBack()
    {
        QStringList asked;
        setUsbPortLookup([&asked](const QString &path) {
            asked << path;
            return QStringLiteral("9-9");
        });
        QCOMPARE(portOfDevice("kb1"), QStringLiteral("9-9"));
        QCOMPARE(asked, QStringList({ "/dev/hidraw3" }));
        setUsbPortLookup({});
        QCOMPARE(portOfDevice("kb1"), QStringLiteral("1-1"));
    }
};

QStringList TestUsbPort::s_failureLines;

QTEST_GUILESS_MAIN(TestUsbPort)
#include "tst_usbport.moc"
