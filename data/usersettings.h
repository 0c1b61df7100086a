// The user settings file, opened the one way every reader and writer of it uses.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace vuq {

// The user INI at path (vuq::userIniToOpen first sets aside a file that is not one to read), read as UTF-8 with the
// bytes of another encoding read one character per byte (vuq::useUserIniCodec). The program's earlier writes were
// ASCII (the settings writer wrote other characters as \x escapes), so they read as before; a line written by hand
// reads as written, in UTF-8 or in Latin-1, also when the file mixes both.
// Every opening of the file goes through here: Qt keeps one parse of a file for all its settings objects, so all of
// them must read it alike, and each reads every group of it at once.
// The program stores through this class's setValue, remove and sync (they hide QSettings' own), so that a store
// never drops a value the object held.
class UserSettings : public QSettings
{
public:
    explicit UserSettings(const QString &path, QObject *parent = nullptr);
    ~UserSettings() override;

    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Stores the value unless the key already holds it. A set value, even an unchanged one, makes the next sync
    // write the whole file anew; a start that changes nothing leaves the file as it is.
    void setValueIfChanged(const QString &key, const QVariant &value);

    // Writes what was set or removed. The settings writer reads the file again when it changed since it was read,
    // and writes what it then reads with the changes; a file caught in the middle of another program's rewrite
    // reads cut short, so every value the object held before the write and that the write left out is written
    // again. The lines of the file that the changes leave alone then get back the bytes they had before (see
    // vuq::keepLinesAsWritten).
    // False when there was something to write and the file did not take it. This write alone is judged: status()
    // keeps the first error of the object's life, a line of the file that the reader refused (a `#` note, a line
    // without `=`, a byte-order mark) as well as a write the disk refused long ago.
    bool sync();

private:
    bool m_changed = false;
};

} // namespace vuq
