// The one beat of the lighting engines: a single precise timer that wakes the GUI thread for every preview and
// frame of the keyboard and the mouse, with the effect steps due by then played just before.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

class QTimer;

namespace vuq {

// Tickers of two kinds share the beat. A step ticker (an area's effect step, 8 to 28 ms) never wakes the thread:
// the steps due by now are played, each at its own period and in the order the tickers were added, just before a
// waking ticker (a preview, a frame sender) runs, and whenever an owner calls playDueSteps() before it changes
// what the steps read. So every step sees what it would see with a wake-up of its own. Waking tickers of one
// period share their wake-ups: one that starts takes the beat of one already running. A ticker ticks while its
// `ticks` function says so; owners call reschedule() after any change of it. A ticker that starts ticking is due
// one period later. With no ticker ticking the timer is stopped, so an idle program is never woken.
class LightBeat : public QObject
{
    Q_OBJECT
public:
    enum Kind { Step, Wakes };
    // Tickers due within this much of the one that wakes the timer run with it.
    static constexpr qint64 kSlackMs = 1;
    // A GUI thread held up for longer than this skips the steps it missed instead of playing a burst of them.
    static constexpr qint64 kMaxCatchUpMs = 30;

    explicit LightBeat(QObject *parent = nullptr);
    ~LightBeat() override;

    // Adds a ticker and returns its id. `ticks` says whether it ticks now; `tick` is one tick.
    int addTicker(Kind kind, int period, std::function<bool()> ticks, std::function<void()> tick);
    // The ticker no longer ticks and its functions are dropped (an owner that goes away).
    void removeTicker(int id);
    // A new period takes effect after the ticker's next tick, or, with restart, from now: a ticking ticker whose
    // period changed is then next due one new period from now, as a restarted timer would be.
    void setPeriod(int id, int period, bool restart = false);
    int period(int id) const;

    // Plays the steps due by now (nothing while held).
    void playDueSteps();
    // After any change of what ticks: plays the due steps, sets the due times of tickers that start or stop
    // ticking and arms the timer for the next waking tick.
    void reschedule();
    // What the timer does when it fires: the due steps, then the due waking tickers (tests call it with an
    // injected clock, also while held).
    void runDue();

    // While held, the timer does not run and nothing is played on its own (tests step the owners by hand).
    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    // The clock tickers are due by, in ms; by default a steady clock started with the beat.
    void setClock(std::function<qint64()> now);
    qint64 now() const { return m_now(); }
    // Whether the timer is armed: while any waking ticker ticks and the beat is not held.
    bool isActive() const;

private:
    struct Ticker
    {
        Kind kind;
        int period;
        std::function<bool()> ticks;
        std::function<void()> tick;
        qint64 due = -1; // -1 while it does not tick
    };

    void playDueSteps(qint64 now);
    void reschedule(qint64 now);
    void onTimer();

    std::vector<Ticker> m_tickers; // by id; a removed one keeps its place without functions until reused
    QTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
    std::function<qint64()> m_now;
    bool m_held = false;
};

} // namespace vuq
