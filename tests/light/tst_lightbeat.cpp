// The lighting's shared beat on an injected clock: steps wake nothing and are played, in order and at their own
// periods, before a waking tick; waking tickers of one period share their wake-ups; nothing ticking, no timer.
#include "light/lightbeat.h"

#include <QtTest>

using vuq::LightBeat;

class TestLightBeat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsArePlayedBeforeTheWakingTick();
    void wakingTickersShareOneBeat();
    void idleBeatHasNoTimer();
    void heldUpThreadSkipsMissedSteps();
};

namespace {

struct Fixture
{
    Fixture()
    {
        beat.setClock([this] { return now; });
    }
    int add(LightBeat::Kind kind, int period, const char *name, bool *on)
    {
        return beat.addTicker(
            kind, period, [on] { return *on; }, [this, name] { log << QString::fromLatin1(name); });
    }

    qint64 now = 0;
    LightBeat beat;
    QStringList log;
};

} // namespace

void TestLightBeat::stepsArePlayedBeforeTheWakingTick()
{
    Fixture f;
    bool on = true;
    bool frames = false;
    f.add(LightBeat::Step, 8, "a", &on);
    f.add(LightBeat::Step, 19, "b", &on);
    f.add(LightBeat::Wakes, 30, "frame", &frames);
    f.beat.reschedule();
    QVERIFY(!f.beat.isActive()); // steps alone never wake the thread

    frames = true;
    f.beat.reschedule();
    QVERIFY(f.beat.isActive());
    f.now = 30;
    f.beat.runDue();
    QCOMPARE(f.log, QStringList({ "a", "a", "a", "b", "frame" }));
    // An owner about to change what the steps read plays the ones due first.
    f.log.clear();
    f.now = 40;
    f.beat.playDueSteps();
    QCOMPARE(f.log, QStringList({ "a", "a", "b" }));
    f.log.clear();
    f.now = 60;
    f.beat.runDue();
    QCOMPARE(f.log, QStringList({ "a", "a", "b", "frame" }));
}

void TestLightBeat::wakingTickersShareOneBeat()
{
    Fixture f;
    bool keyboard = true;
    bool mouse = false;
    f.add(LightBeat::Wakes, 30, "keyboard", &keyboard);
    f.add(LightBeat::Wakes, 30, "mouse", &mouse);
    f.beat.reschedule();
    f.now = 10;
    mouse = true; // started a third of a frame later, it takes the keyboard's beat
    f.beat.reschedule();
    f.now = 30;
    f.beat.runDue();
    QCOMPARE(f.log, QStringList({ "keyboard", "mouse" }));
    f.now = 58;
    f.beat.runDue();
    f.now = 60;
    f.beat.runDue();
    QCOMPARE(f.log, QStringList({ "keyboard", "mouse", "keyboard", "mouse" }));
}

void TestLightBeat::idleBeatHasNoTimer()
{
    Fixture f;
    bool on = true;
    const int frame = f.add(LightBeat::Wakes, 30, "frame", &on);
    f.beat.reschedule();
    QVERIFY(f.beat.isActive());
    f.beat.setHeld(true);
    QVERIFY(!f.beat.isActive());
    f.beat.setHeld(false);
    QVERIFY(f.beat.isActive());
    on = false;
    f.beat.reschedule();
    QVERIFY(!f.beat.isActive());
    on = true;
    f.beat.reschedule();
    f.beat.removeTicker(frame);
    QVERIFY(!f.beat.isActive());
    f.now = 300;
    f.beat.runDue();
    QVERIFY(f.log.isEmpty());
}

void TestLightBeat::heldUpThreadSkipsMissedSteps()
{
    Fixture f;
    bool on = true;
    f.add(LightBeat::Step, 10, "step", &on);
    f.add(LightBeat::Wakes, 30, "frame", &on);
    f.beat.reschedule();
    f.now = 1000; // a second without the event loop: no burst of a hundred steps
    f.beat.runDue();
    QVERIFY(f.log.count(QStringLiteral("step")) <= LightBeat::kMaxCatchUpMs / 10 + 1);
    QCOMPARE(f.log.count(QStringLiteral("frame")), 1);
}

QTEST_GUILESS_MAIN(TestLightBeat)
#include "tst_lightbeat.moc"
