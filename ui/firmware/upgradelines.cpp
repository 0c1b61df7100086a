/*
 * Builds the translated status lines and the question that the upgrade window shows while it looks
 * for a keyboard in its boot loader, or for one whose upgrade was cut off. Every text is looked up
 * in the DMainWidget context. Each port is named through portName, which sets a translated
 * placeholder in place of an empty port. askedPortText and askedPortQuestion both start from
 * askedReasonText. They fall back to the other-port wording whenever the offered boot loader is
 * not on the note's own known port, or when its reason has no sentence.
 */
#include "ui/firmware/upgradelines.h"

#include "ui/widgets/lefttorightrun.h"

#include <QCoreApplication>

namespace vuq::upgradelines {

QString waitingInUpdateModeText()
{
    return QCoreApplication::translate(
        "DMainWidget", "The keyboard waits in update mode. Press Upgrade to write the firmware.");
}

QString noUpdateModeText()
{
    return QCoreApplication::translate(
        "DMainWidget", "The keyboard did not restart in update mode. Press Upgrade to try again.");
}

QString foreignBootLoaderText()
{
    return QCoreApplication::translate("DMainWidget",
        "Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…");
}

QString keyboardDisconnectedText()
{
    return QCoreApplication::translate("DMainWidget", "The keyboard was disconnected.");
}

QString portName(const QString &port, const QString &sentence)
{
    // An empty port, one that could not be read or a note of the earlier form, shows as a
    // translated "(unknown)" rather than a blank. A known port is handed to leftToRightRun
    // together with the whole sentence it goes into.
    return port.isEmpty() ? QCoreApplication::translate("DMainWidget", "(unknown)")
                          : vuq::leftToRightRun(port, sentence);
}

QString otherPortText(const QString &bootLoaderPort, const QString &notedPort)
{
    // %2 appears twice: QString::arg fills every occurrence of the lowest-numbered marker left, so
    // after %1 takes the boot loader's port, both copies of %2 take the noted port.
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, "
        "or press Upgrade if it is this keyboard.");
    // Both ports are named against the same sentence, and either one may come out as "(unknown)"
    // on its own.
    return sentence.arg(portName(bootLoaderPort, sentence), portName(notedPort, sentence));
}

QString askedReasonText(vuq::AskReason reason, const QString &port)
{
    QString sentence;
    // Each reason sentence holds a single %1, filled below with the port the question is about.
    switch (reason) {
    case vuq::AskReason::SharedPort:
        sentence = QCoreApplication::translate("DMainWidget",
            "Another keyboard's upgrade was noted on USB port %1 too, so the keyboard in update mode there may be "
            "either one.");
        break;
    case vuq::AskReason::AtStart:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; "
            "it was there before the program started, so it may be another keyboard.");
        break;
    case vuq::AskReason::NotSeenLeaving:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was "
            "noted, but the program did not see this keyboard leave that port, so it may be another keyboard.");
        break;
    case vuq::AskReason::CameBack:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application "
            "mode, so it may be another keyboard.");
        break;
    case vuq::AskReason::OtherDevice:
        sentence = QCoreApplication::translate("DMainWidget",
            "Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode "
            "there may be another one.");
        break;
    case vuq::AskReason::Late:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may "
            "be another keyboard.");
        break;
    case vuq::AskReason::LateAfterCut:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off "
            "there, so it may be another keyboard.");
        break;
    case vuq::AskReason::ArrivalUnheard:
        sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so "
            "it may be another keyboard.");
        break;
    // These two give an empty string on purpose: askedPortText and askedPortQuestion take an empty
    // reason as the sign to use the other-port wording.
    case vuq::AskReason::None:
    case vuq::AskReason::OtherPort:
        return QString();
    }
    return sentence.arg(portName(port, sentence));
}

QString askedPortText(const vuq::NoteOffer &offer, const vuq::UpgradeNote &note)
{
    const QString reason = askedReasonText(offer.reason, offer.port);
    // Falls back to the other-port line in three cases: the boot loader sits on a port other than
    // the noted one, the note knows no port, or the reason is None or OtherPort. For example, an
    // offer on port "1-2" for a note on "1-3" gives otherPortText("1-2", "1-3").
    if (offer.port != note.port || note.port.isEmpty() || reason.isEmpty())
        return otherPortText(offer.port, note.port);
    // SharedPort has its own line here, which names the port and holds the instruction itself, so
    // askedReasonText's SharedPort sentence is not shown in the window line.
    if (offer.reason == vuq::AskReason::SharedPort) {
        const QString sentence = QCoreApplication::translate("DMainWidget",
            "Another keyboard's upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits "
            "there in update mode is this one.");
        return sentence.arg(portName(offer.port, sentence));
    }
    //: Why the keyboard in update mode is asked about, then what to do.
    const QString line = QCoreApplication::translate("DMainWidget", "%1 Press Upgrade only if it is this one.");
    // %1 takes the whole reason sentence with its port already filled in, so the instruction
    // follows it as a second sentence.
    return line.arg(reason);
}

QString askedPortQuestion(const vuq::NoteOffer &offer, const vuq::UpgradeNote &note, const QString &keyboard)
{
    const QString reason = askedReasonText(offer.reason, offer.port);
    // Uses the same test as askedPortText, so the line and the question shown for one offer always
    // take the same branch.
    if (offer.port != note.port || note.port.isEmpty() || reason.isEmpty()) {
        const QString sentence = QCoreApplication::translate("DMainWidget",
            "A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is "
            "the keyboard in update mode this one?\n\nIf it is another keyboard, it would take the wrong firmware "
            "and may stop working. Write the firmware of %2 to it?");
        // The keyboard's name fills both copies of %2. The boot loader's port fills %1 and the
        // noted port fills %3, each named against this sentence.
        return sentence.arg(portName(offer.port, sentence), keyboard, portName(note.port, sentence));
    }
    //: A keyboard's name, why the keyboard in update mode on its port is asked about, then the question.
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "%1: %2\n\nIs the keyboard in update mode this one? If it is another keyboard, it would take the wrong "
        "firmware and may stop working. Write the firmware of %1 to it?");
    // The name fills both copies of %1, heading the question and closing it, and %2 takes the
    // reason sentence.
    return sentence.arg(keyboard, reason);
}

QString questionedGoneText()
{
    return QCoreApplication::translate(
        "DMainWidget", "The keyboard in update mode that the question was about has left. Nothing was sent.");
}

QString questionedMovedText(const QString &port)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.");
    // The port is the one the question named, not the one the boot loader is on now.
    return sentence.arg(portName(port, sentence));
}

QString questionedOnNotedPortText(const QString &port)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard's "
        "upgrade was noted. Nothing was sent.");
    // The named port is the one where the boot loader now waits, which is also the port noted for
    // another keyboard.
    return sentence.arg(portName(port, sentence));
}

QString severalOthersText(const QStringList &ports)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.");
    QStringList names;
    // Each port is named against the same sentence. The names are joined with a comma and a space
    // into the single %1, so an empty list leaves %1 as an empty string.
    for (const QString &port : ports)
        names.append(portName(port, sentence));
    return sentence.arg(names.join(QStringLiteral(", ")));
}

QString portUnreadableText()
{
    return QCoreApplication::translate("DMainWidget",
        "The keyboard's USB port cannot be read, so its update mode could not be told from another keyboard's. "
        "Nothing was sent.");
}

QString ownNotArrivedUnknownPortText()
{
    return QCoreApplication::translate("DMainWidget",
        "The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot "
        "be read was left alone.");
}

QString notedPortUnknownText()
{
    return QCoreApplication::translate(
        "DMainWidget", "No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.");
}

} // namespace vuq::upgradelines
