// The wait before a hot-plug scan, and the follow-up scans of changes that came during one.
#include "ui/mainwidget/hotplugscheduler.h"

namespace vuq {

HotPlugScheduler::HotPlugScheduler(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // The settle wait keeps its length: a coarse timer may end it 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kSettleDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &HotPlugScheduler::settled);
}

void HotPlugScheduler::deviceChanged(int scanKind)
{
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
    m_scanning = true;
    emit scanRequested(m_scanKind);
}

} // namespace vuq
