// Matching device-interface paths against the supported IDs and the boot-loader IDs.
#include "data/recordtext.h"
#include "ui/mainwidget/devicechangefilter.h"

#include "base/deviceids.h"

namespace vuq {

namespace {

bool holdsBoth(const QString &path, const QString &vid, const QString &pid)
{
    return path.contains(vid, Qt::CaseInsensitive) && path.contains(pid, Qt::CaseInsensitive);
}

} // namespace

int supportedEntryIndex(const QString &interfacePath, const QList<SupportHidInfo> &supported)
{
    for (int i = 0; i < supported.size(); ++i) {
        const SupportHidInfo &entry = supported[i];
        // An empty text would match every path.
        const QString vid = vuq::fieldString(entry.Vid);
        const QString pid = vuq::fieldString(entry.Pid);
        if (!vid.isEmpty() && !pid.isEmpty() && holdsBoth(interfacePath, vid, pid))
            return i;
    }
    return -1;
}

bool isBootLoaderPath(const QString &interfacePath)
{
    for (const BootLoaderId &id : kBootLoaderIds) {
        if (holdsBoth(interfacePath, QString::fromLatin1(id.vid), QString::fromLatin1(id.pid)))
            return true;
    }
    return false;
}

} // namespace vuq
