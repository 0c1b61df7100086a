// Device scans against simulated devices: which interfaces qualify, the information query and its results.
#include "app/logrouting.h"
#include "data/ddatamanager.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

using namespace vuq;

namespace {

const char *const kKeyboardPath = "/dev/hidraw3";
const char *const kSecondKeyboardPath = "/dev/hidraw4";
const char *const kMousePath = "/dev/hidraw6";
const QString kOpenFailedLine = QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]");
const QString kRetryLine = QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]");
const QString kCutAnswerLine
    = QStringLiteral("Get hid device info: [ReadFile 0x0d - answer cut short, asking again] /dev/hidraw3");
const QString kUnknownModelLine
    = QStringLiteral("Get hid device info: [ReadFile 0x0d - no known model \"Kbx999\", asking again] /dev/hidraw3");

SupportHidInfo supportEntry(const char *vid, const char *pid, int type, const char *nucName)
{
    SupportHidInfo entry {};
    qstrncpy(entry.Vid, vid, sizeof(entry.Vid));
    qstrncpy(entry.Pid, pid, sizeof(entry.Pid));
    qstrncpy(entry.nucName, nucName, sizeof(entry.nucName));
    entry.type = type;
    return entry;
}

hidsim::DeviceConfig keyboard(const char *id, const char *path, const char *model = "Kbx027QQQQ")
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(id);
    config.path = path;
    config.info = std::string("M252,A1,B2,C3,") + model + ",V1.00.01";
    return config;
}

hidsim::DeviceConfig mouse()
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::mouse("m1");
    config.path = kMousePath;
    return config;
}

QStringList paths(const QList<hidStructInfo> &list)
{
    QStringList result;
    for (const hidStructInfo &info : list)
        result.append(fixedText(info.hidPath));
    return result;
}

QStringList models(const QList<hidStructInfo> &list)
{
    QStringList result;
    for (const hidStructInfo &info : list)
        result.append(fixedText(info.hidName));
    return result;
}

// Every line of the daily log files written so far.
QString dailyLog()
{
    const QDir folder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/LogCollect"));
    QString text;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        QFile log(file.absoluteFilePath());
        if (log.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(log.readAll());
    }
    return text;
}

int informationRequests(const char *path)
{
    int count = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        count += record.command() == 0x0D ? 1 : 0;
    return count;
}

QtMessageHandler g_testHandler = nullptr;

// As in the program, warnings go into the daily log as well (and on to the test's own handler); the debug lines,
// which the program's log takes too, are left out so that the log shows what failed.
void routeIntoDailyLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static thread_local bool writing = false;
    if (!writing && type != QtDebugMsg && type != QtInfoMsg) {
        writing = true;
        DDataManager::getInstance()->writeLog(vuq::dailyLogText(type, context.category, message));
        writing = false;
    }
    if (g_testHandler)
        g_testHandler(type, context, message);
}

} // namespace

class TestDeviceDiscovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void fullScanListsEveryVendorInterfaceInPathOrder();
    void vendorInterface_data();
    void vendorInterface();
    void firstSupportEntryGivesTheType();
    void unknownModelKeepsItsFirmwareData();
    void garbledAnswerIsAskedAgain_data();
    void garbledAnswerIsAskedAgain();
    void deviceTextIsLoggedOnOneLine();
    void buildDateAnswerIsAskedAgain();
    void unansweredQueryDropsTheDevice();
    void openAttempts_data();
    void openAttempts();
    void arrivalAndRemovalScans();
    void twoDevicesArriveInOneScan();
    void everyScanFollowsTheListedDevices();

private:
    void scan(int kind);

    std::unique_ptr<MainHidInterFace> m_scanner;
};

void TestDeviceDiscovery::initTestCase()
{
    g_testHandler = qInstallMessageHandler(routeIntoDailyLog);
    DDataManager::getInstance()->setSupportHidList({
        supportEntry("0416", "B23C", 0, "NUC121"),
        supportEntry("0416", "C345", 0, "M252"),
        supportEntry("0C45", "A21C", 1, "Kq9"),
        supportEntry("2E88", "B30A", 0, "M252 HUADA"),
    });
}

void TestDeviceDiscovery::init()
{
    hidsim::reset();
    m_scanner = std::make_unique<MainHidInterFace>(0, QStringLiteral("mainThread"));
    m_scanner->setHidNameList({ QStringLiteral("Kbx027QQQQ"), QStringLiteral("Kbx028QQQQ"), QStringLiteral("Kq9") });
}

void TestDeviceDiscovery::scan(int kind)
{
    QSignalSpy done(m_scanner.get(), &MainHidInterFace::sigGetHidListSuccessful);
    m_scanner->getHidList(kind);
    QCOMPARE(done.count(), 1);
    QVERIFY(!m_scanner->isScanning());
}

void TestDeviceDiscovery::fullScanListsEveryVendorInterfaceInPathOrder()
{
    // The mouse enumerates first, so it is asked first; the list is still in path order.
    hidsim::addDevice(mouse());
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    bool scanningWhenDone = false;
    connect(m_scanner.get(), &MainHidInterFace::sigGetHidListSuccessful, this,
        [&] { scanningWhenDone = m_scanner->isScanning(); });
    scan(kScanFull);
    QVERIFY(scanningWhenDone);

    const QList<hidStructInfo> list = m_scanner->getHidStructInfoList();
    QCOMPARE(paths(list), (QStringList { kKeyboardPath, kMousePath }));
    const hidStructInfo &kb = list.at(0);
    QCOMPARE(kb.vid, 0x0416);
    QCOMPARE(kb.pid, 0xC345);
    QCOMPARE(fixedText(kb.manufacturer), QStringLiteral("Dulvex"));
    QCOMPARE(fixedText(kb.product), QStringLiteral("Gaming Keyboard"));
    QCOMPARE(fixedText(kb.hidName), QStringLiteral("Kbx027QQQQ"));
    QCOMPARE(fixedText(kb.chipName), QStringLiteral("M252A1B2C3"));
    QCOMPARE(kb.type, 0);
    const hidStructInfo &ms = list.at(1);
    QCOMPARE(fixedText(ms.hidName), QStringLiteral("Kq9"));
    QCOMPARE(fixedText(ms.chipName), QStringLiteral("SNA1B2C3"));
    QCOMPARE(ms.type, 1);

    const QMap<QString, QString> expectedMap {
        { QStringLiteral("1-SNA1B2C3,Kq9"), QStringLiteral("V1.00.01---2022/1/15 08:00:00") },
        { QStringLiteral("2-M252A1B2C3,Kbx027QQQQ"), QStringLiteral("V1.00.01---2022/1/15 08:00:00") },
    };
    QCOMPARE(m_scanner->getFirmwareInfoMap(), expectedMap);

    const QList<HidFirmwareInfo> firmware = m_scanner->getHidFirmwareInfoList();
    QCOMPARE(firmware.size(), 2);
    QCOMPARE(fixedText(firmware.at(0).hidPath), QString::fromLatin1(kKeyboardPath));
    QCOMPARE(fixedText(firmware.at(0).chipName), QStringLiteral("M252"));
    QCOMPARE(fixedText(firmware.at(0).hidName), QStringLiteral("Kbx027QQQQ"));
    QCOMPARE(fixedText(firmware.at(0).version), QStringLiteral("V1.00.01"));
    QCOMPARE(fixedText(firmware.at(0).newVersion), QString());
    QCOMPARE(fixedText(firmware.at(1).chipName), QStringLiteral("SN"));

    // Only the vendor interfaces were asked; the others were never opened.
    QCOMPARE(informationRequests(kKeyboardPath), 1);
    QCOMPARE(int(hidsim::writes().size()), 2);
}

void TestDeviceDiscovery::vendorInterface_data()
{
    QTest::addColumn<int>("interfaceNumber");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("listed");
    QTest::newRow("interface 2") << 2 << "/dev/hidraw3" << true;
    QTest::newRow("mi_02 in the path") << 5 << R"(\\?\hid#vid_0416&pid_c345&mi_02#7&1a2b&0&0000)" << true;
    QTest::newRow("MI_02 in the path, other case") << 5 << R"(\\?\HID#VID_0416&PID_C345&MI_02#7&1A2B&0&0000)" << false;
    QTest::newRow("neither") << 1 << "/dev/hidraw3" << false;
}

void TestDeviceDiscovery::vendorInterface()
{
    QFETCH(int, interfaceNumber);
    QFETCH(QString, path);
    hidsim::DeviceConfig config = keyboard("kb1", path.toLatin1().constData());
    config.interfaceNumber = interfaceNumber;
    config.otherInterfaces = {};
    hidsim::addDevice(config);
    scan(kScanFull);
    QTEST(m_scanner->getHidStructInfoList().size() == 1, "listed");
}

void TestDeviceDiscovery::firstSupportEntryGivesTheType()
{
    const QList<SupportHidInfo> builtIn = DDataManager::getInstance()->getSupportHidList();
    DDataManager::getInstance()->setSupportHidList(
        { supportEntry("0416", "C345", 1, "first"), supportEntry("0416", "C345", 0, "second") });
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    scan(kScanFull);
    DDataManager::getInstance()->setSupportHidList(builtIn);
    QCOMPARE(m_scanner->getHidStructInfoList().value(0).type, 1);
}

// A model answer that names no model of the display list is asked again at the next scan (the window schedules
// it as for a silent device) and logged once; what the device told stays in the firmware results meanwhile.
void TestDeviceDiscovery::unknownModelKeepsItsFirmwareData()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath, "Kbx999"));
    const int logged = dailyLog().count(kUnknownModelLine);
    scan(kScanFull);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QVERIFY(m_scanner->hasUnansweredDevices());
    QCOMPARE(m_scanner->getHidFirmwareInfoList().size(), 1);
    QCOMPARE(fixedText(m_scanner->getHidFirmwareInfoList().at(0).hidName), QStringLiteral("Kbx999"));
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("1-M252A1B2C3,Kbx999") });
    QCOMPARE(dailyLog().count(kUnknownModelLine), logged + 1);

    scan(kScanArrival);
    QCOMPARE(informationRequests(kKeyboardPath), 2);
    QVERIFY(m_scanner->hasUnansweredDevices());
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("2-M252A1B2C3,Kbx999") });
    QCOMPARE(dailyLog().count(kUnknownModelLine), logged + 1);
}

// A model answer cut on its way, or whose text has no end, names nothing: the device counts as not having answered
// (asked again by the next scan, the line logged once) and shows up once it answers properly.
void TestDeviceDiscovery::garbledAnswerIsAskedAgain_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("cut to 1 byte") << 1;
    QTest::newRow("cut to 5 bytes") << 5;
    QTest::newRow("cut inside its text") << 20;
    QTest::newRow("58 letters and no end") << 0;
}

void TestDeviceDiscovery::garbledAnswerIsAskedAgain()
{
    QFETCH(int, bytes);
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    hidsim::device("kb1").garbleInformation(bytes, 2);
    const int logged = dailyLog().count(kCutAnswerLine);
    for (const int kind : { kScanFull, kScanArrival }) {
        scan(kind);
        QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
        QVERIFY(m_scanner->hasUnansweredDevices());
        QVERIFY(m_scanner->getHidFirmwareInfoList().isEmpty());
        QVERIFY(m_scanner->getFirmwareInfoMap().isEmpty());
        QCOMPARE(dailyLog().count(kCutAnswerLine), logged + 1);
    }

    scan(kScanArrival);
    QCOMPARE(informationRequests(kKeyboardPath), 3);
    const QList<hidStructInfo> list = m_scanner->getHidStructInfoList();
    QCOMPARE(models(list), QStringList { QStringLiteral("Kbx027QQQQ") });
    QCOMPARE(fixedText(list.at(0).chipName), QStringLiteral("M252A1B2C3"));
    QVERIFY(!m_scanner->hasUnansweredDevices());
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("3-M252A1B2C3,Kbx027QQQQ") });

    // Garbled again when it comes back later: logged again.
    hidsim::device("kb1").unplug();
    scan(kScanRemoval);
    hidsim::device("kb1").plug();
    hidsim::device("kb1").garbleInformation(bytes, 1);
    scan(kScanArrival);
    QVERIFY(m_scanner->hasUnansweredDevices());
    QCOMPARE(dailyLog().count(kCutAnswerLine), logged + 2);
}

// A model name is the device's text: a line end or a terminal's escape inside it is written as an escape, on the
// line that names it, and starts no line of the log; the line that says it is asked again is written once.
void TestDeviceDiscovery::deviceTextIsLoggedOnOneLine()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath, "Kbx9\nForged line\x1b[2J\r"));
    const int before = dailyLog().split(QLatin1Char('\n')).size();
    scan(kScanFull);
    QVERIFY(m_scanner->hasUnansweredDevices());
    const QStringList lines = dailyLog().split(QLatin1Char('\n')).mid(before - 1);
    QStringList naming;
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QLatin1String("Forged")) || line.contains(QLatin1String("Kbx9")), qPrintable(line));
        if (line.contains(QLatin1String("asking again")))
            naming << line;
    }
    QCOMPARE(naming.size(), 1);
    QVERIFY2(naming.first().endsWith(QLatin1String(
                 "no known model \"Kbx9\\nForged line\\x1b[2J\\r\", asking again] /dev/hidraw3")),
        qPrintable(naming.first()));
}

void TestDeviceDiscovery::buildDateAnswerIsAskedAgain()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    hidsim::device("kb1").sendBuildDateOnly(1);
    scan(kScanFull);
    QCOMPARE(informationRequests(kKeyboardPath), 2);
    QCOMPARE(models(m_scanner->getHidStructInfoList()), QStringList { QStringLiteral("Kbx027QQQQ") });
    QVERIFY(dailyLog().contains(kRetryLine));

    // A device that only ever answers with its build date is asked a bounded number of times.
    hidsim::device("kb1").sendBuildDateOnly(-1);
    scan(kScanFull);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QCOMPARE(informationRequests(kKeyboardPath), 2 + 3);
}

void TestDeviceDiscovery::unansweredQueryDropsTheDevice()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    hidsim::device("kb1").dropReplies(0x0D);
    QCOMPARE(m_scanner->getHidDeviceInfo(QString::fromLatin1(kKeyboardPath)), QStringLiteral("Keyboard Name"));
    scan(kScanFull);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QVERIFY(m_scanner->hasUnansweredDevices());
    QVERIFY(m_scanner->getFirmwareInfoMap().isEmpty());

    // Without the build-date report the device is listed without a chip name or a map entry.
    hidsim::reset();
    hidsim::DeviceConfig config = keyboard("kb1", kKeyboardPath);
    config.buildDate.clear();
    hidsim::addDevice(config);
    scan(kScanFull);
    QCOMPARE(models(m_scanner->getHidStructInfoList()), QStringList { QStringLiteral("Kbx027QQQQ") });
    QCOMPARE(fixedText(m_scanner->getHidStructInfoList().at(0).chipName), QString());
    QVERIFY(m_scanner->getFirmwareInfoMap().isEmpty());
    QCOMPARE(m_scanner->getHidFirmwareInfoList().size(), 1);
}

void TestDeviceDiscovery::openAttempts_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("listed");
    QTest::newRow("fourth attempt opens") << 3 << true;
    QTest::newRow("four attempts fail") << 4 << false;
}

void TestDeviceDiscovery::openAttempts()
{
    QFETCH(int, failures);
    QFETCH(bool, listed);
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    hidsim::device("kb1").failOpens(failures);
    const int logged = dailyLog().count(kOpenFailedLine);
    const QString answer = m_scanner->getHidDeviceInfo(QString::fromLatin1(kKeyboardPath));
    QCOMPARE(answer, listed ? QStringLiteral("Kbx027QQQQ") : QStringLiteral("Open error"));
    QCOMPARE(dailyLog().count(kOpenFailedLine), logged + (listed ? 0 : 1));

    hidsim::device("kb1").failOpens(failures);
    scan(kScanFull);
    QCOMPARE(m_scanner->getHidStructInfoList().size(), listed ? 1 : 0);
}

void TestDeviceDiscovery::arrivalAndRemovalScans()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    scan(kScanFull);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), QStringList { kKeyboardPath });

    // Nothing new: nothing is asked, and no failure reaches the daily log.
    const QString logBefore = dailyLog();
    scan(kScanArrival);
    QCOMPARE(informationRequests(kKeyboardPath), 1);
    QCOMPARE(dailyLog(), logBefore);

    hidsim::addDevice(mouse());
    scan(kScanArrival);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), (QStringList { kKeyboardPath, kMousePath }));
    QCOMPARE(models(m_scanner->getHidStructInfoList()), (QStringList { "Kbx027QQQQ", "Kq9" }));
    QCOMPARE(informationRequests(kKeyboardPath), 1);
    QVERIFY(m_scanner->getFirmwareInfoMap().contains(QStringLiteral("2-SNA1B2C3,Kq9")));

    hidsim::device("kb1").unplug();
    scan(kScanRemoval);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), QStringList { kMousePath });
    QCOMPARE(m_scanner->getHidFirmwareInfoList().size(), 1);
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("2-SNA1B2C3,Kq9") });

    // The keyboard comes back on its path and is asked again.
    hidsim::device("kb1").plug();
    scan(kScanArrival);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), (QStringList { kKeyboardPath, kMousePath }));
    QCOMPARE(informationRequests(kKeyboardPath), 2);
}

void TestDeviceDiscovery::twoDevicesArriveInOneScan()
{
    scan(kScanFull);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    hidsim::addDevice(keyboard("kb2", kSecondKeyboardPath, "Kbx028QQQQ"));
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    scan(kScanArrival);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), (QStringList { kKeyboardPath, kSecondKeyboardPath }));
    QCOMPARE(models(m_scanner->getHidStructInfoList()), (QStringList { "Kbx027QQQQ", "Kbx028QQQQ" }));
    QCOMPARE(m_scanner->getFirmwareInfoMap().size(), 2);

    // Both leave in one scan: both are gone from the results.
    hidsim::device("kb1").unplug();
    hidsim::device("kb2").unplug();
    scan(kScanRemoval);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QVERIFY(m_scanner->getHidFirmwareInfoList().isEmpty());
    QVERIFY(m_scanner->getFirmwareInfoMap().isEmpty());
}

// The kind of scan only says which notice started it: each one adds the devices listed that it does not hold,
// and drops those no longer listed.
void TestDeviceDiscovery::everyScanFollowsTheListedDevices()
{
    hidsim::addDevice(keyboard("kb1", kKeyboardPath));
    hidsim::device("kb1").dropReplies(0x0D, 1);
    scan(kScanFull);
    QVERIFY(m_scanner->getHidStructInfoList().isEmpty());
    QVERIFY(m_scanner->hasUnansweredDevices());

    // Unanswered once, asked again by the next scan, a removal scan too; then not again.
    scan(kScanRemoval);
    QCOMPARE(models(m_scanner->getHidStructInfoList()), QStringList { QStringLiteral("Kbx027QQQQ") });
    QVERIFY(!m_scanner->hasUnansweredDevices());
    QCOMPARE(informationRequests(kKeyboardPath), 2);
    scan(kScanArrival);
    QCOMPARE(informationRequests(kKeyboardPath), 2);

    // Gone when an arrival scan runs (another device came meanwhile): dropped with what it told.
    hidsim::device("kb1").unplug();
    hidsim::addDevice(mouse());
    scan(kScanArrival);
    QVERIFY(!m_scanner->hasUnansweredDevices());
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), QStringList { kMousePath });
    QCOMPARE(m_scanner->getHidFirmwareInfoList().size(), 1);
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("3-SNA1B2C3,Kq9") });

    // Back when a removal scan runs (the mouse left meanwhile): listed again, asked again.
    hidsim::device("kb1").plug();
    hidsim::device("m1").unplug();
    scan(kScanRemoval);
    QCOMPARE(paths(m_scanner->getHidStructInfoList()), QStringList { kKeyboardPath });
    QCOMPARE(informationRequests(kKeyboardPath), 3);
    QCOMPARE(m_scanner->getFirmwareInfoMap().keys(), QStringList { QStringLiteral("4-M252A1B2C3,Kbx027QQQQ") });

    // Silent when it comes back, then gone: no longer a device to ask again.
    hidsim::device("kb1").unplug();
    scan(kScanRemoval);
    hidsim::device("kb1").dropReplies(0x0D, 1);
    hidsim::device("kb1").plug();
    scan(kScanArrival);
    QVERIFY(m_scanner->hasUnansweredDevices());
    hidsim::device("kb1").unplug();
    scan(kScanRemoval);
    QVERIFY(!m_scanner->hasUnansweredDevices());
}

QTEST_MAIN(TestDeviceDiscovery)
#include "tst_devicediscovery.moc"
