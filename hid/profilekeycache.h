// The key assignments and game-mode flags of the current profile, kept parsed so that a key press reads no file.
#pragma once

#include "data/customkeyinfo.h"
#include "data/functionsettinginfo.h"
#include "platform/filechangewatch.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class xmlInterface;

namespace vuq {

// Answers what xmlInterface::getCustomKey answers for the same file, profile and key, from memory. The copy is
// read again when the file may have changed: at once after one of the program's own saves of the file, and,
// for a change from outside, when a lookup finds the kernel noticed a change of the file (a lookup makes no
// file-system call). Where the file cannot be watched, a lookup compares its modification time and size instead.
// Lives on the GUI thread.
class ProfileKeyCache : public QObject
{
    Q_OBJECT
public:
    explicit ProfileKeyCache(QObject *parent = nullptr);

    // Fills info (already preset to "unset" by the caller) with the key's assignment, when the profile has one.
    void find(xmlInterface *xml, const QByteArray &path, int profile, int keyCode, CustomKeyInfo &info);
    // What xmlInterface::getFunctionSetting answers for the same file and profile (the game-mode flags). preset
    // is the key record a first read of the file starts its items from, as in find.
    void functionSetting(xmlInterface *xml, const QByteArray &path, int profile, const CustomKeyInfo &preset,
        FunctionSettingInfo &setting);

    // Reads of the file so far (tests and benchmarks).
    int loadCount() const { return m_loads; }

private:
    struct FileStamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
    };
    static FileStamp stampOf(const QString &path);
    // Reads the file again when the source changed or the file may have.
    void refresh(xmlInterface *xml, const QByteArray &path, int profile, const CustomKeyInfo &preset);
    void load(const CustomKeyInfo &preset);
    bool fileMayHaveChanged();
    void onFileSaved(const QString &path);

    QPointer<xmlInterface> m_xml;
    QByteArray m_path;
    QString m_filePath;
    int m_profile = 0;
    bool m_loaded = false;
    quint64 m_generation = 0;
    FileChangeWatch m_watch;
    FileStamp m_stamp; // only while the file cannot be watched
    CustomKeyInfo m_preset;
    // Key code text -> the first item carrying it.
    QHash<QByteArray, CustomKeyInfo> m_keys;
    FunctionSettingInfo m_setting;
    int m_loads = 0;
};

} // namespace vuq
