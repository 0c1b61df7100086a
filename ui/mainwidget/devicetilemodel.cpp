// The tile's picture and name rules.
#include "ui/mainwidget/devicetilemodel.h"
#include "data/devicefacts.h"
#include "data/keyboardmodels.h"
#include "data/modelname.h"
#include "ui/widgets/lefttorightrun.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QRegularExpression>

namespace vuq {

// All mice share one width. Any other type that is not a keyboard, and any keyboard that the model
// table does not know, gets KeepPictureWidth.
int devicePictureWidth(int type, const QString &model)
{
    if (type == kDeviceTypeMouse)
        return MousePictureWidth;
    if (type != kDeviceTypeKeyboard)
        return KeepPictureWidth;
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row ? row->pictureWidth : KeepPictureWidth;
}

QString devicePicturePath(const QString &appDir, const QString &model)
{
    // Only a plain model name is put into the path, and only a file that exists is used. Every
    // other case falls back to the generic picture.
    if (vuq::isPlainModelName(model)) {
        const QString path = appDir + QStringLiteral("/images/hidImages/Keyboard_") + model + QStringLiteral(".png");
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString::fromLatin1(GenericDevicePicture);
}

// A model missing from productNames gets an empty product name. A missing or empty like-name falls
// back to the model itself.
DeviceTileText deviceTileText(
    const QString &model, const QMap<QString, QString> &productNames, const QMap<QString, QString> &likeNames)
{
    DeviceTileText text;
    text.productName = productNames.value(model);
    const QString likeName = likeNames.value(model);
    text.deviceName = likeName.isEmpty() ? model : likeName;
    return text;
}

// A serial longer than kShownSerialChars keeps only its last kShownSerialChars characters, behind
// the ellipsis. A serial of that length or shorter is returned whole.
QString serialNumberEnd(const QString &serial)
{
    // A word joiner keeps the ellipsis on the line of the characters it stands before (a line may break after
    // "…" in a Japanese sentence).
    return serial.size() > kShownSerialChars ? QStringLiteral("\u2026\u2060") + serial.right(kShownSerialChars)
                                             : serial;
}

// An empty serial end returns the name unchanged. Otherwise leftToRightRun prepares the serial end
// for the translated sentence before it fills %2.
QString nameWithSerialEnd(const QString &name, const QString &serialEnd)
{
    if (serialEnd.isEmpty())
        return name;
    const QString sentence = QCoreApplication::translate("DDevicePage", "%1, serial number %2");
    return sentence.arg(name, leftToRightRun(serialEnd, sentence));
}

} // namespace vuq
