// The built-in firmware images: the chip families, the information text inside an image, and whether an image
// is newer than what a device runs.
#pragma once

#include "hid/hidfirmwareinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vuq {

// Where a chip family's image ends and where its information text lies inside it.
struct ChipFamily
{
    int imageSize = 0;
    int infoOffset = 0;
};

// "M252": 64 KiB, text at 0xFE1C; "NUC" and "NUC121": 32 KiB at 0x7E1C; "SN" and "Kq9": 30 KiB at 0x76C0. The
// names compare exactly; false for any other chip.
bool chipFamily(const QString &chip, ChipFamily *family);

// The information text kept in an image: the bytes at `offset` up to the first zero, at most 50.
constexpr int kImageInfoTextMax = 50;
QString imageInformationText(const unsigned char *image, int imageCapacity, int offset);

// The six comma-separated fields of an information text; missing ones are empty, the sixth ends at the next
// comma.
QStringList informationFields(const QString &text);

// Firmware versions ("V1.00.10"): numerically, field by field, when both have the form V<n>.<n>...; otherwise
// as texts with the ASCII letters folded to lower case. <0, 0 or >0.
int compareFirmwareVersions(const QString &a, const QString &b);

// The resource of a model's built-in image.
QString builtInImagePath(const QString &model);

// A memory image read from a HEX file, with what it says about itself.
struct FirmwareImage
{
    QByteArray bytes; // kIntelHexImageCapacity bytes
    QString error; // why it could not be read; empty when it was
    bool isValid() const { return error.isEmpty(); }
};
// A file is read at each call; a resource (":/...") once per run.
FirmwareImage loadFirmwareImage(const QString &hexPath);

struct UpgradeMatch
{
    bool upgradeable = false;
    QString newVersion;
    int imageSize = 0;
};

// Whether `image` (read from the model's file) is meant for the device and newer than its firmware: the chip
// family must be known, fields 1 to 5 of the image's text must equal the device's ignoring case, and the
// image's version must be newer.
UpgradeMatch matchFirmwareImage(const HidFirmwareInfo &device, const FirmwareImage &image);

} // namespace vuq
