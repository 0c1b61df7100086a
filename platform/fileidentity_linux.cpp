// File identity from stat(2).
#include "platform/fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace vuq {

FileIdentity fileIdentity(const QString &path)
{
    FileIdentity identity;
    struct stat info = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return identity;
    constexpr qint64 kNsPerSecond = 1000000000;
    identity.regular = true;
    identity.size = qint64(info.st_size);
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec;
    identity.changedNs = qint64(info.st_ctim.tv_sec) * kNsPerSecond + info.st_ctim.tv_nsec;
    return identity;
}

} // namespace vuq
