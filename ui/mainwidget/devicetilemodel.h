// What a home page tile shows for one device: picture, picture width and the two name parts.
#pragma once

#include <QMap>
#include <QSize>
#include <QString>

namespace vuq {

// Every tile of the home page has this size.
constexpr QSize kHomeTileSize(460, 210);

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

// How many characters of a serial number tell two devices of one model apart.
constexpr int kShownSerialChars = 6;

// The end of a serial number that tells two devices of one model apart: its last kShownSerialChars characters
// after an ellipsis joined to them (a line never breaks between the two), or the whole number when it is no longer.
QString serialNumberEnd(const QString &serial);

// The device's name with the translated "%1, serial number %2" and the serial number's end, which keeps its own
// left-to-right order in a right-to-left sentence; the name alone when the end is empty.
QString nameWithSerialEnd(const QString &name, const QString &serialEnd);

} // namespace vuq
