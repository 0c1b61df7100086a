// Which device the device page opens after a scan, an arrival or a removal.
#include "ui/mainwidget/devicePage/devicelistrules.h"

#include "hid/fixedtext.h"

namespace vuq {

// QStringList::contains compares case-sensitively; e.g. paths {a, b, c} with others {a, c} gives
// b, and an empty paths list gives an empty string.
QString hidPathOf(const hidStructInfo &info)
{
    return fixedText(info.hidPath);
}

QString firstMissingPath(const QStringList &paths, const QStringList &others)
{
    for (const QString &path : paths)
        if (!others.contains(path))
            return path;
    return QString();
}

QString pathToOpenAfterFirstScan(const QList<hidStructInfo> &scan)
{
    // With fewer than two records no device of another type can follow, so the first device stays.
    if (scan.size() < 2)
        return QString();
    // The first record matches its own type and is passed over; e.g. types 1, 1, 2 open the third
    // record.
    for (const hidStructInfo &info : scan)
        if (info.type != scan.first().type)
            return hidPathOf(info);
    return QString();
}

QString pathToOpenAfterRemoval(const QList<hidStructInfo> &scan, const QStringList &registered, int removedType)
{
    QString first;
    for (const hidStructInfo &info : scan) {
        const QString path = hidPathOf(info);
        // Unregistered records count for neither the type match nor the fallback kept in first.
        if (!registered.contains(path))
            continue;
        if (info.type == removedType)
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first;
}

bool scanHoldsType(const QList<hidStructInfo> &scan, int type)
{
    for (const hidStructInfo &info : scan)
        if (info.type == type)
            return true;
    return false;
}

} // namespace vuq
