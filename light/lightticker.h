// A lighting ticker: a thread that waits one period and emits one tick, while its run flag is set.
#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace vuq {

// Every operation but run() is called on the GUI thread. The thread waits on a condition variable with the
// period as its timeout, so clearing the run flag wakes it at once; a period change takes effect after the
// current wait.
class LightTicker : public QThread
{
    Q_OBJECT
public:
    explicit LightTicker(int periodMs, QObject *parent = nullptr);
    // Stops and joins the thread.
    ~LightTicker() override;

    // Sets the run flag and starts the thread. A thread still ending after stopTicker is joined first, so
    // a stop followed at once by a start always leaves a running ticker.
    void startTicker();
    // Clears the run flag and wakes the thread; it ends without another tick.
    void stopTicker();
    // stopTicker, then waits until the thread has ended.
    void stopAndJoin();
    bool isTickerRunning() const { return m_run.load(); }

    void setPeriod(int periodMs) { m_period.store(periodMs); }
    int period() const { return m_period.load(); }

Q_SIGNALS:
    void ticked();

protected:
    void run() override;
    // Each named ticker emits its own signal as well.
    virtual void emitTick() { }

private:
    std::atomic<bool> m_run { false };
    std::atomic<int> m_period;
    QMutex m_lock;
    QWaitCondition m_wake;
};

} // namespace vuq
