// The lighting frame gate: whole frames only, late packets dropped, stale backlogs and clear requests.
#include "hid/lightqueue.h"

#include <QtTest>

using namespace vuq;

namespace {

Report packet(unsigned char tag)
{
    // Each packet is a ColourFrame report tagged at kOffsetIndex, so drained packets can be told
    // apart by that byte.
    Report report = makeReport(cmd::ColourFrame);
    report[kOffsetIndex] = tag;
    return report;
}

// Offers count packets tagged first, first + 1, ...; returns how many were queued.
int offerPackets(LightQueue &queue, int count, int frameSize, bool sendEnabled = true, int first = 0)
{
    // The cast wraps tags at 256, and the count covers only the offers that offer accepted.
    int queued = 0;
    for (int i = 0; i < count; ++i) {
        const Report p = packet(static_cast<unsigned char>(first + i));
        queued += queue.offer(p.data(), frameSize, sendEnabled) ? 1 : 0;
    }
    return queued;
}

QList<int> drain(LightQueue &queue, bool sendEnabled = true)
{
    QList<int> tags;
    Report p;
    // afterWrite follows each take, as after a finished write. The tests below show that the
    // stale-backlog drop and a requested clear take effect there.
    while (queue.takeNext(sendEnabled, &p)) {
        tags.append(p[kOffsetIndex]);
        queue.afterWrite();
    }
    return tags;
}

} // namespace

class TestLightQueue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeFrames_data();
    void wholeFrames();
    void latePacketsAreDroppedUntilTheFrameIsSent();
    void disabledSendingHoldsAndRefuses();
    void clearRequestIsServedAfterTheNextWrite();
    void staleBacklogIsDropped();
    void clearEmptiesAtOnce();
};

void TestLightQueue::wholeFrames_data()
{
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("queued");
    QTest::addColumn<bool>("sendable");
    // Packets are held until frameSize of them arrive, and nothing is sendable before that. Offers
    // past a whole frame are refused, so a mouse frame of 2 offered 3 times queues 2.
    QTest::newRow("keyboard, 9 of 10 held back") << 10 << 9 << 9 << false;
    QTest::newRow("keyboard, whole frame") << 10 << 10 << 10 << true;
    QTest::newRow("keyboard, 11th dropped") << 10 << 11 << 10 << true;
    QTest::newRow("long side strip, whole frame") << 11 << 11 << 11 << true;
    QTest::newRow("long side strip, 10 held back") << 11 << 10 << 10 << false;
    QTest::newRow("mouse, 1 held back") << 2 << 1 << 1 << false;
    QTest::newRow("mouse, third dropped") << 2 << 3 << 2 << true;
}

void TestLightQueue::wholeFrames()
{
    QFETCH(int, frameSize);
    QFETCH(int, offered);
    LightQueue queue;
    // QTEST checks the value against the current row's named column.
    QTEST(offerPackets(queue, offered, frameSize), "queued");
    QTEST(queue.hasSendable(true), "sendable");
    QFETCH(int, queued);
    QFETCH(bool, sendable);
    // Only a whole frame is drained, and it comes out in offer order as tags 0 to queued - 1.
    if (sendable) {
        QList<int> expected;
        for (int i = 0; i < queued; ++i)
            expected.append(i);
        QCOMPARE(drain(queue), expected);
    }
}

void TestLightQueue::latePacketsAreDroppedUntilTheFrameIsSent()
{
    LightQueue queue;
    QCOMPARE(offerPackets(queue, 10, 10), 10);
    Report p;
    // Taking and writing the first packet leaves nine queued and closes the frame to new packets.
    QVERIFY(queue.takeNext(true, &p));
    queue.afterWrite();
    // Sending has begun: packets of the next frame are dropped, not delayed.
    QCOMPARE(offerPackets(queue, 3, 10, true, 100), 0);
    QCOMPARE(drain(queue), (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    // Once the queue is empty the next packet starts a new frame.
    QCOMPARE(offerPackets(queue, 10, 10, true, 200), 10);
    QCOMPARE(drain(queue).first(), 200);
}

void TestLightQueue::disabledSendingHoldsAndRefuses()
{
    LightQueue queue;
    QCOMPARE(offerPackets(queue, 2, 2), 2);
    // With sending off, a whole frame is neither sendable nor taken, and new offers are refused
    // while the two queued packets stay.
    QVERIFY(!queue.hasSendable(false));
    Report p;
    QVERIFY(!queue.takeNext(false, &p));
    QCOMPARE(offerPackets(queue, 2, 2, false), 0);
    QCOMPARE(queue.size(), 2);
    // Enabled again, the packets already queued go out.
    QCOMPARE(drain(queue), (QList<int> { 0, 1 }));
}

void TestLightQueue::clearRequestIsServedAfterTheNextWrite()
{
    LightQueue queue;
    offerPackets(queue, 10, 10);
    // requestClear empties nothing yet. The next take still gets tag 0, and only the afterWrite
    // after it drops the other nine.
    queue.requestClear();
    QCOMPARE(queue.size(), 10);
    QCOMPARE(drain(queue), (QList<int> { 0 }));
    QCOMPARE(queue.size(), 0);
    // The request was cleared with it: the next frame is sent whole.
    offerPackets(queue, 10, 10);
    QCOMPARE(drain(queue).size(), 10);
}

void TestLightQueue::staleBacklogIsDropped()
{
    LightQueue queue;
    // One write leaves kCap + 1 packets, more than the cap, so afterWrite drops all of them. With
    // kCap + 1 offered, kCap remain after the write and are kept.
    const int frame = LightQueue::kCap + 2;
    QCOMPARE(offerPackets(queue, frame, frame), frame);
    Report p;
    QVERIFY(queue.takeNext(true, &p));
    queue.afterWrite();
    QCOMPARE(queue.size(), 0);

    // Exactly the cap left is kept.
    offerPackets(queue, LightQueue::kCap + 1, LightQueue::kCap + 1);
    QVERIFY(queue.takeNext(true, &p));
    queue.afterWrite();
    QCOMPARE(queue.size(), LightQueue::kCap);
}

void TestLightQueue::clearEmptiesAtOnce()
{
    LightQueue queue;
    offerPackets(queue, 5, 10);
    // clear drops the partial five at once, so the next ten form a whole frame of their own.
    queue.clear();
    QCOMPARE(queue.size(), 0);
    QCOMPARE(offerPackets(queue, 10, 10), 10);
    QVERIFY(queue.hasSendable(true));
}

QTEST_GUILESS_MAIN(TestLightQueue)
#include "tst_lightqueue.moc"
