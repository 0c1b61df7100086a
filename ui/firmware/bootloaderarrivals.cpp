#include "ui/firmware/bootloaderarrivals.h"

#include <algorithm>

namespace vuq {

namespace {

// A node as a device change, the bus and a link name it: "/dev/hidraw3", ".../hidraw/hidraw3" and
// "\\?\HID#VID_0416&PID_3F00#/dev/hidraw3" all name "hidraw3".
QString nodeOf(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

// Whether tick `a` is not before tick `b` (the count wraps).
bool notBefore(quint32 a, quint32 b)
{
    return qint32(a - b) >= 0;
}

} // namespace

QString noteKey(const UpgradeNote &note)
{
    return QStringList({ note.model, note.serial.isEmpty() ? note.path : note.serial, note.port })
        .join(QLatin1Char('\n'));
}

bool writeUnasked(const QString &notedPort, bool askOnPort, const ArrivalFacts &facts)
{
    if (notedPort.isEmpty() || facts.port != notedPort || facts.otherNotesPorts.contains(notedPort))
        return false;
    if (facts.afterCut)
        return true;
    if (facts.leftThisRun)
        return facts.sinceLeavingMs <= kBootLoaderWindowMs;
    return facts.atStart && !askOnPort;
}

void BootLoaderArrivals::recordStart(const QList<PortedBootLoader> &present)
{
    for (const PortedBootLoader &loader : present) {
        BootLoaderArrival start;
        start.number = ++m_lastNumber;
        start.path = loader.path;
        start.port = loader.port;
        start.atStart = true;
        m_arrivals.append(start);
    }
}

BootLoaderArrival BootLoaderArrivals::arrived(const QString &path, const QString &port, quint32 at)
{
    left(path);
    BootLoaderArrival arrival;
    arrival.number = ++m_lastNumber;
    arrival.path = path;
    arrival.port = port;
    arrival.at = at;
    m_arrivals.append(arrival);
    return arrival;
}

void BootLoaderArrivals::left(const QString &path)
{
    const QString node = nodeOf(path);
    m_arrivals.erase(std::remove_if(m_arrivals.begin(), m_arrivals.end(),
                         [&node](const BootLoaderArrival &known) { return nodeOf(known.path) == node; }),
        m_arrivals.end());
}

QList<PortedBootLoader> BootLoaderArrivals::follow(const QList<PortedBootLoader> &present, quint32 now)
{
    QList<BootLoaderArrival> kept;
    QList<PortedBootLoader> numbered;
    for (PortedBootLoader loader : present) {
        BootLoaderArrival known = arrival(loader.path);
        // A port read where the arrival's could not be is its port; one that differs is another device's.
        if (known.number && known.port.isEmpty())
            known.port = loader.port;
        if (!known.number || known.port != loader.port) {
            known = BootLoaderArrival();
            known.number = ++m_lastNumber;
            known.port = loader.port;
            known.at = now;
        }
        known.path = loader.path;
        loader.number = known.number;
        kept.append(known);
        numbered.append(loader);
    }
    // A node no longer on the bus has left, whether or not its removal was heard.
    m_arrivals = kept;
    return numbered;
}

BootLoaderArrival BootLoaderArrivals::arrival(const QString &path) const
{
    const QString node = nodeOf(path);
    for (const BootLoaderArrival &known : m_arrivals) {
        if (nodeOf(known.path) == node)
            return known;
    }
    return BootLoaderArrival();
}

BootLoaderArrivals::Restart *BootLoaderArrivals::restartOf(const UpgradeNote &note)
{
    const QString key = noteKey(note);
    for (Restart &restart : m_restarts) {
        if (restart.key == key)
            return &restart;
    }
    return nullptr;
}

const BootLoaderArrivals::Restart *BootLoaderArrivals::restartOf(const UpgradeNote &note) const
{
    return const_cast<BootLoaderArrivals *>(this)->restartOf(note);
}

void BootLoaderArrivals::restartSent(const UpgradeNote &note, const QString &hidPath, const QString &ids, quint32 at)
{
    Restart restart;
    restart.key = noteKey(note);
    restart.model = note.model;
    restart.serial = note.serial;
    restart.port = note.port;
    restart.node = nodeOf(hidPath);
    restart.ids = ids;
    restart.sentAt = at;
    restart.lastAnswerAt = at;
    forget(note);
    m_restarts.append(restart);
}

void BootLoaderArrivals::forget(const UpgradeNote &note)
{
    const QString key = noteKey(note);
    m_restarts.erase(std::remove_if(m_restarts.begin(), m_restarts.end(),
                         [&key](const Restart &restart) { return restart.key == key; }),
        m_restarts.end());
    m_cuts.erase(std::remove_if(m_cuts.begin(), m_cuts.end(),
                     [&key](const QString &cut) { return cut.section(QLatin1Char('\n'), 0, -2) == key; }),
        m_cuts.end());
}

void BootLoaderArrivals::keyboardAnswered(const UpgradeNote &note, quint32 at)
{
    if (Restart *restart = restartOf(note); restart && !restart->left)
        restart->lastAnswerAt = at;
}

void BootLoaderArrivals::leave(Restart &restart, quint32 at)
{
    if (restart.left)
        return; // the keyboard leaves once
    restart.left = true;
    restart.leftAt = at;
}

void BootLoaderArrivals::deviceRemoved(const QString &interfacePath, quint32 at)
{
    const QString node = nodeOf(interfacePath);
    for (Restart &restart : m_restarts) {
        if (!restart.left && !restart.node.isEmpty() && restart.node == node && !restart.ids.isEmpty()
            && interfacePath.contains(restart.ids, Qt::CaseInsensitive))
            leave(restart, at);
    }
}

void BootLoaderArrivals::linkLost(const QString &hidPath, quint32 at)
{
    const QString node = nodeOf(hidPath);
    for (Restart &restart : m_restarts) {
        if (restart.node == node)
            leave(restart, at);
    }
}

void BootLoaderArrivals::keyboardsAnswer(
    const QList<ConnectedKeyboard> &keyboards, const std::function<QString(const QString &)> &usbPortOf)
{
    for (Restart &restart : m_restarts) {
        for (const ConnectedKeyboard &keyboard : keyboards) {
            if (keyboard.model != restart.model)
                continue;
            const QString node = nodeOf(keyboard.path);
            // Its serial number not read yet: on the noted port. On the node it left: once that node is on a USB
            // port again (a link may still list the node a moment after it went).
            bool its = keyboard.serial.isEmpty() ? !restart.port.isEmpty() && usbPortOf(keyboard.path) == restart.port
                                                 : keyboard.serial == restart.serial;
            if (its && node == restart.node)
                its = !usbPortOf(keyboard.path).isEmpty();
            if (!its || restart.answering.contains(node))
                continue;
            if (restart.left)
                restart.cameBack = true;
            else if (node != restart.node)
                restart.answering.append(node);
        }
    }
}

bool BootLoaderArrivals::cameBack(const UpgradeNote &note) const
{
    const Restart *restart = restartOf(note);
    return restart && restart->cameBack;
}

bool BootLoaderArrivals::hasLeft(const UpgradeNote &note) const
{
    const Restart *restart = restartOf(note);
    return restart && restart->left;
}

void BootLoaderArrivals::transferCut(const UpgradeNote &note, const QString &port)
{
    const QString cut = noteKey(note) + QLatin1Char('\n') + port;
    if (!port.isEmpty() && !m_cuts.contains(cut))
        m_cuts.append(cut);
}

ArrivalFacts BootLoaderArrivals::factsFor(
    const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts)
{
    ArrivalFacts facts;
    facts.port = loader.port;
    facts.atStart = loader.atStart;
    facts.otherNotesPorts = otherNotesPorts;
    facts.afterCut = !loader.port.isEmpty() && m_cuts.contains(noteKey(note) + QLatin1Char('\n') + loader.port);
    Restart *restart = restartOf(note);
    if (!restart || loader.atStart || loader.port.isEmpty() || loader.port != note.port
        || !notBefore(loader.at, restart->sentAt))
        return facts;
    // A boot loader on the keyboard's port: the keyboard has left it, heard of or not. Unheard, it left after its
    // last answer; that is when it left from now on.
    leave(*restart, restart->lastAnswerAt);
    facts.leftThisRun = !restart->cameBack;
    facts.sinceLeavingMs = qint32(loader.at - restart->leftAt);
    return facts;
}

} // namespace vuq
