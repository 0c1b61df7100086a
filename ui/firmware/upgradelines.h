// The lines the upgrade window shows under its rows about boot loaders and the upgrade under way, translated in the
// main window's context.
#pragma once

#include "ui/firmware/upgradenotes.h"

#include <QString>
#include <QStringList>

namespace vuq::upgradelines {

// The firmware dialog's status texts that more than one step shows.
QString waitingInUpdateModeText();
QString noUpdateModeText();
QString foreignBootLoaderText();
QString keyboardDisconnectedText();
// A USB port as the window names it, in the translated sentence it goes into.
QString portName(const QString &port, const QString &sentence = QString());
QString otherPortText(const QString &bootLoaderPort, const QString &notedPort);
// Two notes name one port: the keyboard of either may be the one that waits there.
QString sharedPortText(const QString &port);
// A boot loader showed up on the keyboard's port long after the keyboard left it.
QString lateOnPortText(const QString &port);
// The line of a note whose boot loader is offered only with the question.
QString askedPortText(const QString &bootLoaderPort, const vuq::UpgradeNote &note, const QStringList &otherNotesPorts);
// The boot loader a question named, answered Yes, is no longer the one it named: nothing is written.
QString questionedGoneText();
QString questionedMovedText(const QString &port);
QString questionedOnNotedPortText(const QString &port);
QString severalOthersText(const QStringList &ports);
QString portUnreadableText();
QString ownNotArrivedUnknownPortText();
QString notedPortUnknownText();

} // namespace vuq::upgradelines
