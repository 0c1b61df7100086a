// A tick count for tests: it stands still until the test moves it.
#pragma once

#include "platform/tickclock.h"

namespace vuq {

// Replaces the process-wide clock for its lifetime.
class FakeTickClock final : public TickClock
{
public:
    explicit FakeTickClock(quint32 start = 1000);
    ~FakeTickClock() override;

    quint32 tickCount() const override { return m_now; }
    void advance(quint32 ms) { m_now += ms; }

private:
    quint32 m_now;
};

} // namespace vuq
