// Sends the mouse's button-table transfers one after the other, pacing a macro's reports by the mouse's
// confirmations without ever blocking the GUI thread.
#pragma once

#include "hid/mousekeytablereport.h"

#include <QObject>
#include <QQueue>

#include <functional>

class QTimer;

namespace vuq {

class MouseKeyTableSender : public QObject
{
    Q_OBJECT
public:
    // Queues one report for the device; negative when it could not (the device is closed or gone).
    using Writer = std::function<int(const Report &)>;

    static constexpr int kConfirmationWaitMs = 100;

    explicit MouseKeyTableSender(QObject *parent = nullptr);

    // Queues a transfer behind the ones still running. A simple function is written as soon as it is first in
    // line; each report of a macro waits until the mouse confirmed the report before it, or for the
    // confirmation wait to pass, whichever comes first.
    void send(const Writer &writer, const MouseKeyTableTransfer &transfer);
    // A confirmation of a 0x47 report came from the mouse.
    void confirm();

    // True when the mouse confirmed the last paced report, or none was written yet.
    bool isConfirmed() const { return m_confirmed; }
    bool isIdle() const { return m_queue.isEmpty(); }
    void setConfirmationWait(int ms);

Q_SIGNALS:
    // Every transfer that was queued has been written.
    void transfersFinished();

private:
    struct Step
    {
        Writer writer;
        Report report;
        bool paced = false;
    };

    void pump();
    void writeFront();

    QQueue<Step> m_queue;
    QTimer *m_wait = nullptr;
    bool m_confirmed = true;
    bool m_busy = false;
};

} // namespace vuq
