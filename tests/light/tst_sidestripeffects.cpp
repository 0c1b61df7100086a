// The side-strip effects stepped tick by tick: Static, Breath, Wave, Collision, Neon.
#include "light/keyeffectcontext.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"
#include "light/sideeffectcontext.h"
#include "light/sidewavetable.h"

#include "lightsetting.h"

#include <QtTest>

namespace {

using vuq::LightEngine;

// A keyboard with a side strip at the top brightness of five levels.
struct Strip
{
    // Applies the model, the LED layout and the config in this order. Several tests read LED
    // states straight after construction, before any tick, so the config applied here must already
    // seed each LED's starting intensity and mode.
    Strip(const QString &model, const std::vector<int> &valid, const colorInfoData &c)
    {
        engine.setHidName(model);
        engine.setSideLeds(valid);
        engine.setSideLightExist(true);
        // All four maxima are 4. brightnessDarkens lowers ledBrightness to 2 against this top
        // level and expects a darken factor of 164.
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.setSideLightConfig(c);
        engine.setSideRunning(true);
    }
    // Advances only the side strip. The key grid is never stepped here, which
    // breathAndNeonKeepTheirOwnHold relies on.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.sideStep();
    }
    const vuq::KeyLightState &state(int i) const { return engine.sideState(i); }
    // Reads one value per entry given to setSideLeds, invalid entries included: 16 entries give 16
    // values in waveSkipsInvalidLeds.
    QList<int> intensities() const
    {
        QList<int> values;
        for (int i = 0; i < engine.sideLedCount(); ++i)
            values << engine.sideState(i).intensity;
        return values;
    }
    // Walks every side LED the same way as intensities(), so the two lists line up index for
    // index.
    QList<int> modes() const
    {
        QList<int> values;
        for (int i = 0; i < engine.sideLedCount(); ++i)
            values << engine.sideState(i).mode;
        return values;
    }

    // Held by value, so every Strip is a separate engine and two Strips in one test share no
    // state.
    LightEngine engine;
};

} // namespace

class TestSideStripEffects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void staticAlpha();
    void waveSkipsInvalidLeds();
    void waveDirections_data();
    void waveDirections();
    void waveFullColour();
    void waveUnknownModel();
    void waveMoreValidLedsThanTheList();
    void collisionAdvances_data();
    void collisionAdvances();
    void collisionRunsBothWays();
    void breathAndNeonKeepTheirOwnHold();
    void brightnessDarkens();
};

// Static (effect 0) in red lights LED 3 at alpha 250 after one tick at full brightness. A black
// colour gives alpha 0 instead.
void TestSideStripEffects::staticAlpha()
{
    Strip red(QStringLiteral("Kb82"), std::vector<int>(6, 1), setting(0));
    red.ticks(1);
    QCOMPARE(red.engine.sideColour(3), QColor(255, 0, 0, 250));
    Strip black(QStringLiteral("Kb82"), std::vector<int>(6, 1), setting(0, 0, false, QColor(0, 0, 0)));
    black.ticks(1);
    QCOMPARE(black.engine.sideColour(3).alpha(), 0);
    // No step without the strip.
    red.engine.setSideLightExist(false);
    red.engine.setSideLightConfig(setting(0, 0, false, QColor(0, 0, 255)));
    // Captured after the config change, so the comparison tests only the step and not
    // setSideLightConfig.
    const QColor blank = red.engine.sideColour(0);
    red.ticks(1);
    QCOMPARE(red.engine.sideColour(0), blank);
}

void TestSideStripEffects::waveSkipsInvalidLeds()
{
    // 16 widgets, two of them not LEDs: the 14 intensities go to the valid ones in order.
    std::vector<int> valid(16, 1);
    // Positions 2 and 7 are not LEDs. The remaining 14 positions receive the 14 profile values in
    // order, skipping these two.
    valid[2] = 0;
    valid[7] = 0;
    Strip wave(QStringLiteral("Kbx063Q"), valid, setting(2));
    // Trace: valid positions 0, 1, 3, 4, 5, 6, 8 … 15 take 245, 225, 205, …, 10. Each invalid
    // position holds 0.
    QCOMPARE(wave.intensities(), (QList<int> { 245, 225, 0, 205, 185, 165, 145, 0, 120, 100, 80, 60, 45, 30, 20, 10 }));
    // Below the threshold (6, a widget position) they fall; an invalid LED keeps the mode before it.
    QCOMPARE(wave.modes(), (QList<int> { 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
    // Before the first tick the colour carries no alpha, so nothing is visible yet.
    QCOMPARE(wave.engine.sideColour(0), QColor(244, 0, 0, 0));
    wave.ticks(1);
    // After one tick LED 0 has fallen from 245 to 241, LED 2 has risen from 0 to 4 and LED 15 from
    // 10 to 14: a move of 4 in both directions.
    QCOMPARE(wave.state(0).intensity, 241);
    QCOMPARE(wave.state(2).intensity, 4); // dark invalid LEDs rise like the rest
    QCOMPARE(wave.state(15).intensity, 14);
    // The alpha follows the new intensity of 14.
    QCOMPARE(wave.engine.sideColour(15), QColor(13, 0, 0, 14));
}

void TestSideStripEffects::waveDirections_data()
{
    // Each row gives the wave direction and the expected starting intensity of LED 0 on Kb82.
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("first");
    // Kb82's list runs 245 … 10 (see waveMoreValidLedsThanTheList). Direction 0 starts LED 0 at
    // the head of the list, direction 1 at its tail, and direction 2 at 0.
    QTest::newRow("0") << 0 << 245;
    QTest::newRow("1") << 1 << 10;
    QTest::newRow("up") << 2 << 0;
}

void TestSideStripEffects::waveDirections()
{
    QFETCH(int, direction);
    QFETCH(int, first);
    // Six widgets match Kb82's six-entry list, so every LED takes a list value.
    Strip wave(QStringLiteral("Kb82"), std::vector<int>(6, 1), setting(2, direction));
    QCOMPARE(wave.state(0).intensity, first);
}

void TestSideStripEffects::waveFullColour()
{
    std::vector<int> valid(8, 1);
    // LED 1 is invalid. In full colour it stays black and uses no table entry.
    valid[1] = 0;
    Strip wave(QStringLiteral("Kb82"), valid, setting(2, 0, true));
    // at() returns an optional. Indices past the table's end give an empty value, which the loop
    // below turns into black.
    const lightColorTables::Table *table = lightColorTables::sideStripTable(QStringLiteral("Kb82"));
    QVERIFY(table);
    auto colour = [&wave](int i) { return QColor(wave.state(i).red, wave.state(i).green, wave.state(i).blue); };
    // LED 0 takes entry 0 and LED 2 takes entry 1: the table index counts only valid LEDs.
    QCOMPARE(colour(0), *table->at(0));
    QCOMPARE(colour(1), QColor(0, 0, 0));
    QCOMPARE(colour(2), *table->at(1));
    // Eight widgets, seven valid, against a table of the model's length: the LEDs past its end stay black.
    for (int i = 2; i < 8; ++i)
        QCOMPARE(colour(i), table->at(i - 1).value_or(QColor(0, 0, 0)));
    // The hue always falls.
    wave.ticks(1);
    // After one tick the alpha is 250, the same as full-brightness Static, because the hue is
    // stepped instead of the intensity.
    QCOMPARE(wave.engine.sideColour(0).alpha(), 250);
    // One tick turns LED 0's colour into vuq::hueStep of its starting entry with arguments 0 and
    // 9.
    QCOMPARE(colour(0), vuq::hueStep(*table->at(0), 0, 9));
}

void TestSideStripEffects::waveUnknownModel()
{
    // A model with no wave profile starts every LED at intensity 0 with mode 1 (rising).
    Strip wave(QStringLiteral("Kbx999"), std::vector<int>(10, 1), setting(2));
    QCOMPARE(wave.intensities(), QVector<int>(10, 0).toList());
    QCOMPARE(wave.modes(), QVector<int>(10, 1).toList());
    // Five ticks at 4 each give 20, the same rise seen in waveSkipsInvalidLeds.
    wave.ticks(5);
    QCOMPARE(wave.intensities(), QVector<int>(10, 20).toList());
    // In full colour nothing is shown but nothing fails either.
    Strip full(QStringLiteral("Kbx999"), std::vector<int>(10, 1), setting(2, 0, true));
    QCOMPARE(full.state(4).red, 0);
    full.ticks(1);
    QCOMPARE(full.engine.sideColour(4), QColor(0, 0, 0, 250));
}

void TestSideStripEffects::waveMoreValidLedsThanTheList()
{
    // Kb82's list has 6 entries; a layout with 9 valid LEDs leaves the last three dark.
    Strip wave(QStringLiteral("Kb82"), std::vector<int>(9, 1), setting(2));
    // The first six valid LEDs take Kb82's six values. LEDs 6–8 have no entry and stay at 0.
    QCOMPARE(wave.intensities(), (QList<int> { 245, 200, 155, 110, 55, 10, 0, 0, 0 }));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kb82"))->intensities.size(), size_t(6));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kbx064QQQQQQQQ"))->intensities.size(), size_t(33));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kbx076Q"))->intensities.size(), size_t(49));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kbx094QQQ"))->intensities.size(), size_t(45));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kbx004QQQQQ"))->intensities.size(), size_t(41));
    QCOMPARE(vuq::sideWaveProfile(QStringLiteral("Kbx083QQQQQ"))->threshold, 13);
    // Profile lookup matches the model name exactly, so the lowercase name finds nothing.
    QVERIFY(!vuq::sideWaveProfile(QStringLiteral("kb82")));
}

void TestSideStripEffects::collisionAdvances_data()
{
    // Each row gives the colour mode and the number of ticks per collision advance: 6 ticks in
    // mode colour, 8 in full colour.
    QTest::addColumn<bool>("fullColour");
    QTest::addColumn<int>("period");
    QTest::newRow("mode colour") << false << 6;
    QTest::newRow("full colour") << true << 8;
}

void TestSideStripEffects::collisionAdvances()
{
    QFETCH(bool, fullColour);
    QFETCH(int, period);
    // The 40 widgets outnumber the model's 33 profile entries (see waveMoreValidLedsThanTheList).
    Strip collision(QStringLiteral("Kbx064QQQQQQQQ"), std::vector<int>(40, 1), setting(3, 0, fullColour));
    QList<int> advances;
    // Records the ticks at which collisionPos changes. In mode colour the expected ticks are 6,
    // 12, 18 and 24, with no other changes.
    for (int tick = 1; tick <= 4 * period; ++tick) {
        const int before = collision.engine.sideContext().side().collisionPos;
        collision.ticks(1);
        if (collision.engine.sideContext().side().collisionPos != before)
            advances << tick;
    }
    QCOMPARE(advances, (QList<int> { period, 2 * period, 3 * period, 4 * period }));
    // The first pair lit the two ends; the lights run towards each other.
    QVERIFY(collision.state(32).intensity > 0 || collision.state(32).mode != 0);
    QVERIFY(collision.state(3).intensity > 0 || collision.state(3).mode != 0);
    QCOMPARE(collision.state(33).intensity, 0);
    QCOMPARE(collision.state(33).mode, 0);
}

void TestSideStripEffects::collisionRunsBothWays()
{
    Strip collision(QStringLiteral("Kbx064QQQQQQQQ"), std::vector<int>(33, 1), setting(3));
    // A reference into the engine's own context, so it shows the state after each later tick.
    auto &side = collision.engine.sideContext().side();
    // 33 lit pairs, 3 advances of pause, then the turn: 37 advances of 6 ticks.
    collision.ticks(6 * 33);
    QCOMPARE(side.collisionCount, 33);
    QCOMPARE(side.collisionPos, 33);
    // Four more advances (24 ticks) cover the pause and the turn: the direction flips, the
    // position steps back to 32 and the count restarts at 0.
    collision.ticks(6 * 4);
    QVERIFY(side.collisionBack);
    QCOMPARE(side.collisionPos, 32);
    QCOMPARE(side.collisionCount, 0);
    // Each later advance moves the position one step down, here from 32 to 31.
    collision.ticks(6);
    QCOMPARE(side.collisionPos, 31);
    QCOMPARE(collision.state(0).intensity, 255 - 7 * 0);
}

void TestSideStripEffects::breathAndNeonKeepTheirOwnHold()
{
    // Breath (effect 1) starts the strip at full intensity 255.
    Strip breath(QStringLiteral("Kb82"), std::vector<int>(6, 1), setting(1));
    colorInfoData keys = setting(1);
    // The key grid gets the same Breath config and runs, but only side steps happen below, so any
    // key change would come from shared state.
    breath.engine.setKeyLightConfig(keys);
    breath.engine.setKeyRunning(true);
    QCOMPARE(breath.state(0).intensity, 255);
    // 128 side ticks bring the strip to black and hold it; the keys have not moved.
    breath.ticks(128);
    QVERIFY(breath.engine.sideContext().side().breathHold);
    QVERIFY(!breath.engine.keyContext().grid().breathHold);
    QCOMPARE(breath.engine.keyState(0, 0).intensity, 255);
    // Within 7 more ticks the hold ends and LED 0 is rising again (mode 1).
    breath.ticks(7);
    QVERIFY(!breath.engine.sideContext().side().breathHold);
    QCOMPARE(breath.state(0).mode, 1);

    // Neon (effect 4) keeps LED 5 in mode 1 for the first 255 ticks and switches it to mode 2 on
    // tick 256.
    Strip neon(QStringLiteral("Kb82"), std::vector<int>(6, 1), setting(4));
    QCOMPARE(neon.state(5).mode, 1);
    neon.ticks(255);
    QCOMPARE(neon.state(5).mode, 1);
    neon.ticks(1);
    QCOMPARE(neon.state(5).mode, 2);
    // After the switch LED 5's colour has alpha 200, unlike Static's 250.
    QCOMPARE(neon.engine.sideColour(5), QColor(254, 0, 0, 200));
}

void TestSideStripEffects::brightnessDarkens()
{
    // The darken factor for brightness 2 of 4 is 164 for each of the five effects, so it does not
    // depend on the effect.
    for (const int effect : { 0, 1, 2, 3, 4 }) {
        colorInfoData c = setting(effect);
        c.ledBrightness = 2;
        Strip dim(QStringLiteral("Kb82"), std::vector<int>(6, 1), c);
        QCOMPARE(dim.engine.sideDarkenFactor(), 164);
    }
    colorInfoData c = setting(0);
    c.ledBrightness = 2;
    Strip dim(QStringLiteral("Kb82"), std::vector<int>(6, 1), c);
    dim.ticks(1);
    // At brightness 2, Static red drops to 155 while the alpha stays at 250, as at full
    // brightness.
    QCOMPARE(dim.engine.sideColour(0), QColor(155, 0, 0, 250));
}

// No widgets are made: the engine is stepped directly, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSideStripEffects)
#include "tst_sidestripeffects.moc"
