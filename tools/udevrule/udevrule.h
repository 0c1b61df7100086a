// The udev rule that lets the user at the seat reach the supported devices' vendor interface.
#pragma once

#include "data/supporthidinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vuq {

// The rule text for the supported entries and the boot-loader IDs. Entries whose Vid or Pid is not four
// hexadecimal digits are left out and named in `problems`.
QString udevRuleText(const QList<SupportHidInfo> &supported, QStringList *problems);

} // namespace vuq
