// What a new software profile, a new profile file and a new onboard configuration hold.
#include "ui/mainwidget/devicePage/profiledefaults.h"

#include "base/logging.h"
#include "data/builtinfile.h"
#include "data/customlightkeyinfo.h"
#include "data/devicefacts.h"
#include "data/dpiinfo.h"
#include "data/keyboardmodels.h"
#include "data/xmlinterface.h"
#include "data/xmlsavebatch.h"

#include <QList>

#include <iterator>

namespace vuq {

namespace {

// Every light target starts with this effect, except the side target of a model that starts with
// Breath. defaultLightSetting stores the effect in ledType.
constexpr int kDefaultEffect = vuq::effect::Wave;
constexpr int kBreathEffect = vuq::effect::Breath;
constexpr int kDefaultLevel = 3;
// Of the three light targets 0, 1 and 2 that addLightItems writes, target 1 is the side strip. It
// is the only one that can start with Breath.
constexpr int kSideTarget = 1;
// The stages are numbered from 1 in writeMouseProfileDefaults, so stage 3 is the 2200 DPI entry of
// kDpiStages.
constexpr int kDefaultDpiStage = 3;
// Written into function feature kReportRateFeature. By the header's table, index 2 is 500 Hz.
constexpr int kDefaultReportRateIndex = 2;
constexpr int kReportRateFeature = 0;
// The name that profile 1 of a new profile file gets.
constexpr char kProfileFileName[] = "Profile1";

// One DPI stage. Its value is written as both X and Y, and its colour is given as channels from 0
// to 255.
struct DpiStage
{
    int dpi;
    int r, g, b;
};

// Stages 1 to 5 and the sniper stage 6.
constexpr DpiStage kDpiStages[] = {
    { 800, 255, 0, 0 },
    { 1500, 255, 255, 0 },
    { 2200, 0, 255, 0 },
    { 2900, 0, 255, 255 },
    { 3600, 0, 0, 255 },
    { 600, 128, 0, 255 },
};

// One default per-key lighting. Its position in kCustomLights is the entry number written to the
// file.
struct CustomLightEntry
{
    const char *name; // null: "Custom n" with n the entry's number plus one
    // Passed unchanged to addCustomLight as the entry's in-use text.
    const char *isUsing;
    // Passed to addCustomLight. The entries that are not in use carry -1.
    int slot;
    // Whether the entry's keys are copied from the built-in default file.
    bool hasKeys;
};

constexpr CustomLightEntry kCustomLights[] = {
    { "Alphabets", "Using", 0, true },
    { "WASD+Arrows", "Using", 1, true },
    { nullptr, "UnUsing", -1, false },
    { nullptr, "UnUsing", -1, false },
    { nullptr, "UnUsing", -1, false },
};

// Profile and entry numbers reach xmlInterface as decimal text; for example, 12 becomes "12".
QByteArray number(int value)
{
    return QByteArray::number(value);
}

// Adds the items of targets 0, 1 and 2 in that order. The side target gets sideEffect and the
// others get Wave. The loop stops at the first add that fails and returns false.
bool addLightItems(xmlInterface *xml, const QByteArray &path, const QByteArray &profile, int sideEffect)
{
    bool ok = true;
    for (int target = 0; ok && target < 3; ++target)
        ok = xml->addLightItem(path.constData(), profile.constData(),
            defaultLightSetting(target, target == kSideTarget ? sideEffect : kDefaultEffect));
    return ok;
}

} // namespace

// False for a model that the keyboard model table does not know.
bool sideStartsWithBreath(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && row->sideStartsWithBreath;
}

colorInfoData defaultLightSetting(int target, int ledType)
{
    colorInfoData data;
    data.ledKeyboardOrSide = target;
    data.ledType = ledType;
    data.ledBrightness = kDefaultLevel;
    data.ledSpeed = kDefaultLevel;
    data.ledModeR = 255;
    data.ledModeType = 1;
    return data;
}

// Picks the default file by the key count, reads the items of `entry` from that copy and appends
// each item to the same entry number of the profile. An entry that yields no items adds nothing
// and returns true.
bool loadDefaultCustomLightItems(
    xmlInterface *xml, const QByteArray &profilePath, int profileIndex, int entry, int keyCount)
{
    const BuiltInFile defaults(customLightDefaultFileName(keyCount));
    if (!defaults.isValid()) {
        qCWarning(lcUi) << "no default per-key lighting" << customLightDefaultFileName(keyCount);
        return false;
    }
    const QByteArray builtInPath = defaults.path();
    QList<CustomLightKeyInfo> items;
    xml->getDefaultCustomLightItems(builtInPath.constData(), number(entry).constData(), items);
    bool ok = true;
    for (int i = 0; ok && i < items.size(); ++i)
        ok = xml->addCustomLightItem(
            profilePath.constData(), number(profileIndex).constData(), number(entry).constData(), items.at(i));
    return ok;
}

bool createDefaultCustomLights(xmlInterface *xml, const QByteArray &profilePath, int profileIndex, int keyCount)
{
    const QByteArray profile = number(profileIndex);
    bool ok = true;
    for (int i = 0; ok && i < int(std::size(kCustomLights)); ++i) {
        const CustomLightEntry &entry = kCustomLights[i];
        // Unnamed entries are numbered by position from 1, so entries 2, 3 and 4 become "Custom
        // 3", "Custom 4" and "Custom 5".
        const QByteArray name = entry.name ? QByteArray(entry.name) : QByteArray("Custom ") + number(i + 1);
        // The keys are loaded only after the entry itself was added. With &&, a failed add skips
        // the keys, and the false result ends the loop.
        ok = xml->addCustomLight(profilePath.constData(), profile.constData(), number(i).constData(), name.constData(),
                 entry.isUsing, entry.slot)
            && (!entry.hasKeys || loadDefaultCustomLightItems(xml, profilePath, profileIndex, i, keyCount));
    }
    return ok;
}

bool writeKeyboardLightDefaults(
    xmlInterface *xml, const QByteArray &profilePath, int profileIndex, const QString &model)
{
    const QByteArray profile = number(profileIndex);
    const bool breath = sideStartsWithBreath(model);
    // For a Breath model the side target is added with Breath, not Wave, so its item exists before
    // it is set below.
    if (!addLightItems(xml, profilePath, profile, breath ? kBreathEffect : kDefaultEffect))
        return false;
    // For a Breath model the side item is then written again with the Breath setting, and the side
    // target's using index is set to the Breath effect. Other models stop after the three adds.
    return !breath
        || (xml->setLightItem(profilePath.constData(), profile.constData(), kSideTarget, kBreathEffect,
                defaultLightSetting(kSideTarget, kBreathEffect))
            && xml->setLightUsingIndex(profilePath.constData(), profile.constData(), kSideTarget, kBreathEffect));
}

bool writeMouseProfileDefaults(xmlInterface *xml, const QByteArray &profilePath, int profileIndex)
{
    const QByteArray profile = number(profileIndex);
    if (!addLightItems(xml, profilePath, profile, kDefaultEffect))
        return false;
    // Stage numbers start at 1 and follow the order of kDpiStages.
    int index = 1;
    for (const DpiStage &stage : kDpiStages) {
        DpiInfo info;
        info.index = index++;
        // Every stage is written as selected, and each stage uses the same DPI on X and Y.
        info.selectStatus = 1;
        info.isXY = 0;
        info.dpiX = stage.dpi;
        info.dpiY = stage.dpi;
        info.dpiColorR = stage.r;
        info.dpiColorG = stage.g;
        info.dpiColorB = stage.b;
        if (!xml->addDpiItem(profilePath.constData(), profile.constData(), info))
            return false;
    }
    // The chosen stage and the report rate are written only after all six stages were added.
    return xml->setDpiUsingIndex(profilePath.constData(), profile.constData(), kDefaultDpiStage)
        && xml->setFunctionFeature(
            profilePath.constData(), profile.constData(), kReportRateFeature, kDefaultReportRateIndex);
}

bool createProfileFile(xmlInterface *xml, const QByteArray &profilePath, int deviceType, const QString &model,
    int keyCount, bool lightSynchronize)
{
    // The file is written once, whole: a disk that refuses it leaves no file half made, and the next opening makes
    // it again.
    XmlSaveBatch batch(profilePath);
    // A null store or a file that cannot be created returns false before anything is written, and
    // commit is never reached.
    if (!xml || !xml->createXmlFile(profilePath.constData()))
        return false;
    const QByteArray profile = number(1);
    // Any device type other than mouse is written as a keyboard profile.
    const int type = deviceType == vuq::kDeviceTypeMouse ? vuq::kDeviceTypeMouse : vuq::kDeviceTypeKeyboard;
    if (!xml->addProfileConfig(profilePath.constData(), profile.constData(), kProfileFileName, "", "", type))
        return false;
    // Because && binds tighter than ?:, a keyboard writes its light defaults and then, only if
    // they succeeded, its five per-key lightings. A mouse writes only its mouse defaults.
    const bool defaults = type == vuq::kDeviceTypeMouse ? writeMouseProfileDefaults(xml, profilePath, 1)
                                                        : writeKeyboardLightDefaults(xml, profilePath, 1, model)
            && createDefaultCustomLights(xml, profilePath, 1, keyCount);
    // commit comes last, so it runs only when every write before it succeeded. Synchronisation is
    // written only when lightSynchronize is true.
    return defaults && (!lightSynchronize || xml->setSynchronizeStatus(profilePath.constData(), profile.constData(), 1))
        && batch.commit();
}

} // namespace vuq
