// The lighting engines' shared beat: one single-shot precise timer armed for the next waking tick.
#include "light/lightbeat.h"

#include <QTimer>

#include <algorithm>

namespace vuq {

LightBeat::LightBeat(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_clock.start();
    m_now = [this] { return m_clock.elapsed(); };
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &LightBeat::onTimer);
}

LightBeat::~LightBeat() = default;

int LightBeat::addTicker(Kind kind, int period, std::function<bool()> ticks, std::function<void()> tick)
{
    // A removed ticker's place is taken again, so that engines made and dropped (a mouse plugged in and out) do
    // not leave the beat more places to walk at every wake-up.
    const auto free = std::find_if(m_tickers.begin(), m_tickers.end(), [](const Ticker &t) { return !t.ticks; });
    if (free != m_tickers.end()) {
        *free = Ticker { kind, period, std::move(ticks), std::move(tick) };
        return static_cast<int>(free - m_tickers.begin());
    }
    m_tickers.push_back({ kind, period, std::move(ticks), std::move(tick) });
    return static_cast<int>(m_tickers.size()) - 1;
}

void LightBeat::removeTicker(int id)
{
    if (id < 0 || id >= static_cast<int>(m_tickers.size()))
        return;
    Ticker &ticker = m_tickers[id];
    ticker.ticks = nullptr;
    ticker.tick = nullptr;
    ticker.due = -1;
    reschedule();
}

void LightBeat::setPeriod(int id, int period, bool restart)
{
    if (id < 0 || id >= static_cast<int>(m_tickers.size()))
        return;
    Ticker &ticker = m_tickers[id];
    period = std::max(1, period);
    if (restart && ticker.due >= 0 && period != ticker.period)
        ticker.due = m_now() + period;
    ticker.period = period;
}

int LightBeat::period(int id) const
{
    return id >= 0 && id < static_cast<int>(m_tickers.size()) ? m_tickers[id].period : 0;
}

void LightBeat::setHeld(bool held)
{
    m_held = held;
    reschedule();
}

void LightBeat::setClock(std::function<qint64()> now)
{
    m_now = std::move(now);
}

bool LightBeat::isActive() const
{
    return m_timer->isActive();
}

void LightBeat::playDueSteps()
{
    if (!m_held)
        playDueSteps(m_now());
}

void LightBeat::playDueSteps(qint64 now)
{
    const qint64 oldest = now - kMaxCatchUpMs - kSlackMs;
    for (Ticker &ticker : m_tickers) {
        if (ticker.kind != Step || ticker.due < 0 || !ticker.tick)
            continue;
        if (ticker.due < oldest)
            ticker.due += (oldest - ticker.due + ticker.period - 1) / ticker.period * ticker.period;
        for (; ticker.due >= 0 && ticker.due <= now; ticker.due += ticker.period)
            ticker.tick();
    }
}

void LightBeat::reschedule()
{
    reschedule(m_now());
}

void LightBeat::reschedule(qint64 now)
{
    if (!m_held)
        playDueSteps(now); // steps due while a ticker still ticked are played before it stops
    for (Ticker &ticker : m_tickers) {
        if (!ticker.ticks || !ticker.ticks())
            ticker.due = -1;
        else if (ticker.due < 0)
            ticker.due = now + ticker.period;
    }
    // Waking tickers of one period take the earliest beat among them, so that one wake-up serves them all.
    for (Ticker &ticker : m_tickers) {
        if (ticker.kind != Wakes || ticker.due < 0)
            continue;
        for (const Ticker &other : m_tickers) {
            if (other.kind == Wakes && other.due >= 0 && other.period == ticker.period)
                ticker.due = std::min(ticker.due, other.due);
        }
    }
    qint64 next = -1;
    for (const Ticker &ticker : m_tickers) {
        if (ticker.kind == Wakes && ticker.due >= 0)
            next = next < 0 ? ticker.due : std::min(next, ticker.due);
    }
    if (next < 0 || m_held) {
        m_timer->stop();
        return;
    }
    m_timer->start(static_cast<int>(std::max<qint64>(0, next - now)));
}

void LightBeat::runDue()
{
    const qint64 now = m_now();
    playDueSteps(now);
    for (std::size_t i = 0; i < m_tickers.size(); ++i) {
        Ticker &ticker = m_tickers[i];
        if (ticker.kind != Wakes || ticker.due < 0 || ticker.due > now + kSlackMs)
            continue;
        ticker.due += ticker.period;
        if (ticker.due <= now) // late by more than a period: no burst of ticks to catch up
            ticker.due = now + ticker.period;
        if (ticker.tick)
            m_tickers[i].tick();
    }
    reschedule(now);
}

void LightBeat::onTimer()
{
    runDue();
}

} // namespace vuq
