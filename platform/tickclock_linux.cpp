// The tick count from the kernel's monotonic clock.
#include "platform/tickclock.h"

#include <time.h>

namespace vuq {

namespace {

class MonotonicTickClock final : public TickClock
{
public:
    quint32 tickCount() const override
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // The sum is taken in 64 bits and then cut to 32, so it wraps every 2^32 ms; 5 s and
        // 250000000 ns give 5250.
        return quint32(quint64(now.tv_sec) * 1000u + quint64(now.tv_nsec) / 1000000u);
    }
};

// This is not owned. setTickClock sets it, and tickClock() reads it without a lock.
TickClock *g_replacement = nullptr;

} // namespace

TickClock &tickClock()
{
    if (g_replacement)
        return *g_replacement;
    static MonotonicTickClock clock;
    return clock;
}

void setTickClock(TickClock *clock)
{
    g_replacement = clock;
}

} // namespace vuq
