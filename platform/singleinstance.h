// One running instance per user: a one-byte marker segment, and the per-user name of the local socket.
#pragma once

#include <QSharedMemory>
#include <QString>

namespace vuq {

// The marker lives exactly as long as the process that created it holds this object. A process
// that was killed leaves its segment behind; reclaim() takes over such a segment once nobody
// answers on the local socket any more.
class SingleInstance
{
public:
    // The key is made private to the user (another user's instance is never seen).
    explicit SingleInstance(const QString &key);

    // True when this process created the marker and is the first instance.
    bool create();
    // Removes a marker that no process is attached to any more and creates it anew; false when
    // another process still holds it (an instance that is still starting).
    bool reclaim();
    bool isOwner() const;

    // The full socket path of a local server name, private to this user: inside the user's
    // runtime folder, or in the temporary folder with the user's id appended.
    static QString localServerName(const QString &name);

private:
    QSharedMemory m_memory;
};

} // namespace vuq
