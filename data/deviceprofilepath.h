// Where one device's files lie in the user folder: a folder per model and serial number, both made from the
// device's own text.
#pragma once

#include <QString>

namespace vuq {

// The name of a device's profile file inside its folder.
constexpr const char *DeviceProfileFileName = "dulvexProFile.xml";

// "<userFolder>/<model>/<serial>": each component made safe, so a device's text never climbs out of the user
// folder or reaches another device's folder. Plain model names and hexadecimal serials are kept as they are.
QString deviceFolderPath(const QString &userFolder, const QString &model, const QString &serial);

// "<deviceFolderPath>/dulvexProFile.xml", or an empty text (logged) when the path, cleaned and with its links
// followed, does not lie inside the user folder.
QString deviceProfilePath(const QString &userFolder, const QString &model, const QString &serial);

} // namespace vuq
