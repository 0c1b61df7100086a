// What this run of the program saw of boot loaders, of the other devices on their ports and of the keyboards it told
// to restart into theirs, and the one rule that decides from it whether a boot loader on a noted keyboard's port
// takes that keyboard's image without a question, and why it asks. Every road to a boot loader (the wait after
// Upgrade, the rows offered in update mode, a boot loader that comes later, a start of the program) asks this rule
// with the same facts.
#pragma once

#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/notedkeyboard.h"
#include "ui/firmware/upgradenotes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vuq {

// One boot loader as the program met it: a number of its own for each arrival, its node, its USB port, which
// enumeration of its device it is, and the tick it came at.
struct BootLoaderArrival
{
    int number = 0; // 0: no boot loader
    QString path;
    QString port;
    QString instance; // see hidNodeInstanceOf; empty when it could not be read
    quint32 at = 0;
    bool atStart = false; // on the bus when the program started: not seen arriving
    // The system told of its arrival, so `at` is when it came; otherwise a look found it then, and it came earlier.
    bool heard = false;
    qint64 order = 0; // where its arrival stands among the events this run recorded
};

// What the rule weighs about one boot loader for one note.
struct ArrivalFacts
{
    QString port; // the boot loader's USB port; empty when it cannot be read
    bool atStart = false;
    bool arrivalHeard = true; // see BootLoaderArrival::heard
    // This run told the noted keyboard to restart and the boot loader came after that: sinceLeavingMs is from the
    // keyboard's leaving to the boot loader's arrival.
    bool leftThisRun = false;
    qint64 sinceLeavingMs = 0;
    bool cameBack = false; // the keyboard answered again in application mode after it left
    bool otherDeviceSinceLeaving = false; // another device was seen on the port after the keyboard left
    // A transfer of this note's image to a boot loader on this port was cut off in this run: this is the boot loader
    // it wrote, the same enumeration of its device, found on the bus at every look since (heldByCut); or this one
    // came after that one left (afterCut), sinceCutMs later.
    bool heldByCut = false;
    // It is the boot loader a cut transfer there wrote, but its enumeration could not be read (at the cut, and so at
    // every look since): nothing tells that it never left, nor when the one there now came.
    bool cutUnvouched = false;
    bool afterCut = false;
    qint64 sinceCutMs = 0;
    bool otherDeviceSinceCut = false; // another device was seen on the port after the cut boot loader left
    QStringList otherNotesPorts; // the ports the other notes name
};

// A keyboard told to restart is back on its port as a boot loader within a few seconds of leaving it; a boot loader
// that shows up there later may be another keyboard's.
constexpr int kBootLoaderWindowMs = 5000;

// Why the boot loader is not written for the note on `notedPort` without a question (AskReason::None: it is). Only a
// boot loader on the noted port, which no other note names, that this run saw arrive there within
// kBootLoaderWindowMs of the keyboard's own leaving (or of the leaving of the boot loader of a transfer there that
// was cut off) with no other device seen on that port meanwhile, is written unasked; so is the boot loader a cut
// transfer wrote to while the program can vouch that it never left (by its enumeration: one that cannot be read
// vouches for nothing). Everything else asks, a boot loader found at a start too.
AskReason askReason(const QString &notedPort, const ArrivalFacts &facts);
inline bool writeUnasked(const QString &notedPort, const ArrivalFacts &facts)
{
    return askReason(notedPort, facts) == AskReason::None;
}

class BootLoaderArrivals
{
public:
    // The boot loaders on the bus when the program started.
    void recordStart(const QList<PortedBootLoader> &present);
    // A boot loader's node arrived (heard from the system) at that tick, as enumeration `instance` of its device;
    // its number (the number a look gave it already, when one found that enumeration there first).
    BootLoaderArrival arrived(const QString &path, const QString &port, quint32 at, const QString &instance = QString());
    // A boot loader's node left at that tick.
    void left(const QString &path, quint32 at);
    // A device other than a boot loader showed up on `port` (empty: one that cannot be read) at that tick.
    void deviceSeen(const QString &port, quint32 at);
    // The boot loaders on the bus, each with its arrival's number. One the program did not hear arrive, or that
    // stands on another port than it came on, or is another enumeration of a device (the system enumerated it again:
    // pulled and plugged, or another device on its node name), is a new arrival, at `now`.
    QList<PortedBootLoader> follow(const QList<PortedBootLoader> &present, quint32 now);
    // The arrival now at that node (number 0 when none is known).
    BootLoaderArrival arrival(const QString &path) const;

    // The keyboard of `note` (its node, its IDs as a device-change path names them) was told to restart at `at`.
    void restartSent(const UpgradeNote &note, const QString &hidPath, const QString &ids, quint32 at);
    // It answered a handshake at `at`, before it left.
    void keyboardAnswered(const UpgradeNote &note, quint32 at);
    // A device change removed the node `interfacePath` names: the first removal of a restarted keyboard's node with
    // its own IDs is its leaving. Nothing later moves it.
    void deviceRemoved(const QString &interfacePath, quint32 at);
    // The link of the keyboard at `hidPath` found it gone.
    void linkLost(const QString &hidPath, quint32 at);
    // The keyboards that answer in application mode now; `usbPortOf` gives a node's USB port. One of a restarted
    // keyboard's model and serial number (one whose serial number is not read yet: on the noted port) that did not
    // answer before that keyboard left is back: the keyboard itself, moved, or a second one of its serial number.
    // Either way the restarted keyboard did not restart as told, and no boot loader that comes later is its own by
    // timing.
    void keyboardsAnswer(
        const QList<ConnectedKeyboard> &keyboards, const std::function<QString(const QString &)> &usbPortOf);
    // Whether a keyboard of `note`'s came back after it left (see keyboardsAnswer).
    bool cameBack(const UpgradeNote &note) const;
    // Whether the keyboard of `note` was told to restart in this run and has left since.
    bool hasLeft(const UpgradeNote &note) const;
    // A transfer of `note`'s image to the boot loader of arrival `number` on `port` begins: its leaving, and the
    // devices on that port after it, are watched for, should the transfer be cut off.
    void transferStarted(const UpgradeNote &note, const QString &port, int number);
    // A transfer of `note`'s image to the boot loader of arrival `number` on `port` was cut off at that tick.
    void transferCut(const UpgradeNote &note, const QString &port, int number, quint32 at);
    // The note ended (or its keyboard is told to restart anew): what this run saw of it goes.
    void forget(const UpgradeNote &note);

    // The rule's facts about `loader` for `note`.
    ArrivalFacts factsFor(const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts);
    AskReason askReason(const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts)
    {
        return vuq::askReason(note.port, factsFor(note, loader, otherNotesPorts));
    }
    bool writeUnasked(const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts)
    {
        return askReason(note, loader, otherNotesPorts) == AskReason::None;
    }

private:
    struct Restart
    {
        QString key; // the note's
        QString model;
        QString serial;
        QString port;
        QString node;
        QString ids;
        quint32 sentAt = 0;
        qint64 sentOrder = 0;
        quint32 lastAnswerAt = 0;
        qint64 lastAnswerOrder = 0;
        bool left = false;
        quint32 leftAt = 0;
        qint64 leftOrder = 0;
        bool cameBack = false;
        QStringList answering; // the nodes of other keyboards of its model and serial number, before it left
    };
    // A transfer of a note's image, watched from its start, and cut off once `cut`: its note, the port and arrival
    // of the boot loader it wrote, and when that one left (its removal heard, at the latest when the cut was found).
    struct Cut
    {
        QString key;
        QString port;
        int number = 0;
        bool cut = false;
        bool left = false;
        quint32 leftAt = 0;
        qint64 leftOrder = 0;
    };
    // A device that showed up on a port a restart or a transfer watches: a boot loader (its arrival's number) or
    // another device (0).
    struct Sighting
    {
        QString port;
        int number = 0;
        qint64 order = 0;
    };
    Restart *restartOf(const UpgradeNote &note);
    const Restart *restartOf(const UpgradeNote &note) const;
    void leave(Restart &restart, quint32 at, qint64 order);
    BootLoaderArrival newArrival(const QString &path, const QString &port, const QString &instance, quint32 at);
    void departed(const BootLoaderArrival &arrival, quint32 at);
    // A device showed up on `port`: kept while a restart or a transfer watches that port.
    void sighted(const QString &port, int number, qint64 order);
    // The sightings on ports no restart or transfer watches any more go.
    void dropUnwatchedSightings();
    // Whether a device other than `loader` showed up on its port after `since` and before it.
    bool otherDeviceSeen(const BootLoaderArrival &loader, qint64 since) const;

    QList<BootLoaderArrival> m_arrivals; // the boot loaders on the bus as last known, one per node
    int m_lastNumber = 0;
    qint64 m_lastOrder = 0;
    QList<Restart> m_restarts;
    QList<Cut> m_cuts;
    // Every device seen on a watched port since it is watched: a fact that makes a boot loader ask lasts as long as
    // the note or the cut it bears on, however many devices come and go elsewhere.
    QList<Sighting> m_sightings;
};

// The identity of a note's keyboard in this run's records: its model, serial number (or path) and port.
QString noteKey(const UpgradeNote &note);

} // namespace vuq
