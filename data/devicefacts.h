// The facts about the devices that more than one layer relies on: the device types, the lighting effects' ids,
// the mouse's zones, LEDs and DPI stages and the key grid. Each is defined here and nowhere else; what sets single
// models apart is the keyboard model table's.
#pragma once

#include "data/keyboardmodels.h"

#include <QString>

namespace vuq {

// ---- device types ----
// The type a device reports in its discovery record and that a profile file stores.
constexpr int kDeviceTypeKeyboard = 0;
constexpr int kDeviceTypeMouse = 1;

// ---- lighting effects ----
// The ids of the key-area effects as profiles store them and reports carry them.
namespace effect {
constexpr int Static = 0;
constexpr int Breath = 1;
constexpr int Wave = 2;
constexpr int Neon = 3;
constexpr int Radar = 4;
constexpr int Snack = 5;
constexpr int Reactive = 6;
constexpr int Aurora = 7;
constexpr int Ripple = 8;
constexpr int Twinkle = 9;
// The per-key picture the user paints.
constexpr int Custom = 10;
constexpr int Cross = 11;
constexpr int SpeedRespond = 12;
constexpr int AutoRipple = 14;
constexpr int Striation = 15;
constexpr int Fireworks = 16;
// The musical rhythm, driven by the sound the computer plays.
constexpr int Music = 100;
} // namespace effect

// The side strip's effects.
namespace sideEffect {
constexpr int Static = 0;
constexpr int Breath = 1;
constexpr int Wave = 2;
constexpr int Collision = 3;
constexpr int Neon = 4;
} // namespace sideEffect

// The key-area effects that start at a pressed key: the program forwards key presses to the engine while one runs.
constexpr bool reactsToKeyPresses(int effectId)
{
    switch (effectId) {
    case effect::Reactive:
    case effect::Aurora:
    case effect::Ripple:
    case effect::Cross:
    case effect::SpeedRespond:
    case effect::Fireworks:
        return true;
    default:
        return false;
    }
}

// ---- the mouse ----
// The mouse's lighting zones: the ring of LEDs, the scroll-wheel LED and the logo LED; the number is the zone byte of
// its reports and the light item's index in a profile.
enum MouseLightZone : int {
    MouseZoneAround = 0,
    MouseZoneScroll = 1,
    MouseZoneLogo = 2,
};
constexpr int kMouseZones = 3;

// The mouse's LEDs, numbered from 1 as in its layout file; its colour report always carries all of them.
constexpr int kMouseLeds = 18;
constexpr int kMouseLogoLed = 6;
constexpr int kMouseScrollLed = 8;

// The ids of the ring's effects as profiles store them and reports carry them.
namespace mouseEffect {
constexpr int Static = 0;
constexpr int Breath = 1;
constexpr int Wave = 2;
constexpr int Neon = 3;
constexpr int Snack = 4;
// Listed by the mouse, but it runs nothing.
constexpr int Reactive = 5;
constexpr int Twinkle = 6;
constexpr int Dpi = 7;
constexpr int SpeedRespond = 8;
} // namespace mouseEffect

// The scroll wheel's and the logo's effects: Neon and Breath numbered the other way round from the ring's.
namespace smallZoneEffect {
constexpr int Static = 0;
constexpr int Neon = 1;
constexpr int Breath = 2;
constexpr int Dpi = 3;
constexpr int Count = 4;
} // namespace smallZoneEffect

// The zone's effect shows the colour of the DPI stage in use, and the DPI key steps it.
constexpr bool zoneShowsDpi(int zone, int ledType)
{
    return zone == MouseZoneAround
        ? ledType == mouseEffect::Dpi
        : (zone == MouseZoneScroll || zone == MouseZoneLogo) && ledType == smallZoneEffect::Dpi;
}

// The zone's effect takes a step at every mouse button press or release (Speed Respond, on the ring only).
constexpr bool zoneRespondsToButtons(int zone, int ledType)
{
    return zone == MouseZoneAround && ledType == mouseEffect::SpeedRespond;
}

// The mouse keeps six DPI stages; the DPI key cycles through the first five, the sixth is the sniper stage that
// the sniper key holds.
constexpr int kMouseDpiStages = 6;
constexpr int kMouseDpiCycleStages = 5;
constexpr int kMouseSniperStage = 6;

// ---- the key grid ----
// Every keyboard's keys sit in one grid of 6 rows and 22 columns; a key's place in it addresses its colour.
constexpr int kKeyGridRows = 6;
constexpr int kKeyGridColumns = 22;
constexpr int kKeyGridCells = kKeyGridRows * kKeyGridColumns;

// ---- keys ----
// Keys are HID usage ids, but the keyboard's own Fn key has none: layout files, profiles and the onboard layers
// mark it -10.
constexpr int kKeyCodeFn = -10;
constexpr int kKeyCodeEscape = 41;
// The apostrophe key: its layout caption carries a double quote that assignment captions lose, so every view
// shows it with this caption of its own.
constexpr int kKeyCodeApostrophe = 52;
inline QString apostropheKeyCaption()
{
    return QStringLiteral("' \"");
}

// ---- profiles ----
// The device page keeps at most ten profiles in a device's profile file.
constexpr int kMaxProfiles = 10;
// A profile's lights value: its lights on or off.
constexpr int kLightsOn = 0;
constexpr int kLightsOff = 1;

// ---- layout files ----
// Positions and sizes in the keyboard and mouse layout files are picture pixels (the pictures are under 700 x 300).
// A size outside 0..kMaxLayoutCoordinate or a position outside -kMaxLayoutCoordinate..kMaxLayoutCoordinate is
// refused: the views add positions and sizes, which must stay far from the ends of int.
constexpr int kMaxLayoutCoordinate = 4096;

// ---- single models ----
// What sets single models apart is one row each in the keyboard model table (data/keyboardmodels.h).

// Keys no assignment may change, in the keyboard view and on the onboard keyboard: Fn on every model, and Esc on
// the model with fixed keys.
inline bool keyCannotBeRemapped(const QString &model, int keyDec)
{
    return keyDec == kKeyCodeFn || (keyDec == kKeyCodeEscape && modelHas(model, ModelFact::FixedKeys));
}

} // namespace vuq
