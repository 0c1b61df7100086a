// The Linux side: a real-time signal whose handler does nothing, installed without SA_RESTART, so that the
// read or poll a hidraw read blocks in returns EINTR.
#include "platform/readinterrupt.h"

#include <pthread.h>
#include <signal.h>

#include <cstring>

namespace vuq {

namespace {

extern "C" void onReadInterrupt(int) { }

int interruptSignal()
{
    static const int signal = [] {
        const int number = SIGRTMIN + 3;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = onReadInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the interrupted call fails with EINTR
        sigaction(number, &action, nullptr);
        return number;
    }();
    return signal;
}

} // namespace

struct ReadInterrupt::Thread
{
    pthread_t id;
};

ReadInterrupt::ReadInterrupt()
{
    interruptSignal();
}

ReadInterrupt::~ReadInterrupt()
{
    detach();
}

void ReadInterrupt::attachCurrentThread()
{
    const int signal = interruptSignal();
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::lock_guard<std::mutex> lock(m_lock);
    m_thread.reset(new Thread { pthread_self() });
}

void ReadInterrupt::detach()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_thread.reset();
}

void ReadInterrupt::interrupt()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_thread)
        pthread_kill(m_thread->id, interruptSignal());
}

} // namespace vuq
