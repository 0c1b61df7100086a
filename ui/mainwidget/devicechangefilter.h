// Which device changes concern the program: supported devices by their IDs, and devices in boot-loader mode.
#pragma once

#include "data/supporthidinfo.h"

#include <QList>
#include <QString>

namespace vuq {

// Index of the first supported entry whose Vid and Pid texts both occur in the device-interface path, in any
// letter case; -1 when none does. The two texts must come from the same entry.
int supportedEntryIndex(const QString &interfacePath, const QList<SupportHidInfo> &supported);

// Whether the path holds the vendor and the product text of a boot-loader row, in any letter case.
bool isBootLoaderPath(const QString &interfacePath);

} // namespace vuq
