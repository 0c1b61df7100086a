// Hand-moved tick count for tests.
#include "platform/tickclock_fake.h"

namespace vuq {

FakeTickClock::FakeTickClock(quint32 start)
    : m_now(start)
{
    setTickClock(this);
}

FakeTickClock::~FakeTickClock()
{
    setTickClock(nullptr);
}

} // namespace vuq
