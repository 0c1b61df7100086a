// The mouse lighting on the shared beat: for every effect, the zone steps played at a frame are exactly those
// five timers of their own would have run by then, so the mouse is sent the same picture at every frame.
#include "hid/hidreport.h"
#include "light/lightbeat.h"
#include "light/mouselightengine.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include <QtTest>

namespace {

constexpr int kRunMs = 3000;
constexpr int kFrameMs = mouseLightDealMain::kSenderPeriodMs;
constexpr int kHitAtMs = 1517; // a mouse button and the DPI button, between two frames

colorInfoData setting(int ledType, int speed, bool fullColour)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledSpeed = speed;
    c.ledBrightness = 2;
    c.ledModeType = fullColour ? 1 : 0;
    c.ledModeR = 230;
    c.ledModeG = 40;
    c.ledModeB = 90;
    c.ledBgG = 60;
    return c;
}

struct Row
{
    colorInfoData around;
    colorInfoData scroll;
    colorInfoData logo;
    int brightnessMax;
};

const QList<QColor> kDpiColours = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };

// Five timers started together at 0 ms: at each moment the zones' due steps in zone order, then the frame.
QList<vuq::Report> idealFrames(const Row &row, const std::vector<int> &markers)
{
    vuq::MouseLightEngine engine;
    engine.setMarkers(markers);
    engine.setSpeedAndBrightnessMaxNum(9, row.brightnessMax, 9, row.brightnessMax, 9, row.brightnessMax);
    engine.setDpiColorList(kDpiColours, 2);
    engine.setZoneConfig(vuq::MouseZoneScroll, row.scroll);
    engine.setZoneConfig(vuq::MouseZoneLogo, row.logo);
    engine.setZoneConfig(vuq::MouseZoneAround, row.around);
    QList<vuq::Report> frames;
    for (int t = 1; t <= kRunMs; ++t) {
        for (int zone = 0; zone < vuq::kMouseZones; ++zone) {
            const auto z = static_cast<vuq::MouseLightZone>(zone);
            if (t % engine.tickPeriod(z) == 0)
                engine.stepZone(z);
        }
        if (t == kHitAtMs) {
            engine.triggerSpeedRespond();
            engine.stepDpiColorIndex();
        }
        if (t % kFrameMs == 0)
            frames << engine.colourReport();
    }
    return frames;
}

} // namespace

class TestMouseLightBeat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void framesOfEveryEffect_data();
    void framesOfEveryEffect();
};

void TestMouseLightBeat::framesOfEveryEffect_data()
{
    QTest::addColumn<int>("aroundEffect");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<bool>("fullColour");
    const char *names[]
        = { "Static", "Breath", "Wave", "Neon", "Snack", "Reactive", "Twinkle", "DPI", "Speed Respond" };
    for (int effect = 0; effect <= 8; ++effect) {
        QTest::addRow("%s, four levels", names[effect]) << effect << 3 << false;
        QTest::addRow("%s, five levels, full colour", names[effect]) << effect << 4 << true;
    }
}

void TestMouseLightBeat::framesOfEveryEffect()
{
    QFETCH(int, aroundEffect);
    QFETCH(int, brightnessMax);
    QFETCH(bool, fullColour);
    // The small zones run each of their four effects against the ring's, at other speeds.
    // The ring runs the other way round, so that Speed Respond's bar starts on LED 1, not under the scroll LED.
    colorInfoData around = setting(aroundEffect, aroundEffect % 5 + 1, fullColour);
    around.ledDirection = 1;
    const Row row { around, setting(aroundEffect % 4, (aroundEffect + 2) % 5, fullColour),
        setting((aroundEffect + 1) % 4, (aroundEffect + 4) % 5, !fullColour), brightnessMax };

    QWidget page; // hidden: the frames alone use the steps
    QList<mouseLightButtonCustom *> buttons;
    std::vector<int> valid;
    for (int led = 1; led <= vuq::MouseLightEngine::kLeds; ++led) {
        auto *marker = new mouseLightButtonCustom(&page);
        marker->setLedIndex(led, led <= 8 ? 1 : 0);
        buttons << marker;
        valid.push_back(led <= 8 ? 1 : 0);
    }
    const QList<vuq::Report> expected = idealFrames(row, valid);

    qint64 now = 0;
    vuq::LightBeat beat;
    beat.setClock([&now] { return now; });
    mouseLightDealMain engine(nullptr, &beat);
    engine.setLightButtonList(buttons);
    engine.setSpeedAndBrightnessMaxNum(9, brightnessMax, 9, brightnessMax, 9, brightnessMax);
    engine.setDpiColorList(kDpiColours, 2);
    engine.setScrollLightConfig(row.scroll);
    engine.setLogoLightConfig(row.logo);
    engine.setAroundLightConfig(row.around);
    engine.setLightSynchronize(true);
    engine.setSendThreadRunning(true);
    QVERIFY(engine.isTickerRunning(mouseLightDealMain::SenderTicker));

    // The beat wakes only for the frames; the steps are played then, or when a button reaches the effects.
    int frame = 0;
    for (int at = kFrameMs; at <= kRunMs; at += kFrameMs) {
        if (kHitAtMs > at - kFrameMs && kHitAtMs < at) {
            now = kHitAtMs;
            engine.triggerSpeedRespond();
            engine.stepDpiColorIndex();
        }
        now = at;
        beat.runDue();
        const vuq::Report sent = engine.engine().colourReport();
        QVERIFY2(sent == expected.at(frame), qPrintable(QStringLiteral("frame at %1 ms").arg(at)));
        ++frame;
    }
    QCOMPARE(frame, expected.size());
    engine.setLightSynchronize(false);
}

QTEST_MAIN(TestMouseLightBeat)
#include "tst_mouselightbeat.moc"
