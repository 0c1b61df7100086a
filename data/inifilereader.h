// The bytes of an INI file read line for line as Qt's settings reader reads them, in time linear in the file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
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
    // One `key=value` line: where its key begins, its value's bytes from after the equals sign to the line's end (a
    // comment after it excluded), and where the next line begins.
    struct Occurrence
    {
        int lineStart = -1;
        int valueStart = -1;
        int valueEnd = -1;
        int lineEnd = -1;

        bool found() const { return valueStart >= 0; }
    };

    // Reads data looking for the keys (group/key, as the settings reader names them).
    IniFileReader(const QByteArray &data, const QStringList &keys);

    // The line of the key whose value the settings reader keeps when it reads every group (UserSettings does).
    Occurrence kept(const QString &key) const;
    // Every line of the key, in the order of the file.
    QList<Occurrence> all(const QString &key) const;
    // Where the last line of the last part of the file under a `[group]` header of that name ends (the group's
    // name and a slash, "" for `[General]`), or -1 when no header names it.
    int groupEnd(const QString &group) const;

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
    int readGroup(const QByteArray &data, const Group &group);

    QStringList m_keys;
    QHash<QString, Occurrence> m_kept;
    QHash<QString, QString> m_keptGroup;
    QHash<QString, QList<Occurrence>> m_all;
    QHash<QString, int> m_groupEnds;
    qint64 m_cost = 0;
};

} // namespace vuq
