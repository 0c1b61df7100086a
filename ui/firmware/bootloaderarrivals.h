// What this run of the program saw of boot loaders and of the keyboards it told to restart into theirs, and the one
// rule that decides from it whether a boot loader on a noted keyboard's port takes that keyboard's image without a
// question. Every road to a boot loader (the wait after Upgrade, the rows offered in update mode, a boot loader that
// comes later, a start of the program) asks this rule with the same facts.
#pragma once

#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/notedkeyboard.h"
#include "ui/firmware/upgradenotes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vuq {

// One boot loader as the program met it: a number of its own for each arrival, its node, its USB port and the tick
// it came at.
struct BootLoaderArrival
{
    int number = 0; // 0: no boot loader
    QString path;
    QString port;
    quint32 at = 0;
    bool atStart = false; // on the bus when the program started: not seen arriving
};

// What the rule weighs about one boot loader for one note.
struct ArrivalFacts
{
    QString port; // the boot loader's USB port; empty when it cannot be read
    bool atStart = false;
    // This run told the noted keyboard to restart, the boot loader came after that, and the keyboard did not answer
    // again after it left: sinceLeavingMs is from its leaving to the boot loader's arrival.
    bool leftThisRun = false;
    qint64 sinceLeavingMs = 0;
    // A transfer of this note's image to a boot loader on this port was cut off in this run.
    bool afterCut = false;
    QStringList otherNotesPorts; // the ports the other notes name
};

// A keyboard told to restart is back on its port as a boot loader within a few seconds of leaving it; a boot loader
// that shows up there later may be another keyboard's.
constexpr int kBootLoaderWindowMs = 5000;

// Whether a boot loader takes the image of the note on `notedPort` without a question. Only on the noted port,
// never on one another note names too, and only: (1) seen arriving within kBootLoaderWindowMs of the keyboard's own
// leaving in this run; (2) after a transfer to a boot loader on that port was cut off in this run; (3) on the bus when
// the program started, the note not marked to ask. Everything else is written only after the question.
bool writeUnasked(const QString &notedPort, bool askOnPort, const ArrivalFacts &facts);

class BootLoaderArrivals
{
public:
    // The boot loaders on the bus when the program started.
    void recordStart(const QList<PortedBootLoader> &present);
    // A boot loader's node arrived (heard from the system) at that tick; its number.
    BootLoaderArrival arrived(const QString &path, const QString &port, quint32 at);
    // A boot loader's node left.
    void left(const QString &path);
    // The boot loaders on the bus, each with its arrival's number. One the program did not hear arrive, or that
    // stands on another port than it came on, is a new arrival, at `now`.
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
    // A transfer of `note`'s image to the boot loader on `port` was cut off.
    void transferCut(const UpgradeNote &note, const QString &port);
    // The note ended (or its keyboard is told to restart anew): what this run saw of it goes.
    void forget(const UpgradeNote &note);

    // The rule's facts about `loader` for `note`.
    ArrivalFacts factsFor(const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts);
    bool writeUnasked(const UpgradeNote &note, const BootLoaderArrival &loader, const QStringList &otherNotesPorts)
    {
        return vuq::writeUnasked(note.port, note.askOnPort, factsFor(note, loader, otherNotesPorts));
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
        quint32 lastAnswerAt = 0;
        bool left = false;
        quint32 leftAt = 0;
        bool cameBack = false;
        QStringList answering; // the nodes of other keyboards of its model and serial number, before it left
    };
    Restart *restartOf(const UpgradeNote &note);
    const Restart *restartOf(const UpgradeNote &note) const;
    void leave(Restart &restart, quint32 at);

    QList<BootLoaderArrival> m_arrivals; // the boot loaders on the bus as last known, one per node
    int m_lastNumber = 0;
    QList<Restart> m_restarts;
    QStringList m_cuts; // note key + port
};

// The identity of a note's keyboard in this run's records: its model, serial number (or path) and port.
QString noteKey(const UpgradeNote &note);

} // namespace vuq
