/*
 * Reads, checks and writes the notes of unfinished firmware upgrades in the user's INI through
 * QSettings. The notes live in an array group, whose entry names and size key listedEntries first
 * checks. readUpgradeNotesChecked then reads only the entries that are present, records the first
 * damage found and merges notes of one keyboard with withNote. A note of the earlier single-group
 * form is added last, without a port, unless the list already holds its keyboard.
 * writeUpgradeNotes replaces both forms at once, and setAsideDamagedNotes copies the file before
 * rewriting its list.
 */
#include "ui/firmware/upgradenotes.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/usersettings.h"
#include "hid/fixedtext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vuq {

namespace {

const QString kNotesArray = QStringLiteral("UnfinishedFirmwareUpgrades");
// The single-note group of the earlier form: it is read, but never written, and writeUpgradeNotes
// removes it.
const QString kEarlierGroup = QStringLiteral("UnfinishedFirmwareUpgrade");
const QString kModel = QStringLiteral("model");
const QString kSerial = QStringLiteral("serial");
const QString kPort = QStringLiteral("port");
const QString kChip = QStringLiteral("chip");
const QString kPath = QStringLiteral("path");
const QString kVersion = QStringLiteral("version");
const QString kNewVersion = QStringLiteral("newVersion");
const QString kAskOnPort = QStringLiteral("askOnPort");
// The key in which QSettings keeps the count of an array's entries.
const QString kArraySize = QStringLiteral("size");

// The note in the settings' current group (or in its subgroup `entry`).
UpgradeNote readNote(const QSettings &ini, const QString &entry = QString())
{
    // With an empty entry, the keys are read straight from the current group, as the earlier form
    // is. Otherwise they are read under "entry/", for example "3/model" inside the array group.
    const QString prefix = entry.isEmpty() ? QString() : entry + QLatin1Char('/');
    UpgradeNote note;
    note.model = ini.value(prefix + kModel).toString();
    note.serial = ini.value(prefix + kSerial).toString();
    note.port = ini.value(prefix + kPort).toString();
    note.chip = ini.value(prefix + kChip).toString();
    note.path = ini.value(prefix + kPath).toString();
    note.version = ini.value(prefix + kVersion).toString();
    note.newVersion = ini.value(prefix + kNewVersion).toString();
    // A missing key reads as false, matching writeUpgradeNotes, which stores the key only when it
    // is true.
    note.askOnPort = ini.value(prefix + kAskOnPort, false).toBool();
    return note;
}

// The list's entries as the file holds them: their numbers (1, 2, ... as the settings writer numbers them), in
// order, and what does not fit that form.
struct ListedEntries
{
    QList<int> numbers;
    // The first problem found, empty when the list is sound. Only the first is kept.
    QString damage;
};

ListedEntries listedEntries(QSettings &ini)
{
    ListedEntries listed;
    ini.beginGroup(kNotesArray);
    const QStringList groups = ini.childGroups();
    const bool counted = ini.contains(kArraySize);
    // The size is read as text, so a count that is not a number can be shown as the file holds it.
    const QString claimed = ini.value(kArraySize).toString();
    bool countRead = false;
    const int count = claimed.toInt(&countRead);
    ini.endGroup();
    for (const QString &group : groups) {
        bool isNumber = false;
        const int number = group.toInt(&isNumber);
        // Only positive numbers in plain decimal form count as entries: "01", "0", "-1" or "x" are
        // damage. Once a bad name is found, the count checks below are skipped.
        if (isNumber && number > 0 && QString::number(number) == group)
            listed.numbers.append(number);
        else if (listed.damage.isEmpty())
            listed.damage = QStringLiteral("an entry named \"%1\"").arg(group);
    }
    std::sort(listed.numbers.begin(), listed.numbers.end());
    const int present = listed.numbers.size();
    if (!listed.damage.isEmpty())
        return listed;
    // With the numbers sorted and unique, a count equal to the number present plus a last number
    // equal to it means exactly 1..n. For example, size=3 with entries 1, 2 and 4 passes the count
    // test but fails the gap test. Entries without a size key are damage, while an empty group
    // without a size key is sound.
    if ((present > 0 || counted) && (!countRead || count != present))
        listed.damage = QStringLiteral("it claims \"%1\" entries and holds %2").arg(claimed).arg(present);
    else if (present > 0 && listed.numbers.last() != present)
        listed.damage = QStringLiteral("entries are missing between 1 and %1").arg(listed.numbers.last());
    else if (present > kMaxUpgradeNotes)
        listed.damage = QStringLiteral("it holds %1 entries, more than the %2 the program keeps")
                            .arg(present)
                            .arg(kMaxUpgradeNotes);
    return listed;
}

} // namespace

bool sameKeyboard(const UpgradeNote &a, const UpgradeNote &b)
{
    if (a.model != b.model)
        return false;
    // Different models never match. Serial numbers decide when both notes have one; if either
    // lacks one, the HID paths must be equal instead.
    return a.serial.isEmpty() || b.serial.isEmpty() ? a.path == b.path : a.serial == b.serial;
}

bool sameNotedKeyboard(const UpgradeNote &a, const UpgradeNote &b)
{
    // An empty port on either side matches any port, so a note of the earlier form is replaced or
    // removed along with any note of its keyboard.
    return sameKeyboard(a, b) && (a.port == b.port || a.port.isEmpty() || b.port.isEmpty());
}

HidFirmwareInfo noteEntry(const UpgradeNote &note)
{
    HidFirmwareInfo entry;
    setFixedText(entry.chipName, note.chip);
    setFixedText(entry.hidName, note.model);
    setFixedText(entry.version, note.version);
    setFixedText(entry.hidPath, note.path);
    setFixedText(entry.newVersion, note.newVersion);
    return entry;
}

QList<UpgradeNote> withNote(QList<UpgradeNote> notes, const UpgradeNote &note)
{
    // Only the first matching note is replaced, and it keeps its place in the list; the new note
    // is added at the end only when none matches.
    for (UpgradeNote &kept : notes) {
        if (sameNotedKeyboard(kept, note)) {
            kept = note;
            return notes;
        }
    }
    notes.append(note);
    return notes;
}

QList<UpgradeNote> withoutNote(QList<UpgradeNote> notes, const UpgradeNote &note)
{
    // Removes every matching note, not only the first.
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                    [&note](const UpgradeNote &kept) { return sameNotedKeyboard(kept, note); }),
        notes.end());
    return notes;
}

UpgradeNotesRead readUpgradeNotesChecked(const QString &iniPath)
{
    UserSettings ini(iniPath);
    UpgradeNotesRead read;
    // The count the list claims is not trusted: only the entries that are there are read, no more than the bound.
    const ListedEntries entries = listedEntries(ini);
    read.damage = entries.damage;
    QList<UpgradeNote> &notes = read.notes;
    ini.beginGroup(kNotesArray);
    for (const int number : entries.numbers) {
        // Stops at kMaxUpgradeNotes distinct notes even when more entries are present;
        // listedEntries has already recorded that damage.
        if (notes.size() == kMaxUpgradeNotes)
            break;
        const UpgradeNote note = readNote(ini, QString::number(number));
        // An entry without a model is skipped. It counts as damage only when no earlier problem
        // was recorded.
        if (note.model.isEmpty()) {
            if (read.damage.isEmpty())
                read.damage = QStringLiteral("entry %1 names no model").arg(number);
            continue;
        }
        // A later entry of the same keyboard and port takes the earlier one's place rather than
        // adding a note.
        notes = withNote(notes, note);
    }
    ini.endGroup();
    ini.beginGroup(kEarlierGroup);
    UpgradeNote earlier = readNote(ini);
    ini.endGroup();
    // The port is cleared whatever the file holds, so this note matches every port in
    // sameNotedKeyboard.
    earlier.port.clear(); // it never knew one
    if (!earlier.model.isEmpty()) {
        const bool listed = std::any_of(notes.cbegin(), notes.cend(),
            [&earlier](const UpgradeNote &note) { return sameNotedKeyboard(note, earlier); });
        if (!listed)
            notes.append(earlier);
    }
    // Adding the earlier note can give kMaxUpgradeNotes + 1 notes, and that last note is the one
    // cut here.
    if (notes.size() > kMaxUpgradeNotes)
        notes = notes.mid(0, kMaxUpgradeNotes);
    return read;
}

QList<UpgradeNote> readUpgradeNotes(const QString &iniPath)
{
    return readUpgradeNotesChecked(iniPath).notes;
}

bool writeUpgradeNotes(const QString &iniPath, const QList<UpgradeNote> &notes)
{
    // Refuses before the file is opened, so a list that is too long leaves the file untouched.
    if (notes.size() > kMaxUpgradeNotes) {
        qCWarning(lcUi) << "the notes of unfinished firmware upgrades are not written:" << notes.size()
                        << "are more than the" << kMaxUpgradeNotes << "the list keeps";
        return false;
    }
    UserSettings ini(iniPath);
    // Both forms go first, so an empty list leaves neither group behind.
    ini.remove(kNotesArray);
    ini.remove(kEarlierGroup);
    if (!notes.isEmpty()) {
        // beginWriteArray writes the size key and numbers the entries from 1, the form that
        // listedEntries accepts.
        ini.beginWriteArray(kNotesArray, notes.size());
        for (int i = 0; i < notes.size(); ++i) {
            ini.setArrayIndex(i);
            const UpgradeNote &note = notes.at(i);
            ini.setValue(kModel, note.model);
            ini.setValue(kSerial, note.serial);
            ini.setValue(kPort, note.port);
            ini.setValue(kChip, note.chip);
            ini.setValue(kPath, note.path);
            ini.setValue(kVersion, note.version);
            ini.setValue(kNewVersion, note.newVersion);
            if (note.askOnPort)
                ini.setValue(kAskOnPort, true);
        }
        ini.endArray();
    }
    // The result is whatever the settings' sync reports, so a file that could not be saved gives
    // false.
    return ini.sync();
}

QString setAsideDamagedNotes(const QString &iniPath, const QList<UpgradeNote> &kept)
{
    const QString copy = freeBrokenFileName(iniPath, QDateTime::currentDateTime());
    // If the copy fails, nothing is rewritten, so the damaged list stays in the file as it was.
    if (!QFile::copy(iniPath, copy)) {
        qCWarning(lcUi) << "the damaged list of unfinished firmware upgrades in" << iniPath << "could not be kept as"
                        << copy << "; the file is left as it is";
        return QString();
    }
    // A failed rewrite still returns the copy's path, because the copy was made.
    if (!writeUpgradeNotes(iniPath, kept)) {
        qCWarning(lcUi) << "the list of unfinished firmware upgrades in" << iniPath << "could not be written anew";
        return copy;
    }
    qCWarning(lcUi) << "the damaged list of unfinished firmware upgrades in" << iniPath << "was kept in" << copy
                    << "and written anew with" << kept.size() << "notes";
    return copy;
}

} // namespace vuq
