// The mouse layout file: one JSON object with "Mouse", "EveryKeyInfo_Row00" and "EveryKeyInfo_MouseLight0".
#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include "base/logging.h"
#include "data/devicefacts.h"
#include "data/modelname.h"

#include <QFile>
#include <cjson/cJSON.h>

#include <memory>

namespace {

// Layout files are looked up only under this Qt resource prefix, never on disk.
const char kResourceFolder[] = ":/images/configDir/";

// Member names are case-sensitive; a member that is missing or not a number keeps the fallback.
int intMember(const cJSON *object, const char *name, int fallback = 0)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsNumber(item) ? item->valueint : fallback;
}

// Positions may range from -kLimit to kLimit and sizes from 0 to kLimit.
constexpr int kLimit = vuq::kMaxLayoutCoordinate;

bool isPosition(int value)
{
    return value >= -kLimit && value <= kLimit;
}

bool isSize(int value)
{
    return value >= 0 && value <= kLimit;
}

// A size of the "Mouse" object; one outside the bounds keeps the fallback.
int sizeMember(const cJSON *object, const char *name, int fallback)
{
    const int value = intMember(object, name, fallback);
    // For example, "showInfoTextWidth": -5 fails isSize, so the width stays at the default of 110.
    return isSize(value) ? value : fallback;
}

// A missing member reads as 0; the points are not checked here, and the caller refuses an entry
// whose points are out of range.
MouseButtonInfo buttonOf(const cJSON *item)
{
    MouseButtonInfo button;
    button.posX01 = intMember(item, "PosX01");
    button.posY01 = intMember(item, "PosY01");
    button.posX02 = intMember(item, "PosX02");
    button.posY02 = intMember(item, "PosY02");
    button.posX03 = intMember(item, "PosX03");
    button.posY03 = intMember(item, "PosY03");
    button.index = intMember(item, "Index");
    button.dec = intMember(item, "Dec");
    button.qtDec = intMember(item, "qtDec");
    const cJSON *character = cJSON_GetObjectItemCaseSensitive(item, "Character");
    if (cJSON_IsString(character))
        button.character = QByteArray(character->valuestring).left(mouseLayoutReader::kMaxCharacterBytes);
    return button;
}

MouseLedInfo ledOf(const cJSON *item)
{
    MouseLedInfo led;
    led.PosX = intMember(item, "PosX");
    led.PosY = intMember(item, "PosY");
    led.Width = intMember(item, "Width");
    led.Height = intMember(item, "Height");
    led.Index = intMember(item, "Index");
    led.validStatus = intMember(item, "validStatus");
    led.SidePosition = intMember(item, "SidePosition");
    return led;
}

// The named member when it is an array, else nothing to walk.
const cJSON *arrayMember(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsArray(item) ? item : nullptr;
}

} // namespace

QString mouseLayoutReader::layoutFileName(const QString &model)
{
    return QStringLiteral("mouseInfo_") + model + QStringLiteral(".config");
}

MouseLayoutInfo mouseLayoutReader::readMouseLayout(const QString &model)
{
    // The name is checked before it becomes part of a resource path; a name that fails gives the
    // unloaded default layout, and no file is opened.
    if (!vuq::isPlainModelName(model)) {
        qCWarning(lcUi) << "refusing mouse layout for model name" << model;
        return MouseLayoutInfo();
    }
    QFile file(QLatin1String(kResourceFolder) + layoutFileName(model));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi) << "no mouse layout" << file.fileName();
        return MouseLayoutInfo();
    }
    // An empty or unreadable file gives text that cJSON cannot parse, so the result is an unloaded
    // layout.
    return parseMouseLayout(file.readAll());
}

MouseLayoutInfo mouseLayoutReader::parseMouseLayout(const QByteArray &text)
{
    MouseLayoutInfo info;
    // cJSON ignores what follows the object's closing brace, as the format wants.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.constData()), cJSON_Delete);
    // An array or scalar at the top level is treated like text that is not JSON: unloaded, with
    // defaults.
    if (!cJSON_IsObject(root.get()))
        return info;

    // "Mouse" is optional; without it the three values keep their defaults, and the layout still
    // counts as loaded.
    if (const cJSON *mouse = cJSON_GetObjectItemCaseSensitive(root.get(), "Mouse"); cJSON_IsObject(mouse)) {
        info.showInfoTextWidth = sizeMember(mouse, "showInfoTextWidth", MouseLayoutInfo::kDefaultTextWidth);
        info.showInfoTextHeight = sizeMember(mouse, "showInfoTextHeight", MouseLayoutInfo::kDefaultTextHeight);
        // supportEnableXY gets no range check, so any integer passes.
        info.supportEnableXY = intMember(mouse, "supportEnableXY", MouseLayoutInfo::kDefaultSupportEnableXY);
    }
    const cJSON *item = nullptr;
    // When the member is missing or not an array, arrayMember gives null and cJSON_ArrayForEach
    // makes no pass.
    cJSON_ArrayForEach(item, arrayMember(root.get(), "EveryKeyInfo_Row00"))
    {
        if (!cJSON_IsObject(item))
            continue;
        const MouseButtonInfo button = buttonOf(item);
        // One point out of range drops the whole entry; the entries kept stay in file order.
        if (isPosition(button.posX01) && isPosition(button.posY01) && isPosition(button.posX02)
            && isPosition(button.posY02) && isPosition(button.posX03) && isPosition(button.posY03))
            info.buttons.append(button);
        else
            qCDebug(lcUi) << "mouse button entry refused: a callout point lies beyond" << kLimit;
    }
    cJSON_ArrayForEach(item, arrayMember(root.get(), "EveryKeyInfo_MouseLight0"))
    {
        if (!cJSON_IsObject(item))
            continue;
        const MouseLedInfo led = ledOf(item);
        // An LED's position may be negative, but its width and height may not.
        if (isPosition(led.PosX) && isPosition(led.PosY) && isSize(led.Width) && isSize(led.Height))
            info.leds.append(led);
        else
            qCDebug(lcUi) << "mouse LED entry refused: its rectangle lies beyond" << kLimit;
    }
    // Set whenever the root is an object, even if no button or LED entry was kept.
    info.loaded = true;
    return info;
}
