// Turns device changes into device scans: one at a time, after the devices have settled, none lost.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace vuq {

// A change starts a single-shot wait (300 ms by default); when it ends, the oldest pending kind of scan is
// requested. Changes during the wait join it; a change during a scan is kept and scanned for after the scan
// has been handled. Pending kinds are kept once each, so a burst of changes costs at most one scan per kind.
// The scheduler counts as scanning from the request until scanHandled().
//
// A device listed without answering its information query (busy at power-up, or naming no known model) is asked
// again by an arrival scan after a single-shot wait that doubles from kFirstAskAgainMs up to kLongestAskAgainMs
// while such a device stays listed, and starts from the first again once none is. The wait is measured on the tick
// clock, and only a scan that starts once it is over asks such a device again (scanAsksSilentDevices): scans for
// other devices that come and go meanwhile leave it alone. No timer runs while every listed device has answered.
//
// A device that a completed scan no longer lists (gone at the scan its ended link or a notification asked for) is
// looked for by an arrival scan after a single-shot wait that doubles from kFirstLookAgainMs, until a scan lists it
// again or kLookAgainForMs have passed on the tick clock since it left: one that comes back unannounced (a device
// monitor that lost its events) is found all the same. Another device leaving starts the waits afresh, and so does
// a device known to be on its way back (lookFor).
class HotPlugScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSettleDelayMs = 300;
    static constexpr int kFirstAskAgainMs = 1000;
    static constexpr int kLongestAskAgainMs = 30000;
    static constexpr int kFirstLookAgainMs = 1000;
    static constexpr int kLookAgainForMs = 30000;

    explicit HotPlugScheduler(QObject *parent = nullptr);

    void setSettleDelay(int ms) { m_timer.setInterval(ms); }
    void setAskAgainIntervals(int firstMs, int longestMs);
    void setLookAgainIntervals(int firstMs) { m_firstLookAgainMs = m_nextLookAgainMs = firstMs; }

    // A supported device came (arrival scan kind) or went (removal scan kind).
    void deviceChanged(int scanKind);
    // Whether the scan just completed (of any kind, also the first) listed a device that did not answer; call it
    // before scanHandled().
    void unansweredDevicesListed(bool listed);
    // The paths the scan just completed (of any kind, also the first) listed; call it before scanHandled().
    void devicesListed(const QStringList &paths);
    // A device expected back on that path (a keyboard leaving its boot loader) is looked for as one that just left.
    void lookFor(const QString &path);
    // The receiver of scanRequested has finished with the scan's results.
    void scanHandled();

    bool isScanning() const { return m_scanning; }
    // The kind of the scan requested last: while scanning, the one that runs or just completed.
    int scanKind() const { return m_scanKind; }
    bool hasPendingChanges() const { return !m_pending.isEmpty(); }
    // Whether a scan that asks an unanswered device again waits, and how long that wait is.
    bool isAskAgainPending() const { return m_askAgainTimer.isActive(); }
    int askAgainWait() const { return m_askWaitMs; }
    bool isLookAgainPending() const { return m_lookAgainTimer.isActive(); }
    int lookAgainWait() const { return m_lookAgainTimer.interval(); }
    // Whether the scan requested last was started only to ask a silent device again or to look for one that left:
    // no device change was told of.
    bool scanAsksAgain() const { return m_scanAsksAgain; }
    // Whether the scan requested last asks the devices that did not answer before: their wait is over.
    bool scanAsksSilentDevices() const { return m_scanAsksSilent; }

Q_SIGNALS:
    // Start a scan of this kind now; call scanHandled() when its results have been handled.
    void scanRequested(int scanKind);

private:
    void settled();
    // A scan that only asks again or looks again, after the wait of its timer.
    void scanAgain();
    // The ask-again timer ended: a scan is requested once the wait is over on the tick clock.
    void askAgainWaitEnded();
    void startLookingAgain();

    QTimer m_timer;
    QTimer m_askAgainTimer;
    QTimer m_lookAgainTimer;
    int m_firstLookAgainMs = kFirstLookAgainMs;
    int m_nextLookAgainMs = kFirstLookAgainMs;
    quint32 m_lookingSince = 0; // tick count when the device looked for last left
    QStringList m_listed; // by the last completed scan
    QStringList m_missing; // left and not listed again since
    int m_firstAskAgainMs = kFirstAskAgainMs;
    int m_longestAskAgainMs = kLongestAskAgainMs;
    int m_nextAskAgainMs = kFirstAskAgainMs;
    bool m_askWaitRunning = false; // a device that did not answer waits to be asked again
    quint32 m_askWaitStartedAt = 0; // tick count
    int m_askWaitMs = 0;
    bool m_scanAsksSilent = false;
    QList<int> m_pending;
    bool m_scanning = false;
    bool m_askAgainDue = false; // the wait that is settling was started by the ask-again or look-again timer alone
    bool m_scanAsksAgain = false;
    int m_scanKind = 0;
};

} // namespace vuq
