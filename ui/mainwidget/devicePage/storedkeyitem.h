// A key's stored assignment in a profile or layer file, read the one way the device page reads it.
#pragma once

#include "data/customkeyinfo.h"

#include <QByteArray>

class xmlInterface;

namespace vuq {

// The key's item in that file and profile; its keyCode reads "-1" when the file has none (or there is no file).
CustomKeyInfo readStoredKeyItem(xmlInterface *xml, const QByteArray &path, int profileIndex, int keyDec);

// Whether the file held an item for the key.
bool hasStoredItem(const CustomKeyInfo &info);

} // namespace vuq
