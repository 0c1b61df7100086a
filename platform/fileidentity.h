// Which file lies at a path and when it last changed, as the file system keeps it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vuq {

// A regular file's identity (a link followed): its device and inode, size, modification time and the inode's change
// time, both in nanoseconds. The change time moves with every write, rename or time change and cannot be set
// back by any tool, unlike the modification time; a file replaced by a rename is another inode.
struct FileIdentity
{
    bool regular = false; // false: nothing, or something other than a regular file; the rest is then zero
    qint64 size = -1;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileIdentity &other) const
    {
        return regular == other.regular && size == other.size && device == other.device && inode == other.inode
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

FileIdentity fileIdentity(const QString &path);

} // namespace vuq
