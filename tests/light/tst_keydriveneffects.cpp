// The key effects driven by presses and ripples, stepped tick by tick: Reactive, Aurora, Ripple, Cross,
// Speed Respond, Auto Ripple, Striation, Fireworks.
#include "hid/colourframe.h"
#include "light/keydriveneffects.h"
#include "light/keyeffectcontext.h"
#include "light/lightcolortables.h"
#include "light/lightengine.h"

#include "lightsetting.h"

#include <QtTest>

#include <set>
#include <utility>

namespace {

using vuq::KeyDrivenEffectState;
using vuq::LightEngine;
using Cell = std::pair<int, int>;

// An engine at the top brightness of five levels, running the effect.
struct Running
{
    explicit Running(const colorInfoData &c, const QString &mcu = QString())
    {
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.setDeviceMcuName(mcu);
        engine.setKeyLightConfig(c);
        engine.setKeyRunning(true);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.keyStep();
    }
    const vuq::KeyLightState &state(int row, int column) { return engine.keyState(row, column); }
    KeyDrivenEffectState &driven() { return engine.keyContext().driven(); }
    // Keys that an effect has touched: lit or ramping.
    std::set<Cell> active()
    {
        std::set<Cell> keys;
        for (int row = 0; row < LightEngine::kRows; ++row) {
            for (int column = 0; column < LightEngine::kColumns; ++column) {
                const vuq::KeyLightState &s = engine.keyState(row, column);
                if (s.intensity > 0 || s.mode != 0)
                    keys.insert({ row, column });
            }
        }
        return keys;
    }
    int occupiedSlots()
    {
        int n = 0;
        for (int slot = 0; slot < KeyDrivenEffectState::kRippleSlots; ++slot)
            n += driven().slotFree(slot) ? 0 : 1;
        return n;
    }

    LightEngine engine;
};

QColor palette(int number, int index)
{
    return *lightColorTables::table(number)->at(index);
}

} // namespace

class TestKeyDrivenEffects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crossLightsRowAndColumn();
    void reactiveFullColourPulsesFiveTimes();
    void rippleSlotsFillDownwards();
    void auroraInwardsWithOddDirection();
    void speedRespondDecay();
    void fireworksBursts_data();
    void fireworksBursts();
    void fireworksOddDirectionShowsOnlyTheCentre();
    void diamondRipple();
    void autoRippleSkipsTheLastKey();
    void striationRowsStartApart();
    void dispatchRows();
};

void TestKeyDrivenEffects::crossLightsRowAndColumn()
{
    Running cross(setting(11));
    cross.engine.triggerKeyEffect(2, 5);
    cross.ticks(1);
    const std::vector<vuq::Report> frame = cross.engine.colourFrame();
    int lit = 0;
    for (int row = 0; row < LightEngine::kRows; ++row) {
        for (int column = 0; column < LightEngine::kColumns; ++column) {
            const bool onCross = row == 2 || column == 5;
            const QColor shown = cross.engine.keyColour(LightEngine::keyIndex(row, column));
            const QColor expected = onCross ? QColor(252, 0, 0) : QColor(0, 0, 0);
            QCOMPARE(QColor(shown.rgb()), expected);
            QCOMPARE(cross.state(row, column).intensity, onCross ? 253 : 0);
            const int key = LightEngine::keyIndex(row, column);
            const vuq::Report &packet = frame[key / vuq::kFrameLedsPerPacket];
            const int at = vuq::kOffsetPayload + 3 * (key % vuq::kFrameLedsPerPacket);
            QCOMPARE(int(packet[at]), expected.red());
            QCOMPARE(int(packet[at + 1]), 0);
            QCOMPARE(int(packet[at + 2]), 0);
            lit += onCross ? 1 : 0;
        }
    }
    QCOMPARE(lit, 27);
    // On black the alpha follows the intensity up to 200.
    QCOMPARE(cross.engine.keyColour(LightEngine::keyIndex(2, 0)).alpha(), 200);

    // The lit keys fall by 2 per tick back to the background.
    cross.ticks(126);
    QCOMPARE(cross.state(2, 5).intensity, 1);
    cross.ticks(1);
    QCOMPARE(cross.state(2, 5).intensity, 0);
    QCOMPARE(cross.state(2, 5).mode, 0);
}

void TestKeyDrivenEffects::reactiveFullColourPulsesFiveTimes()
{
    Running reactive(setting(6, 0, true));
    reactive.engine.triggerKeyEffect(1, 1);
    QCOMPARE(reactive.state(1, 1).phase, 9);
    QCOMPARE(reactive.state(1, 1).mode, 1);
    int rises = 1;
    int previousMode = 1;
    QList<QColor> colours { QColor(reactive.state(1, 1).red, reactive.state(1, 1).green, reactive.state(1, 1).blue) };
    int ticks = 0;
    while (reactive.state(1, 1).mode != 0 && ticks < 1000) {
        reactive.ticks(1);
        ++ticks;
        const vuq::KeyLightState &s = reactive.state(1, 1);
        if (s.mode == 1 && previousMode != 1) {
            ++rises;
            colours << QColor(s.red, s.green, s.blue);
        }
        previousMode = s.mode;
    }
    QCOMPARE(rises, 5);
    const QList<QColor> expected { palette(31, 9), palette(31, 7), palette(31, 5), palette(31, 3), palette(31, 1) };
    QCOMPARE(colours, expected);
    QCOMPARE(reactive.state(1, 1).intensity, 0);
    // A neighbour was never touched.
    QCOMPARE(reactive.state(1, 2).mode, 0);
}

void TestKeyDrivenEffects::rippleSlotsFillDownwards()
{
    Running aurora(setting(7));
    QCOMPARE(aurora.driven().rippleFree, 19);
    aurora.engine.triggerKeyEffect(6, 0); // outside the grid: no slot taken
    aurora.engine.triggerKeyEffect(0, -1);
    QCOMPARE(aurora.occupiedSlots(), 0);
    for (int press = 0; press < 20; ++press) {
        aurora.engine.triggerKeyEffect(press % 6, press);
        const int slot = 19 - press;
        QCOMPARE(aurora.driven().rippleRow[slot], press % 6);
        QCOMPARE(aurora.driven().rippleCol[slot], press);
        QCOMPARE(aurora.driven().rippleRadius[slot], 0);
        QVERIFY(aurora.driven().rippleColour[slot] >= 0 && aurora.driven().rippleColour[slot] < 7);
    }
    QCOMPARE(aurora.driven().rippleFree, 0);
    QCOMPARE(aurora.occupiedSlots(), 20);
    aurora.engine.triggerKeyEffect(5, 21);
    QCOMPARE(aurora.driven().rippleRow[0], 19 % 6);
    QCOMPARE(aurora.driven().rippleCol[0], 19);

    // Ripples end as they leave the grid; slots free up and the slot count never goes wrong.
    aurora.ticks(400);
    QCOMPARE(aurora.occupiedSlots(), 0);
    QCOMPARE(aurora.driven().rippleFree, 19);
    aurora.engine.triggerKeyEffect(3, 3);
    QCOMPARE(aurora.driven().rippleCol[19], 3);

    // Not while the ticker is stopped, and not under an effect without presses.
    aurora.engine.setKeyRunning(false);
    aurora.engine.triggerKeyEffect(4, 4);
    QCOMPARE(aurora.occupiedSlots(), 1);
}

void TestKeyDrivenEffects::auroraInwardsWithOddDirection()
{
    for (const int column : { 0, 21 }) {
        Running aurora(setting(7, 1));
        aurora.engine.triggerKeyEffect(2, column);
        QCOMPARE(aurora.driven().rippleRadius[19], 21);
        // 40 rows (about 7 ticks) per advance: the ring starts at the far end of the row.
        aurora.ticks(7);
        QCOMPARE(aurora.driven().rippleRadius[19], 20);
        QCOMPARE(aurora.active(), (std::set<Cell> { { 2, 21 - column } }));
        QCOMPARE(aurora.state(2, 21 - column).intensity, 255); // drawn after its row stepped
        aurora.ticks(7 * 21);
        QVERIFY(aurora.active().count({ 2, column }));
        QCOMPARE(aurora.occupiedSlots(), 0);
    }
}

void TestKeyDrivenEffects::speedRespondDecay()
{
    Running speed(setting(12));
    speed.engine.triggerKeyEffect(0, 0);
    QCOMPARE(speed.driven().speedRows, 1);
    QCOMPARE(speed.state(5, 3).intensity, 255);
    QCOMPARE(speed.state(4, 3).intensity, 0);
    QList<int> fall;
    for (int i = 0; i < 6; ++i) {
        speed.ticks(1);
        fall << speed.state(5, 0).intensity;
    }
    QCOMPARE(fall, (QList<int> { 230, 205, 180, 155, 130, 105 }));
    // The newest row has fallen to 105: a press only relights it.
    speed.engine.triggerKeyEffect(0, 0);
    QCOMPARE(speed.driven().speedRows, 1);
    QCOMPARE(speed.state(5, 0).intensity, 255);
    // Within five ticks a press lights a second row; both are relit, at 255 and 235.
    speed.ticks(2);
    speed.engine.triggerKeyEffect(0, 0);
    QCOMPARE(speed.driven().speedRows, 2);
    QCOMPARE(speed.state(5, 21).intensity, 255);
    QCOMPARE(speed.state(4, 21).intensity, 235);
    // The newest row (4) fades first; then row 5.
    speed.ticks(10);
    QCOMPARE(speed.state(4, 0).intensity, 0);
    QCOMPARE(speed.driven().speedRows, 1);
    QCOMPARE(speed.state(5, 0).intensity, 255);
    speed.ticks(11);
    QCOMPARE(speed.driven().speedRows, 0);
    QVERIFY(speed.active().empty());

    // An odd direction lights from the top; six rows at most.
    Running top(setting(12, 1));
    for (int i = 0; i < 8; ++i)
        top.engine.triggerKeyEffect(0, 0);
    QCOMPARE(top.driven().speedRows, 6);
    QCOMPARE(top.state(0, 0).intensity, 255);
    QCOMPARE(top.state(5, 0).intensity, 155);
}

void TestKeyDrivenEffects::fireworksBursts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<QPoint>>("keys"); // (column, row)
    QTest::newRow("top left corner") << 0 << 0
                                     << QList<QPoint> { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 0, 2 }, { 2, 0 } };
    QTest::newRow("bottom right corner") << 5 << 21
                                         << QList<QPoint> { { 21, 5 }, { 21, 4 }, { 20, 5 }, { 20, 4 }, { 21, 3 },
                                                { 19, 5 } };
    // Row 3 is staggered one column against the rows above it.
    QTest::newRow("row 3") << 3 << 5
                           << QList<QPoint> { { 5, 3 }, { 4, 2 }, { 5, 2 }, { 5, 4 }, { 4, 4 }, { 4, 3 }, { 6, 3 },
                                  { 3, 2 }, { 6, 2 }, { 4, 1 }, { 5, 1 }, { 6, 1 }, { 6, 4 }, { 3, 4 }, { 5, 5 },
                                  { 4, 5 }, { 3, 5 }, { 3, 3 }, { 7, 3 } };
}

void TestKeyDrivenEffects::fireworksBursts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<QPoint>, keys);
    Running fireworks(setting(16));
    fireworks.engine.triggerKeyEffect(row, column);
    QCOMPARE(fireworks.driven().rippleRadius[19], 0);
    std::set<Cell> touched;
    int ticks = 0;
    while (fireworks.occupiedSlots() > 0 && ticks < 100) {
        fireworks.ticks(1);
        ++ticks;
        const std::set<Cell> now = fireworks.active();
        touched.insert(now.begin(), now.end());
    }
    QCOMPARE(fireworks.occupiedSlots(), 0);
    // Radius 0, 1, 2 and then an empty ring: four advances, one per 6 ticks (7 per tick against 40).
    QCOMPARE(ticks, 24);
    std::set<Cell> expected;
    for (const QPoint &key : keys)
        expected.insert({ key.y(), key.x() });
    QCOMPARE(touched, expected);
}

void TestKeyDrivenEffects::fireworksOddDirectionShowsOnlyTheCentre()
{
    Running fireworks(setting(16, 1));
    fireworks.engine.triggerKeyEffect(2, 10);
    std::set<Cell> touched;
    for (int i = 0; i < 30; ++i) {
        fireworks.ticks(1);
        const std::set<Cell> now = fireworks.active();
        touched.insert(now.begin(), now.end());
    }
    QCOMPARE(touched, (std::set<Cell> { { 2, 10 } }));
    QCOMPARE(fireworks.occupiedSlots(), 0);
}

void TestKeyDrivenEffects::diamondRipple()
{
    Running ripple(setting(8), QStringLiteral("M252"));
    ripple.engine.triggerKeyEffect(2, 10);
    // An advance every 4 ticks (11 per tick, at 42): the centre, then the diamond of distance 1.
    ripple.ticks(4);
    QCOMPARE(ripple.state(2, 10).intensity, 255);
    QCOMPARE(ripple.state(2, 10).mode, 0); // the first rings hold
    QCOMPARE(ripple.driven().rippleRadius[19], 1);
    ripple.ticks(4);
    for (const Cell &key : { Cell { 1, 10 }, Cell { 3, 10 }, Cell { 2, 9 }, Cell { 2, 11 } })
        QCOMPARE(ripple.state(key.first, key.second).intensity, 255);
    QCOMPARE(ripple.state(1, 9).intensity, 0);
    // It runs off the grid and ends; every key falls back to dark.
    ripple.ticks(4 * 40);
    QCOMPARE(ripple.occupiedSlots(), 0);
    ripple.ticks(40);
    QVERIFY(ripple.active().empty());

    // Without M252 the ripple is two columns over every row.
    Running columns(setting(8));
    columns.engine.triggerKeyEffect(0, 10);
    columns.ticks(5); // 55 against 48
    columns.ticks(5);
    for (int row = 0; row < LightEngine::kRows; ++row) {
        QVERIFY(columns.state(row, 9).mode != 0);
        QVERIFY(columns.state(row, 11).mode != 0);
        QCOMPARE(columns.state(row, 8).mode, 0);
    }
}

void TestKeyDrivenEffects::autoRippleSkipsTheLastKey()
{
    Running autoRipple(setting(14));
    const KeyDrivenEffectState &d = autoRipple.driven();
    int fifteens = 0;
    for (int n = 0; n < KeyDrivenEffectState::kAutoRippleListLength; ++n) {
        QVERIFY(d.autoRippleColours[n] >= 0 && d.autoRippleColours[n] <= 7);
        QVERIFY(d.autoRippleKeyIndex[n] >= 0 && d.autoRippleKeyIndex[n] <= 15);
        fifteens += d.autoRippleKeyIndex[n] == 15 ? 1 : 0;
    }
    QVERIFY2(fifteens > 0, "the fixed lists hold the entry that must be skipped");
    const std::vector<int> keyList(std::begin(d.autoRippleKeyIndex), std::end(d.autoRippleKeyIndex));

    std::set<Cell> starts;
    bool wasFree = true;
    for (int tick = 0; tick < 4000; ++tick) {
        autoRipple.ticks(1);
        const bool free = d.slotFree(19);
        if (wasFree && !free)
            starts.insert({ d.rippleRow[19], d.rippleCol[19] });
        wasFree = free;
    }
    QVERIFY(starts.size() > 5);
    const int last = vuq::kAutoRippleKeyCells[15];
    QVERIFY(!starts.count({ last / 32, last % 32 }));
    for (const Cell &start : starts)
        QVERIFY(start.first < LightEngine::kRows && start.second < LightEngine::kColumns);

    // Every start produces the same lists.
    Running again(setting(14));
    QCOMPARE(
        std::vector<int>(std::begin(again.driven().autoRippleKeyIndex), std::end(again.driven().autoRippleKeyIndex)),
        keyList);
}

void TestKeyDrivenEffects::striationRowsStartApart()
{
    Running striation(setting(15));
    // 7 per tick against 40: an advance every 6 ticks; row 0 starts at once, row 1 ten advances later.
    striation.ticks(6);
    QCOMPARE(striation.active(), (std::set<Cell> { { 0, 1 } }));
    striation.ticks(6 * 10);
    QVERIFY(striation.active().count({ 1, 1 }));
    QVERIFY(!striation.active().count({ 2, 1 }));
    QCOMPARE(striation.state(0, 11).intensity, 255);
}

void TestKeyDrivenEffects::dispatchRows()
{
    // Effects without key input ignore presses.
    Running striation(setting(15));
    striation.engine.triggerKeyEffect(3, 3);
    QVERIFY(striation.active().empty());
    // A press under Reactive lights the key; the next tick shows it.
    Running reactive(setting(6, 0, false, QColor(0, 0, 255), QColor(10, 10, 10)));
    reactive.engine.triggerKeyEffect(4, 4);
    reactive.ticks(1);
    QCOMPARE(reactive.engine.keyColour(LightEngine::keyIndex(4, 4)), QColor(0, 0, 252, 180));
    QCOMPARE(reactive.engine.keyColour(LightEngine::keyIndex(4, 5)), QColor(9, 9, 9, 180));
}

QTEST_GUILESS_MAIN(TestKeyDrivenEffects)
#include "tst_keydriveneffects.moc"
