// Matching device-interface paths against the supported IDs and the boot-loader IDs.
#include "ui/mainwidget/devicechangefilter.h"

#include "hid/deviceids.h"

namespace vuq {

namespace {

bool holdsBoth(const QString &path, QLatin1String vid, QLatin1String pid)
{
    return path.contains(vid, Qt::CaseInsensitive) && path.contains(pid, Qt::CaseInsensitive);
}

// A fixed-width field's text, never read past the field.
template <size_t N> QLatin1String fieldText(const char (&field)[N])
{
    return QLatin1String(field, int(qstrnlen(field, N)));
}

} // namespace

int supportedEntryIndex(const QString &interfacePath, const QList<SupportHidInfo> &supported)
{
    for (int i = 0; i < supported.size(); ++i) {
        const SupportHidInfo &entry = supported[i];
        // An empty text would match every path.
        const QLatin1String vid = fieldText(entry.Vid);
        const QLatin1String pid = fieldText(entry.Pid);
        if (!vid.isEmpty() && !pid.isEmpty() && holdsBoth(interfacePath, vid, pid))
            return i;
    }
    return -1;
}

bool isBootLoaderPath(const QString &interfacePath)
{
    for (const BootLoaderId &id : kBootLoaderIds) {
        if (holdsBoth(interfacePath, QLatin1String(id.vid), QLatin1String(id.pid)))
            return true;
    }
    return false;
}

} // namespace vuq
