// The folder and profile file of one device under the user folder.
#include "data/deviceprofilepath.h"

#include "base/logging.h"
#include "base/safepath.h"

namespace vuq {

QString deviceFolderPath(const QString &userFolder, const QString &model, const QString &serial)
{
    // Only model and serial go through safePathComponent; userFolder is joined as given, with a
    // slash between each part.
    return userFolder + QLatin1Char('/') + safePathComponent(model) + QLatin1Char('/') + safePathComponent(serial);
}

QString deviceProfilePath(const QString &userFolder, const QString &model, const QString &serial)
{
    const QString path = deviceFolderPath(userFolder, model, serial) + QLatin1Char('/')
        + QLatin1String(DeviceProfileFileName);
    // The check covers the whole file path, the file name included; a path outside userFolder
    // gives callers an empty text in place of a path.
    if (!isInsideFolder(path, userFolder)) {
        qCWarning(lcXml) << "profile file of" << model << serial << "refused: it lies outside" << userFolder;
        return QString();
    }
    return path;
}

} // namespace vuq
