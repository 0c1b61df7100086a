// The mouse's effects stepped tick by tick: what each LED or zone shows after a number of ticks, the colour
// steps they share, and the pause Neon takes over from the effect before it.
#include "light/mousecolourhelpers.h"
#include "light/mouselightengine.h"
#include "lightsetting.h"

#include <QtTest>

using vuq::MouseLightEngine;

namespace {

// Passed in the alpha column to skip the alpha comparison.
constexpr int kAnyAlpha = -1;
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// One mouse setting in data-row form. By default it is a red mode colour on a black background,
// single colour, direction 0.
struct EffectSetting
{
    int ledType = 0;
    QColor mode = kRed;
    QColor background = kBlack;
    bool fullColour = false;
    int direction = 0;
};

colorInfoData settingOf(const EffectSetting &e)
{
    // setting takes its arguments as type, direction, full-colour flag, mode colour, background,
    // which is not the order of the fields.
    return setting(e.ledType, e.direction, e.fullColour, e.mode, e.background);
}

// A mouse with the first validLeds LEDs in its layout and five brightness levels in every zone; the ring runs
// Static black unless it is the zone under test, so that every zone ticks.
struct Mouse
{
    // Marks the first validLeds of kLeds as present, so validLeds must not exceed kLeds. The
    // ring's Static black is set before a test applies its own setting, which may replace it.
    explicit Mouse(int validLeds = 8)
    {
        std::vector<int> valid(MouseLightEngine::kLeds, 0);
        std::fill(valid.begin(), valid.begin() + validLeds, 1);
        engine.setMarkers(valid);
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
        engine.setZoneConfig(vuq::MouseZoneAround, settingOf(EffectSetting { 0, kBlack }));
    }
    // Steps only the given zone, one tick per call.
    void run(vuq::MouseLightZone zone, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            engine.stepZone(zone);
    }
    // The ring reads the colour of a single LED. Scroll and Logo have one colour each, and led is
    // ignored for them.
    QColor shown(vuq::MouseLightZone zone, int led) const
    {
        return zone == vuq::MouseZoneAround ? engine.ledColour(led) : engine.zoneColour(zone);
    }

    MouseLightEngine engine;
};

} // namespace

Q_DECLARE_METATYPE(EffectSetting)

class tst_MouseEffects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hueStepFixedPoints_data();
    void hueStepFixedPoints();
    void effects_data();
    void effects();
    void neonKeepsAnEarlierPause();
    void unknownSmallZoneEffectKeepsItsColour();
};

void tst_MouseEffects::hueStepFixedPoints_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("expected");

    // Backward from orange lowers green: 128 − 9 = 119.
    QTest::newRow("orange back to red") << QColor(255, 128, 0) << false << 9 << QColor(255, 119, 0);
    QTest::newRow("red forward to yellow") << kRed << true << 6 << QColor(255, 6, 0);
    QTest::newRow("red back to magenta") << kRed << false << 6 << QColor(255, 0, 6);
    QTest::newRow("green forward to cyan") << QColor(0, 255, 0) << true << 6 << QColor(0, 255, 6);
    // Red stops at 0 when the step is larger than what is left (5 − 9); the next row's green stops
    // at 255 the same way.
    QTest::newRow("stops at green") << QColor(5, 255, 0) << true << 9 << QColor(0, 255, 0);
    QTest::newRow("stops at red") << QColor(255, 250, 0) << true << 9 << QColor(255, 255, 0);
    // Colours off the hue ring, such as white, black or a mixed brown, come back unchanged.
    QTest::newRow("white stays") << QColor(255, 255, 255) << true << 6 << QColor(255, 255, 255);
    QTest::newRow("black stays") << kBlack << false << 6 << kBlack;
    QTest::newRow("off the ring stays") << QColor(128, 64, 32) << true << 6 << QColor(128, 64, 32);
}

void tst_MouseEffects::hueStepFixedPoints()
{
    QFETCH(QColor, colour);
    QFETCH(bool, forward);
    QFETCH(int, step);
    QFETCH(QColor, expected);
    // The step is narrowed to unsigned char for the call.
    QCOMPARE(vuq::hueStep(colour, forward, static_cast<unsigned char>(step)), expected);
}

void tst_MouseEffects::effects_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<EffectSetting>("setting");
    QTest::addColumn<int>("validLeds");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("led");
    QTest::addColumn<QColor>("expected");
    // hits are triggerSpeedRespond calls made before ticking. alpha is compared separately from
    // the RGB in expected.
    QTest::addColumn<int>("alpha");

    const int around = vuq::MouseZoneAround;
    const EffectSetting waveFull { 2, kRed, kBlack, true, 0 };
    const EffectSetting wave { 2, kRed, kBlack, false, 0 };
    // Gives the same (255, 119, 0) as the hueStep row that steps orange back by 9.
    QTest::newRow("Wave full colour: orange steps toward red")
        << around << waveFull << 8 << 0 << 1 << 2 << QColor(255, 119, 0) << 250;
    QTest::newRow("Wave: LED 1 starts high and rises")
        << around << wave << 8 << 0 << 1 << 1 << QColor(248, 0, 0) << 249;
    QTest::newRow("Wave: LED 7 starts low and falls") << around << wave << 8 << 0 << 1 << 7 << QColor(30, 0, 0) << 31;
    // With 18 valid LEDs, LED 10 is expected to show blue at alpha 180 before any tick.
    QTest::newRow("Wave full colour: a tenth valid LED takes the last colour")
        << around << waveFull << 18 << 0 << 0 << 10 << QColor(0, 0, 255) << 180;
    QTest::newRow("Wave: a twelfth valid LED takes the last level")
        << around << wave << 18 << 0 << 1 << 12 << QColor(5, 0, 0) << 6;

    const EffectSetting breath { 1, kRed, kBlue, false, 0 };
    // Breath on the ring fades the mode colour for 128 ticks and stays dark through tick 135. The
    // background then rises and reaches 254 at tick 263. In these rows alpha is one above the lit
    // channel.
    QTest::newRow("Breath: the first colour fades out over 128 ticks")
        << around << breath << 8 << 0 << 127 << 1 << kBlack << 1;
    QTest::newRow("Breath: dark at 128") << around << breath << 8 << 0 << 128 << 1 << kBlack << 0;
    QTest::newRow("Breath: still dark after 7 more") << around << breath << 8 << 0 << 135 << 1 << kBlack << 0;
    QTest::newRow("Breath: the background colour comes next")
        << around << breath << 8 << 0 << 136 << 1 << QColor(0, 0, 1) << 2;
    QTest::newRow("Breath: 127 ticks up") << around << breath << 8 << 0 << 262 << 1 << QColor(0, 0, 253) << 254;
    QTest::newRow("Breath: the top after 128") << around << breath << 8 << 0 << 263 << 1 << QColor(0, 0, 254) << 255;
    // On a black background the mode colour rises again instead; full colour brings yellow.
    QTest::newRow("Breath on black: the mode colour again")
        << around << EffectSetting { 1, kRed, kBlack, false, 0 } << 8 << 0 << 136 << 1 << QColor(1, 0, 0) << 2;
    QTest::newRow("Breath full colour: yellow after red")
        << around << EffectSetting { 1, kRed, kBlack, true, 0 } << 8 << 0 << 136 << 1 << QColor(1, 1, 0) << 2;

    QTest::newRow("Neon full colour: red forward")
        << around << EffectSetting { 3, kRed, kBlack, true, 0 } << 8 << 0 << 1 << 4 << QColor(255, 6, 0) << 180;
    QTest::newRow("Neon: rises from black")
        << around << EffectSetting { 3, kRed, kBlack, false, 0 } << 8 << 0 << 2 << 18 << QColor(1, 0, 0) << 2;

    const EffectSetting snack { 4, kRed, kBlack, false, 0 };
    // The head is expected on LED 1 at tick 0, LED 2 at tick 7 and LED 3 at tick 13.
    QTest::newRow("Snack: the head starts on LED 1") << around << snack << 8 << 0 << 0 << 1 << kRed << 180;
    QTest::newRow("Snack: LED 2 waits") << around << snack << 8 << 0 << 6 << 2 << kBlack << 180;
    QTest::newRow("Snack: LED 2 is the head at 7") << around << snack << 8 << 0 << 7 << 2 << kRed << 180;
    QTest::newRow("Snack: LED 3 waits") << around << snack << 8 << 0 << 12 << 3 << kBlack << 180;
    QTest::newRow("Snack: LED 3 is the head at 13") << around << snack << 8 << 0 << 13 << 3 << kRed << 180;
    QTest::newRow("Snack odd: the head starts on LED 8")
        << around << EffectSetting { 4, kRed, kBlack, false, 1 } << 8 << 0 << 0 << 8 << kRed << 180;
    // LED 7 comes before LED 8 in the walk, so the head born on it at tick 7 shows from tick 8.
    QTest::newRow("Snack odd: LED 7 next")
        << around << EffectSetting { 4, kRed, kBlack, false, 1 } << 8 << 0 << 8 << 7 << kRed << 180;

    const EffectSetting twinkle { 6, kRed, kBlack, false, 0 };
    // Nothing lights through tick 35. At tick 36 LED 2 starts to rise while LED 4 is still dark.
    QTest::newRow("Twinkle: nothing before tick 35") << around << twinkle << 8 << 0 << 35 << 2 << kBlack << 0;
    QTest::newRow("Twinkle: LED 2 rises after tick 35")
        << around << twinkle << 8 << 0 << 36 << 2 << QColor(8, 0, 0) << 9;
    QTest::newRow("Twinkle: LED 4 waits for the wrap") << around << twinkle << 8 << 0 << 36 << 4 << kBlack << 0;

    const EffectSetting speed { 8, kRed, kBlack, false, 0 };
    // Three hits light LED 6 at 224 while LED 5 stays off. LED 6 goes dark at tick 9, LED 7 at 18
    // and LED 8 at 27, nine ticks apart. With odd direction, a single hit lights LED 1.
    QTest::newRow("Speed Respond: three hits light LED 6")
        << around << speed << 8 << 3 << 1 << 6 << QColor(224, 0, 0) << 225;
    QTest::newRow("Speed Respond: LED 5 stays off") << around << speed << 8 << 3 << 1 << 5 << kBlack << 0;
    QTest::newRow("Speed Respond: LED 6 fades") << around << speed << 8 << 3 << 8 << 6 << QColor(14, 0, 0) << 15;
    QTest::newRow("Speed Respond: LED 6 dark at 9") << around << speed << 8 << 3 << 9 << 6 << kBlack << 0;
    QTest::newRow("Speed Respond: LED 7 still full at 9")
        << around << speed << 8 << 3 << 9 << 7 << QColor(254, 0, 0) << 255;
    QTest::newRow("Speed Respond: LED 7 fades") << around << speed << 8 << 3 << 17 << 7 << QColor(14, 0, 0) << 15;
    QTest::newRow("Speed Respond: LED 7 dark at 18") << around << speed << 8 << 3 << 18 << 7 << kBlack << 0;
    QTest::newRow("Speed Respond: LED 8 fades") << around << speed << 8 << 3 << 26 << 8 << QColor(14, 0, 0) << 15;
    QTest::newRow("Speed Respond: LED 8 dark at 27") << around << speed << 8 << 3 << 27 << 8 << kBlack << 0;
    QTest::newRow("Speed Respond odd: LED 1 first")
        << around << EffectSetting { 8, kRed, kBlack, false, 1 } << 8 << 1 << 1 << 1 << QColor(224, 0, 0) << 225;

    // On Scroll and Logo, type 1 is named Neon and type 2 Breath, while on the ring type 1 is
    // Breath and type 3 Neon. Neon is expected dark at tick 511, still black through 518, and at
    // alpha 1 by 519.
    const EffectSetting smallNeon { 1, kRed, kBlack, false, 0 };
    for (int zone : { int(vuq::MouseZoneScroll), int(vuq::MouseZoneLogo) }) {
        const QByteArray name = zone == vuq::MouseZoneScroll ? "Scroll" : "Logo";
        QTest::newRow(name + " Neon: dark at 511") << zone << smallNeon << 8 << 0 << 511 << 0 << kBlack << 0;
        QTest::newRow(name + " Neon: held through 518") << zone << smallNeon << 8 << 0 << 518 << 0 << kBlack << 0;
        QTest::newRow(name + " Neon: rises again at 519") << zone << smallNeon << 8 << 0 << 519 << 0 << kBlack << 1;
        QTest::newRow(name + " Breath: the mode colour again after the pause")
            << zone << EffectSetting { 2, kRed, kBlack, false, 0 } << 8 << 0 << 136 << 0 << QColor(1, 0, 0) << 2;
    }
}

void tst_MouseEffects::effects()
{
    QFETCH(int, zone);
    QFETCH(EffectSetting, setting);
    QFETCH(int, validLeds);
    QFETCH(int, hits);
    QFETCH(int, ticks);
    QFETCH(int, led);
    QFETCH(QColor, expected);
    QFETCH(int, alpha);

    Mouse mouse(validLeds);
    // The zone is stored as an int in the data and cast back here. A Scroll or Logo row leaves the
    // ring at its Static black.
    const auto z = static_cast<vuq::MouseLightZone>(zone);
    mouse.engine.setZoneConfig(z, settingOf(setting));
    // All hits come before the first tick.
    for (int i = 0; i < hits; ++i)
        mouse.engine.triggerSpeedRespond();
    mouse.run(z, ticks);
    const QColor shown = mouse.shown(z, led);
    // RGB is compared on its own; alpha is compared below unless kAnyAlpha was given.
    QCOMPARE(QColor(shown.red(), shown.green(), shown.blue()), expected);
    if (alpha != kAnyAlpha)
        QCOMPARE(shown.alpha(), alpha);
}

void tst_MouseEffects::neonKeepsAnEarlierPause()
{
    // Breath leaves the zone paused at black; Neon holds its start colour through the rest of that pause
    // (seven ticks on a single LED) and rises at the eighth.
    Mouse mouse;
    mouse.engine.setZoneConfig(vuq::MouseZoneScroll, settingOf(EffectSetting { 2, kRed, kBlack, false, 0 }));
    mouse.run(vuq::MouseZoneScroll, 128);
    mouse.engine.setZoneConfig(vuq::MouseZoneScroll, settingOf(EffectSetting { 1, kRed, kBlue, false, 0 }));
    // The colour at the moment of the switch, before any Neon tick.
    const QColor started = mouse.shown(vuq::MouseZoneScroll, 0);
    mouse.run(vuq::MouseZoneScroll, 7);
    QCOMPARE(mouse.shown(vuq::MouseZoneScroll, 0), started);
    mouse.run(vuq::MouseZoneScroll, 1);
    const QColor shown = mouse.shown(vuq::MouseZoneScroll, 0);
    // After the eighth tick the colour is expected to equal blend(kRed, 1, kBlue).
    QCOMPARE(QColor(shown.red(), shown.green(), shown.blue()), vuq::blend(kRed, 1, kBlue));
}

void tst_MouseEffects::unknownSmallZoneEffectKeepsItsColour()
{
    Mouse mouse;
    // One Static blue tick sets the logo's colour before it switches to type 7.
    mouse.engine.setZoneConfig(vuq::MouseZoneLogo, settingOf(EffectSetting { 0, kBlue }));
    mouse.run(vuq::MouseZoneLogo, 1);
    mouse.engine.setZoneConfig(vuq::MouseZoneLogo, settingOf(EffectSetting { 7, kRed }));
    mouse.run(vuq::MouseZoneLogo, 3);
    // Type 7 is reported as running, yet after three ticks blue is still 255.
    QCOMPARE(mouse.engine.runningEffect(vuq::MouseZoneLogo), 7);
    QCOMPARE(mouse.shown(vuq::MouseZoneLogo, 0).blue(), 255);
}

QTEST_GUILESS_MAIN(tst_MouseEffects)
#include "tst_mouseeffects.moc"
