// The system's millisecond tick count: a monotonic clock for measuring the time between input events.
#pragma once

#include <QtGlobal>

namespace vuq {

class TickClock
{
public:
    virtual ~TickClock() = default;

    // Milliseconds since an arbitrary start; never goes back, wraps after about 49.7 days.
    virtual quint32 tickCount() const = 0;
};

// The process-wide clock: the one set by setTickClock, otherwise the platform's own.
TickClock &tickClock();

// Replaces the process-wide clock (tests); nullptr returns to the platform's own. Not owned.
void setTickClock(TickClock *clock);

} // namespace vuq
