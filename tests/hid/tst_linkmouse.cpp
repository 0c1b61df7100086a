// The mouse's button report against the simulated mouse: the echo, withheld buttons, the mouse-function
// override, the DPI button, the sniper key and the lighting calls.
#include "hid/mouseeffecttarget.h"
#include "simulatedlink.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The string the rows expect when an assigned button is let go, sent before that report's mouse
// echo.
const QString kNoKeys = QStringLiteral("04:0000000000000000");

// Buttons of the fixture's first profile: left and DPI have no assignment.
enum Button {
    // Bit flags, so the rows can combine them: 0x06 is RightToA and MiddleAsLeft together.
    Left = 0x01,
    RightToA = 0x02,
    MiddleAsLeft = 0x04,
    BackAsWheelUp = 0x08,
    ForwardSniper = 0x10,
    Dpi = 0x20
};

// Counts the two effect calls the link makes on the mouse lighting target, so dpiButton can
// compare them with its expected counts.
struct EffectRecorder : vuq::MouseEffectTarget
{
    int speedResponds = 0;
    int dpiSteps = 0;
    void triggerSpeedRespond() override { ++speedResponds; }
    void stepDpiColorIndex() override { ++dpiSteps; }
};

// A mouse report as "buttons,wheel" in hex, the form the rows use.
QString echo(int buttons, int wheel)
{
    // Two lowercase hex digits each, so echo(0x01, 0) gives "40:0100" and echo(0, 0xFF) gives
    // "40:00ff".
    return QStringLiteral("40:%1%2").arg(buttons, 2, 16, QLatin1Char('0')).arg(wheel, 2, 16, QLatin1Char('0'));
}

} // namespace

class TestLinkMouse : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vuqtest::SimulatedLink> m_sim;
    DDeviceKeyboardLink *link() { return m_sim->link(); }

private Q_SLOTS:
    void init()
    {
        // A fresh simulated link for each test, opened on the mouse configuration with the profile
        // file, so no held button or profile choice carries over from another test.
        m_sim = std::make_unique<vuqtest::SimulatedLink>();
        QVERIFY(m_sim->open(hidsim::DeviceConfig::mouse(), QStringLiteral("assign/mouseProFile.xml")));
    }

    void cleanup() { m_sim.reset(); }

    void echoes_data()
    {
        QTest::addColumn<QList<int>>("reports"); // (buttons << 8) | wheel
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("left click without assignment")
            << QList<int> { 0x0100, 0x0000 } << QStringList { echo(0x01, 0), echo(0, 0) };
        // Pressing right sends the assigned key report and then a mouse echo with the right bit
        // cleared, on every report while it is held; on release, kNoKeys comes before the empty
        // echo.
        QTest::newRow("right remapped to A: withheld while held") << QList<int> { 0x0200, 0x0200,
            0x0000 } << QStringList { "04:0000040000000000", echo(0, 0), echo(0, 0), kNoKeys, echo(0, 0) };
        QTest::newRow("middle as the left button")
            << QList<int> { 0x0400, 0x0000 } << QStringList { echo(0x01, 0), echo(0, 0) };
        // The overridden button becomes a wheel value of 0x01 in each report while it is held, and
        // a later left click echoes as usual.
        QTest::newRow("back as wheel up: every report while held") << QList<int> { 0x0800, 0x0800, 0x0000,
            0x0100 } << QStringList { echo(0, 0x01), echo(0, 0x01), echo(0, 0), echo(0x01, 0) };
        QTest::newRow("wheel alone goes back unchanged, also under an override")
            << QList<int> { 0x0001, 0x0800, 0x00FF } << QStringList { echo(0, 0x01), echo(0, 0x01), echo(0, 0xFF) };
        // While right is still held, the wheel step 0x0001 echoes as echo(0, 0x01) with no
        // kNoKeys; the key report ends only with the release at 0x0000.
        QTest::newRow("a wheel step does not release held buttons") << QList<int> { 0x0200, 0x0001,
            0x0000 } << QStringList { "04:0000040000000000", echo(0, 0), echo(0, 0x01), kNoKeys, echo(0, 0) };
        // 0x0600 presses right and middle together: one key report, then middle echoed as left
        // (0x01); a single empty report releases both.
        QTest::newRow("two assigned buttons released in one report") << QList<int> { 0x0600, 0x0000,
            0x0100 } << QStringList { "04:0000040000000000", echo(0x01, 0), kNoKeys, echo(0, 0), echo(0x01, 0) };
        // The left button held beside a button carrying a function keeps working.
        QTest::newRow("other buttons pass beside an override") << QList<int> { 0x1000, 0x1100, 0x1000,
            0x0000 } << QStringList { echo(0, 0), echo(0x01, 0), echo(0, 0), echo(0, 0) };
    }

    void echoes()
    {
        QFETCH(QList<int>, reports);
        QFETCH(QStringList, sent);
        // Only what this row's reports caused is compared, not the sends made while the link was
        // opened.
        const int before = m_sim->sentCount();
        for (int r : reports)
            QVERIFY(m_sim->moveMouse(r >> 8, r & 0xFF));
        QCOMPARE(m_sim->sentSince(before), sent);
    }

    void dpiButton_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("aroundEffect");
        QTest::addColumn<int>("dpiSignals");
        QTest::addColumn<int>("dpiSteps");
        QTest::addColumn<int>("speedResponds");
        QTest::addColumn<QStringList>("sent");
        // Profile 1 leaves the DPI button unassigned, so it echoes as 0x20 and raises one DPI
        // signal; the around-light type picks the effect: 7 expects one DPI step, 8 two Speed
        // Respond calls.
        QTest::newRow("no assignment") << 1 << 2 << 1 << 0 << 0 << QStringList { echo(0x20, 0), echo(0, 0) };
        QTest::newRow("no assignment, DPI effect")
            << 1 << 7 << 1 << 1 << 0 << QStringList { echo(0x20, 0), echo(0, 0) };
        QTest::newRow("no assignment, Speed Respond")
            << 1 << 8 << 1 << 0 << 2 << QStringList { echo(0x20, 0), echo(0, 0) };
        // Profile 2 gives the DPI button an assignment: its key report and kNoKeys go out around
        // the withheld echoes, and no DPI signal is raised.
        QTest::newRow("remapped: its assignment, no DPI step")
            << 2 << 7 << 0 << 1 << 0 << QStringList { "04:0000050000000000", echo(0, 0), kNoKeys, echo(0, 0) };
    }

    void dpiButton()
    {
        QFETCH(int, profile);
        QFETCH(int, aroundEffect);
        QFETCH(int, dpiSignals);
        QFETCH(int, dpiSteps);
        QFETCH(int, speedResponds);
        QFETCH(QStringList, sent);
        EffectRecorder engine;
        // The target, the effect type and the profile are all set before the spy and the count
        // start, so only the press and the release are measured.
        link()->setMouseLightDealMain(&engine);
        link()->setMouseAroundLedType(aroundEffect);
        link()->setCurrentProfileIndex(profile);
        QSignalSpy dpi(link(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->moveMouse(Dpi));
        QVERIFY(m_sim->moveMouse(0));
        QCOMPARE(dpi.count(), dpiSignals);
        QCOMPARE(engine.dpiSteps, dpiSteps);
        QCOMPARE(engine.speedResponds, speedResponds);
        QCOMPARE(m_sim->sentSince(before), sent);
    }

    void sniperKey()
    {
        // The signal carries true on the press of the sniper button and false on its release.
        QSignalSpy sniper(link(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
        QVERIFY(m_sim->moveMouse(ForwardSniper));
        QCOMPARE(sniper.count(), 1);
        QCOMPARE(sniper.at(0).at(0).toBool(), true);
        QVERIFY(m_sim->moveMouse(0));
        QCOMPARE(sniper.count(), 2);
        QCOMPARE(sniper.at(1).at(0).toBool(), false);
        // The override ended with the release: buttons pass as they come.
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->moveMouse(Left));
        QCOMPARE(m_sim->sentSince(before), QStringList { echo(Left, 0) });
    }

    // A profile switch between press and release leaves neither the button withheld nor its key held.
    void profileSwitchWhileHeld()
    {
        QVERIFY(m_sim->moveMouse(RightToA));
        // The switch happens while right is held under profile 1, which remaps it; the release
        // must still send kNoKeys, and under profile 2 a new press echoes the button itself.
        link()->setCurrentProfileIndex(2);
        const int released = m_sim->sentCount();
        QVERIFY(m_sim->moveMouse(0));
        QCOMPARE(m_sim->sentSince(released), QStringList({ kNoKeys, echo(0, 0) }));
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->moveMouse(RightToA));
        QCOMPARE(m_sim->sentSince(before), QStringList { echo(RightToA, 0) });
    }
};

QTEST_MAIN(TestLinkMouse)
#include "tst_linkmouse.moc"
