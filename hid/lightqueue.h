// The transport's lighting queue: collects one whole frame before any of it is sent and drops stale packets.
#pragma once

#include "hid/hidreport.h"

#include <QMutex>

#include <deque>

namespace vuq {

// Thread-safe: the GUI thread offers packets, the device thread takes them. Each step holds the lock only
// for itself, never during a device write.
class LightQueue
{
public:
    // More packets than this left after a lighting write means the queue is stale; it is emptied.
    static constexpr int kCap = 30;

    // Queues a copy of the packet's 64 bytes when sending is enabled and the current frame is still open.
    // An empty queue opens a new frame; the packet that completes a frame of frameSize packets closes it.
    // Returns whether the packet was queued.
    bool offer(const unsigned char *packet, int frameSize, bool sendEnabled);

    // The next packet to write: only once its frame is complete and while sending is enabled.
    bool takeNext(bool sendEnabled, Report *packet);

    // Called after every lighting write: drops a stale backlog and serves a pending clear request.
    void afterWrite();

    // The next afterWrite empties the queue.
    void requestClear();
    void clear();

    int size() const;
    // Whether takeNext would hand out a packet now.
    bool hasSendable(bool sendEnabled) const;

private:
    bool sendableLocked(bool sendEnabled) const;

    mutable QMutex m_lock;
    std::deque<Report> m_packets;
    bool m_frameOpen = false; // true while a frame is being collected
    bool m_clearRequested = false;
};

} // namespace vuq
