// The lighting engine on the device page: tickers, widgets, frames and light synchronisation against a
// simulated keyboard.
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "hidsim.h"

#include <QtTest>

#include <memory>

namespace {

// Fixed path shared by init's simulated device, openKeyboard and every write-log query.
constexpr char kKeyboardPath[] = "/dev/hidraw40";
constexpr std::chrono::milliseconds kDeviceWait(5000);

// Static (ledType 0) red. Brightness defaults to 4, the maximum the tests set.
colorInfoData staticRed(int brightness = 4)
{
    colorInfoData c;
    c.ledType = 0;
    c.ledBrightness = brightness;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    return c;
}

// "area index length" of every 0x0F report the keyboard received.
QStringList framePackets()
{
    // Entries keep the order in which the writes arrived, which frameOfStaticRed compares packet
    // by packet.
    QStringList packets;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        if (record.command() == vuq::cmd::ColourFrame)
            packets << QStringLiteral("%1 %2 %3").arg(record.at(2)).arg(record.at(4)).arg(record.at(5));
    }
    return packets;
}

// Byte 6 of every 0x17 report.
QList<int> syncReports()
{
    QList<int> reports;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        if (record.command() == vuq::cmd::LightSync)
            reports << record.at(6);
    }
    return reports;
}

// Each comparison adds 0 or 1.
int countOf(unsigned char command)
{
    int count = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath))
        count += record.command() == command;
    return count;
}

} // namespace

// Each test gets a new simulated keyboard from init(). Tests that open it share the fixture's
// transport, which cleanup() closes.
class TestLightDealMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void frameOfStaticRed_data();
    void frameOfStaticRed();
    void lightSynchronisation();
    void widgetsFollowTheTickers();
    void restartAtOnceKeepsTickersAlive();
    void deletedWidgetsAreSkipped();
    void sideWidgetsAreCut();
    void noDeviceWritesNothing();
    void tickersRunOnlyWhileUsed();
    void stoppedTickersResumeWhereTheyWere();
    void dueStepsArePlayedBeforeTheirColoursAreRead();

private:
    MainHidInterFace *openKeyboard(const QString &model);

    // Owned by the fixture, so cleanup() closes it even when a test fails halfway.
    std::unique_ptr<MainHidInterFace> m_transport;
};

void TestLightDealMain::init()
{
    hidsim::reset();
    hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
    keyboard.path = kKeyboardPath;
    hidsim::addDevice(keyboard);
}

void TestLightDealMain::cleanup()
{
    // The device is closed before the object is destroyed.
    if (m_transport)
        m_transport->hidClose();
    m_transport.reset();
}

MainHidInterFace *TestLightDealMain::openKeyboard(const QString &model)
{
    m_transport = std::make_unique<MainHidInterFace>(3, model);
    m_transport->setDeviceType(vuq::kDeviceTypeKeyboard);
    m_transport->setLightSendEnabled(true);
    // Returns null if the path cannot be opened, and each caller checks this with QVERIFY. start()
    // runs only after a successful open.
    if (m_transport->hidOpenPath(0x0416, 0xC345, QString::fromLatin1(kKeyboardPath)) != 0)
        return nullptr;
    m_transport->start();
    return m_transport.get();
}

void TestLightDealMain::frameOfStaticRed_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("packets");
    // The key area is packets 0–7: seven of 54 bytes plus one of 18, 396 bytes = 132 LEDs = 6 rows
    // × 22 columns. Area 1 differs by model.
    const QStringList keys = { "0 0 54", "0 1 54", "0 2 54", "0 3 54", "0 4 54", "0 5 54", "0 6 54", "0 7 18" };
    QTest::newRow("ten packets") << "Kbx027QQQQ" << (keys + QStringList { "1 0 54", "1 1 45" });
    QTest::newRow("eleven packets") << "Kbx076Q" << (keys + QStringList { "1 0 54", "1 1 54", "1 2 39" });
}

void TestLightDealMain::frameOfStaticRed()
{
    QFETCH(QString, model);
    QFETCH(QStringList, packets);
    MainHidInterFace *transport = openKeyboard(model);
    QVERIFY(transport);
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setHidInterface(transport);
    engine.setHidName(model);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());
    engine.setSendThreadRunning(true);
    // One step, then a wait until as many frame writes arrived as the row lists.
    engine.stepTicks(1, 1, 1);

    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::ColourFrame, packets.size(), kDeviceWait));
    QCOMPARE(framePackets(), packets);
    const hidsim::WriteRecord first = [] {
        for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
            if (record.command() == vuq::cmd::ColourFrame)
                return record;
        }
        return hidsim::WriteRecord {};
    }();
    // Bytes 6–8 of the first packet are the first LED, full red at brightness 4.
    QCOMPARE(first.at(6), uint8_t(255));
    QCOMPARE(first.at(7), uint8_t(0));
    QCOMPARE(first.at(8), uint8_t(0));
}

void TestLightDealMain::lightSynchronisation()
{
    MainHidInterFace *transport = openKeyboard("Kbx027QQQQ");
    QVERIFY(transport);
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setHidInterface(transport);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());

    // On: one report at once, then one per period of the timer.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    // While on, the sync report repeats every 3000 ms.
    QCOMPARE(engine.lightSyncInterval(), 3000);
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::LightSync, 1, kDeviceWait));
    QCOMPARE(syncReports(), QList<int>({ 1 }));
    {
        // The repeated report writes nothing to stderr unless its category is asked for.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        // Calls the timer's slot directly, so the test need not wait 3000 ms.
        engine.onSendLightSynchronize0x17Cmd(); // what the timer's period brings
        qInstallMessageHandler(previous);
        QVERIFY2(logged.filter(QStringLiteral("Light Synchronous")).isEmpty(), qPrintable(logged.join('\n')));
    }
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::LightSync, 2, kDeviceWait));
    QCOMPARE(syncReports(), QList<int>({ 1, 1 }));
    engine.stepTicks(1, 1, 1);
    // Ten frame writes are this model's full frame.
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::ColourFrame, 10, kDeviceWait));

    // Off, as the page does it: the sender stops, one report off, no timer, no more frames.
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    QCOMPARE(engine.lightSyncInterval(), 0);
    QVERIFY(!engine.isSendTickerRunning());
    // With the sender stopped, these steps must produce no frames.
    engine.stepTicks(3, 3, 3);
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::LightSync, 3, kDeviceWait));
    QCOMPARE(syncReports(), QList<int>({ 1, 1, 0 }));
    // A marker written after everything else: once it arrived, nothing else is on its way.
    transport->writeCmdData(vuq::makeReport(vuq::cmd::DeviceIgnored).data());
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::DeviceIgnored, 1, kDeviceWait));
    QCOMPARE(countOf(vuq::cmd::ColourFrame), 10);
    QCOMPARE(countOf(vuq::cmd::LightSync), 3);

    // Off while already off still tells the keyboard.
    engine.setLightSynchronize(false);
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, vuq::cmd::LightSync, 4, kDeviceWait));
    QCOMPARE(syncReports().last(), 0);
}

void TestLightDealMain::widgetsFollowTheTickers()
{
    // All 132 widgets belong to parent and are destroyed with it.
    keyboardButCustom *grid[6][22] = {};
    QWidget parent;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            grid[row][column] = new keyboardButCustom(&parent);
            grid[row][column]->setRowColumn(row, column);
        }
    }
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    lightDealMain engine;
    engine.setKeyButtons(grid);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());
    // At once: the states on the widgets, transparent; then the running tickers paint the stepped colours.
    QCOMPARE(grid[0][0]->getLightColor(), QColor(255, 0, 0, 0));
    QVERIFY(engine.isKeyTickerRunning());
    QVERIFY(engine.isPreviewTickerRunning());
    // The key ticker steps every 19 ms for this config.
    QCOMPARE(engine.keyTickPeriod(), 19);
    QTRY_COMPARE(grid[5][21]->getLightColor(), QColor(255, 0, 0, 180));

    // A second stopAllThreads finds nothing running and must leave everything stopped.
    engine.stopAllThreads();
    QVERIFY(!engine.isKeyTickerRunning());
    QVERIFY(!engine.isSideTickerRunning());
    QVERIFY(!engine.isPreviewTickerRunning());
    engine.stopAllThreads(); // when nothing runs, nothing changes
    QVERIFY(!engine.isKeyTickerRunning());
}

void TestLightDealMain::restartAtOnceKeepsTickersAlive()
{
    MainHidInterFace *transport = openKeyboard("Kbx027QQQQ");
    QVERIFY(transport);
    keyboardButCustom *grid[6][22] = {};
    QWidget parent;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column)
            grid[row][column] = new keyboardButCustom(&parent);
    }
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    lightDealMain engine;
    engine.setKeyButtons(grid);
    engine.setHidInterface(transport);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    // Twenty quick start/stop cycles. Afterwards the tickers and the sender must still run.
    for (int round = 0; round < 20; ++round) {
        engine.setKeyLightConfig(staticRed());
        engine.setSendThreadRunning(true);
        engine.stopAllThreads();
        engine.setSendThreadRunning(false);
    }
    engine.setKeyLightConfig(staticRed());
    engine.setSendThreadRunning(true);
    // The blue is overwritten by the next ticker paint, which shows the ticker is running.
    grid[2][2]->setLightColor(Qt::blue);
    QTRY_COMPARE(grid[2][2]->getLightColor(), QColor(255, 0, 0, 180));
    // Twenty more writes are at least two full frames for this model.
    const int framesBefore = countOf(vuq::cmd::ColourFrame);
    // The sender's ticks arrive as queued events: the frames come while the event loop runs.
    QTRY_VERIFY(countOf(vuq::cmd::ColourFrame) >= framesBefore + 20);
}

void TestLightDealMain::deletedWidgetsAreSkipped()
{
    keyboardButCustom *grid[6][22] = {};
    auto parent = std::make_unique<QWidget>();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column)
            grid[row][column] = new keyboardButCustom(parent.get());
    }
    QList<sideLightButtonCustom *> sides;
    for (int i = 0; i < 10; ++i)
        sides << new sideLightButtonCustom(parent.get());
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setKeyButtons(grid);
    engine.setSideLightExist(true);
    engine.setSideLightButtonList(sides);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());
    engine.setSideLightConfig(staticRed());
    // Destroys every key and side widget while the engine still holds pointers to them. The calls
    // that follow must not touch them.
    parent.reset(); // the view is rebuilt for another device
    engine.setKeyLightConfig(staticRed());
    engine.setSideLightConfig(staticRed());
    engine.stepTicks(2, 2, 0, 2);
    engine.applyCustomLightFromKeys();
    // After applyCustomLightFromKeys the key effect reads 10.
    QCOMPARE(engine.engine().keyEffect(), 10);
}

void TestLightDealMain::sideWidgetsAreCut()
{
    QWidget parent;
    QList<sideLightButtonCustom *> sides;
    // 64 side widgets are offered, but the engine keeps only 60.
    for (int i = 0; i < 64; ++i) {
        sides << new sideLightButtonCustom(&parent);
        sides.last()->setLedInfo(i, 1);
    }
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setSideLightExist(true);
    engine.setSideLightButtonList(sides);
    QCOMPARE(engine.engine().sideLedCount(), 60);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    // Read before any config, so the check below shows that widget 60 was never painted.
    const QColor untouched = sides[60]->getLightColor();
    engine.setSideLightConfig(staticRed());
    engine.setKeyLightConfig(staticRed());
    engine.stepTicks(1, 1, 0, 1);
    // The 60th LED is painted red by the side strip's Static; the 61st is never touched.
    QCOMPARE(sides[59]->getLightColor().rgb(), QColor(255, 0, 0).rgb());
    QCOMPARE(sides[60]->getLightColor(), untouched);
}

void TestLightDealMain::noDeviceWritesNothing()
{
    // No transport is set: synchronisation on, a running sender and frame steps must still write
    // nothing to the device.
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    engine.stepTicks(1, 1, 3);
    QVERIFY(hidsim::writesTo(kKeyboardPath).empty());
    engine.setLightSynchronize(false);
}

// Going by the checks: the key and side tickers and the tick timer run while the page is visible
// or the sender is on. The preview also needs a visible page and light shown in the UI. The sender
// runs only while synchronisation is on.
void TestLightDealMain::tickersRunOnlyWhileUsed()
{
    QWidget window;
    auto *page = new QWidget(&window); // the lighting view; the window may show another page instead
    keyboardButCustom *grid[6][22] = {};
    grid[1][1] = new keyboardButCustom(page);
    lightDealMain engine;
    engine.setKeyButtons(grid);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(staticRed());
    // "key side preview sender timer" as they tick now.
    const auto ticking = [&engine] {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(engine.isKeyTickerRunning())
            .arg(engine.isSideTickerRunning())
            .arg(engine.isPreviewTickerRunning())
            .arg(engine.isSendTickerRunning())
            .arg(engine.isTickTimerActive());
    };
    // Window hidden, synchronisation off: the keyboard runs its effect itself and nothing is shown.
    QCOMPARE(ticking(), QStringLiteral("0 0 0 0 0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Shown with synchronisation off: everything ticks except the sender.
    QCOMPARE(ticking(), QStringLiteral("1 1 1 0 1"));
    page->hide(); // another page of the window
    QCOMPARE(ticking(), QStringLiteral("0 0 0 0 0"));
    engine.setSendThreadRunning(true); // synchronisation on: the frames are used
    QCOMPARE(ticking(), QStringLiteral("1 1 0 1 1"));
    page->show();
    QCOMPARE(ticking(), QStringLiteral("1 1 1 1 1"));
    // Hiding the light from the UI stops only the preview.
    engine.setLightShowUI(false); // another device's view is shown
    QCOMPARE(ticking(), QStringLiteral("1 1 0 1 1"));
    engine.setLightShowUI(true);
    window.hide();
    // With the window hidden and the sender on, the key and side tickers still run, because the
    // frames use them.
    QCOMPARE(ticking(), QStringLiteral("1 1 0 1 1"));
    engine.setSendThreadRunning(false);
    QCOMPARE(ticking(), QStringLiteral("0 0 0 0 0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ticking(), QStringLiteral("1 1 1 0 1"));
    // Deleting the page stops everything even though the window is still shown.
    delete page; // the view goes with its device
    QCOMPARE(ticking(), QStringLiteral("0 0 0 0 0"));
    engine.stopAllThreads();
    QCOMPARE(ticking(), QStringLiteral("0 0 0 0 0"));
}

void TestLightDealMain::stoppedTickersResumeWhereTheyWere()
{
    colorInfoData wave = staticRed();
    wave.ledType = 2;
    // The same effect stepped without pause, for comparison.
    vuq::LightEngine reference;
    reference.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    reference.setKeyLightConfig(wave);
    reference.setKeyRunning(true);

    QWidget view;
    keyboardButCustom *grid[6][22] = {};
    grid[0][0] = new keyboardButCustom(&view);
    lightDealMain engine;
    engine.setTickersHeld(true);
    engine.setKeyButtons(grid);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(wave);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Five key steps on a visible view match five reference steps.
    engine.stepTicks(5, 0, 0, 1);
    for (int i = 0; i < 5; ++i)
        reference.keyStep();
    const QColor shown = grid[0][0]->getLightColor();
    QCOMPARE(shown, reference.keyColour(0));

    view.hide();
    // While the view is hidden no steps happen, so the engine stays at step 5 and the widget keeps
    // its colour.
    engine.stepTicks(20, 0, 0, 20); // nothing ticks while nobody looks
    QCOMPARE(engine.engine().keyColour(0), reference.keyColour(0));
    QCOMPARE(grid[0][0]->getLightColor(), shown);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // On showing again the engine takes its sixth step and matches the reference's sixth,
    // continuing where it stopped.
    engine.stepTicks(1, 0, 0, 1);
    reference.keyStep();
    QCOMPARE(grid[0][0]->getLightColor(), reference.keyColour(0));
}

void TestLightDealMain::dueStepsArePlayedBeforeTheirColoursAreRead()
{
    colorInfoData wave = staticRed();
    wave.ledType = 2;
    colorInfoData dimmer = wave;
    dimmer.ledBrightness = 2;
    vuq::LightEngine reference;
    reference.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    reference.setKeyLightConfig(wave);
    reference.setKeyRunning(true);
    const auto sameKeys = [&reference](const lightDealMain &engine) {
        for (int key = 0; key < vuq::LightEngine::kKeys; ++key) {
            if (engine.engine().keyColour(key) != reference.keyColour(key))
                return false;
        }
        return true;
    };

    MainHidInterFace *transport = openKeyboard("Kbx027QQQQ");
    QVERIFY(transport);
    qint64 now = 0;
    lightDealMain engine;
    // The injected clock replaces real time, so the test decides when steps and frames become due.
    engine.setClock([&now] { return now; });
    engine.setHidInterface(transport);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(wave);
    const int period = engine.keyTickPeriod();
    // With the key period shorter than the frame period, several key steps are due per frame.
    QVERIFY(period < lightDealMain::kSendPeriodMs);
    engine.setSendThreadRunning(true); // hidden, synchronisation on: only the frames use the key steps

    // The first frame is due one frame period on; it carries every key step due by then.
    now = lightDealMain::kSendPeriodMs;
    // Ten packets mean the first full frame has been sent.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(vuq::cmd::ColourFrame) >= 10, 5000);
    int steps = 0;
    // Counts the steps due by now. For example, with period 19 and now 40, two steps are due (at
    // 19 and 38), and the next, at 57, is not.
    for (; (steps + 1) * period <= now; ++steps)
        reference.keyStep();
    QVERIFY(steps >= 1);
    QVERIFY(sameKeys(engine));

    // A change between two frames comes after the steps due before it, as it did when every step had its own
    // wake-up.
    now = (steps + 1) * period; // one more step is due
    // One step is due when the change arrives. The engine must play it before applying the dimmer
    // config, and the reference takes the same two actions in the same order.
    engine.updateKeyLightConfig(dimmer);
    reference.keyStep();
    reference.updateKeyLightConfig(dimmer);
    QVERIFY(sameKeys(engine));
    // Stops the sender while the engine and the transport are both still alive.
    engine.setSendThreadRunning(false);
}

// QTEST_MAIN creates a full application because these tests show real widgets.
QTEST_MAIN(TestLightDealMain)
#include "tst_lightdealmain.moc"
