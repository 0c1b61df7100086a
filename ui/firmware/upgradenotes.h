// The notes of unfinished firmware upgrades in the user's INI: one per keyboard (model and serial number), each
// naming the USB port the keyboard was on, written the moment it is made. A keyboard cut off in its boot loader is
// offered its image again only through its note, also after the program was ended or killed.
#pragma once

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

// Whether two notes are of one keyboard: its model and serial number, or, when either knows no serial number,
// its model and path.
bool sameNotedKeyboard(const UpgradeNote &a, const UpgradeNote &b);
// `notes` with `note` in place of the one of its keyboard, or added after the others.
QList<UpgradeNote> withNote(QList<UpgradeNote> notes, const UpgradeNote &note);
QList<UpgradeNote> withoutNote(QList<UpgradeNote> notes, const UpgradeNote &note);

// The notes in the user INI at `iniPath` (opened as every reader of it opens it): the list, then a note of the earlier
// single form (read as a note without a port) unless the list holds its keyboard already.
QList<UpgradeNote> readUpgradeNotes(const QString &iniPath);
// Replaces the notes in the INI (the earlier single form goes, its note being in `notes`); false when the file
// could not be written.
bool writeUpgradeNotes(const QString &iniPath, const QList<UpgradeNote> &notes);

} // namespace vuq
