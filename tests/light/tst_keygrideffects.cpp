// The key-grid effects stepped tick by tick: Static, Breath, Wave, Neon, Radar, Snack, Twinkle, Custom.
#include "hid/colourframe.h"
#include "light/keyeffectcontext.h"
#include "light/keygridtables.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"

#include "lightsetting.h"

#include <QtTest>

namespace {

using vuq::LightEngine;

// An engine at the top brightness of five levels, running the effect.
struct Running
{
    explicit Running(const colorInfoData &c, int keyCount = 104)
    {
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.setKeyCount(keyCount);
        engine.setKeyLightConfig(c);
        engine.setKeyRunning(true);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.keyStep();
    }
    // The three colour bytes of a key as the sender puts them in the frame.
    QString frameCell(int row, int column) const
    {
        const std::vector<vuq::Report> frame = engine.colourFrame();
        const int key = row * LightEngine::kColumns + column;
        const vuq::Report &packet = frame[key / vuq::kFrameLedsPerPacket];
        const int at = vuq::kOffsetPayload + 3 * (key % vuq::kFrameLedsPerPacket);
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(packet.data()) + at, 3).toHex(' ').toUpper());
    }
    const vuq::KeyLightState &state(int row, int column) { return engine.keyState(row, column); }
    // Lit keys (intensity above 0).
    QList<QPoint> lit()
    {
        QList<QPoint> keys;
        for (int row = 0; row < LightEngine::kRows; ++row) {
            for (int column = 0; column < LightEngine::kColumns; ++column) {
                if (engine.keyState(row, column).intensity > 0)
                    keys << QPoint(column, row);
            }
        }
        return keys;
    }

    LightEngine engine;
};

QColor stateColour(const vuq::KeyLightState &s)
{
    return QColor(s.red, s.green, s.blue);
}

QColor tableCell(int table, int row, int column)
{
    return *lightColorTables::table(table)->cell(row, column);
}

} // namespace

class TestKeyGridEffects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void staticAlpha();
    void waveRightInFrames();
    void waveVertical();
    void waveFullColourTurnsHue();
    void breathCycle();
    void neonHoldIsPerKey();
    void radarStarts();
    void snakeOnSixtyOneKeys();
    void snakeStartOutsideTheGroups();
    void twinkle();
    void fullColourPicturesPerGroup_data();
    void fullColourPicturesPerGroup();
    void tables();
};

void TestKeyGridEffects::staticAlpha()
{
    Running red(setting(0));
    red.ticks(1);
    QCOMPARE(red.engine.keyColour(5), QColor(255, 0, 0, 180));
    Running black(setting(0, 0, false, QColor(0, 0, 0)));
    black.ticks(1);
    QCOMPARE(black.engine.keyColour(5).alpha(), 0);
    // A live brightness edit darkens the running Static from the next tick, without re-preparing it.
    colorInfoData dimmer = setting(0);
    dimmer.ledBrightness = 2;
    red.engine.updateKeyLightConfig(dimmer);
    red.ticks(1);
    QCOMPARE(red.engine.keyColour(5), QColor(155, 0, 0, 180));
}

void TestKeyGridEffects::waveRightInFrames()
{
    Running wave(setting(2, 0));
    // The prepared states, as the first frame sends them.
    QCOMPARE(wave.frameCell(0, 0), QStringLiteral("09 00 00"));
    QCOMPARE(wave.frameCell(0, 10), QStringLiteral("EF 00 00"));
    QCOMPARE(wave.frameCell(0, 21), QStringLiteral("09 00 00"));
    QCOMPARE(wave.state(0, 0).mode, 2); // left of column 10 falls
    QCOMPARE(wave.state(0, 10).mode, 1);
    // One key tick: 4 down or up.
    wave.ticks(1);
    QCOMPARE(wave.frameCell(0, 0), QStringLiteral("05 00 00"));
    QCOMPARE(wave.frameCell(0, 10), QStringLiteral("F3 00 00"));
    QCOMPARE(wave.frameCell(0, 21), QStringLiteral("0D 00 00"));
    QCOMPARE(wave.engine.keyColour(0).alpha(), 6); // its intensity, on black
    // A falling key turns below 10 and rises again.
    wave.ticks(1);
    QCOMPARE(wave.state(0, 0).mode, 1);
    QCOMPARE(wave.state(0, 0).intensity, 10);
    // The top turns a rising key: 248, 252, then 255.
    wave.ticks(2);
    QCOMPARE(wave.state(0, 10).intensity, 255);
    QCOMPARE(wave.state(0, 10).mode, 2);
}

void TestKeyGridEffects::waveVertical()
{
    Running down(setting(2, 2));
    Running up(setting(2, 3));
    Running compact(setting(2, 2), 61);
    const QList<int> rows = { 10, 48, 96, 144, 192, 240 };
    const QList<int> compactRows = { 10, 68, 126, 184, 242, 212 };
    for (int row = 0; row < 6; ++row) {
        for (int column : { 0, 7, 21 }) {
            QCOMPARE(down.state(row, column).intensity, rows[row]);
            QCOMPARE(down.state(row, column).mode, 1);
            QCOMPARE(up.state(row, column).intensity, 255 - rows[row]);
        }
        QCOMPARE(compact.state(row, 3).intensity, compactRows[row]);
    }
}

void TestKeyGridEffects::waveFullColourTurnsHue()
{
    Running wave(setting(2, 0, true));
    const QColor first = tableCell(10, 0, 0);
    QCOMPARE(stateColour(wave.state(0, 0)), first);
    wave.ticks(1);
    QCOMPARE(stateColour(wave.state(0, 0)), vuq::hueStep(first, 0, 9));
    QCOMPARE(wave.engine.keyColour(0).alpha(), 180);
}

void TestKeyGridEffects::breathCycle()
{
    // Red on black alternates red with itself: 128 ticks down, 7 dark, 128 up, 128 down.
    Running breath(setting(1));
    const vuq::KeyGridEffectState &grid = breath.engine.keyContext().grid();
    const auto ticksWhile = [&](auto &&holds) {
        int ticks = 0;
        do {
            breath.ticks(1);
            ++ticks;
        } while (holds() && ticks < 1000);
        return ticks;
    };
    QCOMPARE(ticksWhile([&] { return breath.state(0, 0).intensity > 0; }), 128);
    QVERIFY(grid.breathHold);
    QCOMPARE(breath.state(0, 1).intensity, 1); // keys after the darkest are not touched in that tick
    QCOMPARE(ticksWhile([&] { return grid.breathHold; }), 7);
    QCOMPARE(breath.state(5, 21).mode, 1);
    QCOMPARE(breath.state(5, 21).intensity, 0);
    QCOMPARE(ticksWhile([&] { return breath.state(0, 0).intensity < 255; }), 128);
    QCOMPARE(breath.engine.keyColour(0), QColor(254, 0, 0, 200));
    QCOMPARE(ticksWhile([&] { return breath.state(0, 0).intensity > 0; }), 128);
    QCOMPARE(breath.engine.keyColour(0).alpha(), 0); // black on black shows nothing

    // Full colour runs through the seven breath colours.
    Running full(setting(1, 0, true));
    QCOMPARE(full.engine.keyContext().grid().breathCount, 7);
    QCOMPARE(stateColour(full.state(0, 0)), *lightColorTables::table(39)->at(0));
    full.ticks(128 + 7);
    QCOMPARE(stateColour(full.state(0, 0)), *lightColorTables::table(39)->at(1));
}

void TestKeyGridEffects::neonHoldIsPerKey()
{
    Running neon(setting(3));
    // Rises by one per tick from 0: the top after 256 ticks, the bottom 256 ticks later.
    neon.ticks(256);
    QCOMPARE(neon.state(0, 0).intensity, 255);
    QCOMPARE(neon.state(5, 21).mode, 2);
    neon.ticks(256);
    // The bottom of a key holds the six keys after it for that tick; the seventh goes on.
    QCOMPARE(neon.state(0, 0).mode, 1);
    QCOMPARE(neon.state(0, 1).mode, 2);
    QCOMPARE(neon.state(0, 6).mode, 2);
    QCOMPARE(neon.state(0, 7).mode, 1);
    neon.ticks(1);
    QCOMPARE(neon.state(0, 0).intensity, 0); // held once more: the hold carried over from the last keys
    QCOMPARE(neon.state(0, 1).mode, 1);
}

void TestKeyGridEffects::radarStarts()
{
    Running sweep(setting(4, 0));
    QCOMPARE(sweep.state(5, 10).intensity, 2);
    QCOMPARE(sweep.state(5, 10).mode, 2); // row 5 of column 10 is in the mask
    QCOMPARE(sweep.state(2, 10).mode, 1);
    QCOMPARE(sweep.state(0, 11).mode, 1);
    Running reverse(setting(4, 1));
    QCOMPARE(reverse.state(5, 10).intensity, 253);
    Running other(setting(4, 2));
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(other.state(row, 4).intensity, 0);
        QCOMPARE(other.state(row, 4).mode, 1);
    }
    Running full(setting(4, 1, true));
    full.ticks(1);
    QCOMPARE(stateColour(full.state(1, 1)), vuq::hueStepExact(tableCell(41, 1, 1), 1, 12));
    Running fullOther(setting(4, 3, true));
    fullOther.ticks(1);
    QCOMPARE(stateColour(fullOther.state(1, 1)), tableCell(41, 1, 1));
}

void TestKeyGridEffects::snakeOnSixtyOneKeys()
{
    Running snake(setting(5, 1), 61);
    QCOMPARE(snake.engine.keyContext().snakeLastCell(), 74);
    QCOMPARE(snake.lit(), QList<QPoint>({ QPoint(14, 5) })); // path entry 74, running backwards
    snake.ticks(5);
    QCOMPARE(snake.state(5, 13).intensity, 255); // the head moved one key towards the start
    QCOMPARE(snake.state(5, 13).phase, 1);
    QCOMPARE(snake.state(5, 14).phase, 0);
    QCOMPARE(snake.state(5, 14).intensity, 230);
    // Over a whole lap the head stays within rows 1 to 5 and columns 0 to 14.
    QSet<int> visited;
    for (int tick = 0; tick < 80 * 5; ++tick) {
        snake.ticks(1);
        for (const QPoint &key : snake.lit()) {
            QVERIFY2(key.y() >= 1 && key.x() <= 14, qPrintable(QStringLiteral("%1,%2").arg(key.y()).arg(key.x())));
            visited.insert(key.y() * 32 + key.x());
        }
    }
    QCOMPARE(visited.size(), 75);

    Running forward(setting(5, 0), 61);
    QCOMPARE(forward.lit(), QList<QPoint>({ QPoint(0, 1) }));
    Running full(setting(5, 3, true), 61);
    QCOMPARE(full.state(5, 14).phase, 9);
    QCOMPARE(stateColour(full.state(5, 14)), tableCell(31, 0, 9));
}

void TestKeyGridEffects::snakeStartOutsideTheGroups()
{
    // A key count outside the layout groups runs the whole grid, whatever the previous device set.
    LightEngine engine;
    engine.setKeyCount(61);
    engine.setKeyCount(21);
    QCOMPARE(engine.keyContext().snakeLastCell(), 131);
    engine.setKeyCount(98);
    engine.setKeyCount(34);
    QCOMPARE(engine.keyContext().snakeLastCell(), 131);
    Running snake(setting(5, 1), 34);
    QCOMPARE(snake.lit(), QList<QPoint>({ QPoint(0, 5) })); // path entry 131: row 5 runs right to left
}

void TestKeyGridEffects::twinkle()
{
    Running twinkle(setting(9));
    QCOMPARE(twinkle.state(0, 0).phase, 3);
    QCOMPARE(twinkle.state(1, 18).mode, 0);
    twinkle.ticks(1);
    QCOMPARE(twinkle.state(1, 18).mode, 0);
    twinkle.ticks(1);
    // The second entry of the order lights after two ticks: cell 109, row 1 column 18.
    QCOMPARE(twinkle.state(1, 18).mode, 1);
    QCOMPARE(twinkle.state(1, 18).intensity, 1);
    QCOMPARE(twinkle.lit(), QList<QPoint>({ QPoint(18, 1) }));
    twinkle.ticks(1);
    QCOMPARE(twinkle.state(1, 18).intensity, 5);
    QCOMPARE(twinkle.engine.keyColour(1 * 22 + 18), QColor(4, 0, 0, 5));

    Running full(setting(9, 0, true));
    full.ticks(2);
    QCOMPARE(full.state(1, 18).phase, 7); // from 0, wrapping
    full.ticks(2);
    QCOMPARE(full.state(5, 2).phase, 5); // cell 17: from 6
    QCOMPARE(full.state(5, 2).mode, 1);
}

void TestKeyGridEffects::fullColourPicturesPerGroup_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("wave");
    QTest::addColumn<int>("rings");
    QTest::addColumn<int>("radar");
    QTest::newRow("21") << 21 << 12 << 2 << 43;
    QTest::newRow("34") << 34 << 13 << 3 << 44;
    QTest::newRow("62") << 62 << 14 << 4 << 45;
    QTest::newRow("65") << 65 << 15 << 5 << 46;
    QTest::newRow("68") << 68 << 16 << 6 << 47;
    QTest::newRow("84") << 84 << 17 << 7 << 48;
    QTest::newRow("91") << 91 << 18 << 8 << 49;
    QTest::newRow("98") << 98 << 19 << 9 << 50;
    QTest::newRow("108") << 108 << 11 << 1 << 42;
    QTest::newRow("104") << 104 << 10 << 0 << 41;
    QTest::newRow("other") << 75 << 10 << 0 << 41;
}

void TestKeyGridEffects::fullColourPicturesPerGroup()
{
    QFETCH(int, keyCount);
    QFETCH(int, wave);
    QFETCH(int, rings);
    QFETCH(int, radar);
    Running horizontal(setting(2, 1, true), keyCount);
    Running vertical(setting(2, 3, true), keyCount);
    Running spread(setting(2, 5, true), keyCount);
    Running sweep(setting(4, 0, true), keyCount);
    for (int row = 0; row < 6; ++row) {
        for (int column : { 0, 9, 16, 21 }) {
            QCOMPARE(stateColour(horizontal.state(row, column)), tableCell(wave, row, column));
            QCOMPARE(stateColour(vertical.state(row, column)), tableCell(wave, 1, 3 * (5 - row)));
            QCOMPARE(stateColour(spread.state(row, column)), tableCell(rings, row, column));
            QCOMPARE(stateColour(sweep.state(row, column)), tableCell(radar, row, column));
        }
    }
}

void TestKeyGridEffects::tables()
{
    using G = vuq::KeyLayoutGroup;
    const QList<QPair<G, int>> lengths = { { G::Keys61, 75 }, { G::Keys63, 75 }, { G::Keys68, 80 }, { G::Keys84, 96 },
        { G::Keys87, 108 }, { G::Keys98, 114 }, { G::Keys21, 132 }, { G::Default, 132 } };
    for (const auto &[group, length] : lengths) {
        QCOMPARE(vuq::snakePathLength(group), length);
        QVERIFY(vuq::snakePathEntry(group, length - 1));
        QVERIFY(!vuq::snakePathEntry(group, length)); // past the end: refused
    }
    QCOMPARE(*vuq::snakePathEntry(G::Keys68, 16), 2 * 32 + 15); // the second row runs right to left
    QVERIFY(!vuq::twinkleCellOrder(132));
    QVERIFY(!vuq::twinklePhase(-1));
    QVERIFY(!vuq::radarTable(G::Default).at(6, 0));

    // Derived tables.
    const vuq::GridTable &spread34 = vuq::waveSpreadTable(G::Keys34);
    const vuq::GridTable &spreadDefault = vuq::waveSpreadTable(G::Default);
    QCOMPARE(*spread34.at(2, 0), *spreadDefault.at(2, 7));
    QCOMPARE(spread34.mask[14], 63);
    QCOMPARE(spread34.mask[15], spreadDefault.mask[0]);
    const vuq::GridTable &spread98 = vuq::waveSpreadTable(G::Keys98);
    QCOMPARE(*spread98.at(0, 18), 32);
    QCOMPARE(*spread98.at(2, 1), 148);
    QCOMPARE(*spread98.at(3, 1), *vuq::waveSpreadTable(G::Keys87).at(3, 1));
    const vuq::GridTable &radar61 = vuq::radarTable(G::Keys61);
    const vuq::GridTable &radarDefault = vuq::radarTable(G::Default);
    QCOMPARE(*radar61.at(1, 0), *radarDefault.at(0, 3));
    QCOMPARE(*radar61.at(5, 16), *radarDefault.at(4, 19));
    QCOMPARE(*radar61.at(5, 17), 0);
    QVERIFY(radar61.maskBit(5, 7));
    QVERIFY(!radar61.maskBit(5, 8));
    QCOMPARE(*vuq::radarTable(G::Keys21).at(4, 19), *radarDefault.at(4, 9));
    QCOMPARE(*vuq::radarTable(G::Keys98).at(3, 18), *radarDefault.at(3, 20));
}

QTEST_GUILESS_MAIN(TestKeyGridEffects)
#include "tst_keygrideffects.moc"
