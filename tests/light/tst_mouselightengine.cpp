// The mouse lighting engine stepped by hand: the picture of the colour report, brightness, links, periods,
// DPI stepping and what the markers are shown.
#include "hid/hidreport.h"
#include "light/mouselightengine.h"
#include "light/mouselightview.h"
#include "lightsetting.h"

#include <QtTest>

#include <map>

using vuq::MouseLightEngine;

namespace {

// The built-in mouse: LEDs 1 to 8 exist, 9 to 18 are empty slots.
std::vector<int> builtInMarkers()
{
    // Indexes are zero-based, so the eight ones at indexes 0 to 7 mark LEDs 1 to 8, and the vector
    // has exactly kLeds entries, one per marker the engine keeps.
    std::vector<int> valid(MouseLightEngine::kLeds, 0);
    std::fill(valid.begin(), valid.begin() + 8, 1);
    return valid;
}

// "rrggbb" of LED 1 to LED 18 in a 0x48 report.
QStringList ledBytes(const vuq::Report &report)
{
    QStringList leds;
    // The report starts with six header bytes, so LED n sits at bytes 6 + 3(n - 1): LED 1 at 6 to
    // 8, LED 18 at 57 to 59, which leaves byte 60 on as the tail that colourReport checks.
    for (int led = 0; led < MouseLightEngine::kLeds; ++led)
        leds << QByteArray(reinterpret_cast<const char *>(report.data()) + 6 + led * 3, 3).toHex();
    return leds;
}

// Only LED 6 (logo) and LED 8 (scroll) differ; every other slot, including the empty ones 9 to 18,
// is expected in the ring colour.
QStringList picture(const QString &around, const QString &logo, const QString &scroll)
{
    QStringList leds;
    for (int led = 1; led <= MouseLightEngine::kLeds; ++led)
        leds << (led == 6 ? logo : led == 8 ? scroll : around);
    return leds;
}

// Keeps the last colour sent per marker index, so a repeated marker overwrites its entry and the
// map size counts distinct markers.
struct RecordingView : vuq::MouseLightView
{
    void setMarkerColour(int marker, const QColor &colour) override { markers[marker] = colour; }
    std::map<int, QColor> markers;
};

// Around Static red, Scroll Static green, Logo Static blue on a mouse with five brightness levels.
struct ThreeZones
{
    explicit ThreeZones(int aroundBrightness = 4)
    {
        engine.setView(&view);
        engine.setMarkers(builtInMarkers());
        // A maximum of 4 gives five brightness levels, 0 to 4; tickPeriod shows that the sixth
        // argument alone decides the logo's levels.
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
        engine.setZoneConfig(vuq::MouseZoneScroll, colourSetting(0, QColor(0, 255, 0)));
        engine.setZoneConfig(vuq::MouseZoneLogo, colourSetting(0, QColor(0, 0, 255)));
        // The ring is configured last because, as zonesWaitForTheRing shows, the scroll and logo
        // zones stay stopped until the ring has a setting, so this call is what starts all three.
        engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, QColor(255, 0, 0), aroundBrightness));
    }
    void tick()
    {
        // Each zone is stepped once, and the tests read the report or markers only after a tick,
        // since those show what the last steps left.
        engine.stepZone(vuq::MouseZoneAround);
        engine.stepZone(vuq::MouseZoneScroll);
        engine.stepZone(vuq::MouseZoneLogo);
    }

    // Declared before the engine so it is built first and destroyed after it, while the engine
    // still holds its pointer.
    RecordingView view;
    MouseLightEngine engine;
};

} // namespace

class TestMouseLightEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colourReport_data();
    void colourReport();
    void clearedLedsAreBlack();
    void previewShowsZoneColours();
    void blackStaticIsTransparent();
    void zonesWaitForTheRing();
    void unknownEffectLeavesTheRingDimmed();
    void tickPeriod_data();
    void tickPeriod();
    void missingLevelsNeverDivide();
    void dpiStepping();
    void dpiStepsOnlyWhileShown();
    void dpiEffectFollowsTheStage();
    void extraMarkersAreIgnored();
};

void TestMouseLightEngine::colourReport_data()
{
    QTest::addColumn<int>("aroundBrightness");
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::addColumn<QStringList>("leds");
    QTest::newRow("zones apart") << 4 << false << false << picture("ff0000", "0000ff", "00ff00");
    // A linked zone takes the ring's colour: scroll linked turns LED 8 red, logo linked turns LED
    // 6 red.
    QTest::newRow("scroll linked") << 4 << true << false << picture("ff0000", "0000ff", "ff0000");
    QTest::newRow("logo linked") << 4 << false << true << picture("ff0000", "ff0000", "00ff00");
    // The lowest of five levels darkens by 4 x 32 + 100 = 228 per cent.
    QTest::newRow("ring at brightness 0") << 0 << false << false << picture("700000", "0000ff", "00ff00");
}

void TestMouseLightEngine::colourReport()
{
    // At brightness 0 of maximum 4 each ring channel is divided by 2.28: 255 becomes about 111.8,
    // rounded to 112, 0x70, as in the last data row.
    QFETCH(int, aroundBrightness);
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);
    QFETCH(QStringList, leds);
    ThreeZones zones(aroundBrightness);
    zones.engine.setScrollLinked(scrollLinked);
    zones.engine.setLogoLinked(logoLinked);
    // A Static effect gives the same picture on every step, so all three ticks must give the same
    // report.
    for (int tick = 0; tick < 3; ++tick) {
        zones.tick();
        const vuq::Report report = zones.engine.colourReport();
        // The six header bytes stay the same whatever the links and brightness are.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(report.data()), 6).toHex(), QByteArray("014800000036"));
        QCOMPARE(ledBytes(report), leds);
        // The four bytes after the last LED stay zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(report.data()) + 60, 4).toHex(), QByteArray("00000000"));
    }
}

void TestMouseLightEngine::clearedLedsAreBlack()
{
    ThreeZones zones;
    zones.tick();
    // Clearing blacks out only the ring LEDs; the logo and scroll keep their Static colours.
    zones.engine.clearAllLedColor();
    QCOMPARE(ledBytes(zones.engine.colourReport()), picture("000000", "0000ff", "00ff00"));
}

void TestMouseLightEngine::previewShowsZoneColours()
{
    ThreeZones zones;
    zones.tick();
    // Cleared so that the count below sees only what preview sends: all 18 markers, empty slots
    // included.
    zones.view.markers.clear();
    zones.engine.preview();
    QCOMPARE(int(zones.view.markers.size()), 18);
    // A zone that has been stepped shows alpha 250, against 180 for a colour that has only been
    // started.
    QCOMPARE(zones.view.markers[0], QColor(255, 0, 0, 250));
    QCOMPARE(zones.view.markers[5], QColor(0, 0, 255, 250)); // LED 6, the logo
    QCOMPARE(zones.view.markers[7], QColor(0, 255, 0, 250)); // LED 8, the scroll wheel

    // preview follows a link change at once, without a tick.
    zones.engine.setScrollLinked(true);
    zones.engine.preview();
    QCOMPARE(zones.view.markers[7], QColor(255, 0, 0, 250));
}

void TestMouseLightEngine::blackStaticIsTransparent()
{
    ThreeZones zones;
    // Black Static still writes 000000 to the report, but its marker gets alpha 0 rather than
    // black.
    zones.engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, QColor(0, 0, 0)));
    zones.tick();
    zones.engine.preview();
    QCOMPARE(zones.view.markers[0].alpha(), 0);
    QCOMPARE(ledBytes(zones.engine.colourReport()).first(), QStringLiteral("000000"));
}

void TestMouseLightEngine::zonesWaitForTheRing()
{
    RecordingView view;
    MouseLightEngine engine;
    engine.setView(&view);
    engine.setMarkers(builtInMarkers());
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setZoneConfig(vuq::MouseZoneScroll, colourSetting(0, QColor(0, 255, 0)));
    QVERIFY(!engine.isZoneRunning(vuq::MouseZoneScroll));
    // The start shows the colour at once (alpha 180); no tick moves it until the ring's setting.
    QCOMPARE(view.markers[7], QColor(0, 255, 0, 180));
    // Stepping a zone that is not running leaves its start colour at alpha 180.
    engine.stepZone(vuq::MouseZoneScroll);
    QCOMPARE(engine.zoneColour(vuq::MouseZoneScroll), QColor(0, 255, 0, 180));

    // Setting the ring starts the waiting scroll zone, and its next step lifts the alpha to 250.
    engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, QColor(255, 0, 0)));
    QVERIFY(engine.isZoneRunning(vuq::MouseZoneScroll));
    engine.stepZone(vuq::MouseZoneScroll);
    QCOMPARE(engine.zoneColour(vuq::MouseZoneScroll), QColor(0, 255, 0, 250));
}

void TestMouseLightEngine::unknownEffectLeavesTheRingDimmed()
{
    ThreeZones zones;
    zones.tick();
    // An effect number the engine does not handle blacks the ring at alpha 180 on the next tick,
    // yet it is still reported as running.
    zones.engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(42, QColor(255, 0, 0)));
    zones.tick();
    QCOMPARE(zones.engine.ledColour(1), QColor(0, 0, 0, 180));
    QCOMPARE(zones.view.markers[0], QColor(0, 0, 0, 180));
    QCOMPARE(zones.engine.runningEffect(vuq::MouseZoneAround), 42);
}

void TestMouseLightEngine::tickPeriod_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("period");
    // Periods fall as speed rises, clamp at 8 past the table's end, and speed 0 or below gives 28
    // whatever the level count; five levels run slower than four at the same speed, 24 against 19.
    QTest::newRow("four levels, speed 2") << 3 << 2 << 19;
    QTest::newRow("four levels, speed 4") << 3 << 4 << 8;
    QTest::newRow("four levels, speed past the table") << 3 << 7 << 8;
    QTest::newRow("five levels, speed 2") << 4 << 2 << 24;
    QTest::newRow("five levels, speed 9") << 4 << 9 << 8;
    QTest::newRow("five levels, speed 0") << 4 << 0 << 28;
    QTest::newRow("negative speed") << 4 << -3 << 28;
}

void TestMouseLightEngine::tickPeriod()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, speed);
    QFETCH(int, period);
    MouseLightEngine engine;
    // Before any setting the period is the start value.
    QCOMPARE(engine.tickPeriod(vuq::MouseZoneLogo), vuq::lightLevels::kStartTickPeriodMs);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, brightnessMax);
    engine.setZoneConfig(vuq::MouseZoneLogo, colourSetting(0, Qt::red, 0, speed));
    QCOMPARE(engine.tickPeriod(vuq::MouseZoneLogo), period);
    // A live change takes the new speed as well.
    engine.updateZoneConfig(vuq::MouseZoneLogo, colourSetting(0, Qt::red, 0, 0));
    QCOMPARE(engine.tickPeriod(vuq::MouseZoneLogo), 28);
}

void TestMouseLightEngine::missingLevelsNeverDivide()
{
    MouseLightEngine engine;
    engine.setMarkers(builtInMarkers());
    // Before setSpeedAndBrightnessMaxNum is called the zone has one level, not zero.
    engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, QColor(255, 0, 0), 0));
    QCOMPARE(engine.brightnessLevels(vuq::MouseZoneAround), 1);
    // A maximum of -1 leaves no levels to scale by; brightness 9 then gives a darken factor of
    // 100, so red reaches the report undimmed.
    engine.setSpeedAndBrightnessMaxNum(0, -1, 0, -1, 0, -1);
    engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, QColor(255, 0, 0), 9));
    engine.stepZone(vuq::MouseZoneAround);
    QCOMPARE(engine.darkenFactor(vuq::MouseZoneAround), 100);
    QCOMPARE(ledBytes(engine.colourReport()).first(), QStringLiteral("ff0000"));
}

void TestMouseLightEngine::dpiStepping()
{
    ThreeZones zones;
    zones.engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(MouseLightEngine::kAroundDpiEffect, Qt::red));
    // The stage is one-based: stage 3 selects index 2.
    zones.engine.setDpiColorList({ Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow }, 3);
    QList<int> indexes { zones.engine.dpiIndex() };
    for (int press = 0; press < 5; ++press) {
        zones.engine.stepDpiColorIndex();
        indexes << zones.engine.dpiIndex();
    }
    // Stepping cycles through indexes 0 to 4 only, so the sixth colour is never reached by
    // stepping.
    QCOMPARE(indexes, QList<int>({ 2, 3, 4, 0, 1, 2 }));

    // From the sniper stage the button goes back to the first.
    zones.engine.setDpiColorList({ Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow }, 6);
    QCOMPARE(zones.engine.dpiIndex(), 5);
    zones.engine.stepDpiColorIndex();
    QCOMPARE(zones.engine.dpiIndex(), 0);
}

// The stage moves only once the ring has started and some zone shows the DPI effect; otherwise
// stepDpiColorIndex leaves the index alone.
void TestMouseLightEngine::dpiStepsOnlyWhileShown()
{
    MouseLightEngine engine;
    engine.setDpiColorList({ Qt::red, Qt::green, Qt::blue }, 1);
    // A DPI scroll zone on an engine whose ring never started.
    engine.setZoneConfig(vuq::MouseZoneScroll, colourSetting(MouseLightEngine::kSmallZoneDpiEffect, Qt::red));
    engine.stepDpiColorIndex();
    QCOMPARE(engine.dpiIndex(), 0);
    // The ring runs Static and no zone shows DPI.
    engine.setZoneConfig(vuq::MouseZoneScroll, colourSetting(0, Qt::red));
    engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(0, Qt::red));
    engine.stepDpiColorIndex();
    QCOMPARE(engine.dpiIndex(), 0);
    // The logo shows DPI.
    engine.setZoneConfig(vuq::MouseZoneLogo, colourSetting(MouseLightEngine::kSmallZoneDpiEffect, Qt::red));
    engine.stepDpiColorIndex();
    QCOMPARE(engine.dpiIndex(), 1);
}

void TestMouseLightEngine::dpiEffectFollowsTheStage()
{
    ThreeZones zones;
    zones.engine.setDpiColorList({ QColor(255, 0, 0), QColor(0, 0, 255) }, 1);
    zones.engine.setZoneConfig(vuq::MouseZoneLogo, colourSetting(MouseLightEngine::kSmallZoneDpiEffect, Qt::white));
    zones.engine.setZoneConfig(vuq::MouseZoneAround, colourSetting(MouseLightEngine::kAroundDpiEffect, Qt::white));
    zones.tick();
    QCOMPARE(ledBytes(zones.engine.colourReport()), picture("ff0000", "ff0000", "00ff00"));
    // One step moves the ring and the logo together; the Static scroll zone stays green.
    zones.engine.stepDpiColorIndex();
    zones.tick();
    QCOMPARE(ledBytes(zones.engine.colourReport()), picture("0000ff", "0000ff", "00ff00"));
    // A stage the list has no colour for shows black.
    zones.engine.stepDpiColorIndex();
    zones.tick();
    QCOMPARE(ledBytes(zones.engine.colourReport()), picture("000000", "000000", "00ff00"));
}

void TestMouseLightEngine::extraMarkersAreIgnored()
{
    MouseLightEngine engine;
    // Entries past the 18th are dropped, so indexes 0 to 17 are valid and 18 or a negative index
    // is not.
    engine.setMarkers(std::vector<int>(25, 1));
    QCOMPARE(engine.markerCount(), 18);
    QVERIFY(engine.isMarkerValid(17));
    QVERIFY(!engine.isMarkerValid(18));
    QVERIFY(!engine.isMarkerValid(-1));
}

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestMouseLightEngine)
#include "tst_mouselightengine.moc"
