/*
 * Decides whether a built-in firmware image should replace what a device runs. The image is read
 * from an Intel HEX file into a zero-filled buffer, and resources are cached. The information text
 * at the chip family's offset is split into six fields. Fields one to five must match the device's
 * ignoring case, and field six must be a strictly newer version. The match gives the new version
 * and the family's image size.
 */
#include "hid/firmwareimage.h"

#include "hid/fixedtext.h"
#include "hid/intelhex.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace vuq {

namespace {

bool equalIgnoringAsciiCase(const QByteArray &a, const QByteArray &b)
{
    return a.toLower() == b.toLower();
}

// Fields of a version "V1.00.10" as numbers; false when the text has another form.
bool versionNumbers(const QString &text, QList<qulonglong> *numbers)
{
    // One to nine digits per field keeps every part well inside a qulonglong.
    static const QRegularExpression form(QStringLiteral("^[Vv]?(\\d{1,9})(\\.\\d{1,9})*$"));
    if (!form.match(text).hasMatch())
        return false;
    // Lower-case "v" is stripped as well, which the pattern allows.
    const QString digits = text.startsWith(QLatin1Char('V'), Qt::CaseInsensitive) ? text.mid(1) : text;
    for (const QString &part : digits.split(QLatin1Char('.')))
        numbers->append(part.toULongLong());
    return true;
}

} // namespace

bool chipFamily(const QString &chip, ChipFamily *family)
{
    if (chip == QLatin1String("M252"))
        *family = { 0x10000, 0xFE1C };
    else if (chip == QLatin1String("NUC") || chip == QLatin1String("NUC121"))
        *family = { 0x8000, 0x7E1C };
    else if (chip == QLatin1String("SN") || chip == QLatin1String("Kq9"))
        *family = { 0x7800, 0x76C0 };
    else
        return false;
    return true;
}

// Reading stops at a zero byte, at the end of the buffer, after 50 characters, or at once for a
// negative offset.
QString imageInformationText(const unsigned char *image, int imageCapacity, int offset)
{
    QByteArray text;
    for (int i = offset; i >= 0 && i < imageCapacity && i < offset + kImageInfoTextMax && image[i]; ++i)
        text.append(char(image[i]));
    return QString::fromLatin1(text);
}

QStringList informationFields(const QString &text)
{
    QStringList fields = text.split(QLatin1Char(','));
    while (fields.size() < 6)
        fields.append(QString());
    // Padding and cutting to six leave later commas outside the sixth field.
    return fields.mid(0, 6);
}

int compareFirmwareVersions(const QString &a, const QString &b)
{
    QList<qulonglong> left, right;
    if (versionNumbers(a, &left) && versionNumbers(b, &right)) {
        for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
            // Missing fields count as 0, so "V1.2" equals "V1.2.0".
            const qulonglong x = left.value(i), y = right.value(i);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return 0;
    }
    // Outside that form the texts compare byte by byte in lower case, so "v2" against "beta" gives
    // 1.
    const QByteArray x = a.toLatin1().toLower(), y = b.toLatin1().toLower();
    return x < y ? -1 : (y < x ? 1 : 0);
}

QString builtInImagePath(const QString &model)
{
    return QStringLiteral(":/images/UpdateHex/%1.hex").arg(model);
}

// A resource that fails to read is cached with its error too, so every later call returns that
// error without reading again.
FirmwareImage loadFirmwareImage(const QString &hexPath)
{
    // A resource is part of the program: it is read once (every scan asks whether each keyboard's image is newer).
    const bool resource = hexPath.startsWith(QLatin1String(":/"));
    static QMutex readMutex;
    static QHash<QString, FirmwareImage> resources;
    if (resource) {
        const QMutexLocker lock(&readMutex);
        const auto read = resources.constFind(hexPath);
        if (read != resources.cend())
            return *read;
    }
    FirmwareImage image;
    QFile file(hexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        image.error = QStringLiteral("cannot open %1").arg(hexPath);
        return image;
    }
    // The buffer is zero-filled to full capacity, so addresses the HEX file leaves out read as 0.
    image.bytes = QByteArray(kIntelHexImageCapacity, '\0');
    const IntelHexResult result
        = readIntelHex(file.readAll(), reinterpret_cast<unsigned char *>(image.bytes.data()), image.bytes.size());
    if (!result.ok)
        image.error = QStringLiteral("%1: %2").arg(hexPath, result.error);
    if (resource) {
        const QMutexLocker lock(&readMutex);
        resources.insert(hexPath, image);
    }
    return image;
}

UpgradeMatch matchFirmwareImage(const HidFirmwareInfo &device, const FirmwareImage &image)
{
    UpgradeMatch match;
    ChipFamily family;
    // An image that failed to load, or a chip outside the known families, is never upgradeable.
    if (!image.isValid() || !chipFamily(fixedText(device.chipName), &family))
        return match;
    const QStringList fields = informationFields(imageInformationText(
        reinterpret_cast<const unsigned char *>(image.bytes.constData()), image.bytes.size(), family.infoOffset));
    const QString deviceFields[] = { fixedText(device.chipName), fixedText(device.code1), fixedText(device.code2),
        fixedText(device.code3), fixedText(device.hidName) };
    for (int i = 0; i < 5; ++i) {
        if (!equalIgnoringAsciiCase(fields[i].toLatin1(), deviceFields[i].toLatin1()))
            return match;
    }
    // Only a strictly newer image version counts; equal or older leaves the match empty.
    if (compareFirmwareVersions(fields[5], fixedText(device.version)) <= 0)
        return match;
    match.upgradeable = true;
    match.newVersion = fields[5];
    // The size sent is the chip family's, not the file's.
    match.imageSize = family.imageSize;
    return match;
}

} // namespace vuq
