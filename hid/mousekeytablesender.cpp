// Sends the mouse's button-table transfers one after the other.
#include "hid/mousekeytablesender.h"

#include "base/logging.h"

#include <QTimer>

namespace vuq {

MouseKeyTableSender::MouseKeyTableSender(QObject *parent)
    : QObject(parent)
    , m_wait(new QTimer(this))
{
    m_wait->setSingleShot(true);
    m_wait->setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait 5 % early
    m_wait->setInterval(kConfirmationWaitMs);
    // No confirmation in time: the mouse only delays a report, it does not stop the transfer.
    connect(m_wait, &QTimer::timeout, this, [this] {
        writeFront();
        pump();
    });
}

void MouseKeyTableSender::setConfirmationWait(int ms)
{
    m_wait->setInterval(ms);
}

void MouseKeyTableSender::send(const Writer &writer, const MouseKeyTableTransfer &transfer)
{
    if (transfer.reports.isEmpty())
        return;
    for (const Report &report : transfer.reports)
        m_queue.enqueue(Step { writer, report, transfer.macro });
    m_busy = true;
    pump();
}

void MouseKeyTableSender::confirm()
{
    m_confirmed = true;
    if (m_wait->isActive()) {
        m_wait->stop();
        writeFront();
    }
    pump();
}

void MouseKeyTableSender::pump()
{
    while (!m_queue.isEmpty() && !m_wait->isActive()) {
        if (m_queue.head().paced && !m_confirmed) {
            m_wait->start();
            return;
        }
        writeFront();
    }
    if (m_busy && m_queue.isEmpty()) {
        m_busy = false;
        emit transfersFinished();
    }
}

void MouseKeyTableSender::writeFront()
{
    if (m_queue.isEmpty())
        return;
    const Step step = m_queue.dequeue();
    // A paced report waits for the confirmation of the one it follows; the flag then waits for its own.
    if (step.paced)
        m_confirmed = false;
    if (step.writer(step.report) < 0)
        qCWarning(lcHid) << "USB serial port [Mouse 0x47] Failed ...";
    else
        qCDebug(lcHid) << "USB serial port [Mouse 0x47] Successful ...";
}

} // namespace vuq
