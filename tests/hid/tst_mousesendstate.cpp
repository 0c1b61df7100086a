// The mouse buttons the program reports and the mouse's own report: hold counts, withheld buttons, the echo.
#include "hid/mousereporttracker.h"
#include "hid/mousesendstate.h"

#include <QtTest>

#include <array>

using vuq::MouseReportTracker;
using vuq::MouseSendState;

namespace {

// Steps as "+f" (press of function f) or "-f" (release).
void play(MouseSendState &state, const QStringList &steps)
{
    // Everything after the sign is the function number, so a step with no digits reads function 0.
    for (const QString &step : steps)
        state.applyFunction(step.mid(1).toInt(), step.startsWith(QLatin1Char('+')));
}

// Changes as "+1" (press of code 1) or "-32".
QStringList text(const QVector<MouseReportTracker::Change> &changes)
{
    QStringList out;
    for (const auto &c : changes)
        out << QString::number(c.code).prepend(QLatin1Char(c.pressed ? '+' : '-'));
    return out;
}

// Builds a 64-byte report with the buttons at byte 6 and the wheel at byte 11. Byte 9 carries 0x7E
// so a test can see that an echo leaves other bytes alone.
std::array<unsigned char, 64> mouseReport(unsigned char buttons, unsigned char wheel)
{
    std::array<unsigned char, 64> report {};
    report[0] = 0x01;
    report[1] = 0x40;
    report[6] = buttons;
    report[9] = 0x7E; // movement bytes travel untouched
    report[11] = wheel;
    return report;
}

} // namespace

// Covers MouseSendState, which merges held functions into button and wheel bytes, and
// MouseReportTracker, which turns the mouse's reports into press and release changes and rewrites
// its echo.
class TestMouseSendState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void functions_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("wheel");
        // Function numbers map to bits out of order: middle (1) is 0x04 while right (2) is 0x02,
        // and back (6) is 0x08, below forward's 0x10.
        QTest::newRow("left") << QStringList { "+0" } << 0x01 << 0;
        QTest::newRow("middle") << QStringList { "+1" } << 0x04 << 0;
        QTest::newRow("right") << QStringList { "+2" } << 0x02 << 0;
        QTest::newRow("forward") << QStringList { "+5" } << 0x10 << 0;
        QTest::newRow("back") << QStringList { "+6" } << 0x08 << 0;
        // The wheel functions set a step rather than a bit: up is +1 and down is 0xFF, the byte
        // form of -1.
        QTest::newRow("wheel up") << QStringList { "+3" } << 0 << 0x01;
        QTest::newRow("wheel down") << QStringList { "+4" } << 0 << 0xFF;
        QTest::newRow("wheel down released") << QStringList { "+4", "-4" } << 0 << 0;
        // Opposite holders cancel to zero, yet two up holders give a single step, so the byte
        // carries a direction, not a count of keys.
        QTest::newRow("up and down cancel") << QStringList { "+3", "+4" } << 0 << 0;
        QTest::newRow("two wheel-up keys: one step") << QStringList { "+3", "+3" } << 0 << 0x01;
        // Two keys on the left button: not the right button, and the left stays down until both are up.
        QTest::newRow("two holders of left") << QStringList { "+0", "+0" } << 0x01 << 0;
        QTest::newRow("one of two released") << QStringList { "+0", "+0", "-0" } << 0x01 << 0;
        QTest::newRow("both released") << QStringList { "+0", "+0", "-0", "-0" } << 0 << 0;
        // A release with nothing held is ignored instead of driving a count below zero; otherwise
        // the press in the next row would leave the right button up.
        QTest::newRow("release without press") << QStringList { "-0", "-3" } << 0 << 0;
        QTest::newRow("stray release then press") << QStringList { "-2", "+2" } << 0x02 << 0;
        // Sniper (7) and an unknown function (8) leave both bytes at zero.
        QTest::newRow("sniper changes nothing") << QStringList { "+7" } << 0 << 0;
        QTest::newRow("unknown function") << QStringList { "+8", "-1" } << 0 << 0;
    }

    void functions()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, buttons);
        QFETCH(int, wheel);
        MouseSendState state;
        play(state, steps);
        QCOMPARE(int(state.buttons()), buttons);
        QCOMPARE(int(state.wheel()), wheel);
        // Idle must hold exactly when both expected bytes are zero.
        QCOMPARE(state.isIdle(), buttons == 0 && wheel == 0);
    }

    void changingFunctionsOnly()
    {
        MouseSendState state;
        // applyFunction returns true for functions 0 to 6 even when the release finds nothing
        // held, and false for sniper and out-of-range numbers.
        for (int f = 0; f < 7; ++f)
            QVERIFY(state.applyFunction(f, false));
        QVERIFY(!state.applyFunction(MouseSendState::SniperKey, true));
        QVERIFY(!state.applyFunction(8, true));
    }

    void macroStepsShareTheButtons()
    {
        MouseSendState state;
        state.applyFunction(MouseSendState::WheelUp, true);
        state.applyFunction(MouseSendState::RightButton, true);
        // A macro step sets the right bit directly while a key also holds it, and clearWheel ends
        // the wheel step even though its key is still down.
        state.setButtons(MouseSendState::Right, true);
        state.clearWheel();
        QCOMPARE(state.bytes(), (std::array<unsigned char, 2> { 0x02, 0x00 }));
        state.setButtons(MouseSendState::Right, false);
        QCOMPARE(int(state.buttons()), 0x02); // the key still holds it
        state.applyFunction(MouseSendState::RightButton, false);
        state.applyFunction(MouseSendState::WheelUp, false); // its step already ended
        // With the step already cleared, the late wheel-up release leaves the wheel at zero rather
        // than 0xFF, so the state ends idle.
        QVERIFY(state.isIdle());
    }

    void buttonChanges_data()
    {
        QTest::addColumn<QList<int>>("reports"); // (buttons << 8) | wheel
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("click") << QList<int> { 0x0100, 0x0000 } << QStringList { "+1", "-1" };
        QTest::newRow("held over reports") << QList<int> { 0x0100, 0x0100, 0x0000 } << QStringList { "+1", "-1" };
        // Within one update, presses are listed before releases: going from left to right yields
        // +2 before -1.
        QTest::newRow("presses before releases") << QList<int> { 0x0100, 0x0200 } << QStringList { "+1", "+2", "-1" };
        // 0x25 sets bits 0, 2 and 5, which are reported in ascending order as codes 1, 4 and 32.
        QTest::newRow("bit order") << QList<int> { 0x2500, 0x0000 }
                                   << QStringList { "+1", "+4", "+32", "-1", "-4", "-32" };
        // A wheel step alone does not release held buttons; the next empty report does.
        QTest::newRow("wheel keeps buttons")
            << QList<int> { 0x0300, 0x0001, 0x00FF, 0x0000 } << QStringList { "+1", "+2", "-1", "-2" };
        // Bits 0x40 and 0x80 produce no change, so only the lower bits count as buttons.
        QTest::newRow("bits above the buttons") << QList<int> { 0xC000, 0x0000 } << QStringList {};
    }

    void buttonChanges()
    {
        QFETCH(QList<int>, reports);
        QFETCH(QStringList, changes);
        MouseReportTracker tracker;
        QStringList seen;
        // Each packed value is split into its buttons and wheel bytes, and the changes from every
        // update are appended in order.
        for (int r : reports)
            seen << text(tracker.update(static_cast<unsigned char>(r >> 8), static_cast<unsigned char>(r)));
        QCOMPARE(seen, changes);
    }

    void echoWithholdsHandledButtons()
    {
        MouseReportTracker tracker;
        tracker.update(0x03, 0);
        tracker.setHandled(0x01); // left is carried out by the program
        auto report = mouseReport(0x03, 0);
        const auto original = report;
        // Without an override, prepareEcho only clears the handled bits from byte 6, so 0x03
        // becomes 0x02.
        tracker.prepareEcho(report.data(), nullptr);
        QCOMPARE(int(report[6]), 0x02);
        report[6] = original[6];
        QCOMPARE(report, original); // nothing else changed

        // Released: no longer withheld, even though it was handled twice over.
        tracker.setHandled(0x01);
        // The release both reports -1 and drops the bit from handled, so a later echo passes 0x03
        // unchanged.
        QCOMPARE(text(tracker.update(0x02, 0)), QStringList { "-1" });
        QCOMPARE(int(tracker.handled()), 0);
        report = mouseReport(0x03, 0);
        tracker.prepareEcho(report.data(), nullptr);
        QCOMPARE(int(report[6]), 0x03);
    }

    void echoWithOverride_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<int>("echoButtons");
        QTest::addColumn<int>("echoWheel");
        // The override holds wheel-up and 0x08 is handled. Its bytes go into the echo only while
        // the report still holds a handled button, and unhandled buttons such as 0x02 stay set.
        QTest::newRow("button held: the override's bytes") << 0x08 << 0x00 << 0x00 << 0x01;
        QTest::newRow("another button kept") << 0x0A << 0x00 << 0x02 << 0x01;
        QTest::newRow("wheel only: unchanged") << 0x00 << 0xFF << 0x00 << 0xFF;
        QTest::newRow("empty: unchanged") << 0x00 << 0x00 << 0x00 << 0x00;
    }

    void echoWithButtonOverride()
    {
        MouseSendState override;
        override.applyFunction(MouseSendState::LeftButton, true);
        MouseReportTracker tracker;
        tracker.update(0x08, 0);
        tracker.setHandled(0x08);
        auto report = mouseReport(0x0A, 0xFF); // right button and a scroll of the mouse's own
        // The handled 0x08 is removed and the override's left bit 0x01 is added, giving 0x03 with
        // right kept. The override has no wheel step, so the mouse's own 0xFF scroll survives.
        tracker.prepareEcho(report.data(), &override);
        QCOMPARE(int(report[6]), 0x03);
        QCOMPARE(int(report[11]), 0xFF);
    }

    void echoWithOverride()
    {
        QFETCH(int, buttons);
        QFETCH(int, wheel);
        QFETCH(int, echoButtons);
        QFETCH(int, echoWheel);
        MouseSendState override;
        override.applyFunction(MouseSendState::WheelUp, true);
        MouseReportTracker tracker;
        tracker.update(0x08, 0);
        tracker.setHandled(0x08);
        auto report = mouseReport(static_cast<unsigned char>(buttons), static_cast<unsigned char>(wheel));
        tracker.prepareEcho(report.data(), &override);
        QCOMPARE(int(report[6]), echoButtons);
        QCOMPARE(int(report[11]), echoWheel);
        // Byte 9 is checked in every row to show that the override touches only the button and
        // wheel bytes.
        QCOMPARE(int(report[9]), 0x7E);
    }
};

QTEST_GUILESS_MAIN(TestMouseSendState)
#include "tst_mousesendstate.moc"
