// The tickers sleep on a condition variable, never in a loop of short sleeps.
#include "light/lightticker.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace vuq {

LightTicker::LightTicker(int periodMs, QObject *parent)
    : QThread(parent)
    , m_period(periodMs)
{
}

LightTicker::~LightTicker()
{
    stopAndJoin();
}

void LightTicker::startTicker()
{
    if (m_run.load() && isRunning())
        return;
    if (isRunning())
        wait(); // the previous run is ending: it was woken by stopTicker and emits nothing more
    m_run.store(true);
    start(QThread::InheritPriority);
}

void LightTicker::stopTicker()
{
    QMutexLocker lock(&m_lock);
    m_run.store(false);
    m_wake.wakeAll();
}

void LightTicker::stopAndJoin()
{
    stopTicker();
    wait();
}

void LightTicker::run()
{
    QMutexLocker lock(&m_lock);
    while (m_run.load()) {
        QDeadlineTimer deadline(m_period.load());
        while (m_run.load() && !deadline.hasExpired())
            m_wake.wait(&m_lock, deadline);
        if (!m_run.load())
            break;
        lock.unlock();
        emit ticked();
        emitTick();
        lock.relock();
    }
}

} // namespace vuq
