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

// What is kept of the latest sightings and departures: far more than a person plugs within the window.
constexpr int kKeptEvents = 64;

template<typename T>
void keepLatest(QList<T> &events)
{
    while (events.size() > kKeptEvents)
        events.removeFirst();
}

} // namespace

QString noteKey(const UpgradeNote &note)
{
    return QStringList({ note.model, note.serial.isEmpty() ? note.path : note.serial, note.port })
        .join(QLatin1Char('\n'));
}

AskReason askReason(const QString &notedPort, const ArrivalFacts &facts)
{
    if (notedPort.isEmpty() || facts.port != notedPort)
        return AskReason::OtherPort;
    if (facts.otherNotesPorts.contains(notedPort))
        return AskReason::SharedPort;
    if (facts.heldByCut)
        return AskReason::None; // the boot loader the cut transfer wrote, which never left
    if (facts.atStart)
        return AskReason::AtStart;
    AskReason reason = AskReason::NotSeenLeaving;
    if (facts.leftThisRun) {
        if (facts.cameBack)
            reason = AskReason::CameBack;
        else if (facts.otherDeviceSinceLeaving)
            reason = AskReason::OtherDevice;
        else if (facts.sinceLeavingMs <= kBootLoaderWindowMs)
            return AskReason::None;
        else
            reason = AskReason::Late;
    }
    if (!facts.afterCut)
        return reason;
    // A cut comes after its keyboard left: from then on the cut boot loader's leaving decides.
    if (facts.otherDeviceSinceCut)
        return AskReason::OtherDevice;
    return facts.sinceCutMs <= kBootLoaderWindowMs ? AskReason::None : AskReason::LateAfterCut;
}

void BootLoaderArrivals::recordStart(const QList<PortedBootLoader> &present)
{
    for (const PortedBootLoader &loader : present) {
        BootLoaderArrival start;
        start.number = ++m_lastNumber;
        start.path = loader.path;
        start.port = loader.port;
        start.atStart = true;
        start.order = ++m_lastOrder;
        m_arrivals.append(start);
    }
}

BootLoaderArrival BootLoaderArrivals::newArrival(const QString &path, const QString &port, quint32 at)
{
    BootLoaderArrival arrival;
    arrival.number = ++m_lastNumber;
    arrival.path = path;
    arrival.port = port;
    arrival.at = at;
    arrival.order = ++m_lastOrder;
    m_sightings.append({ port, arrival.number, arrival.order });
    keepLatest(m_sightings);
    return arrival;
}

void BootLoaderArrivals::departed(const BootLoaderArrival &arrival, quint32 at)
{
    m_departures.append({ arrival.number, at, ++m_lastOrder });
    keepLatest(m_departures);
}

BootLoaderArrival BootLoaderArrivals::arrived(const QString &path, const QString &port, quint32 at)
{
    left(path, at);
    const BootLoaderArrival arrival = newArrival(path, port, at);
    m_arrivals.append(arrival);
    return arrival;
}

void BootLoaderArrivals::left(const QString &path, quint32 at)
{
    const QString node = nodeOf(path);
    QList<BootLoaderArrival> kept;
    for (const BootLoaderArrival &known : qAsConst(m_arrivals)) {
        if (nodeOf(known.path) == node)
            departed(known, at);
        else
            kept.append(known);
    }
    m_arrivals = kept;
}

void BootLoaderArrivals::deviceSeen(const QString &port, quint32 at)
{
    Q_UNUSED(at) // the order of events decides, not their ticks
    if (port.isEmpty())
        return;
    m_sightings.append({ port, 0, ++m_lastOrder });
    keepLatest(m_sightings);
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
            if (known.number)
                departed(known, now); // another device on its node
            known = newArrival(loader.path, loader.port, now);
        }
        known.path = loader.path;
        loader.number = known.number;
        kept.append(known);
        numbered.append(loader);
    }
    // A node no longer on the bus has left, whether or not its removal was heard.
    for (const BootLoaderArrival &known : qAsConst(m_arrivals)) {
        const bool stays = std::any_of(kept.cbegin(), kept.cend(),
            [&known](const BootLoaderArrival &other) { return other.number == known.number; });
        if (!stays)
            departed(known, now);
    }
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
    restart.sentOrder = ++m_lastOrder;
    restart.lastAnswerAt = at;
    restart.lastAnswerOrder = restart.sentOrder;
    forget(note);
    m_restarts.append(restart);
}

void BootLoaderArrivals::forget(const UpgradeNote &note)
{
    const QString key = noteKey(note);
    m_restarts.erase(std::remove_if(m_restarts.begin(), m_restarts.end(),
                         [&key](const Restart &restart) { return restart.key == key; }),
        m_restarts.end());
    m_cuts.erase(
        std::remove_if(m_cuts.begin(), m_cuts.end(), [&key](const Cut &cut) { return cut.key == key; }), m_cuts.end());
}

void BootLoaderArrivals::keyboardAnswered(const UpgradeNote &note, quint32 at)
{
    if (Restart *restart = restartOf(note); restart && !restart->left) {
        restart->lastAnswerAt = at;
        restart->lastAnswerOrder = ++m_lastOrder;
    }
}

void BootLoaderArrivals::leave(Restart &restart, quint32 at, qint64 order)
{
    if (restart.left)
        return; // the keyboard leaves once
    restart.left = true;
    restart.leftAt = at;
    restart.leftOrder = order;
}

void BootLoaderArrivals::deviceRemoved(const QString &interfacePath, quint32 at)
{
    const QString node = nodeOf(interfacePath);
    for (Restart &restart : m_restarts) {
        if (!restart.left && !restart.node.isEmpty() && restart.node == node && !restart.ids.isEmpty()
            && interfacePath.contains(restart.ids, Qt::CaseInsensitive))
            leave(restart, at, ++m_lastOrder);
    }
}

void BootLoaderArrivals::linkLost(const QString &hidPath, quint32 at)
{
    const QString node = nodeOf(hidPath);
    for (Restart &restart : m_restarts) {
        if (restart.node == node)
            leave(restart, at, ++m_lastOrder);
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

void BootLoaderArrivals::transferCut(const UpgradeNote &note, const QString &port, int number, quint32 at)
{
    if (port.isEmpty())
        return;
    const QString key = noteKey(note);
    for (int i = 0; i < m_cuts.size(); ++i) {
        if (m_cuts.at(i).key != key || m_cuts.at(i).port != port)
            continue;
        if (m_cuts.at(i).number == number)
            return; // the same boot loader cut again: it left when it was first cut, if it did
        m_cuts.removeAt(i);
        break;
    }
    Cut cut { key, port, number, at, 0 };
    // It left when its removal was heard, or at the latest when the cut was found.
    const auto heard = std::find_if(m_departures.cbegin(), m_departures.cend(),
        [number](const Departure &departure) { return departure.number == number; });
    if (heard != m_departures.cend()) {
        cut.leftAt = heard->at;
        cut.leftOrder = heard->order;
    } else {
        cut.leftOrder = ++m_lastOrder;
    }
    m_cuts.append(cut);
}

bool BootLoaderArrivals::otherDeviceSeen(const BootLoaderArrival &loader, qint64 since) const
{
    return std::any_of(m_sightings.cbegin(), m_sightings.cend(), [&](const Sighting &seen) {
        return seen.port == loader.port && seen.order > since && seen.order < loader.order
            && seen.number != loader.number;
    });
}

ArrivalFacts BootLoaderArrivals::factsFor(
    const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts)
{
    ArrivalFacts facts;
    facts.port = loader.port;
    facts.atStart = loader.atStart;
    facts.otherNotesPorts = otherNotesPorts;
    const QString key = noteKey(note);
    for (const Cut &cut : qAsConst(m_cuts)) {
        if (loader.port.isEmpty() || cut.key != key || cut.port != loader.port)
            continue;
        if (loader.number == cut.number) {
            facts.heldByCut = true;
        } else if (!loader.atStart && loader.order > cut.leftOrder) {
            facts.afterCut = true;
            facts.sinceCutMs = qint32(loader.at - cut.leftAt);
            facts.otherDeviceSinceCut = otherDeviceSeen(loader, cut.leftOrder);
        }
    }
    Restart *restart = restartOf(note);
    if (!restart || loader.atStart || loader.port.isEmpty() || loader.port != note.port
        || loader.order < restart->sentOrder)
        return facts;
    // A boot loader on the keyboard's port: the keyboard has left it, heard of or not. Unheard, it left after its
    // last answer; that is when it left from now on.
    leave(*restart, restart->lastAnswerAt, restart->lastAnswerOrder);
    facts.leftThisRun = true;
    facts.cameBack = restart->cameBack;
    facts.sinceLeavingMs = qint32(loader.at - restart->leftAt);
    facts.otherDeviceSinceLeaving = otherDeviceSeen(loader, restart->leftOrder);
    return facts;
}

} // namespace vuq
