#include "data/modelname.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include <QCoreApplication>
#include <QFile>
#include <cjson/cJSON.h>

namespace {

const char kResourceFolder[] = ":/images/configDir/";

int intMember(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

// A flag is set only by the number 1: the literal true or the text "1" leave it off.
bool flagMember(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    return cJSON_IsNumber(item) && item->valuedouble == 1.0;
}

// Key and side-LED items place their rectangle with the same four members. False when a member lies outside
// keyboardLayoutReader::kMaxCoordinate (a size below 0, a position below -kMaxCoordinate): the view adds
// positions and sizes, which must stay far from the ends of int.
template <typename Item> bool readRect(const cJSON *object, Item *item)
{
    constexpr int limit = keyboardLayoutReader::kMaxCoordinate;
    item->posX = intMember(object, "PosX");
    item->posY = intMember(object, "PosY");
    item->width = intMember(object, "Width");
    item->height = intMember(object, "Height");
    const auto within = [](int value, int low) { return value >= low && value <= limit; };
    if (within(item->posX, -limit) && within(item->posY, -limit) && within(item->width, 0) && within(item->height, 0))
        return true;
    qCDebug(lcUi) << "layout item refused: position" << item->posX << item->posY << "size" << item->width
                  << item->height << "lies outside" << limit;
    return false;
}

} // namespace

void keyboardLayoutReader::setUserConfig(bool on, const QString &folder)
{
    m_userConfig = on;
    m_userConfigFolder = folder;
}

void keyboardLayoutReader::setKeyboardName(const QString &model)
{
    m_model = model;
    loadKeyboardInfo(model);
}

QString keyboardLayoutReader::layoutFileName(const QString &model)
{
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString keyboardLayoutReader::layoutPath(const QString &fileName) const
{
    if (!m_userConfig)
        return QLatin1String(kResourceFolder) + fileName;
    const QString folder = m_userConfigFolder.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/configDir")
        : m_userConfigFolder;
    return folder + QLatin1Char('/') + fileName;
}

bool keyboardLayoutReader::loadKeyboardInfo(const QString &model)
{
    m_info = keyboardLayoutInfo();
    if (!vuq::isPlainModelName(model)) {
        qCWarning(lcUi) << "refusing layout for model name" << model;
        return false;
    }
    QFile file(layoutPath(layoutFileName(model)));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi, "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
        return false;
    }
    // QByteArray keeps a terminating zero, so a stray NUL inside the file ends the text there.
    const QByteArray text = file.readAll();
    return parseKeyboardInfo(text);
}

bool keyboardLayoutReader::parseKeyboardInfo(const QByteArray &text)
{
    m_info = keyboardLayoutInfo();
    // cJSON takes numbers with leading zeros, ignores what follows the top-level
    // value and looks members up without regard to case; the files rely on all three.
    cJSON *root = cJSON_Parse(text.constData());
    if (!root)
        return false;

    if (const cJSON *keyboard = cJSON_GetObjectItem(root, "Keyboard")) {
        m_info.sideLightHave = flagMember(keyboard, "sideLightHave");
        m_info.supportOnboard = flagMember(keyboard, "supportOnboard");
        m_info.specialEnterKey = flagMember(keyboard, "specialEnterKey");
    }

    // Row 0 holds the side LEDs; row 7 (the extra international keys) is never read.
    for (int n = m_info.sideLightHave ? 0 : 1; n <= kGridRows; ++n) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(n);
        const cJSON *row = cJSON_GetObjectItem(root, name.constData());
        if (!cJSON_IsArray(row))
            continue;
        const int size = cJSON_GetArraySize(row);
        if (n > 0 && size > kGridColumns)
            qCDebug(lcUi) << name << "holds" << size << "items; those past column" << kGridColumns - 1 << "are ignored";
        for (int i = 0; i < size; ++i) {
            const cJSON *item = cJSON_GetArrayItem(row, i);
            if (!cJSON_IsObject(item))
                continue;
            if (n == 0) {
                sideLightItem led;
                if (!readRect(item, &led))
                    continue;
                led.index = intMember(item, "Index");
                led.validStatus = intMember(item, "validStatus");
                led.isDrawRounded = intMember(item, "isDrawRounded");
                m_info.sideLights.append(led);
                continue;
            }
            if (i >= kGridColumns)
                break;
            keyboardKeyItem key;
            key.row = n - 1;
            key.column = i;
            if (!readRect(item, &key))
                continue;
            key.dec = intMember(item, "Dec");
            key.qtDec = intMember(item, "qtDec");
            key.character = captionText(cJSON_GetObjectItem(item, "Character"));
            m_info.keys.append(key);
        }
    }
    cJSON_Delete(root);
    m_info.loaded = true;
    return true;
}

QString keyboardLayoutReader::captionText(const cJSON *value)
{
    if (!value)
        return QString();
    char *printed = cJSON_PrintUnformatted(value);
    if (!printed)
        return QString();
    QString text = QString::fromLocal8Bit(printed);
    cJSON_free(printed);
    text.remove(QLatin1Char('"'));
    return text;
}
