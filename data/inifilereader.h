// The bytes of an INI file read line for line as Qt's settings reader reads them, in time linear in the file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vuq {

// Qt's reader splits the file into lines (double quotes run over line ends, a backslash joins the next line, a
// semicolon starts a comment), gathers the lines of every group under its name (the lines before the first group
// header and those of `[General]` form the general group), and reads the groups in the order of their names, the
// general group first; of two lines of one key the one read last is kept. This class finds that line for the keys
// asked for, and counts what reading the whole file costs Qt's reader.
class IniFileReader
{
public:
    // The value of one `key=value` line: its bytes from after the equals sign to the line's end (a comment after it
    // excluded).
    struct Occurrence
    {
        int valueStart = -1;
        int valueEnd = -1;

        bool found() const { return valueStart >= 0; }
    };

    // Reads data looking for the keys (group/key, as the settings reader names them).
    IniFileReader(const QByteArray &data, const QStringList &keys);

    // The line of the key whose value the settings reader keeps when it reads every group (UserSettings does).
    Occurrence kept(const QString &key) const;

    // The bytes and characters Qt's reader walks, copies and holds to read every group of the file. Its search for
    // the end of a group name runs past the line when the line has none (up to the next `]` of the file), and it
    // holds every key with its group's name: a file of such lines costs it far more than its size.
    qint64 readCost() const { return m_cost; }

private:
    struct Group
    {
        QString name; // "" for the general group, else the name and a slash
        int start = 0;
        int end = 0;
    };

    void readGroups(const QByteArray &data);
    void readGroup(const QByteArray &data, const Group &group);

    QStringList m_keys;
    QHash<QString, Occurrence> m_kept;
    QHash<QString, QString> m_keptGroup;
    qint64 m_cost = 0;
};

} // namespace vuq
