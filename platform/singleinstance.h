// One running instance per user: an instance lock, and the per-user name of the local socket.
#pragma once

#include <QString>

namespace vuq {

// The lock is held exactly as long as the process that took it holds this object (or lives:
// the system releases it when the process ends in any way, so a killed instance never leaves a
// lock that blocks the next start).
class SingleInstance
{
public:
    // The lock file "<key>.lock" lies where localServerName puts names: private to the user.
    explicit SingleInstance(const QString &key);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process took the lock and is the first instance (also when no lock file
    // can be made at all: the local socket still finds a running instance).
    bool create();
    // Tries again after the running instance did not answer: true when it has ended since.
    bool reclaim();
    bool isOwner() const { return m_fd >= 0; }

    // The full socket path of a local server name, private to this user: inside the user's
    // runtime folder when it is the user's own, otherwise inside a folder the program makes for the
    // user alone (0700, checked to be the user's).
    static QString localServerName(const QString &name);

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace vuq
