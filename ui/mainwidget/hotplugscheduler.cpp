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
    connect(&m_askAgainTimer, &QTimer::timeout, this, &HotPlugScheduler::scanAgain);
    m_lookAgainTimer.setSingleShot(true);
    // An arrival scan finds a device that came back whatever told of it or not.
    connect(&m_lookAgainTimer, &QTimer::timeout, this, &HotPlugScheduler::scanAgain);
}

void HotPlugScheduler::scanAgain()
{
    deviceChanged(kScanArrival);
    m_askAgainDue = true;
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
        m_nextAskAgainMs = m_firstAskAgainMs;
        return;
    }
    // A scan for another change meanwhile asked the device too; the wait that runs is kept.
    if (m_askAgainTimer.isActive())
        return;
    m_askAgainTimer.start(m_nextAskAgainMs);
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
    m_scanning = true;
    emit scanRequested(m_scanKind);
}

} // namespace vuq
