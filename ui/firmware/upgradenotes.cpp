#include "ui/firmware/upgradenotes.h"

#include "data/usersettings.h"

#include <algorithm>

namespace vuq {

namespace {

const QString kNotesArray = QStringLiteral("UnfinishedFirmwareUpgrades");
const QString kEarlierGroup = QStringLiteral("UnfinishedFirmwareUpgrade");
const QString kModel = QStringLiteral("model");
const QString kSerial = QStringLiteral("serial");
const QString kPort = QStringLiteral("port");
const QString kChip = QStringLiteral("chip");
const QString kPath = QStringLiteral("path");
const QString kVersion = QStringLiteral("version");
const QString kNewVersion = QStringLiteral("newVersion");
const QString kAskOnPort = QStringLiteral("askOnPort");

UpgradeNote readNote(const QSettings &ini)
{
    UpgradeNote note;
    note.model = ini.value(kModel).toString();
    note.serial = ini.value(kSerial).toString();
    note.port = ini.value(kPort).toString();
    note.chip = ini.value(kChip).toString();
    note.path = ini.value(kPath).toString();
    note.version = ini.value(kVersion).toString();
    note.newVersion = ini.value(kNewVersion).toString();
    note.askOnPort = ini.value(kAskOnPort, false).toBool();
    return note;
}

} // namespace

bool sameNotedKeyboard(const UpgradeNote &a, const UpgradeNote &b)
{
    if (a.model != b.model)
        return false;
    return a.serial.isEmpty() || b.serial.isEmpty() ? a.path == b.path : a.serial == b.serial;
}

QList<UpgradeNote> withNote(QList<UpgradeNote> notes, const UpgradeNote &note)
{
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
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                    [&note](const UpgradeNote &kept) { return sameNotedKeyboard(kept, note); }),
        notes.end());
    return notes;
}

QList<UpgradeNote> readUpgradeNotes(const QString &iniPath)
{
    UserSettings ini(iniPath);
    QList<UpgradeNote> notes;
    const int size = ini.beginReadArray(kNotesArray);
    for (int i = 0; i < size; ++i) {
        ini.setArrayIndex(i);
        const UpgradeNote note = readNote(ini);
        if (!note.model.isEmpty())
            notes = withNote(notes, note);
    }
    ini.endArray();
    ini.beginGroup(kEarlierGroup);
    UpgradeNote earlier = readNote(ini);
    ini.endGroup();
    earlier.port.clear(); // it never knew one
    if (!earlier.model.isEmpty()) {
        const bool listed = std::any_of(notes.cbegin(), notes.cend(),
            [&earlier](const UpgradeNote &note) { return sameNotedKeyboard(note, earlier); });
        if (!listed)
            notes.append(earlier);
    }
    return notes;
}

bool writeUpgradeNotes(const QString &iniPath, const QList<UpgradeNote> &notes)
{
    UserSettings ini(iniPath);
    ini.remove(kNotesArray);
    ini.remove(kEarlierGroup);
    if (!notes.isEmpty()) {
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
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace vuq
