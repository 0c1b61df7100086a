// The mouse button-table sender: one transfer after the other, a macro's reports each after the mouse's
// confirmation or a short wait, a simple function written at once.
#include "hid/mousekeytablesender.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A transfer whose reports are told apart by byte 2.
vuq::MouseKeyTableTransfer transferOf(std::initializer_list<int> marks, bool macro)
{
    vuq::MouseKeyTableTransfer transfer;
    transfer.macro = macro;
    for (int mark : marks) {
        vuq::Report report = vuq::makeReport(vuq::cmd::MouseKeyTable);
        report[vuq::kOffsetArea] = static_cast<unsigned char>(mark);
        transfer.reports.append(report);
    }
    return transfer;
}

} // namespace

class TestMouseKeyTableSender : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void firstMacroReportGoesAtOnceThenEachWaitsForItsConfirmation();
    void missingConfirmationOnlyDelays();
    void transfersQueueBehindTheRunningOne();
    void failedWritesDoNotStopTheQueue();

private:
    vuq::MouseKeyTableSender::Writer writer()
    {
        return [this](const vuq::Report &report) {
            m_written << report[vuq::kOffsetArea];
            return m_result;
        };
    }

    QList<int> m_written;
    int m_result = 0;
};

void TestMouseKeyTableSender::init()
{
    m_written.clear();
    m_result = 0;
}

void TestMouseKeyTableSender::firstMacroReportGoesAtOnceThenEachWaitsForItsConfirmation()
{
    vuq::MouseKeyTableSender sender;
    sender.setConfirmationWait(60000);
    QVERIFY(sender.isConfirmed());
    QSignalSpy finished(&sender, &vuq::MouseKeyTableSender::transfersFinished);

    sender.send(writer(), transferOf({ 1, 2, 3 }, true));
    QCOMPARE(m_written, QList<int>({ 1 }));
    QVERIFY(!sender.isConfirmed());
    sender.confirm();
    QCOMPARE(m_written, QList<int>({ 1, 2 }));
    sender.confirm();
    QCOMPARE(m_written, QList<int>({ 1, 2, 3 }));
    QCOMPARE(finished.count(), 1);
    QVERIFY(sender.isIdle());

    // A late confirmation leaves the flag set for the next transfer; a simple function never waits.
    sender.confirm();
    sender.confirm();
    QCOMPARE(finished.count(), 1);
    sender.send(writer(), transferOf({ 4 }, false));
    QCOMPARE(m_written, QList<int>({ 1, 2, 3, 4 }));
}

void TestMouseKeyTableSender::missingConfirmationOnlyDelays()
{
    vuq::MouseKeyTableSender sender;
    sender.setConfirmationWait(1);
    QSignalSpy finished(&sender, &vuq::MouseKeyTableSender::transfersFinished);
    sender.send(writer(), transferOf({ 1, 2, 3 }, true));
    QCOMPARE(m_written, QList<int>({ 1 }));
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_written, QList<int>({ 1, 2, 3 }));
}

void TestMouseKeyTableSender::transfersQueueBehindTheRunningOne()
{
    vuq::MouseKeyTableSender sender;
    sender.setConfirmationWait(60000);
    sender.send(writer(), transferOf({ 1, 2 }, true));
    // A second save while the macro waits: its reports follow the macro's, a simple one without a wait.
    sender.send(writer(), transferOf({ 10, 11 }, true));
    sender.send(writer(), transferOf({ 20 }, false));
    QCOMPARE(m_written, QList<int>({ 1 }));
    sender.confirm();
    sender.confirm();
    QCOMPARE(m_written, QList<int>({ 1, 2, 10 }));
    sender.confirm();
    QCOMPARE(m_written, QList<int>({ 1, 2, 10, 11, 20 }));
    QVERIFY(sender.isIdle());
}

void TestMouseKeyTableSender::failedWritesDoNotStopTheQueue()
{
    vuq::MouseKeyTableSender sender;
    sender.setConfirmationWait(1);
    m_result = -1;
    QSignalSpy finished(&sender, &vuq::MouseKeyTableSender::transfersFinished);
    sender.send(writer(), transferOf({ 1, 2 }, true));
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_written, QList<int>({ 1, 2 }));
}

QTEST_GUILESS_MAIN(TestMouseKeyTableSender)
#include "tst_mousekeytablesender.moc"
