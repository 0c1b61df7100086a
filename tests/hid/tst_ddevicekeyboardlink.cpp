// The device controller against the simulated keyboard and mouse: serial numbers, effect lists, the key report
// loop, game mode, the held-key report, onboard mode and teardown.
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/deviceanswertiming.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/linkreports.h"
#include "hid/mainhidinterface.h"

#include "hidsim.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>

using namespace vuq;

namespace {

// A handshake every 40 ms, an answer awaited 200 ms and a stopped device opened again after 50 ms to 200 ms, so that
// a device that stops answering is seen, and opened again, within a test's patience.
void useQuickAnswerTiming()
{
    DeviceAnswerTiming timing;
    timing.handshakePeriodMs = 40;
    timing.handshakeAnswerTimeoutMs = 200;
    timing.firstReopenDelayMs = 50;
    timing.maxReopenDelayMs = 200;
    setDeviceAnswerTiming(timing);
}

// Counts the link's "opening ... again in" lines while it lives, each one more attempt planned; the link's other
// debug lines it turns on for this are dropped.
class ReopenLines
{
public:
    ReopenLines()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&ReopenLines::take);
        QLoggingCategory::setFilterRules(QStringLiteral("app.hid.debug=true"));
    }
    ~ReopenLines()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
    }
    ReopenLines(const ReopenLines &) = delete;
    ReopenLines &operator=(const ReopenLines &) = delete;
    int count() const { return s_count; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg && qstrcmp(context.category, "app.hid") == 0) {
            if (text.startsWith(QLatin1String("opening ")) && text.contains(QLatin1String(" again in ")))
                ++s_count;
            return;
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline std::atomic<int> s_count { 0 };
    static inline QtMessageHandler s_previous = nullptr;
};

constexpr int kWaitMs = 5000;
const QString kModel = QStringLiteral("Kbx027QQQQ");
const std::string kSerial32 = "0123456789abcdef0123456789ABCDEF";

QByteArray toBytes(const hidsim::Bytes &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
}

hidsim::Bytes fromHex(const QByteArray &hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return hidsim::Bytes(bytes.begin(), bytes.end());
}

int countWrites(const std::string &path, uint8_t command)
{
    int count = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        count += record.command() == command ? 1 : 0;
    return count;
}

QList<QByteArray> writesOf(const std::string &path, uint8_t command)
{
    QList<QByteArray> list;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        if (record.command() == command)
            list.append(toBytes(record.data));
    return list;
}

// Commands written to the device other than the periodic handshake, in order.
QList<int> commandsWritten(const std::string &path)
{
    QList<int> list;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        if (record.command() != cmd::Handshake)
            list.append(record.command());
    return list;
}

hidStructInfo deviceRecord(const std::string &path, const QString &model, int type)
{
    hidStructInfo info;
    setFixedText(info.hidPath, QString::fromStdString(path));
    setFixedText(info.hidName, model);
    info.type = type;
    return info;
}

// A keyboard that is plausible and correct, with a valid serial number.
hidsim::DeviceConfig saneKeyboard()
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
    config.serial = kSerial32;
    return config;
}

// Stands in for the keyboard lighting engine.
struct EffectRecorder : KeyEffectTarget
{
    QList<QPoint> triggers; // (row, column)
    void triggerKeyEffect(int row, int column) override { triggers.append(QPoint(row, column)); }
};

// A key widget of the keyboard view at a grid position.
// A key's place in the key grid, as the keyboard view hands it to the link.
QPoint keyAt(int row, int column)
{
    return QPoint(column, row);
}

} // namespace

class TestDDeviceKeyboardLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void serialNumberRule_data();
    void serialNumberRule();
    void keyboardEffectListsAndReadyOrder();
    void readyWaitsForTheSideList();
    void mouseEffectListsAndReportLoop();
    void openFailureLeavesTheLinkUnready();

    void unassignedKeysPassThrough_data();
    void unassignedKeysPassThrough();
    void gameMode_data();
    void gameMode();
    void gameModeFollowsTheHandshake();
    void extendedKeyStateIsAnswered();
    void heldMediaKeys_data();
    void heldMediaKeys();
    void heldKeyFreedWhenItsAssignmentChanges();
    void laterGroupKeyHoldsAnEarlierGroupsBit();
    void keyDrivenLighting_data();
    void keyDrivenLighting();
    void onboardModeOnlyLights();
    void teardownWhileReportsArrive_data();
    void teardownWhileReportsArrive();
    void unaskedSerialReportsChangeNothing_data();
    void unaskedSerialReportsChangeNothing();
    void unaskedEffectListsChangeNothing_data();
    void unaskedEffectListsChangeNothing();
    void stoppedDeviceIsOpenedAgain_data();
    void stoppedDeviceIsOpenedAgain();
    void mouseWhoseInquiryFailsOnceRecovers_data();
    void mouseWhoseInquiryFailsOnceRecovers();
    void unplugIsLeftToTheRemovalScan();
    void hangingWriteDoesNotHoldTheTeardown();

private:
    void addDevice(const hidsim::DeviceConfig &config);
    // Connects a link to the device with the test's profile file; the link is not ready yet.
    DDeviceKeyboardLink *connectLink(const QString &upgradeSn = QString());
    // Adds the device, connects a link to it and waits until the link has its effect lists.
    DDeviceKeyboardLink *connectReady(const hidsim::DeviceConfig &config);
    // Injects a report and returns the next report of answerCommand the link writes (empty on timeout).
    QByteArray answerTo(const QByteArray &reportHex, uint8_t answerCommand);
    QByteArray keyAnswer(const QByteArray &payloadHex);
    QByteArray mediaAnswer(const QByteArray &payloadHex);
    void setGameModeGate(int state);

    std::unique_ptr<QTemporaryDir> m_dir;
    xmlInterface m_xml;
    QByteArray m_profilePath;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    std::unique_ptr<hidsim::Device> m_device;
    std::string m_path;
    bool m_mouse = false;
};

void TestDDeviceKeyboardLink::init()
{
    hidsim::reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_profilePath = vuqtest::copyFixture("link/dulvexProFile.xml", *m_dir).toLocal8Bit();
}

void TestDDeviceKeyboardLink::cleanup()
{
    m_link.reset();
    m_device.reset();
    setDeviceAnswerTiming(DeviceAnswerTiming());
}

void TestDDeviceKeyboardLink::addDevice(const hidsim::DeviceConfig &config)
{
    m_device = std::make_unique<hidsim::Device>(hidsim::addDevice(config));
    m_path = m_device->path();
    m_mouse = config.kind == hidsim::Kind::Mouse;
}

DDeviceKeyboardLink *TestDDeviceKeyboardLink::connectLink(const QString &upgradeSn)
{
    m_link = std::make_unique<DDeviceKeyboardLink>(1);
    m_link->setUpgradeSn(upgradeSn);
    m_link->connectHid(deviceRecord(m_path, m_mouse ? QStringLiteral("Kq9") : kModel, m_mouse ? 1 : 0));
    m_link->setProfileXml(&m_xml, m_profilePath.constData());
    return m_link.get();
}

DDeviceKeyboardLink *TestDDeviceKeyboardLink::connectReady(const hidsim::DeviceConfig &config)
{
    addDevice(config);
    connectLink();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(m_link->isLightInfoReady(), kWaitMs); }();
    return m_link.get();
}

QByteArray TestDDeviceKeyboardLink::answerTo(const QByteArray &reportHex, uint8_t answerCommand)
{
    const int before = countWrites(m_path, answerCommand);
    m_device->inject(fromHex(reportHex));
    if (!QTest::qWaitFor([&] { return countWrites(m_path, answerCommand) > before; }, kWaitMs))
        return QByteArray();
    return writesOf(m_path, answerCommand).at(before);
}

QByteArray TestDDeviceKeyboardLink::keyAnswer(const QByteArray &payloadHex)
{
    return answerTo("010400000009" + payloadHex, cmd::KeyState).mid(kOffsetPayload, kBootReportSize).toHex();
}

QByteArray TestDDeviceKeyboardLink::mediaAnswer(const QByteArray &payloadHex)
{
    return answerTo("010600000003" + payloadHex, cmd::Multimedia).mid(kOffsetPayload, kMultimediaSize).toHex();
}

// A handshake reply, injected as the keyboard sends it every 700 ms; a key report after it finds the gate set.
void TestDDeviceKeyboardLink::setGameModeGate(int state)
{
    m_device->inject(hidsim::report(cmd::Handshake, { static_cast<uint8_t>(state) }));
}

void TestDDeviceKeyboardLink::serialNumberRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("upgradeSn");
    QTest::addColumn<QString>("expected"); // empty: a new random one

    QTest::newRow("31 characters: a new one") << QString::fromStdString(kSerial32.substr(0, 31)) << ""
                                              << "";
    QTest::newRow("32 characters: kept") << QString::fromStdString(kSerial32) << ""
                                         << QString::fromStdString(kSerial32);
    QTest::newRow("33 characters: the first 32 are read")
        << QString::fromStdString(kSerial32 + "Z") << "" << QString::fromStdString(kSerial32);
    QTest::newRow("none: a new one") << ""
                                     << ""
                                     << "";
    QTest::newRow("none, after an upgrade: the old one") << ""
                                                         << "fedcba9876543210fedcba9876543210"
                                                         << "fedcba9876543210fedcba9876543210";
    QTest::newRow("32 characters, after an upgrade: kept")
        << QString::fromStdString(kSerial32) << "fedcba9876543210fedcba9876543210" << QString::fromStdString(kSerial32);
}

void TestDDeviceKeyboardLink::serialNumberRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, upgradeSn);
    QFETCH(QString, expected);
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
    config.serial = stored.toStdString();
    addDevice(config);
    connectLink(upgradeSn);
    QTRY_VERIFY_WITH_TIMEOUT(m_link->isLightInfoReady(), kWaitMs);

    const QString serial = m_link->getDeviceSnInfo();
    const bool written = stored.size() < kSerialNumberLength;
    if (expected.isEmpty())
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(serial).hasMatch(), qPrintable(serial));
    else
        QCOMPARE(serial, expected);
    QCOMPARE(m_link->getHidInterface()->getDeviceSn(), serial);
    QCOMPARE(countWrites(m_path, cmd::WriteSerialNumber), written ? 1 : 0);
    if (written) {
        QCOMPARE(QString::fromStdString(m_device->serial()), serial);
        QCOMPARE(writesOf(m_path, cmd::WriteSerialNumber).first().toHex(),
            QByteArray("011600000020" + serial.toLatin1().toHex()).leftJustified(2 * kReportSize, '0'));
    }
    // The effect lists are asked for once the serial number is settled.
    const QList<int> commands = commandsWritten(m_path);
    QCOMPARE(commands.indexOf(cmd::KeyEffectList), commands.indexOf(cmd::SerialNumber) + (written ? 2 : 1));
}

void TestDDeviceKeyboardLink::keyboardEffectListsAndReadyOrder()
{
    hidsim::DeviceConfig config = saneKeyboard();
    config.keyEffects = { 0, 1, 2 };
    config.sideEffects = { 0, 3, 4 };
    config.markers = { 0xA5, 0x5A, 0xA5 };
    config.speedMax = 5;
    config.brightnessMax = 4;
    DDeviceKeyboardLink *link = connectReady(config);

    QVERIFY(link->isLightInfoLoaded());
    QCOMPARE(link->getKeyboardLightTypeList().lightTypeList, QList<int>({ 0, 1, 2 }));
    QCOMPARE(link->getKeyboardLightTypeList().speedMax, 5);
    QCOMPARE(link->getKeyboardLightTypeList().brightnessMax, 4);
    QCOMPARE(link->getSideLightTypeList().lightTypeList, QList<int>({ 0, 3, 4 }));
    QCOMPARE(link->getSideLightTypeList().speedMax, 5);
    QCOMPARE(link->getSideLightTypeList().brightnessMax, 4);
    QVERIFY(link->getMouseAroundLightTypeList().lightTypeList.isEmpty());
    QCOMPARE(commandsWritten(m_path), QList<int>({ cmd::SerialNumber, cmd::KeyEffectList, cmd::SideEffectList }));
}

void TestDDeviceKeyboardLink::readyWaitsForTheSideList()
{
    addDevice(saneKeyboard());
    m_device->dropReplies(cmd::SideEffectList);
    connectLink();

    QTRY_VERIFY_WITH_TIMEOUT(countWrites(m_path, cmd::SideEffectList) == 1, kWaitMs);
    QVERIFY(!m_link->getKeyboardLightTypeList().lightTypeList.isEmpty());
    QVERIFY(!m_link->isLightInfoReady());
    QVERIFY(!m_link->isLightInfoLoaded());
    QVERIFY(m_link->getSideLightTypeList().lightTypeList.isEmpty());
}

void TestDDeviceKeyboardLink::mouseEffectListsAndReportLoop()
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::mouse();
    config.serial = kSerial32;
    config.mouseEffects = { { 0, 1, 2 }, { 0, 1 }, { 0 } };
    config.markers = { 0xA5, 0x5A };
    config.speedMax = 4;
    config.brightnessMax = 3;
    DDeviceKeyboardLink *link = connectReady(config);

    QCOMPARE(link->getMouseAroundLightTypeList().lightTypeList, QList<int>({ 0, 1, 2 }));
    QCOMPARE(link->getMouseScrollLightTypeList().lightTypeList, QList<int>({ 0, 1 }));
    QCOMPARE(link->getMouseLogoLightTypeList().lightTypeList, QList<int>({ 0 }));
    QCOMPARE(link->getMouseLogoLightTypeList().speedMax, 4);
    QCOMPARE(link->getMouseLogoLightTypeList().brightnessMax, 3);
    QVERIFY(link->getKeyboardLightTypeList().lightTypeList.isEmpty());
    QCOMPARE(commandsWritten(m_path), QList<int>({ cmd::SerialNumber, cmd::MouseEffectLists }));

    // Buttons without assignment go back to the mouse as they came; key-table confirmations are signalled.
    const QByteArray click = "014000000006"
                             "0100000000ff"
        + QByteArray(2 * 52, '0');
    QCOMPARE(answerTo(click, cmd::MouseReport).toHex(), click);
    QSignalSpy confirmed(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd);
    m_device->inject(hidsim::report(cmd::MouseKeyTable));
    QVERIFY(confirmed.wait(kWaitMs));
}

void TestDDeviceKeyboardLink::openFailureLeavesTheLinkUnready()
{
    addDevice(hidsim::DeviceConfig::keyboard());
    m_device->failOpens();
    connectLink();

    QVERIFY(m_link->getHidInterface());
    QVERIFY(!m_link->getHidInterface()->isRunning());
    QVERIFY(!m_link->isLightInfoReady());
    QVERIFY(m_link->getDeviceSnInfo().isEmpty());
    QVERIFY(hidsim::writes().empty());
}

void TestDDeviceKeyboardLink::unassignedKeysPassThrough_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QByteArrayList>("reports"); // payloads of successive key reports; each is echoed unchanged

    QTest::newRow("all zero") << 2 << QByteArrayList { "0000000000000000" };
    QTest::newRow("press, chord, release")
        << 2 << QByteArrayList { "0000040000000000", "0200040500000000", "0200050000000000", "0000000000000000" };
    QTest::newRow("six keys and every modifier")
        << 2 << QByteArrayList { "ff00040506070809", "ff00040506070800", "0000000000000000" };
    QTest::newRow("unchanged report is answered again")
        << 2 << QByteArrayList { "0000040000000000", "0000040000000000" };
    // Profile 1 stores key 6 with a kind that is not a number.
    QTest::newRow("damaged assignment") << 1 << QByteArrayList { "0000060000000000", "0000000000000000" };
}

void TestDDeviceKeyboardLink::unassignedKeysPassThrough()
{
    QFETCH(int, profile);
    QFETCH(QByteArrayList, reports);
    connectReady(saneKeyboard());
    m_link->setCurrentProfileIndex(profile);
    for (const QByteArray &payload : reports)
        QCOMPARE(keyAnswer(payload), payload);
}

void TestDDeviceKeyboardLink::gameMode_data()
{
    QTest::addColumn<int>("gate");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("expected");

    // Profile 1 has every game-mode switch on, profile 2 every one off.
    QTest::newRow("Alt+Tab loses Tab") << 1 << 1 << QByteArray("04002b0000000000") << QByteArray("0400000000000000");
    QTest::newRow("Alt+F4 loses F4") << 1 << 1 << QByteArray("40003d0000000000") << QByteArray("4000000000000000");
    QTest::newRow("Shift+Tab loses Tab") << 1 << 1 << QByteArray("02002b0400000000") << QByteArray("0200040000000000");
    QTest::newRow("lone Windows key cleared")
        << 1 << 1 << QByteArray("0800000000000000") << QByteArray("0000000000000000");
    QTest::newRow("Windows+Shift kept") << 1 << 1 << QByteArray("0a00000000000000") << QByteArray("0a00000000000000");
    QTest::newRow("gate off: Alt+Tab kept")
        << 0 << 1 << QByteArray("04002b0000000000") << QByteArray("04002b0000000000");
    QTest::newRow("gate off: Windows kept")
        << 0 << 1 << QByteArray("0800000000000000") << QByteArray("0800000000000000");
    QTest::newRow("switches off: Alt+F4 kept")
        << 1 << 2 << QByteArray("04003d0000000000") << QByteArray("04003d0000000000");
    QTest::newRow("disabled key never sent")
        << 0 << 1 << QByteArray("0000290400000000") << QByteArray("0000040000000000");
}

void TestDDeviceKeyboardLink::gameMode()
{
    QFETCH(int, gate);
    QFETCH(int, profile);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, expected);
    connectReady(saneKeyboard());
    m_link->setCurrentProfileIndex(profile);
    setGameModeGate(gate);
    QCOMPARE(keyAnswer(keys), expected);
    // The keyboard's own report is not filtered: releasing the chord releases it all.
    QCOMPARE(keyAnswer("0000000000000000"), QByteArray("0000000000000000"));
}

// The gate follows the latest handshake reply with a payload; a reply without one changes nothing.
void TestDDeviceKeyboardLink::gameModeFollowsTheHandshake()
{
    hidsim::DeviceConfig config = saneKeyboard();
    config.handshakeState = 1;
    connectReady(config);
    // The handshake timer runs on this thread: wait with the event loop turning.
    QVERIFY(QTest::qWaitFor([&] { return countWrites(m_path, cmd::Handshake) > 0; }, kWaitMs));
    QCOMPARE(keyAnswer("04002b0000000000"), QByteArray("0400000000000000"));
    QCOMPARE(keyAnswer("0000000000000000"), QByteArray("0000000000000000"));

    m_device->inject(hidsim::report(cmd::Handshake, { 0 }, 0));
    QCOMPARE(keyAnswer("04002b0000000000"), QByteArray("0400000000000000"));
    QCOMPARE(keyAnswer("0000000000000000"), QByteArray("0000000000000000"));

    m_device->setHandshakeState(0);
    setGameModeGate(0);
    QCOMPARE(keyAnswer("04002b0000000000"), QByteArray("04002b0000000000"));
}

void TestDDeviceKeyboardLink::extendedKeyStateIsAnswered()
{
    connectReady(saneKeyboard());
    QByteArray inbound = "010500000015";
    for (int i = kOffsetPayload; i < kReportSize; ++i)
        inbound += QByteArray::number(0x80 + i, 16);
    const QByteArray answer = answerTo(inbound, cmd::ExtendedKeyState);
    QCOMPARE(answer.toHex(),
        QByteArray("010500000015" + inbound.mid(2 * kOffsetPayload, 2 * kExtendedKeyStateSize))
            .leftJustified(2 * kReportSize, '0'));
}

void TestDDeviceKeyboardLink::heldMediaKeys_data()
{
    QTest::addColumn<QByteArrayList>("reports"); // media, web, tools bitmaps
    QTest::addColumn<QByteArrayList>("answers");

    // In profile 1 the key 128 (Volume+, media bits 0 and 7) is disabled; the other keys have no assignment.
    QTest::newRow("press, second press, release") << QByteArrayList { "010000", "030000", "020000", "000000" }
                                                  << QByteArrayList { "000000", "020000", "020000", "000000" };
    QTest::newRow("bit 7 shares code 128 with bit 0") << QByteArrayList { "800000", "810000", "010000", "000000" }
                                                      << QByteArrayList { "000000", "000000", "000000", "000000" };
    QTest::newRow("unassigned keys of every group")
        << QByteArrayList { "040104", "040104", "000000" } << QByteArrayList { "040104", "040104", "000000" };
    QTest::newRow("withheld again after release")
        << QByteArrayList { "030000", "000000", "010000" } << QByteArrayList { "020000", "000000", "000000" };
}

void TestDDeviceKeyboardLink::heldMediaKeys()
{
    QFETCH(QByteArrayList, reports);
    QFETCH(QByteArrayList, answers);
    connectReady(saneKeyboard());
    for (int i = 0; i < reports.size(); ++i)
        QCOMPARE(mediaAnswer(reports.at(i)), answers.at(i));
}

// A key withheld when pressed is freed by its release, even when its assignment went away in between.
// The calculator key (tools byte) assigned "volume up" (media byte): the one answer to each report holds the
// volume-up bit for as long as the calculator key is held, also while other keys change, and drops it on release.
void TestDDeviceKeyboardLink::laterGroupKeyHoldsAnEarlierGroupsBit()
{
    QVERIFY(m_xml.deleteCustomKey(m_profilePath.constData(), "1", "215"));
    QVERIFY(m_xml.addCustomKey(m_profilePath.constData(), "1", "215", "Calculator", "3", "-1", "-1", "0"));
    connectReady(saneKeyboard());
    const int before = countWrites(m_path, cmd::Multimedia);
    QCOMPARE(mediaAnswer("000004"), QByteArray("010000"));
    QCOMPARE(mediaAnswer("000104"), QByteArray("010100"));
    QCOMPARE(mediaAnswer("000004"), QByteArray("010000"));
    QCOMPARE(mediaAnswer("000000"), QByteArray("000000"));
    // One answer per report.
    QCOMPARE(countWrites(m_path, cmd::Multimedia), before + 4);
}

void TestDDeviceKeyboardLink::heldKeyFreedWhenItsAssignmentChanges()
{
    connectReady(saneKeyboard());
    QCOMPARE(mediaAnswer("010000"), QByteArray("000000"));
    QCOMPARE(countWrites(m_path, cmd::KeyState), 1); // a key the program carries out may change the key report
    QVERIFY(m_xml.deleteCustomKey(m_profilePath.constData(), "1", "128"));
    QCOMPARE(mediaAnswer("000000"), QByteArray("000000"));
    QCOMPARE(mediaAnswer("010000"), QByteArray("010000"));
    QCOMPARE(mediaAnswer("000000"), QByteArray("000000"));
}

void TestDDeviceKeyboardLink::keyDrivenLighting_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<QPoint>>("expected"); // (row, column) per trigger

    // Key 4 (A) sits at row 3, column 2; key 5 has no widget. A press and release of each.
    QTest::newRow("static: nothing") << 0 << QList<QPoint>();
    QTest::newRow("reactive: at the key") << 6 << QList<QPoint> { QPoint(3, 2) };
    QTest::newRow("cross: at the key") << 11 << QList<QPoint> { QPoint(3, 2) };
    QTest::newRow("speed respond: presses with a widget and every release")
        << 12 << QList<QPoint> { QPoint(0, 0), QPoint(0, 0), QPoint(0, 0) };
}

void TestDDeviceKeyboardLink::keyDrivenLighting()
{
    QFETCH(int, effect);
    QFETCH(QList<QPoint>, expected);
    connectReady(saneKeyboard());
    EffectRecorder engine;
    const auto keyA = keyAt(3, 2);
    m_link->setKeyPositions({ { 4, keyA } });
    m_link->setLightDealMain(&engine);
    m_link->setKeyboardLedType(effect);

    keyAnswer("0000040000000000");
    keyAnswer("0000000000000000");
    keyAnswer("0000050000000000");
    keyAnswer("0000000000000000");
    QCOMPARE(engine.triggers, expected);
}

void TestDDeviceKeyboardLink::onboardModeOnlyLights()
{
    connectReady(saneKeyboard());
    EffectRecorder engine;
    const auto keyTab = keyAt(2, 0);
    m_link->setKeyPositions({ { 0x2b, keyTab } });
    m_link->setLightDealMain(&engine);
    m_link->setKeyboardLedType(6);
    m_link->setOnboardMode(1);
    QSignalSpy keyTable(m_link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);

    setGameModeGate(1); // ignored in onboard mode
    m_device->inject(fromHex("010400000009"
                             "04002b0000000000"));
    m_device->inject(fromHex("010500000015"
                             "01"));
    m_device->inject(fromHex("010600000003"
                             "010000"));
    m_device->inject(hidsim::report(cmd::OnboardKeyTable));
    QVERIFY(keyTable.wait(kWaitMs));
    QCOMPARE(engine.triggers, QList<QPoint> { QPoint(2, 0) });
    QCOMPARE(countWrites(m_path, cmd::KeyState), 0);
    QCOMPARE(countWrites(m_path, cmd::ExtendedKeyState), 0);
    QCOMPARE(countWrites(m_path, cmd::Multimedia), 0);

    // Back in software mode the keyboard's held keys stay known, and the gate was not opened.
    m_link->setOnboardMode(0);
    QCOMPARE(keyAnswer("04002b0000000000"), QByteArray("0000000000000000"));
    QCOMPARE(keyAnswer("0000000000000000"), QByteArray("0000000000000000"));
    QCOMPARE(keyAnswer("04002b0000000000"), QByteArray("04002b0000000000"));
    QCOMPARE(countWrites(m_path, cmd::KeyState), 3);
    QCOMPARE(countWrites(m_path, cmd::ExtendedKeyState), 0);
    QCOMPARE(countWrites(m_path, cmd::Multimedia), 0);
}

// Deleting a link closes its device and releases the reports still on their way, whatever the device does.
void TestDDeviceKeyboardLink::teardownWhileReportsArrive_data()
{
    QTest::addColumn<bool>("deviceLeaves");
    QTest::newRow("device present") << false;
    QTest::newRow("device left in the middle") << true;
}

void TestDDeviceKeyboardLink::teardownWhileReportsArrive()
{
    QFETCH(bool, deviceLeaves);
    connectReady(saneKeyboard());
    const QByteArray press = "010400000009"
                             "0000040000000000";
    const QByteArray release = "010400000009"
                               "0000000000000000";
    for (int i = 0; i < 40; ++i)
        m_device->inject(fromHex(i % 2 ? press : release));
    QVERIFY(QTest::qWaitFor([&] { return countWrites(m_path, cmd::KeyState) > 0; }, kWaitMs));
    if (deviceLeaves)
        m_device->unplug();
    QPointer<MainHidInterFace> transport = m_link->getHidInterface();
    m_link.reset();
    QVERIFY(transport.isNull());
    QCOMPARE(m_device->openHandles(), 0);
}

void TestDDeviceKeyboardLink::unaskedSerialReportsChangeNothing_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("device with a serial number") << QString::fromStdString(kSerial32);
    QTest::newRow("device that was given one") << QString();
}

void TestDDeviceKeyboardLink::unaskedSerialReportsChangeNothing()
{
    QFETCH(QString, stored);
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
    config.serial = stored.toStdString();
    connectReady(config);
    const QString serial = m_link->getDeviceSnInfo();
    const int written = countWrites(m_path, cmd::WriteSerialNumber);
    QCOMPARE(written, stored.isEmpty() ? 1 : 0);

    // Five 0x15 reports nobody asked for, with texts too short to be a serial number, then a key report: once
    // it is answered, the five have been handled.
    for (int i = 0; i < 5; ++i)
        m_device->inject(hidsim::report(cmd::SerialNumber, { uint8_t('x'), uint8_t('0' + i) }, 0x20));
    QVERIFY(!keyAnswer("0000040000000000").isEmpty());
    QCOMPARE(countWrites(m_path, cmd::WriteSerialNumber), written);
    QCOMPARE(countWrites(m_path, cmd::SerialNumber), 1);
    QCOMPARE(countWrites(m_path, cmd::KeyEffectList), 1);
    QCOMPARE(countWrites(m_path, cmd::SideEffectList), 1);
    QCOMPARE(m_link->getDeviceSnInfo(), serial);
    QCOMPARE(m_link->getHidInterface()->getDeviceSn(), serial);
}

void TestDDeviceKeyboardLink::unaskedEffectListsChangeNothing_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("command");
    QTest::newRow("keyboard effects") << false << int(cmd::KeyEffectList);
    QTest::newRow("side-strip effects") << false << int(cmd::SideEffectList);
    QTest::newRow("mouse effects") << true << int(cmd::MouseEffectLists);
}

// A list report the link did not ask for (random input reports of a keyboard at work) leaves the effects and
// the speed and brightness maxima the sliders use as the device's answer gave them, and asks nothing.
void TestDDeviceKeyboardLink::unaskedEffectListsChangeNothing()
{
    QFETCH(bool, mouse);
    QFETCH(int, command);
    hidsim::DeviceConfig config = mouse ? hidsim::DeviceConfig::mouse() : saneKeyboard();
    config.serial = kSerial32;
    connectReady(config);
    const auto lists = [this] {
        return QList<LightTypeListInfo> { m_link->getKeyboardLightTypeList(), m_link->getSideLightTypeList(),
            m_link->getMouseAroundLightTypeList(), m_link->getMouseScrollLightTypeList(),
            m_link->getMouseLogoLightTypeList() };
    };
    const QList<LightTypeListInfo> answered = lists();
    const QList<int> written = commandsWritten(m_path);

    // Maxima of 234 and 98 in every list, then a report the link answers: once it is answered, the list report
    // has been handled.
    m_device->inject(hidsim::report(static_cast<uint8_t>(command),
        { 9, 0xA5, 234, 98, 9, 0xA5, 234, 98, 9, 0xA5, 234, 98 }, 12));
    if (mouse)
        QVERIFY(!answerTo("0140000000060100000000ff", cmd::MouseReport).isEmpty());
    else
        QVERIFY(!keyAnswer("0000040000000000").isEmpty());
    QCOMPARE(lists(), answered);
    QList<int> now = commandsWritten(m_path);
    now.removeAll(mouse ? cmd::MouseReport : cmd::KeyState);
    QCOMPARE(now, written);
}

void TestDDeviceKeyboardLink::stoppedDeviceIsOpenedAgain_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("writes fail") << QStringLiteral("writes");
    QTest::newRow("handshake not answered") << QStringLiteral("mute");
}

void TestDDeviceKeyboardLink::stoppedDeviceIsOpenedAgain()
{
    QFETCH(QString, fault);
    useQuickAnswerTiming();
    // A device that was given its serial number by this link: opened again, it is not given another one.
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
    connectReady(config);
    QSignalSpy stopped(m_link.get(), &DDeviceKeyboardLink::deviceStoppedAnswering);
    QSignalSpy back(m_link.get(), &DDeviceKeyboardLink::deviceAnsweringAgain);
    const QString serial = m_link->getDeviceSnInfo();
    const ReopenLines reopens;

    if (fault == QLatin1String("writes"))
        m_device->failWrites(-1, "Broken pipe");
    else
        m_device->mute();
    QVERIFY(stopped.wait(kWaitMs));
    QVERIFY(!m_link->isAnswering());
    // The link keeps trying (it finds the device still faulty each time) and says so only once.
    if (fault == QLatin1String("mute"))
        QTRY_VERIFY_WITH_TIMEOUT(countWrites(m_path, cmd::SerialNumber) >= 3, kWaitMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(reopens.count() >= 3, kWaitMs);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(back.isEmpty());

    m_device->clearFaults();
    QVERIFY(back.wait(kWaitMs));
    QVERIFY(m_link->isAnswering());
    QCOMPARE(stopped.count(), 1);
    // It works again: its key reports are answered and its handshakes go on; it keeps its serial number.
    QVERIFY(!keyAnswer("0000040000000000").isEmpty());
    const int handshakes = countWrites(m_path, cmd::Handshake);
    QTRY_VERIFY_WITH_TIMEOUT(countWrites(m_path, cmd::Handshake) > handshakes + 2, kWaitMs);
    QCOMPARE(m_link->getDeviceSnInfo(), serial);
    QCOMPARE(countWrites(m_path, cmd::WriteSerialNumber), 1);
    QCOMPARE(m_device->openHandles(), 2);
    QVERIFY(m_link->isAnswering());
}

// A mouse answers no handshake, so only the answer to the serial inquiry tells that it works: an inquiry whose write
// failed is sent again until it is answered, also when the mouse's other writes go through meanwhile.
void TestDDeviceKeyboardLink::mouseWhoseInquiryFailsOnceRecovers_data()
{
    QTest::addColumn<bool>("stoppedFirst");
    QTest::newRow("at its first opening") << false;
    QTest::newRow("opened again after its writes failed") << true;
}

void TestDDeviceKeyboardLink::mouseWhoseInquiryFailsOnceRecovers()
{
    QFETCH(bool, stoppedFirst);
    useQuickAnswerTiming();
    hidsim::DeviceConfig config = hidsim::DeviceConfig::mouse();
    config.serial = kSerial32;
    addDevice(config);
    if (stoppedFirst) {
        connectLink();
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isLightInfoReady(), kWaitMs);
        QSignalSpy stopped(m_link.get(), &DDeviceKeyboardLink::deviceStoppedAnswering);
        QSignalSpy back(m_link.get(), &DDeviceKeyboardLink::deviceAnsweringAgain);
        m_device->failWrites(-1, "Broken pipe");
        QVERIFY(stopped.wait(kWaitMs));
        QVERIFY(!m_link->isAnswering());
        // It recovers as it is opened again: the inquiry of that opening fails, the writes after it go through.
        m_device->clearFaults();
        m_device->failWritesOf(cmd::SerialNumber, 1);
        QVERIFY(back.wait(kWaitMs));
        QCOMPARE(stopped.count(), 1);
    } else {
        m_device->failWritesOf(cmd::SerialNumber, 1);
        connectLink();
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isLightInfoReady(), kWaitMs);
    }
    QVERIFY(m_link->isAnswering());
    QCOMPARE(m_link->getDeviceSnInfo(), QString::fromStdString(kSerial32));
    // Once answered, the inquiry is not sent again.
    const int inquiries = countWrites(m_path, cmd::SerialNumber);
    QCOMPARE(inquiries, stoppedFirst ? 2 : 1);
    const int handshakes = countWrites(m_path, cmd::Handshake);
    QTRY_VERIFY_WITH_TIMEOUT(countWrites(m_path, cmd::Handshake) > handshakes + 3, kWaitMs);
    QCOMPARE(countWrites(m_path, cmd::SerialNumber), inquiries);
    QVERIFY(m_link->isAnswering());
}

// An unplugged device is not one that stopped answering: the link says nothing and does not open it again (the
// removal scan closes it).
void TestDDeviceKeyboardLink::unplugIsLeftToTheRemovalScan()
{
    useQuickAnswerTiming();
    connectReady(hidsim::DeviceConfig::keyboard());
    QSignalSpy stopped(m_link.get(), &DDeviceKeyboardLink::deviceStoppedAnswering);
    QPointer<MainHidInterFace> transport = m_link->getHidInterface();
    const int inquiries = countWrites(m_path, cmd::SerialNumber);

    m_device->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(transport->isFinished(), kWaitMs);
    m_device->plug();
    // The handshake's next tick, which would find a device that stopped answering, stops the handshake instead;
    // after it nothing of the transport can report the device.
    QTimer *handshake = transport->findChild<QTimer *>();
    QVERIFY(handshake);
    QTRY_VERIFY_WITH_TIMEOUT(!handshake->isActive(), kWaitMs);
    QCoreApplication::processEvents();
    QVERIFY(stopped.isEmpty());
    QVERIFY(m_link->isAnswering());
    QCOMPARE(countWrites(m_path, cmd::SerialNumber), inquiries);
    m_link.reset();
    QCOMPARE(m_device->openHandles(), 0);
}

// A write that hangs on a device that was then unplugged holds up the device thread, not the teardown: deleting
// the link returns while the write still hangs, and the thread ends once it returns.
void TestDDeviceKeyboardLink::hangingWriteDoesNotHoldTheTeardown()
{
    connectReady(saneKeyboard());
    QPointer<MainHidInterFace> transport = m_link->getHidInterface();
    m_device->stallWrites(std::chrono::minutes(10));
    const int handshakes = countWrites(m_path, cmd::Handshake);
    QTRY_VERIFY_WITH_TIMEOUT(countWrites(m_path, cmd::Handshake) > handshakes, kWaitMs); // the stalled write
    m_device->unplug();

    m_link.reset();
    QVERIFY(transport);
    QVERIFY(transport->isRunning());

    // The write returns, failing (the device is gone); the thread ends and the transport is deleted.
    m_device->clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(transport.isNull(), kWaitMs);
    QCOMPARE(m_device->openHandles(), 0);
}

QTEST_MAIN(TestDDeviceKeyboardLink)
#include "tst_ddevicekeyboardlink.moc"
