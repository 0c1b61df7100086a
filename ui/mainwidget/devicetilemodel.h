// What a home page tile shows for one device: picture, picture width and the two name parts.
#pragma once

#include <QMap>
#include <QString>

namespace vuq {

// The generic keyboard picture of the tile's form, shown while a model has no picture of its own.
inline const char GenericDevicePicture[] = ":/images/deviceLogo/Keyboard_Gameing.png";

// A tile keeps its form's minimum picture width unless the model table or the mouse's width below fixes another.
constexpr int KeepPictureWidth = 0;

// The mouse's picture is narrower than the form's 300 pixels; a keyboard's width comes from the model table.
constexpr int MousePictureWidth = 80;

// The fixed picture width for a device, or KeepPictureWidth.
int devicePictureWidth(int type, const QString &model);

// "<appDir>/images/hidImages/Keyboard_<model>.png" when that file exists and the model name is
// a plain file-name part; otherwise the generic picture. The model name comes from the device.
QString devicePicturePath(const QString &appDir, const QString &model);

struct DeviceTileText
{
    QString productName; // empty: the product label is hidden
    QString deviceName; // the model's like name, or the model name itself
};

DeviceTileText deviceTileText(
    const QString &model, const QMap<QString, QString> &productNames, const QMap<QString, QString> &likeNames);

} // namespace vuq
