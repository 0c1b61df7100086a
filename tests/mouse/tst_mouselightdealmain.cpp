// The mouse lighting engine on the device page: its timers, markers, colour reports and light
// synchronisation against a simulated mouse.
#include "hid/hidreport.h"
#include "hid/lightframe.h"
#include "hid/mainhidinterface.h"
#include "lightsetting.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include "hidsim.h"

#include <QtTest>

#include <memory>

namespace {

constexpr char kMousePath[] = "/dev/hidraw41";
constexpr std::chrono::milliseconds kDeviceWait(5000);

QList<hidsim::WriteRecord> writesOf(unsigned char command)
{
    QList<hidsim::WriteRecord> records;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kMousePath)) {
        if (record.command() == command)
            records << record;
    }
    return records;
}

// The page's 18 markers: LEDs 1 to 8 exist.
struct Markers
{
    Markers()
    {
        for (int led = 1; led <= 18; ++led) {
            auto *marker = new mouseLightButtonCustom(&parent);
            marker->setLedIndex(led, led <= 8 ? 1 : 0);
            list << marker;
        }
    }
    QWidget parent;
    QList<mouseLightButtonCustom *> list;
};

} // namespace

class TestMouseLightDealMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reportsOfThreeZones();
    void lightSynchronisation();
    void tickersRunOnlyForTheirOutput();
    void timersPaintTheMarkers();
    void deletedMarkersAreSkipped();
    void hiddenMouseKeepsItsMarkers();

private:
    MainHidInterFace *openMouse();

    std::unique_ptr<MainHidInterFace> m_transport;
};

void TestMouseLightDealMain::init()
{
    hidsim::reset();
    hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
    mouse.path = kMousePath;
    hidsim::addDevice(mouse);
}

void TestMouseLightDealMain::cleanup()
{
    if (m_transport)
        m_transport->hidClose();
    m_transport.reset();
}

MainHidInterFace *TestMouseLightDealMain::openMouse()
{
    const hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
    m_transport = std::make_unique<MainHidInterFace>(3, QStringLiteral("Kq9"));
    m_transport->setDeviceType(vuq::kDeviceTypeMouse);
    m_transport->setLightSendEnabled(true);
    if (m_transport->hidOpenPath(mouse.vid, mouse.pid, QString::fromLatin1(kMousePath)) != 0)
        return nullptr;
    m_transport->start();
    return m_transport.get();
}

void TestMouseLightDealMain::reportsOfThreeZones()
{
    MainHidInterFace *transport = openMouse();
    QVERIFY(transport);
    Markers markers;
    mouseLightDealMain engine;
    engine.setTickersHeld(true);
    engine.setHidInterface(transport);
    engine.setLightButtonList(markers.list);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setScrollLightConfig(colourSetting(0, QColor(0, 255, 0)));
    engine.setLogoLightConfig(colourSetting(0, QColor(0, 0, 255)));
    engine.setAroundLightConfig(colourSetting(0, QColor(255, 0, 0)));
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    // The mouse's transport collects two reports before it writes them.
    engine.stepTicks(1, 1, 1, 2);

    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::MouseColourFrame, 2, kDeviceWait));
    QByteArray expected = QByteArray::fromHex("014800000036");
    for (int led = 1; led <= 18; ++led)
        expected += QByteArray::fromHex(led == 6 ? "0000ff" : led == 8 ? "00ff00" : "ff0000");
    expected += QByteArray(4, '\0');
    for (const hidsim::WriteRecord &record : writesOf(vuq::cmd::MouseColourFrame))
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.data.data()), 64), expected);
}

void TestMouseLightDealMain::lightSynchronisation()
{
    MainHidInterFace *transport = openMouse();
    QVERIFY(transport);
    Markers markers;
    mouseLightDealMain engine;
    engine.setTickersHeld(true);
    engine.setHidInterface(transport);
    engine.setLightButtonList(markers.list);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setAroundLightConfig(colourSetting(0, Qt::red));

    // On, in the page's order: black first, the 0x17 on report at once and every 3000 ms.
    engine.clearAllLedColor();
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    QCOMPARE(engine.lightSyncInterval(), 3000);
    QVERIFY(engine.isTickerRunning(mouseLightDealMain::SenderTicker));
    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::LightSync, 1, kDeviceWait));
    const hidsim::WriteRecord on = writesOf(vuq::cmd::LightSync).first();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(on.data.data()), 8).toHex(), QByteArray("0117000000010100"));
    engine.onSendLightSynchronize0x17Cmd(); // what the timer's period brings
    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::LightSync, 2, kDeviceWait));
    // The mouse's transport collects two reports before it writes them.
    engine.stepTicks(0, 0, 0, 2);
    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::MouseColourFrame, 2, kDeviceWait));
    // Cleared: black on the ring, before its first tick.
    QCOMPARE(writesOf(vuq::cmd::MouseColourFrame).first().at(6), uint8_t(0));

    // Off, in the page's order: the sender stops, one 0x17 off, no timer and no more colour reports.
    engine.setSendThreadRunning(false);
    engine.setLightSynchronize(false);
    QCOMPARE(engine.lightSyncInterval(), 0);
    QVERIFY(!engine.isTickerRunning(mouseLightDealMain::SenderTicker));
    engine.stepTicks(3, 3, 3, 3, 3);
    // A marker report written after everything else: once it arrived, nothing else is on its way.
    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::LightSync, 3, kDeviceWait));
    transport->writeCmdData(vuq::makeReport(vuq::cmd::DeviceIgnored).data());
    QVERIFY(hidsim::waitForCommand(kMousePath, vuq::cmd::DeviceIgnored, 1, kDeviceWait));
    QList<int> syncBytes;
    for (const hidsim::WriteRecord &record : writesOf(vuq::cmd::LightSync))
        syncBytes << record.at(6);
    QCOMPARE(syncBytes, QList<int>({ 1, 1, 0 }));
    QCOMPARE(writesOf(vuq::cmd::MouseColourFrame).size(), 2);

    // The sender alone, without synchronisation, sends nothing.
    engine.setSendThreadRunning(true);
    QVERIFY(!engine.isTickerRunning(mouseLightDealMain::SenderTicker));
}

void TestMouseLightDealMain::tickersRunOnlyForTheirOutput()
{
    mouseLightDealMain engine;
    using T = mouseLightDealMain;
    const auto running = [&engine] {
        QList<bool> r;
        for (int t = 0; t < T::TickerCount; ++t)
            r << engine.isTickerRunning(static_cast<T::Ticker>(t));
        return r;
    };
    engine.setSpeedAndBrightnessMaxNum(4, 3, 4, 4, 4, 4);
    QCOMPARE(running(), QList<bool>({ false, false, false, false, false }));
    QCOMPARE(engine.tickerPeriod(T::AroundTicker), 15);
    QCOMPARE(engine.tickerPeriod(T::PreviewTicker), 30);
    QCOMPARE(engine.tickerPeriod(T::SenderTicker), 30);

    // Started without markers: nothing to show, so nothing steps.
    engine.setAroundLightConfig(colourSetting(0, Qt::red));
    QCOMPARE(engine.tickerPeriod(T::AroundTicker), 19); // four levels, speed 2
    QCOMPARE(running(), QList<bool>({ false, false, false, false, false }));

    // Markers on a page nobody sees: still nothing.
    Markers markers;
    engine.setLightButtonList(markers.list);
    QCOMPARE(running(), QList<bool>({ false, false, false, false, false }));
    markers.parent.show();
    QTRY_COMPARE(running(), QList<bool>({ true, true, true, true, false }));
    markers.parent.hide();
    QTRY_COMPARE(running(), QList<bool>({ false, false, false, false, false }));
    markers.parent.show();
    QTRY_COMPARE(running(), QList<bool>({ true, true, true, true, false }));
    engine.setMouseShowUI(false);
    QCOMPARE(running(), QList<bool>({ false, false, false, false, false }));
    // Synchronised, the zones step for the mouse even while it is not shown.
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    QCOMPARE(running(), QList<bool>({ true, true, true, false, true }));
    engine.stopAllThreads();
    QCOMPARE(running(), QList<bool>({ false, false, false, false, false }));
    engine.setLightSynchronize(false);
}

void TestMouseLightDealMain::timersPaintTheMarkers()
{
    Markers markers;
    markers.parent.show();
    mouseLightDealMain engine;
    engine.setLightButtonList(markers.list);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setLogoLightConfig(colourSetting(0, QColor(0, 0, 255)));
    engine.setAroundLightConfig(colourSetting(0, QColor(255, 0, 0)));
    // Right after the setting the markers show the start at alpha 180; the timers bring the ticks' 250.
    QCOMPARE(markers.list.at(0)->getLightColor(), QColor(255, 0, 0, 180));
    QTRY_COMPARE(markers.list.at(0)->getLightColor(), QColor(255, 0, 0, 250));
    QTRY_COMPARE(markers.list.at(5)->getLightColor(), QColor(0, 0, 255, 250));
    engine.stopAllThreads();
}

void TestMouseLightDealMain::deletedMarkersAreSkipped()
{
    Markers markers;
    markers.parent.show();
    mouseLightDealMain engine;
    engine.setTickersHeld(true);
    engine.setLightButtonList(markers.list);
    engine.setAroundLightConfig(colourSetting(0, Qt::red));
    QTRY_VERIFY(engine.isTickerRunning(mouseLightDealMain::PreviewTicker));
    delete markers.list.takeFirst();
    engine.stepTicks(2, 2, 2, 0, 2);
    QCOMPARE(markers.list.first()->getLightColor(), QColor(255, 0, 0, 250));
    // The page hidden: nothing is left to preview.
    markers.parent.hide();
    QTRY_VERIFY(!engine.isTickerRunning(mouseLightDealMain::PreviewTicker));
}

void TestMouseLightDealMain::hiddenMouseKeepsItsMarkers()
{
    Markers markers;
    mouseLightDealMain engine;
    engine.setTickersHeld(true);
    engine.setLightButtonList(markers.list);
    engine.setMouseShowUI(false);
    engine.setAroundLightConfig(colourSetting(0, Qt::red));
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    engine.stepTicks(1, 1, 1, 1, 1);
    // A new marker stays green until the engine paints it.
    QCOMPARE(markers.list.at(0)->getLightColor(), QColor(0, 255, 0, 200));
    engine.setLightSynchronize(false);
}

QTEST_MAIN(TestMouseLightDealMain)
#include "tst_mouselightdealmain.moc"
