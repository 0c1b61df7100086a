// Which device the device page opens after a scan, an arrival or a removal: plain decisions on the scan records.
#pragma once

#include "hid/hidstructinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vuq {

// The HID path of a scan record.
QString hidPathOf(const hidStructInfo &info);

// The first path of `paths` that `others` does not hold; empty when there is none.
QString firstMissingPath(const QStringList &paths, const QStringList &others);

// After the first scan the first device stays open, unless a device of another type follows it: then the
// first such device is opened. Empty when the first device stays.
QString pathToOpenAfterFirstScan(const QList<hidStructInfo> &scan);

// After the opened device left: the first scanned device that is registered and of the removed one's type, or
// else the first scanned registered device; empty when there is none.
QString pathToOpenAfterRemoval(const QList<hidStructInfo> &scan, const QStringList &registered, int removedType);

// True when the scan still holds a device of that type.
bool scanHoldsType(const QList<hidStructInfo> &scan, int type);

} // namespace vuq
