// The wait before a hot-plug scan, the follow-up scans of changes that came during one, and the scans that ask a
// silent device again or look for one that left.
#include "ui/mainwidget/hotplugscheduler.h"

#include "base/logging.h"
#include "hid/mainhidinterface.h"
#include "platform/tickclock.h"

namespace vuq {

HotPlugScheduler::HotPlugScheduler(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // The settle wait keeps its length: a coarse timer may end it 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kSettleDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &HotPlugScheduler::settled);
    m_askAgainTimer.setSingleShot(true);
    // An arrival scan asks every listed device that has not answered yet.
    connect(&m_askAgainTimer, &QTimer::timeout, this, &HotPlugScheduler::askAgainWaitEnded);
    m_lookAgainTimer.setSingleShot(true);
    // An arrival scan finds a device that came back whatever told of it or not.
    connect(&m_lookAgainTimer, &QTimer::timeout, this, &HotPlugScheduler::scanAgain);
}

void HotPlugScheduler::scanAgain()
{
    deviceChanged(kScanArrival);
    m_askAgainDue = true;
}

void HotPlugScheduler::askAgainWaitEnded()
{
    // A coarse timer may end early, and the tick clock decides: the rest of the wait runs first.
    const quint32 elapsed = tickClock().tickCount() - m_askWaitStartedAt;
    if (m_askWaitRunning && elapsed < quint32(m_askWaitMs)) {
        m_askAgainTimer.start(m_askWaitMs - int(elapsed));
        return;
    }
    scanAgain();
}

void HotPlugScheduler::setAskAgainIntervals(int firstMs, int longestMs)
{
    m_firstAskAgainMs = firstMs;
    m_longestAskAgainMs = longestMs;
    m_nextAskAgainMs = firstMs;
}

void HotPlugScheduler::unansweredDevicesListed(bool listed)
{
    if (!listed) {
        m_askAgainTimer.stop();
        m_askWaitRunning = false;
        m_nextAskAgainMs = m_firstAskAgainMs;
        return;
    }
    // A scan for another change meanwhile left the device alone; the wait that runs is kept.
    if (m_askWaitRunning)
        return;
    m_askWaitRunning = true;
    m_askWaitStartedAt = tickClock().tickCount();
    m_askWaitMs = m_nextAskAgainMs;
    m_askAgainTimer.start(m_askWaitMs);
    m_nextAskAgainMs = qMin(m_nextAskAgainMs * 2, m_longestAskAgainMs);
}

void HotPlugScheduler::devicesListed(const QStringList &paths)
{
    bool left = false;
    for (const QString &path : qAsConst(m_listed)) {
        if (!paths.contains(path) && !m_missing.contains(path)) {
            m_missing.append(path);
            left = true;
        }
    }
    m_listed = paths;
    for (const QString &path : paths)
        m_missing.removeAll(path);
    if (m_missing.isEmpty()) {
        m_lookAgainTimer.stop();
        return;
    }
    const quint32 now = tickClock().tickCount();
    if (left) {
        m_lookingSince = now;
        m_nextLookAgainMs = m_firstLookAgainMs;
    } else if (m_lookAgainTimer.isActive()) {
        return; // a scan for another change looked meanwhile; the wait that runs is kept
    } else if (now - m_lookingSince >= quint32(kLookAgainForMs)) {
        qCDebug(lcUi) << "device scan: no longer looking for" << m_missing;
        m_missing.clear();
        return;
    }
    startLookingAgain();
}

void HotPlugScheduler::lookFor(const QString &path)
{
    if (!m_missing.contains(path))
        m_missing.append(path);
    m_lookingSince = tickClock().tickCount();
    m_nextLookAgainMs = m_firstLookAgainMs;
    startLookingAgain();
}

void HotPlugScheduler::startLookingAgain()
{
    m_lookAgainTimer.start(m_nextLookAgainMs);
    m_nextLookAgainMs = qMin(m_nextLookAgainMs * 2, kLookAgainForMs);
}

void HotPlugScheduler::deviceChanged(int scanKind)
{
    m_askAgainDue = false;
    if (!m_pending.contains(scanKind))
        m_pending.append(scanKind);
    if (!m_scanning && !m_timer.isActive())
        m_timer.start();
}

void HotPlugScheduler::scanHandled()
{
    if (!m_scanning)
        return;
    m_scanning = false;
    if (!m_pending.isEmpty())
        m_timer.start();
}

void HotPlugScheduler::settled()
{
    if (m_scanning || m_pending.isEmpty())
        return;
    m_scanKind = m_pending.takeFirst();
    m_scanAsksAgain = m_askAgainDue && m_pending.isEmpty();
    m_askAgainDue = false;
    // The devices that did not answer are asked by the first scan after their wait, whatever it was requested for.
    m_scanAsksSilent
        = m_askWaitRunning && tickClock().tickCount() - m_askWaitStartedAt >= quint32(m_askWaitMs);
    if (m_scanAsksSilent) {
        m_askWaitRunning = false;
        m_askAgainTimer.stop();
    }
    m_scanning = true;
    emit scanRequested(m_scanKind);
}

} // namespace vuq
