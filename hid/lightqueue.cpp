/*
 * Holds lighting packets under one lock, so the writer gets a frame only once all of its packets
 * have arrived. Offer fills and closes a frame, takeNext hands out its packets, and afterWrite
 * trims the backlog after each write.
 */
#include "hid/lightqueue.h"

#include <algorithm>

namespace vuq {

bool LightQueue::offer(const unsigned char *packet, int frameSize, bool sendEnabled)
{
    QMutexLocker locker(&m_lock);
    // A new frame opens only when the queue is empty, so packets offered after a frame closes, but
    // before it drains, are refused.
    if (m_packets.empty())
        m_frameOpen = true;
    if (!sendEnabled || !m_frameOpen)
        return false;
    // With frameSize 10, the packet offered while nine are queued is the tenth, and it closes the
    // frame.
    if (static_cast<int>(m_packets.size()) >= frameSize - 1)
        m_frameOpen = false;
    Report copy;
    std::copy(packet, packet + kReportSize, copy.begin());
    m_packets.push_back(copy);
    return true;
}

bool LightQueue::takeNext(bool sendEnabled, Report *packet)
{
    QMutexLocker locker(&m_lock);
    if (!sendableLocked(sendEnabled))
        return false;
    *packet = m_packets.front();
    m_packets.pop_front();
    return true;
}

void LightQueue::afterWrite()
{
    QMutexLocker locker(&m_lock);
    // Both checks empty the whole queue; the next offer then finds it empty and opens a new frame.
    if (static_cast<int>(m_packets.size()) > kCap)
        m_packets.clear();
    if (m_clearRequested) {
        m_clearRequested = false;
        m_packets.clear();
    }
}

void LightQueue::requestClear()
{
    QMutexLocker locker(&m_lock);
    m_clearRequested = true;
}

void LightQueue::clear()
{
    QMutexLocker locker(&m_lock);
    m_packets.clear();
}

int LightQueue::size() const
{
    QMutexLocker locker(&m_lock);
    return static_cast<int>(m_packets.size());
}

bool LightQueue::hasSendable(bool sendEnabled) const
{
    QMutexLocker locker(&m_lock);
    return sendableLocked(sendEnabled);
}

bool LightQueue::sendableLocked(bool sendEnabled) const
{
    // A frame still being collected holds back its packets even though some are queued.
    return sendEnabled && !m_frameOpen && !m_packets.empty();
}

} // namespace vuq
