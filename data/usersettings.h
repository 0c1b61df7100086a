// The user settings file, opened the one way every reader and writer of it uses.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace vuq {

// The user INI at path (vuq::userIniToOpen first sets aside a file that is not one to read), read as UTF-8 with the
// bytes of another encoding read one character per byte (vuq::useUserIniCodec). The program's earlier writes were
// ASCII (the settings writer wrote other characters as \x escapes), so they read as before; a line written by hand
// reads as written, in UTF-8 or in Latin-1, also when the file mixes both.
// Every opening of the file goes through here: Qt keeps one parse of a file for all its settings objects, so all of
// them must read it alike, and each reads every group of it at once.
// The program stores through this class's setValue, remove and sync (they hide QSettings' own), so that a store
// never drops a value the object held. Qt's own write once a change reaches the event loop is a store too.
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
    // True only when the whole new file reached the disk. A write cut short (a full disk, the size the system
    // allows a file) or refused leaves the old file byte for byte, or no file where there was none; the changes are
    // then taken back (the object holds what it held before them), so that no later write stores them behind the
    // failure. The reason is logged.
    // This write alone is judged: status() keeps the first error of the object's life, a line of the file that the
    // reader refused (a `#` note, a line without `=`, a byte-order mark) as well as a write the disk refused long ago.
    bool sync();

protected:
    bool event(QEvent *event) override;

private:
    struct Changes
    {
        QStringList changed;
        QStringList removed;
    };

    // Every key outside groups with its value, as the object holds them now.
    QVariantMap held() const;
    Changes changesSinceStored(const QVariantMap &now) const;
    // Whether the file at fileName() holds every key the settings writer wrote, each line whole.
    bool holdsWholeWrite(QString *reason) const;
    // After a write that Qt itself found failed: the object holds again what it held before the changes.
    void takeBack(const Changes &changes, const QString &keptOld);
    // After a write that did not reach the disk whole: the old file (kept under another name) comes back, and the
    // object reads it again.
    void putBackOld(const QString &keptOld, bool existed, const QByteArray &before);

    bool m_changed = false;
    // What the object held when it last read or stored the file; a store's changes are what differs from it.
    QVariantMap m_stored;
};

} // namespace vuq
