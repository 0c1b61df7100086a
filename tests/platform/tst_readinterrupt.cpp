// Interrupting a blocking read: a thread blocked in read() or poll() on a descriptor that never becomes readable
// gets EINTR and can end; an interruption with no thread attached, or after it left, does nothing.
#include "platform/readinterrupt.h"

#include <QtTest>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <future>

class TestReadInterrupt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blockingCallReturnsWithEintr_data();
    void blockingCallReturnsWithEintr();
    void interruptWithoutAThreadDoesNothing();
};

void TestReadInterrupt::blockingCallReturnsWithEintr_data()
{
    QTest::addColumn<bool>("usePoll");
    QTest::newRow("read") << false;
    QTest::newRow("poll") << true;
}

void TestReadInterrupt::blockingCallReturnsWithEintr()
{
    QFETCH(bool, usePoll);
    int fds[2];
    QCOMPARE(pipe(fds), 0);
    vuq::ReadInterrupt interrupt;
    std::atomic<bool> attached { false };
    std::atomic<bool> stop { false };
    // The reader enters its call at least once and goes back to it until told to stop, as the device reader
    // does; an interruption that came before it entered the call is repeated below.
    auto reader = std::async(std::launch::async, [&] {
        interrupt.attachCurrentThread();
        attached = true;
        int result = 0;
        int error = 0;
        do {
            if (usePoll) {
                pollfd entry { fds[0], POLLIN, 0 };
                result = poll(&entry, 1, -1);
            } else {
                char byte;
                result = int(read(fds[0], &byte, 1));
            }
            error = errno;
        } while (!stop);
        interrupt.detach();
        return std::make_pair(result, error);
    });
    QTRY_VERIFY(attached);
    stop = true;
    do
        interrupt.interrupt();
    while (reader.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    const auto outcome = reader.get();
    QCOMPARE(outcome.first, -1);
    QCOMPARE(outcome.second, EINTR);
    // The thread has left: nothing is signalled any more.
    interrupt.interrupt();
    close(fds[0]);
    close(fds[1]);
}

void TestReadInterrupt::interruptWithoutAThreadDoesNothing()
{
    vuq::ReadInterrupt interrupt;
    interrupt.interrupt();
    interrupt.attachCurrentThread();
    interrupt.detach();
    interrupt.interrupt();
}

QTEST_GUILESS_MAIN(TestReadInterrupt)
#include "tst_readinterrupt.moc"
