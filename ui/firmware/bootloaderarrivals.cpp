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
    // The cut one, or another that took its node and port unheard: the program cannot tell which, nor when it came.
    if (facts.cutUnvouched)
        return AskReason::ArrivalUnheard;
    AskReason reason = AskReason::NotSeenLeaving;
    if (facts.leftThisRun) {
        if (facts.cameBack)
            reason = AskReason::CameBack;
        else if (facts.otherDeviceSinceLeaving)
            reason = AskReason::OtherDevice;
        else if (facts.sinceLeavingMs <= kBootLoaderWindowMs)
            return AskReason::None;
        else
            reason = facts.arrivalHeard ? AskReason::Late : AskReason::ArrivalUnheard;
    }
    if (!facts.afterCut)
        return reason;
    // A cut comes after its keyboard left: from then on the cut boot loader's leaving decides.
    if (facts.otherDeviceSinceCut)
        return AskReason::OtherDevice;
    if (facts.sinceCutMs <= kBootLoaderWindowMs)
        return AskReason::None;
    return facts.arrivalHeard ? AskReason::LateAfterCut : AskReason::ArrivalUnheard;
}

void BootLoaderArrivals::recordStart(const QList<PortedBootLoader> &present)
{
    for (const PortedBootLoader &loader : present) {
        BootLoaderArrival start;
        start.number = ++m_lastNumber;
        start.path = loader.path;
        start.port = loader.port;
        start.instance = loader.instance;
        start.atStart = true;
        start.order = ++m_lastOrder;
        m_arrivals.append(start);
    }
}

BootLoaderArrival BootLoaderArrivals::newArrival(
    const QString &path, const QString &port, const QString &instance, quint32 at)
{
    BootLoaderArrival arrival;
    arrival.number = ++m_lastNumber;
    arrival.path = path;
    arrival.port = port;
    arrival.instance = instance;
    arrival.at = at;
    arrival.order = ++m_lastOrder;
    sighted(port, arrival.number, arrival.order);
    return arrival;
}

void BootLoaderArrivals::departed(const BootLoaderArrival &arrival, quint32 at)
{
    const qint64 order = ++m_lastOrder;
    // A transfer's boot loader left when its removal was heard, or a look found it gone.
    for (Cut &watched : m_cuts) {
        if (watched.number == arrival.number && !watched.left) {
            watched.left = true;
            watched.leftAt = at;
            watched.leftOrder = order;
        }
    }
}

void BootLoaderArrivals::sighted(const QString &port, int number, qint64 order)
{
    if (port.isEmpty())
        return;
    const bool watched = std::any_of(m_restarts.cbegin(), m_restarts.cend(),
                             [&port](const Restart &restart) { return restart.port == port; })
        || std::any_of(m_cuts.cbegin(), m_cuts.cend(), [&port](const Cut &cut) { return cut.port == port; });
    if (watched)
        m_sightings.append({ port, number, order });
}

void BootLoaderArrivals::dropUnwatchedSightings()
{
    m_sightings.erase(std::remove_if(m_sightings.begin(), m_sightings.end(),
                          [this](const Sighting &seen) {
                              return std::none_of(m_restarts.cbegin(), m_restarts.cend(),
                                         [&seen](const Restart &restart) { return restart.port == seen.port; })
                                  && std::none_of(m_cuts.cbegin(), m_cuts.cend(),
                                      [&seen](const Cut &cut) { return cut.port == seen.port; });
                          }),
        m_sightings.end());
}

BootLoaderArrival BootLoaderArrivals::arrived(const QString &path, const QString &port, quint32 at, const QString &instance)
{
    // A look may have found it before its arrival was heard: the same enumeration of its device is the same arrival.
    for (BootLoaderArrival &known : m_arrivals) {
        if (nodeOf(known.path) == nodeOf(path) && !instance.isEmpty() && known.instance == instance
            && known.port == port) {
            known.heard = true;
            return known;
        }
    }
    left(path, at);
    BootLoaderArrival arrival = newArrival(path, port, instance, at);
    arrival.heard = true;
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
    sighted(port, 0, ++m_lastOrder);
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
        // Another enumeration is another device, whatever its node name and port: one that cannot be told (its
        // enumeration unread now or then) is not vouched for either.
        if (!known.number || known.port != loader.port || known.instance != loader.instance) {
            if (known.number)
                departed(known, now); // another device on its node
            known = newArrival(loader.path, loader.port, loader.instance, now);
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

void BootLoaderArrivals::transferStarted(const UpgradeNote &note, const QString &port, int number)
{
    if (port.isEmpty())
        return;
    const QString key = noteKey(note);
    const bool watched = std::any_of(m_cuts.cbegin(), m_cuts.cend(), [&](const Cut &cut) {
        return cut.key == key && cut.port == port && cut.number == number;
    });
    if (!watched)
        m_cuts.append({ key, port, number, false, false, 0, 0 });
}

void BootLoaderArrivals::forget(const UpgradeNote &note)
{
    const QString key = noteKey(note);
    m_restarts.erase(std::remove_if(m_restarts.begin(), m_restarts.end(),
                         [&key](const Restart &restart) { return restart.key == key; }),
        m_restarts.end());
    m_cuts.erase(
        std::remove_if(m_cuts.begin(), m_cuts.end(), [&key](const Cut &cut) { return cut.key == key; }), m_cuts.end());
    dropUnwatchedSightings();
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
    const auto same = [&](const Cut &cut) { return cut.key == key && cut.port == port && cut.number == number; };
    auto it = std::find_if(m_cuts.begin(), m_cuts.end(), same);
    if (it != m_cuts.end() && it->cut)
        return; // the same boot loader cut again: it left when it was first cut, if it did
    Cut cut = it != m_cuts.end() ? *it : Cut { key, port, number, false, false, 0, 0 };
    cut.cut = true;
    // It left when its removal was heard, or at the latest when the cut was found.
    if (!cut.left) {
        cut.left = true;
        cut.leftAt = at;
        cut.leftOrder = ++m_lastOrder;
    }
    // An earlier cut there is of the past: this boot loader's leaving decides from now on.
    m_cuts.erase(std::remove_if(m_cuts.begin(), m_cuts.end(),
                     [&](const Cut &other) { return other.key == key && other.port == port && (other.cut || same(other)); }),
        m_cuts.end());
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
    facts.arrivalHeard = loader.heard;
    const QString key = noteKey(note);
    for (const Cut &cut : qAsConst(m_cuts)) {
        if (!cut.cut || loader.port.isEmpty() || cut.key != key || cut.port != loader.port)
            continue;
        if (loader.number == cut.number) {
            // The same arrival: on the bus at every look since, on its node and port, as the same enumeration of its
            // device. One whose enumeration cannot be read is not vouched for.
            facts.heldByCut = !loader.instance.isEmpty();
            facts.cutUnvouched = loader.instance.isEmpty();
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
