#include "platform/singleinstance.h"

#include "base/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vuq {

namespace {

QString userSuffix()
{
    return QStringLiteral("-%1").arg(::getuid());
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : m_path(localServerName(key) + QStringLiteral(".lock"))
{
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
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(name);
    return QDir(QDir::tempPath()).filePath(name + userSuffix());
}

} // namespace vuq
