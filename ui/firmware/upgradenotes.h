// The notes of unfinished firmware upgrades in the user's INI: one per keyboard (model and serial number), each
// naming the USB port the keyboard was on, written the moment it is made. A keyboard cut off in its boot loader is
// offered its image again only through its note, also after the program was ended or killed.
#pragma once

#include "hid/hidfirmwareinfo.h"

#include <QList>
#include <QString>

namespace vuq {

struct UpgradeNote
{
    QString model;
    QString serial;
    QString port; // empty: a note of the earlier form, which knew no port
    QString chip;
    QString path; // the keyboard's HID path in application mode when noted
    QString version;
    QString newVersion;
    // Its port proves nothing: a boot loader showed up there long after the keyboard left it. A boot loader on the
    // port is then written only after the question, as one on another port.
    bool askOnPort = false;
};

// Whether two notes may be of one keyboard: its model and serial number, or, when either knows no serial number,
// its model and path.
bool sameKeyboard(const UpgradeNote &a, const UpgradeNote &b);
// Whether two notes are of one keyboard: one serial number may be on two keyboards, so also on one port (a note of
// the earlier form, which knew no port, is of every port).
bool sameNotedKeyboard(const UpgradeNote &a, const UpgradeNote &b);
// The upgrade list's entry of a noted keyboard: its chip, model, versions and path as noted.
HidFirmwareInfo noteEntry(const UpgradeNote &note);
// `notes` with `note` in place of the one of its keyboard, or added after the others.
QList<UpgradeNote> withNote(QList<UpgradeNote> notes, const UpgradeNote &note);
QList<UpgradeNote> withoutNote(QList<UpgradeNote> notes, const UpgradeNote &note);

// The most notes the list holds: one per keyboard whose upgrade was cut off, far more keyboards than a person owns.
// The program never writes more; a list in the file with more is damaged.
constexpr int kMaxUpgradeNotes = 100;

struct UpgradeNotesRead
{
    // The notes that could be read, at most kMaxUpgradeNotes.
    QList<UpgradeNote> notes;
    // Why the list in the file is not one the program wrote (its count lies, an entry is missing or unreadable, it
    // holds too many); empty when it is sound.
    QString damage;
};

// The notes in the user INI at `iniPath` (opened as every reader of it opens it): the list, then a note of the earlier
// single form (read as a note without a port) unless the list holds its keyboard already. Only the entries that are
// in the file are read, whatever count the list claims, and no more than kMaxUpgradeNotes of them.
UpgradeNotesRead readUpgradeNotesChecked(const QString &iniPath);
QList<UpgradeNote> readUpgradeNotes(const QString &iniPath);
// Replaces the notes in the INI (the earlier single form goes, its note being in `notes`); false when the file
// could not be written or `notes` holds more than kMaxUpgradeNotes.
bool writeUpgradeNotes(const QString &iniPath, const QList<UpgradeNote> &notes);
// A damaged list: a copy of the settings file as it is now is kept beside it (brokenFileName), then the list is
// written anew with `kept`, the other settings left as they are. Returns the copy's path; empty, with the file
// left as it was, when no copy could be made.
QString setAsideDamagedNotes(const QString &iniPath, const QList<UpgradeNote> &kept);

} // namespace vuq
