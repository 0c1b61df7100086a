// Turns device changes into device scans: one at a time, after the devices have settled, none lost.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

namespace vuq {

// A change starts a single-shot wait (300 ms by default); when it ends, the oldest pending kind of scan is
// requested. Changes during the wait join it; a change during a scan is kept and scanned for after the scan
// has been handled. Pending kinds are kept once each, so a burst of changes costs at most one scan per kind.
// The scheduler counts as scanning from the request until scanHandled().
class HotPlugScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSettleDelayMs = 300;

    explicit HotPlugScheduler(QObject *parent = nullptr);

    void setSettleDelay(int ms) { m_timer.setInterval(ms); }

    // A supported device came (arrival scan kind) or went (removal scan kind).
    void deviceChanged(int scanKind);
    // The receiver of scanRequested has finished with the scan's results.
    void scanHandled();

    bool isScanning() const { return m_scanning; }
    // The kind of the scan requested last: while scanning, the one that runs or just completed.
    int scanKind() const { return m_scanKind; }
    bool hasPendingChanges() const { return !m_pending.isEmpty(); }

Q_SIGNALS:
    // Start a scan of this kind now; call scanHandled() when its results have been handled.
    void scanRequested(int scanKind);

private:
    void settled();

    QTimer m_timer;
    QList<int> m_pending;
    bool m_scanning = false;
    int m_scanKind = 0;
};

} // namespace vuq
