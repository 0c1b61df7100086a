// Which boot loader a firmware upgrade may write: plain decisions on the boot loaders on the bus and the physical
// USB ports they hang on. A keyboard that restarts into its boot loader comes back on the port it was on; a hidraw
// path or the order in which boot loaders show up tells nothing about whose one it is. Both built-in images are for
// one chip family, so a boot loader of another keyboard would take the image.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vuq {

// A boot loader on the bus, its USB port (empty when the port cannot be read), the number of its arrival (see
// BootLoaderArrivals; 0 when not known) and which enumeration of its device it is (see hidNodeInstanceOf; empty when
// that cannot be read).
struct PortedBootLoader
{
    QString path;
    QString port;
    int number = 0;
    QString instance;
};

// A keyboard told to restart into its boot loader on `keyboardPort` (never empty): its boot loader is the one on
// that port; boot loaders on other ports, or on none that can be read, are other keyboards' and are never written.
// The path of the keyboard's own, or empty while it is not on the bus.
QString ownBootLoader(const QString &keyboardPort, const QList<PortedBootLoader> &present);
bool anyPortUnknown(const QList<PortedBootLoader> &present);

// Why a boot loader is written only after the question (None: it is written unasked).
enum class AskReason {
    None,
    OtherPort, // not on the noted port (or on none that can be read), or the note knows no port
    SharedPort, // another note names its port too
    AtStart, // on the bus when the program started: nothing tells where it came from
    NotSeenLeaving, // this run did not see the keyboard leave its port, nor a transfer there cut off
    CameBack, // the keyboard answered again in application mode after it left
    OtherDevice, // another device was seen on the port after the keyboard (or the cut boot loader) left
    Late, // it came more than 5 s after the keyboard left
    LateAfterCut, // it came more than 5 s after the boot loader of a cut transfer there left
    // Its arrival was not heard: a look found it more than 5 s after the keyboard (or the cut boot loader) left, and
    // nothing tells when it came.
    ArrivalUnheard,
};

// What a note of an unfinished upgrade may do with the boot loaders on the bus.
struct NoteOffer
{
    enum Kind {
        None, // no boot loader may be its keyboard's: it is awaited on its port
        OwnPort, // `path` is on the noted port: written on Upgrade without asking
        OtherPort, // `path` (on `port`, maybe unreadable) is the only one on no noted port: written only when the
                   // user confirms that it is this keyboard
        SeveralOthers, // more than one boot loader on no noted port (`ports`): none is offered
    };
    Kind kind = None;
    QString path;
    QString port;
    int number = 0; // the arrival of the boot loader at `path`
    QStringList ports;
    AskReason reason = AskReason::None; // why an OtherPort offer asks
};

// `notedPort` is the note's port (empty for a note of the earlier form, which knew none); `otherNotesPorts` the
// ports of the other notes, whose boot loaders are never offered to this one.
NoteOffer noteOffer(
    const QString &notedPort, const QList<PortedBootLoader> &present, const QStringList &otherNotesPorts);

} // namespace vuq
