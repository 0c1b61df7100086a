// The lighting engine's core: working copy, speed and brightness levels, dispatch, custom light, helpers.
#include "light/keyeffectcontext.h"
#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"
#include "light/lightview.h"
#include "light/sideeffectcontext.h"

#include <QtTest>

namespace {

using vuq::LightEngine;

// Fills only type, brightness, speed, the mode colour split into its three channels, and
// direction. Every other field of colorInfoData stays as its constructor leaves it.
colorInfoData setting(int ledType, int brightness, int speed, QColor mode = QColor(255, 0, 0), int direction = 0)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    c.ledModeR = mode.red();
    c.ledModeG = mode.green();
    c.ledModeB = mode.blue();
    c.ledDirection = direction;
    return c;
}

// Remembers what the engine painted; the key widgets' colours can be preset.
class RecordingView : public vuq::LightView
{
public:
    // Stores each painted key in a plain array. A test can read what was painted and can also
    // preset the colours that keyLight hands back to the engine.
    void setKeyLight(int row, int column, const QColor &colour) override { keys[row][column] = colour; }
    QColor keyLight(int row, int column) const override { return keys[row][column]; }
    void setSideLight(int index, const QColor &colour) override { sides[index] = colour; }

    // Sized by the engine's own constants. Entries are default-constructed QColors until painted
    // or preset.
    QColor keys[LightEngine::kRows][LightEngine::kColumns];
    QColor sides[LightEngine::kSideLeds];
};

QString rgba(const QColor &c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class TestLightEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workingCopy_data();
    void workingCopy();
    void tickPeriods_data();
    void tickPeriods();
    void darkeningFactors_data();
    void darkeningFactors();
    void levelsBeforeCountsAreKnown();
    void effectDispatch();
    void customLightTakesShownColours();
    void triggerOutsideTheGridIsIgnored();
    void sideListIsCut();
    void helpers();
};

void TestLightEngine::workingCopy_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("working");
    // Directions 6 and 7 are expected to become 0 and 1 in the working copy; other directions pass
    // through unchanged.
    QTest::newRow("right") << 0 << 0;
    QTest::newRow("spread") << 4 << 4;
    QTest::newRow("clockwise runs right") << 6 << 0;
    QTest::newRow("anticlockwise runs left") << 7 << 1;
}

void TestLightEngine::workingCopy()
{
    QFETCH(int, direction);
    QFETCH(int, working);
    LightEngine engine;
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    colorInfoData c = setting(0, 2, 1, QColor(255, 0, 0), direction);
    c.ledModeType = 1;
    engine.setKeyLightConfig(c);
    // The stored config keeps brightness 2 and the direction as given. The working setting holds
    // brightness 3 and the mapped direction, and ledModeType 1 turns on full colour in the
    // context.
    QCOMPARE(engine.keyConfig().ledDirection, direction);
    QCOMPARE(engine.keyConfig().ledBrightness, 2);
    QCOMPARE(engine.keySetting().ledDirection, working);
    QCOMPARE(engine.keySetting().ledBrightness, 3);
    QVERIFY(engine.keyContext().fullColour());

    // The side strip is expected to map its config the same way as the key area.
    engine.setSideLightConfig(c);
    QCOMPARE(engine.sideConfig().ledDirection, direction);
    QCOMPARE(engine.sideSetting().ledDirection, working);
    QCOMPARE(engine.sideSetting().ledBrightness, 3);
    QVERIFY(engine.sideContext().fullColour());
}

void TestLightEngine::tickPeriods_data()
{
    QTest::addColumn<int>("keySpeedMax");
    QTest::addColumn<int>("sideSpeedMax");
    QTest::addColumn<QList<int>>("keyPeriods");
    QTest::addColumn<QList<int>>("sidePeriods");
    // Tick periods slowest first: five entries for five speed levels, ten for ten.
    const QList<int> five = { 28, 25, 19, 14, 8 };
    const QList<int> ten = { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };
    QTest::newRow("five levels") << 4 << 4 << five << five;
    QTest::newRow("ten levels") << 9 << 9 << ten << ten;
    // The key area takes the short table for counts up to 4, the side strip only for exactly 4.
    QTest::newRow("count 3") << 3 << 3 << five << ten;
}

void TestLightEngine::tickPeriods()
{
    QFETCH(int, keySpeedMax);
    QFETCH(int, sideSpeedMax);
    QFETCH(QList<int>, keyPeriods);
    QFETCH(QList<int>, sidePeriods);
    LightEngine engine;
    engine.setSpeedAndBrightnessMaxNum(keySpeedMax, 4, sideSpeedMax, 4);
    QList<int> keys, sides;
    // Each speed level from 0 up reads one period, e.g. level 2 with a maximum of 4 gives 19.
    for (int speed = 0; speed < keyPeriods.size(); ++speed) {
        engine.updateKeyLightConfig(setting(0, 4, speed));
        keys << engine.keyTickPeriod();
    }
    for (int speed = 0; speed < sidePeriods.size(); ++speed) {
        engine.updateSideLightConfig(setting(0, 4, speed));
        sides << engine.sideTickPeriod();
    }
    QCOMPARE(keys, keyPeriods);
    QCOMPARE(sides, sidePeriods);

    // A level past the table runs at the table's end.
    engine.updateKeyLightConfig(setting(0, 4, 42));
    QCOMPARE(engine.keyTickPeriod(), 8);
    // A negative level reads the table's first entry, 28.
    engine.updateKeyLightConfig(setting(0, 4, -3));
    QCOMPARE(engine.keyTickPeriod(), 28);
}

void TestLightEngine::darkeningFactors_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("shown");
    // The factor rises by 32 for each level below the top. Shown red is about 255 × 100 ÷ factor,
    // e.g. 193 at 132 and 155 at 164, always at alpha 180.
    QTest::newRow("4 (top)") << 4 << 100 << "255,0,0,180";
    QTest::newRow("3") << 3 << 132 << "193,0,0,180";
    QTest::newRow("2") << 2 << 164 << "155,0,0,180";
    QTest::newRow("1") << 1 << 196 << "130,0,0,180";
    QTest::newRow("0") << 0 << 228 << "112,0,0,180";
    // Outside the device's levels: the nearest level, never a lightening factor below 100.
    QTest::newRow("above the top") << 9 << 100 << "255,0,0,180";
    QTest::newRow("negative") << -2 << 228 << "112,0,0,180";
}

void TestLightEngine::darkeningFactors()
{
    QFETCH(int, brightness);
    QFETCH(int, factor);
    QFETCH(QString, shown);
    LightEngine engine;
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4); // N = 5
    engine.setKeyLightConfig(setting(0, brightness, 2));
    engine.setSideLightConfig(setting(0, brightness, 2));
    QCOMPARE(engine.keyDarkenFactor(), factor);
    QCOMPARE(engine.sideDarkenFactor(), factor);
    engine.setKeyRunning(true);
    // One running step is needed before keyColour shows the darkened colour and alpha 180.
    engine.keyStep();
    QCOMPARE(rgba(engine.keyColour(0)), shown);
}

void TestLightEngine::levelsBeforeCountsAreKnown()
{
    // A setting before the level counts, and a device that reports no brightness levels, divide nothing by
    // zero and darken nothing.
    LightEngine engine;
    // Set before any level counts are known, so the factor must stay 100.
    engine.setKeyLightConfig(setting(0, 3, 2));
    engine.setSideLightConfig(setting(0, 3, 2));
    QCOMPARE(engine.keyDarkenFactor(), 100);
    QCOMPARE(engine.sideDarkenFactor(), 100);
    // A brightness maximum of −1 must still leave a count of 1, so nothing is divided by zero.
    engine.setSpeedAndBrightnessMaxNum(0, -1, 0, -1);
    engine.setKeyLightConfig(setting(0, 3, 2));
    QCOMPARE(engine.keyBrightnessCount(), 1);
    QCOMPARE(engine.keyDarkenFactor(), 100);
}

void TestLightEngine::effectDispatch()
{
    RecordingView view;
    LightEngine engine;
    engine.setView(&view);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);

    // A number outside the effect table blanks the keys and leaves them so: nothing prepares, nothing steps.
    engine.setKeyLightConfig(setting(42, 4, 2));
    engine.setKeyRunning(true);
    engine.keyStep();
    // The unknown number is still reported as the running effect.
    QCOMPARE(engine.keyEffect(), 42);
    QCOMPARE(rgba(engine.keyColour(0)), QStringLiteral("0,0,0,250"));
    // View key [5][21] and frame index 131 are the same last key, since frame index = row × 22 +
    // column.
    QCOMPARE(rgba(view.keys[5][21]), QStringLiteral("0,0,0,250"));

    // A known effect shows its states at once: opaque in the frame, transparent on the widgets.
    engine.setKeyLightConfig(setting(0, 4, 2, QColor(1, 2, 3)));
    // A known effect paints at once, without a step: alpha 255 in the frame, 0 on the widget.
    QCOMPARE(rgba(engine.keyColour(131)), QStringLiteral("1,2,3,255"));
    QCOMPARE(rgba(view.keys[5][21]), QStringLiteral("1,2,3,0"));

    // Steps only while the key ticker runs.
    engine.setKeyRunning(false);
    engine.keyStep();
    QCOMPARE(engine.keyColour(131).alpha(), 255);
    engine.setKeyRunning(true);
    engine.keyStep();
    // One running step lowers the frame alpha to 180.
    QCOMPARE(rgba(engine.keyColour(131)), QStringLiteral("1,2,3,180"));

    // A black Static shows nothing.
    engine.setKeyLightConfig(setting(0, 4, 2, QColor(0, 0, 0)));
    engine.keyStep();
    QCOMPARE(engine.keyColour(0).alpha(), 0);

    // The preview paints only while wanted.
    engine.setShowUI(false);
    view.keys[0][0] = QColor(9, 9, 9);
    engine.keyPreview();
    QCOMPARE(view.keys[0][0], QColor(9, 9, 9));
    engine.setShowUI(true);
    engine.keyPreview();
    // The preview copies the frame's transparent black from the black Static onto the widget,
    // replacing the preset 9,9,9.
    QCOMPARE(rgba(view.keys[0][0]), QStringLiteral("0,0,0,0"));

    // Clearing the key colours.
    engine.clearKeyColors();
    QCOMPARE(rgba(engine.keyColour(77)), QStringLiteral("0,0,0,0"));
}

void TestLightEngine::customLightTakesShownColours()
{
    RecordingView view;
    for (auto &row : view.keys) {
        for (QColor &key : row)
            key = QColor(0, 0, 0);
    }
    // Key [2][3] is preset at alpha 180 and every other key is opaque black, so the engine's
    // read-back can be told apart.
    view.keys[2][3] = QColor(10, 20, 30, 180);
    LightEngine engine;
    engine.setView(&view);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyLightConfig(setting(10, 4, 2));
    // Custom blanks nothing and leaves the widgets as they are.
    QCOMPARE(rgba(view.keys[2][3]), QStringLiteral("10,20,30,180"));
    QCOMPARE(engine.keyEffect(), 10);
    engine.setKeyRunning(true);
    engine.keyStep();
    // Index 2 × 22 + 3 = 47 is key [2][3]. The step takes its colour and alpha from the view.
    QCOMPARE(rgba(engine.keyColour(2 * 22 + 3)), QStringLiteral("10,20,30,180"));
    QCOMPARE(engine.keyColour(0).alpha(), 0); // a black key shows nothing

    // Selected keys only: the others keep their states.
    engine.setCustomLightKeys({ { 0, 0, QColor(200, 100, 50) }, { 7, 30, QColor(1, 1, 1) } });
    engine.keyStep();
    QCOMPARE(rgba(engine.keyColour(0)), QStringLiteral("200,100,50,180"));
    QCOMPARE(rgba(engine.keyColour(2 * 22 + 3)), QStringLiteral("10,20,30,180"));
}

void TestLightEngine::triggerOutsideTheGridIsIgnored()
{
    LightEngine engine;
    engine.setKeyRunning(true);
    engine.setKeyLightConfig(setting(0, 4, 2));
    // Rows −1 and 6 and column 22 lie outside the grid, and only (0, 0) is inside. After all four
    // calls the effect number must still be 0.
    engine.triggerKeyEffect(-1, 0);
    engine.triggerKeyEffect(6, 0);
    engine.triggerKeyEffect(0, 22);
    engine.triggerKeyEffect(0, 0);
    QCOMPARE(engine.keyEffect(), 0);
}

void TestLightEngine::sideListIsCut()
{
    LightEngine engine;
    // A list longer than kSideLeds is cut to kSideLeds entries.
    engine.setSideLeds(std::vector<int>(75, 1));
    QCOMPARE(engine.sideLedCount(), LightEngine::kSideLeds);
    engine.setSideLeds({ 1, 0, 1 });
    // Entry 1 is marked 0 and index 3 is past the three-entry list, so only index 0 counts as
    // valid.
    QVERIFY(engine.isSideLedValid(0));
    QVERIFY(!engine.isSideLedValid(1));
    QVERIFY(!engine.isSideLedValid(3));
}

void TestLightEngine::helpers()
{
    using vuq::hueStep;
    using vuq::hueStepExact;
    // From red, direction 1 adds the step to green and direction 0 adds it to blue.
    QCOMPARE(hueStep(QColor(255, 0, 0), 1, 9), QColor(255, 9, 0));
    QCOMPARE(hueStep(QColor(255, 0, 0), 0, 9), QColor(255, 0, 9));
    QCOMPARE(hueStep(QColor(255, 0, 0), 7, 9), QColor(255, 9, 0)); // only the lowest bit counts
    QCOMPARE(hueStep(QColor(128, 128, 128), 1, 9), QColor(128, 128, 128));
    // On the red-to-yellow edge with green full, forward lowers red instead: 250 − 9 = 241.
    QCOMPARE(hueStep(QColor(250, 255, 0), 1, 9), QColor(241, 255, 0));
    QCOMPARE(hueStep(QColor(0, 255, 250), 1, 9), QColor(0, 255, 255)); // saturates
    // Direction 2 leaves red unchanged in hueStepExact, while hueStep would take its lowest bit,
    // 0, and step toward blue.
    QCOMPARE(hueStepExact(QColor(255, 0, 0), 2, 12), QColor(255, 0, 0));
    QCOMPARE(hueStepExact(QColor(255, 0, 0), 1, 12), QColor(255, 12, 0));

    int v = 250;
    // Direction 1 raises the value by the step and stops at 255, direction 2 lowers it and stops
    // at 0, and direction 0 leaves it alone. In each case shown, the return equals the direction.
    QCOMPARE(vuq::rampValue(v, 8, 1), 1);
    QCOMPARE(v, 255);
    v = 3;
    QCOMPARE(vuq::rampValue(v, 4, 2), 2);
    QCOMPARE(v, 0);
    v = 100;
    QCOMPARE(vuq::rampValue(v, 4, 0), 0);
    QCOMPARE(v, 100);
    QCOMPARE(vuq::saturatingAdd(250, 9), 255);
    QCOMPARE(vuq::saturatingSub(3, 9), 0);
}

QTEST_GUILESS_MAIN(TestLightEngine)
#include "tst_lightengine.moc"
