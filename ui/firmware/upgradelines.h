// The lines the upgrade window shows under its rows about boot loaders and the upgrade under way, translated in the
// main window's context.
#pragma once

#include "ui/firmware/bootloadertarget.h"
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
// Why a boot loader on the noted port `port` is offered only with the question, as one sentence about "this
// keyboard" (see vuq::AskReason; empty for a boot loader on another port, or for None).
QString askedReasonText(vuq::AskReason reason, const QString &port);
// The line of a note whose boot loader is offered only with the question: where it waits and why it is asked.
QString askedPortText(const vuq::NoteOffer &offer, const vuq::UpgradeNote &note);
// The question about the boot loader `offer` names for the note of `keyboard` (its name as the window shows it).
QString askedPortQuestion(const vuq::NoteOffer &offer, const vuq::UpgradeNote &note, const QString &keyboard);
// The boot loader a question named, answered Yes, is no longer the one it named: nothing is written.
QString questionedGoneText();
QString questionedMovedText(const QString &port);
QString questionedOnNotedPortText(const QString &port);
QString severalOthersText(const QStringList &ports);
QString portUnreadableText();
QString ownNotArrivedUnknownPortText();
QString notedPortUnknownText();

} // namespace vuq::upgradelines
