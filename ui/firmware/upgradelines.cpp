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
    return port.isEmpty() ? QCoreApplication::translate("DMainWidget", "(unknown)")
                          : vuq::leftToRightRun(port, sentence);
}

QString otherPortText(const QString &bootLoaderPort, const QString &notedPort)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, "
        "or press Upgrade if it is this keyboard.");
    return sentence.arg(portName(bootLoaderPort, sentence), portName(notedPort, sentence));
}

QString sharedPortText(const QString &port)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "Another keyboard's upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits "
        "there in update mode is this one.");
    return sentence.arg(portName(port, sentence));
}

QString lateOnPortText(const QString &port)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be "
        "another keyboard. Press Upgrade only if it is this one.");
    return sentence.arg(portName(port, sentence));
}

QString askedPortText(const QString &bootLoaderPort, const vuq::UpgradeNote &note, const QStringList &otherNotesPorts)
{
    if (note.port.isEmpty() || bootLoaderPort != note.port)
        return otherPortText(bootLoaderPort, note.port);
    return otherNotesPorts.contains(note.port) ? sharedPortText(note.port) : lateOnPortText(note.port);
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
    return sentence.arg(portName(port, sentence));
}

QString questionedOnNotedPortText(const QString &port)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard's "
        "upgrade was noted. Nothing was sent.");
    return sentence.arg(portName(port, sentence));
}

QString severalOthersText(const QStringList &ports)
{
    const QString sentence = QCoreApplication::translate("DMainWidget",
        "Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.");
    QStringList names;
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
