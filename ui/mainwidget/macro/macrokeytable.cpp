#include "ui/mainwidget/macro/macrokeytable.h"

#include "base/logging.h"
#include "data/devicefacts.h"

#include <QFile>

#include <cjson/cJSON.h>

namespace vuq {

namespace {

constexpr int kRows = 6;

constexpr int kVkReturn = 13;
constexpr int kVkOem8 = 255; // the code an X11 or Windows key without a proper code gets
constexpr int kVkAbntC1 = 193; // Ro
constexpr int kVkOemFinish = 235; // Muhenkan on X11

constexpr int kFlagExtended = 0x01;
constexpr int kFlagUp = 0x80;

constexpr int kScanYen = 0x7D;
constexpr int kScanHenkan = 0x79;
constexpr int kScanKana = 0x70;

struct FixedKey
{
    int code;
    const char *caption; // UTF-8
    int usage;
};

// Keys the layout file has no (or an ambiguous) entry for.
const FixedKey kFixedKeys[] = {
    { 226, "\\|", 100 },
    { MacroKeyTable::YenCode, "￥|-", 137 },
    { MacroKeyTable::RoCode, "\\-", 135 },
    { MacroKeyTable::MuhenkanCode, "無変換", 139 },
    { MacroKeyTable::HenkanCode, "変換", 138 },
    { MacroKeyTable::KanaCode, "カタカナ/ひらかな", 136 },
};

// The press flag of a plain press or release event; any other flags keep what the hook said.
int plainFlag(int flag, int hookFlag)
{
    if (hookFlag == 0)
        return 1;
    if (hookFlag == kFlagUp)
        return 0;
    return flag;
}

// The caption as the layout file writes it, JSON escapes included, without its double quotes: the
// backslash key's value (a double quote and a bar) shows as "\|".
QString captionOf(const cJSON *character)
{
    if (!character)
        return QString();
    char *printed = cJSON_PrintUnformatted(character);
    if (!printed)
        return QString();
    QString caption = QString::fromUtf8(printed);
    cJSON_free(printed);
    caption.remove(QLatin1Char('"'));
    return caption;
}

} // namespace

const char *const MacroKeyTable::LayoutResource = ":/images/configDir/KeyInfo_Kbx029Q.config";

MacroHookKey MacroKeyTable::translate(int keyCode, int scCode, int flag, int hookFlag)
{
    switch (keyCode) {
    case kVkReturn:
        if ((hookFlag & ~(kFlagExtended | kFlagUp)) != 0)
            return { keyCode, flag }; // Alt held, for instance: stays as it is
        return { (hookFlag & kFlagExtended) ? KeypadEnterCode : EnterCode, (hookFlag & kFlagUp) ? 0 : 1 };
    case kVkOem8: {
        int code = kVkOem8;
        if (scCode == kScanYen)
            code = YenCode;
        else if (scCode == kScanHenkan)
            code = HenkanCode;
        else if (scCode == kScanKana)
            code = KanaCode;
        return { code, plainFlag(flag, hookFlag) };
    }
    case kVkAbntC1:
        return { RoCode, plainFlag(flag, hookFlag) };
    case kVkOemFinish:
        return { MuhenkanCode, plainFlag(flag, hookFlag) };
    default:
        return { keyCode, flag };
    }
}

bool MacroKeyTable::loadBuiltIn()
{
    QFile file(QString::fromLatin1(LayoutResource));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi) << "the built-in key table" << LayoutResource << "cannot be read:" << file.errorString();
        return false;
    }
    return parse(file.readAll());
}

bool MacroKeyTable::parse(const QByteArray &json)
{
    m_caption.clear();
    m_usage.clear();
    cJSON *root = cJSON_Parse(json.constData());
    if (!root)
        return false;
    for (int n = 1; n <= kRows; ++n) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(n);
        const cJSON *row = cJSON_GetObjectItem(root, name.constData());
        const int size = cJSON_IsArray(row) ? cJSON_GetArraySize(row) : 0;
        for (int i = 0; i < size; ++i) {
            const cJSON *item = cJSON_GetArrayItem(row, i);
            const cJSON *dec = cJSON_GetObjectItem(item, "Dec");
            const cJSON *qtDec = cJSON_GetObjectItem(item, "qtDec");
            // An element without its numbers cannot be looked up; it is left out.
            if (!cJSON_IsNumber(dec) || !cJSON_IsNumber(qtDec) || dec->valueint == vuq::kKeyCodeFn)
                continue;
            const QString caption = dec->valueint == vuq::kKeyCodeApostrophe
                ? vuq::apostropheKeyCaption()
                : captionOf(cJSON_GetObjectItem(item, "Character"));
            m_caption.insert(qtDec->valueint, caption);
            m_usage.insert(qtDec->valueint, dec->valueint);
        }
    }
    cJSON_Delete(root);
    for (const FixedKey &key : kFixedKeys) {
        m_caption.insert(key.code, QString::fromUtf8(key.caption));
        m_usage.insert(key.code, key.usage);
    }
    return true;
}

} // namespace vuq
