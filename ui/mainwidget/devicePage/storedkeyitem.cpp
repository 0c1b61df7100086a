// A key's stored assignment in a profile or layer file.
#include "ui/mainwidget/devicePage/storedkeyitem.h"

#include "data/xmlinterface.h"
#include "hid/fixedtext.h"

namespace vuq {

CustomKeyInfo readStoredKeyItem(xmlInterface *xml, const QByteArray &path, int profileIndex, int keyDec)
{
    CustomKeyInfo info;
    // "-1" is preset, so a null store, an empty path or a file with no item for the key all return
    // a keyCode that hasStoredItem reads as none.
    setFixedText(info.keyCode, QStringLiteral("-1"));
    if (xml && !path.isEmpty())
        xml->getCustomKey(path.constData(), QByteArray::number(profileIndex).constData(),
            QByteArray::number(keyDec).constData(), info);
    return info;
}

// Compares against the "-1" that readStoredKeyItem presets.
bool hasStoredItem(const CustomKeyInfo &info)
{
    return fixedText(info.keyCode) != QLatin1String("-1");
}

} // namespace vuq
