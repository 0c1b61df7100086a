// A key pressed on the simulated keyboard lights the next colour frames around that key: the device link's
// key report, the lighting engine running Reactive and the frame sender together.
#include "data/xmlinterface.h"
#include "hid/colourframe.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "hidsim.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>

namespace {

// Upper bound for each wait on the simulated device. The link and the frame sender answer
// asynchronously.
constexpr int kWaitMs = 5000;
// For this model a full frame is ten packets, eight of them in the key area (see frameOfStaticRed
// in tst_lightdealmain).
const QString kModel = QStringLiteral("Kbx027QQQQ");
constexpr int kKeysInFrame = 8; // 0x0F packets of the key area
constexpr int kKeyA = 4; // usage of the A key
// Grid position given to the A widget below; the colour checks read this position.
constexpr int kKeyRow = 3;
constexpr int kKeyColumn = 2;

// Turns hex text into the byte vector that device.inject expects.
hidsim::Bytes fromHex(const QByteArray &hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return hidsim::Bytes(bytes.begin(), bytes.end());
}

// Counts every write to the device with this command byte since hidsim::reset, so callers compare
// before and after counts.
int countWrites(const std::string &path, uint8_t command)
{
    int count = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        count += record.command() == command ? 1 : 0;
    return count;
}

// Red, green, blue of a key in the last complete key area the keyboard received.
QColor lastFrameKey(const std::string &path, int row, int column)
{
    // Keys are numbered row by row across 22 columns, so row 3 column 2 is key 68. The packet
    // index and the byte offset inside the packet follow from kFrameLedsPerPacket, at 3 bytes per
    // LED.
    const int key = row * 22 + column;
    const int packet = key / vuq::kFrameLedsPerPacket;
    const int at = vuq::kOffsetPayload + 3 * (key % vuq::kFrameLedsPerPacket);
    QColor colour;
    // Keeps overwriting the colour, so the result comes from the last matching packet. With no
    // match it stays an invalid QColor.
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path)) {
        if (record.command() == vuq::cmd::ColourFrame && record.at(2) == vuq::kFrameAreaKeys && record.at(4) == packet)
            colour = QColor(record.at(at), record.at(at + 1), record.at(at + 2));
    }
    return colour;
}

// Reactive (ledType 6) in red at brightness 4 of the maximum 4 set below.
colorInfoData reactiveRed()
{
    colorInfoData c;
    c.ledType = 6;
    c.ledBrightness = 4;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    return c;
}

} // namespace

class TestKeyDrivenLighting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressLightsTheNextFrames();
};

void TestKeyDrivenLighting::pressLightsTheNextFrames()
{
    // Clears devices and the write log left by earlier tests, so the counts start from zero.
    hidsim::reset();
    QTemporaryDir dir;
    const QByteArray profilePath = vuqtest::copyFixture("link/dulvexProFile.xml", dir).toLocal8Bit();
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
    config.serial = "0123456789abcdef0123456789ABCDEF";
    hidsim::Device device = hidsim::addDevice(config);
    const std::string path = device.path();

    xmlInterface xml;
    DDeviceKeyboardLink link(1);
    hidStructInfo info;
    vuq::setFixedText(info.hidPath, QString::fromStdString(path));
    vuq::setFixedText(info.hidName, kModel);
    info.type = 0;
    link.connectHid(info);
    link.setProfileXml(&xml, profilePath.constData());
    // The key map and the engine are attached only after the link has read the light information
    // from the profile.
    QTRY_VERIFY_WITH_TIMEOUT(link.isLightInfoReady(), kWaitMs);

    keyboardButCustom keyA;
    keyA.setRowColumn(kKeyRow, kKeyColumn);
    // Maps usage kKeyA to the widget at row 3 column 2, so a press of A lights that grid position.
    link.setKeyButtonMap({ { kKeyA, &keyA } });
    link.setKeyboardLedType(6);

    MainHidInterFace *transport = link.getHidInterface();
    QVERIFY(transport);
    // Without this the engine's frames would not be written to the device.
    transport->setLightSendEnabled(true);
    lightDealMain engine;
    // Held tickers do not step by themselves, so only the stepTicks calls below advance the effect
    // and the frames stay predictable.
    engine.setTickersHeld(true);
    engine.setHidInterface(transport);
    engine.setHidName(kModel);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(reactiveRed());
    engine.setSendThreadRunning(true);
    // Lets the link pass decoded key presses to the engine. It is cleared before the test ends
    // because the engine, declared later, is destroyed before the link.
    link.setLightDealMain(&engine);

    // One step, then a wait for a full key area. Before any press, A's position is black.
    engine.stepTicks(1, 0, 1);
    QVERIFY(QTest::qWaitFor([&] { return countWrites(path, vuq::cmd::ColourFrame) >= kKeysInFrame; }, kWaitMs));
    QCOMPARE(lastFrameKey(path, kKeyRow, kKeyColumn), QColor(0, 0, 0));

    // A goes down on the keyboard; the link answers the key report once it has decoded it.
    const int keyReports = countWrites(path, vuq::cmd::KeyState);
    device.inject(fromHex("010400000009"
                          "0000040000000000"));
    QVERIFY(QTest::qWaitFor([&] { return countWrites(path, vuq::cmd::KeyState) > keyReports; }, kWaitMs));

    // Counted before the step, so the wait requires a key area sent after the press.
    const int frames = countWrites(path, vuq::cmd::ColourFrame);
    engine.stepTicks(1, 0, 1);
    QVERIFY(
        QTest::qWaitFor([&] { return countWrites(path, vuq::cmd::ColourFrame) >= frames + kKeysInFrame; }, kWaitMs));
    // Only the pressed key is lit: its right and upper neighbours stay black in the same frame.
    QCOMPARE(lastFrameKey(path, kKeyRow, kKeyColumn), QColor(252, 0, 0));
    QCOMPARE(lastFrameKey(path, kKeyRow, kKeyColumn + 1), QColor(0, 0, 0));
    QCOMPARE(lastFrameKey(path, kKeyRow - 1, kKeyColumn), QColor(0, 0, 0));

    // The key fades in the frames that follow.
    const int before = countWrites(path, vuq::cmd::ColourFrame);
    engine.stepTicks(10, 0, 1);
    QVERIFY(
        QTest::qWaitFor([&] { return countWrites(path, vuq::cmd::ColourFrame) >= before + kKeysInFrame; }, kWaitMs));
    // Ten more steps lower the key's red from 252 to 232.
    QCOMPARE(lastFrameKey(path, kKeyRow, kKeyColumn), QColor(232, 0, 0));
    link.setLightDealMain(nullptr);
}

QTEST_MAIN(TestKeyDrivenLighting)
#include "tst_keydrivenlighting.moc"
