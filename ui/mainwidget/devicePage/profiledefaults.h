// What a new software profile and a new profile file hold: plain writes on the XML store.
#pragma once

#include "data/colorinfodata.h"

#include <QByteArray>
#include <QString>

class xmlInterface;

namespace vuq {

// A mouse profile keeps its report-rate index (0 125 Hz, 1 250 Hz, 2 500 Hz, 3 1000 Hz) in function feature 0.
constexpr int kMouseRateFeature = 0;
// The key function a profile shows after it was reset: the default page.
constexpr int kKeyFunctionDefault = 0;

// The two models whose side strip starts with Breath (effect 1) instead of Wave.
bool sideStartsWithBreath(const QString &model);

// The light item every target of a new profile starts with: Wave at brightness and speed 3 in red.
colorInfoData defaultLightSetting(int target, int ledType = 2);

// The keys of one entry of the built-in default file appended, unchanged, to entry `entry` of the profile. A default
// file that cannot be copied out of the resources adds nothing. This and the writes below are false when the file
// could not be copied or the store could not write (they stop there).
[[nodiscard]] bool loadDefaultCustomLightItems(
    xmlInterface *xml, const QByteArray &profilePath, int profileIndex, int entry, int keyCount);

// The five per-key lightings of a new keyboard profile: "Alphabets" and "WASD+Arrows" in use in the keyboard's two
// slots, three empty "Custom n" entries. Existing entries are not looked at.
[[nodiscard]] bool createDefaultCustomLights(
    xmlInterface *xml, const QByteArray &profilePath, int profileIndex, int keyCount);

// The three light items of a keyboard profile (and the Breath side strip of the two models that start with it).
[[nodiscard]] bool writeKeyboardLightDefaults(
    xmlInterface *xml, const QByteArray &profilePath, int profileIndex, const QString &model);

// The three light items, the six DPI stages (stage 3 selected) and report-rate index 2 of a mouse profile.
[[nodiscard]] bool writeMouseProfileDefaults(xmlInterface *xml, const QByteArray &profilePath, int profileIndex);

// A new profile file for the device: profile 1 "Profile1" with its defaults; light synchronisation on when the
// built-in default asks for it. deviceType 0 keyboard, 1 mouse. False when the file could not be created.
bool createProfileFile(xmlInterface *xml, const QByteArray &profilePath, int deviceType, const QString &model,
    int keyCount, bool lightSynchronize);

} // namespace vuq
