// The main window against two simulated keyboards: the first full scan runs inside the constructor
// and every keyboard's link opens its device.
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dmainwidget.h"

#include <QtTest>

#include <algorithm>

namespace {

const char kSerial1[] = "0123456789ABCDEF0123456789ABCDEF";
const char kSerial2[] = "FEDCBA9876543210FEDCBA9876543210";

hidsim::DeviceConfig keyboard(const char *id, const char *path, const char *serial)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(id);
    config.path = path;
    config.serial = serial;
    return config;
}

// The commands one device received, in order.
std::vector<uint8_t> commandsTo(const std::string &path)
{
    std::vector<uint8_t> commands;
    for (const hidsim::WriteRecord &write : hidsim::writesTo(path))
        commands.push_back(write.command());
    return commands;
}

long countOf(const std::string &path, uint8_t command)
{
    const std::vector<uint8_t> commands = commandsTo(path);
    return long(std::count(commands.begin(), commands.end(), command));
}

} // namespace

class TestFirstScan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void scanHasReachedTheHomePage();
    void eachKeyboardLinkOpensItsDevice_data();
    void eachKeyboardLinkOpensItsDevice();
    void quitClosesTheLinks();

private:
    DMainWidget *window = nullptr;
};

void TestFirstScan::initTestCase()
{
    hometest::freshStore();
    hidsim::reset();
    hidsim::addDevice(keyboard("kb1", "/dev/hidraw3", kSerial1));
    hidsim::addDevice(keyboard("kb2", "/dev/hidraw7", kSerial2));
    window = new DMainWidget();
}

void TestFirstScan::scanHasReachedTheHomePage()
{
    // Nothing ran between the constructor and these checks.
    QCOMPARE(window->findChildren<DHomeDeviceListItem *>().size(), 2);
    auto *devices = window->devicePage();
    QCOMPARE(devices->getKnownHidPaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw7" }));
    QCOMPARE(devices->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
}

void TestFirstScan::eachKeyboardLinkOpensItsDevice_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("first") << QStringLiteral("/dev/hidraw3");
    QTest::newRow("second") << QStringLiteral("/dev/hidraw7");
}

void TestFirstScan::eachKeyboardLinkOpensItsDevice()
{
    QFETCH(QString, path);
    const std::string device = path.toStdString();
    // Two handshakes show the periodic one runs; the link's first report is the serial query.
    // The handshake timer runs on this thread, so the wait processes events.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(device, 0x01) >= 2, 30000);
    const std::vector<uint8_t> commands = commandsTo(device);
    const auto serialQuery = std::find(commands.begin(), commands.end(), uint8_t(0x15));
    const auto handshake = std::find(commands.begin(), commands.end(), uint8_t(0x01));
    QVERIFY(serialQuery != commands.end());
    QVERIFY(serialQuery < handshake);
    // The scan's information query came before the link opened the device.
    QVERIFY(std::find(commands.begin(), serialQuery, uint8_t(0x0D)) != serialQuery);
    // A valid serial number is kept, not written anew.
    QCOMPARE(countOf(device, 0x16), 0L);
}

void TestFirstScan::quitClosesTheLinks()
{
    QTimer::singleShot(0, window, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
    // Every device handle is closed before the event loop has ended.
    QCOMPARE(hidsim::device("kb1").openHandles(), 0);
    QCOMPARE(hidsim::device("kb2").openHandles(), 0);
}

QTEST_MAIN(TestFirstScan)
#include "tst_firstscan.moc"
