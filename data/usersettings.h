// The user settings file, opened the one way every reader and writer of it uses.
#pragma once

#include <QMap>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vuq {

// The user INI at path (vuq::userIniToOpen first sets aside a file that is not one to read), read as UTF-8 with the
// bytes of another encoding read one character per byte (vuq::useUserIniCodec). A line written by hand reads as
// written, in UTF-8 or in Latin-1, also when the file mixes both.
// Every opening of the file goes through here: Qt keeps one parse of a file for all its settings objects, so all of
// them must read it alike, and each reads every group of it at once.
//
// Qt's settings classes only read the file. What the program sets or removes is held by this object (value and
// contains see it) until sync, which writes the file anew itself: the file's bytes as they are at that moment, with
// the lines of exactly the keys this object set or removed since its last store changed, every other byte as
// written, through vuq::WholeFileWriter (platform/wholefilewriter.h). Qt's settings objects are never handed a
// change, so none of them holds one it could write at an opening, a destruction or an event.
// The write functions of QSettings are hidden here; the program calls them through this class only.
class UserSettings : public QSettings
{
public:
    explicit UserSettings(const QString &path, QObject *parent = nullptr);
    // Stores what is still held (see sync).
    ~UserSettings() override;

    // The key is relative to the current group, as in QSettings.
    void setValue(const QString &key, const QVariant &value);
    // The key and every key below it.
    void remove(const QString &key);
    // Sets the value unless the key already holds it (as this object reads it), so that a start that changes nothing
    // leaves the file as it is. A value set, even one the file already holds, is written by the next store.
    void setValueIfChanged(const QString &key, const QVariant &value);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;

    // Arrays as QSettings writes them (`prefix/1/key`, ..., `prefix/size`).
    void beginWriteArray(const QString &prefix, int size = -1);
    void setArrayIndex(int index);
    void endArray();

    // Writes what was set or removed since the last store (see the class). True only once the whole new file is on
    // the disk; the file then holds every value set. A write refused or cut short leaves the old file byte for byte
    // (or no file where there was none), is logged with the reason and returns false; what was set is dropped and
    // the object reads the file's values again, so that no later store writes it behind the failure.
    // status() keeps Qt's reading status (a line the reader refused), not the store's.
    bool sync();

private:
    QString fullKey(const QString &key) const;
    // Whether key is the removed key or below it, and not set again since.
    bool removedHere(const QString &key) const;
    // The new file's bytes from the current ones, or nothing with the reason.
    bool newBytes(const QByteArray &current, QByteArray *result, QString *reason) const;
    void dropChanges();

    QMap<QString, QVariant> m_set;
    QSet<QString> m_removed;

    struct Array
    {
        QString prefix;
        int size = -1;
        int count = 0;
        bool indexOpen = false;
    };
    QList<Array> m_arrays;
};

} // namespace vuq
