// Breaks one thread out of a blocking device read, so that a reader can wait on its device without a timeout and
// still end at once when the device is closed.
#pragma once

#include <memory>
#include <mutex>

namespace vuq {

class ReadInterrupt
{
public:
    ReadInterrupt();
    ~ReadInterrupt();
    ReadInterrupt(const ReadInterrupt &) = delete;
    ReadInterrupt &operator=(const ReadInterrupt &) = delete;

    // On the reading thread, before its first read: interrupt() now reaches this thread.
    void attachCurrentThread();
    // On the reading thread, before it ends: interrupt() no longer reaches it.
    void detach();
    // From another thread: a blocking read of the attached thread that is under way, or that starts while the
    // interruption is on its way, returns with an error. An interruption that reaches the thread just before it
    // enters its read is lost, so the caller repeats it until the reader has ended. Does nothing when no thread
    // is attached.
    void interrupt();

private:
    struct Thread;

    std::mutex m_lock; // held while the attached thread is signalled, so that it cannot end meanwhile
    std::unique_ptr<Thread> m_thread;
};

} // namespace vuq
