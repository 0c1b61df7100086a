/*
 * Decides which boot loader on the bus a firmware upgrade may write, going only by the USB port
 * each one hangs on. ownBootLoader matches a keyboard's port. noteOffer tries that first for a
 * note's port. If it finds nothing, it gathers the boot loaders that no other note claims,
 * counting each path once, and offers the only one with a question or reports that there are
 * several.
 */
#include "ui/firmware/bootloadertarget.h"

#include <algorithm>

namespace vuq {

QString ownBootLoader(const QString &keyboardPort, const QList<PortedBootLoader> &present)
{
    // An empty port would match every boot loader whose port could not be read, so it matches
    // none.
    if (keyboardPort.isEmpty())
        return QString();
    // When several boot loaders share the port, the first one in `present` wins.
    for (const PortedBootLoader &loader : present) {
        if (loader.port == keyboardPort)
            return loader.path;
    }
    return QString();
}

bool anyPortUnknown(const QList<PortedBootLoader> &present)
{
    // An empty list gives false.
    for (const PortedBootLoader &loader : present) {
        if (loader.port.isEmpty())
            return true;
    }
    return false;
}

NoteOffer noteOffer(
    const QString &notedPort, const QList<PortedBootLoader> &present, const QStringList &otherNotesPorts)
{
    NoteOffer offer;
    // A port another note names too is not surely this keyboard's: its boot loader is offered only with the
    // question, like one on another port.
    const QString own = otherNotesPorts.contains(notedPort) ? QString() : ownBootLoader(notedPort, present);
    // `own` came from `present`, so a non-empty `own` is always found here; `number` is taken from
    // the first entry with that path.
    for (const PortedBootLoader &loader : present) {
        if (!own.isEmpty() && loader.path == own) {
            offer.kind = NoteOffer::OwnPort;
            offer.path = own;
            offer.port = notedPort;
            offer.number = loader.number;
            return offer;
        }
    }
    QList<PortedBootLoader> unclaimed;
    for (const PortedBootLoader &loader : present) {
        // Only other notes' ports are excluded: with notedPort "1-2" and otherNotesPorts {"1-3"},
        // a loader on "1-3" drops out, while loaders on "1-2" or on an unreadable port stay.
        const bool noted = !loader.port.isEmpty() && loader.port != notedPort && otherNotesPorts.contains(loader.port);
        const bool seen = std::any_of(unclaimed.cbegin(), unclaimed.cend(),
            [&loader](const PortedBootLoader &other) { return other.path == loader.path; });
        if (!noted && !seen)
            unclaimed.append(loader);
    }
    // `ports` may hold empty strings for unreadable ports; no unclaimed loader leaves kind None.
    if (unclaimed.size() == 1) {
        offer.kind = NoteOffer::OtherPort;
        offer.path = unclaimed.first().path;
        offer.port = unclaimed.first().port;
        offer.number = unclaimed.first().number;
        offer.reason = AskReason::OtherPort;
    } else if (unclaimed.size() > 1) {
        offer.kind = NoteOffer::SeveralOthers;
        for (const PortedBootLoader &loader : qAsConst(unclaimed))
            offer.ports.append(loader.port);
    }
    return offer;
}

} // namespace vuq
