// The user settings file, opened the one way every reader and writer of it uses.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace vuq {

// The user INI at path (vuq::userIniToOpen first sets aside a file that is not one to read), read as UTF-8 unless it
// holds bytes that are not (vuq::userIniReadsAsUtf8). The program's own writes were always ASCII (the settings writer
// wrote other characters as \x escapes), so they read as before; a line written by hand in UTF-8 reads as written.
// Every opening of the file goes through here: Qt keeps one parse of a file for all its settings objects, so all of
// them must read it alike, and each reads every group of it at once.
class UserSettings : public QSettings
{
public:
    explicit UserSettings(const QString &path, QObject *parent = nullptr);

    // Stores the value unless the key already holds it. A set value, even an unchanged one, makes the next sync
    // write the whole file anew; a start that changes nothing leaves the file as it is.
    void setValueIfChanged(const QString &key, const QVariant &value);
};

} // namespace vuq
