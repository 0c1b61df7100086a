#include "platform/singleinstance.h"

#include "base/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuq {

namespace {

// A folder only this user can enter: a real folder (no link), owned by the user, with no rights for anyone else.
// A folder of the user's with wider rights is narrowed.
bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return false;
    return true;
}

// Makes the folder 0700 when it is missing; true when it is then private to this user.
bool makePrivateFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (isPrivateFolder(path))
        return true;
    qCWarning(lcPlatform) << "not a private folder of this user, not used:" << path;
    return false;
}

// Where the socket and the lock lie without a runtime folder: "<temp>/vuq-runtime-<uid>", made 0700 and checked
// to be this user's own. Another user may take that name first; then a folder in the user's own cache folder,
// where no one else can make anything, serves.
QString fallbackRuntimeFolder()
{
    const QString temporary = QDir(QDir::tempPath()).filePath(QStringLiteral("vuq-runtime-%1").arg(::getuid()));
    if (makePrivateFolder(temporary))
        return temporary;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    const QString own = QDir(cache).filePath(QStringLiteral("vuq-runtime"));
    if (makePrivateFolder(own))
        return own;
    return QString();
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
{
    const QString server = localServerName(key);
    if (!server.isEmpty())
        m_path = server + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstance::create()
{
    if (isOwner())
        return true;
    if (m_path.isEmpty())
        return true; // no private folder (logged): a second instance is then still possible
    // Close-on-exec: programs the instance starts must not inherit its lock.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Refusing to start for want of a lock file would be worse than a second instance.
        qCWarning(lcPlatform) << "running without the instance lock:" << m_path << std::strerror(errno);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        qCDebug(lcPlatform) << "instance lock held by another process:" << m_path;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool SingleInstance::reclaim()
{
    const bool taken = create();
    if (taken)
        qCInfo(lcPlatform) << "took the instance lock after the running instance ended";
    return taken;
}

QString SingleInstance::localServerName(const QString &name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return QDir(runtime).filePath(name);
    const QString fallback = fallbackRuntimeFolder();
    if (fallback.isEmpty()) {
        // No private place at all: no name, so that the server and the lock are not made (logged) rather than
        // made where another user controls them.
        qCWarning(lcPlatform) << "no private folder for the instance socket and lock";
        return QString();
    }
    return QDir(fallback).filePath(name);
}

} // namespace vuq
