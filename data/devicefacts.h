// The facts about the devices that more than one layer relies on: the device types, the lighting effects' ids,
// the key grid and what sets single models apart. Each is defined here and nowhere else.
#pragma once

#include <QLatin1String>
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

// ---- layout files ----
// Positions and sizes in the keyboard and mouse layout files are picture pixels (the pictures are under 700 x 300).
// A size outside 0..kMaxLayoutCoordinate or a position outside -kMaxLayoutCoordinate..kMaxLayoutCoordinate is
// refused: the views add positions and sizes, which must stay far from the ends of int.
constexpr int kMaxLayoutCoordinate = 4096;

// ---- single models ----
// What sets a model apart from the others.
enum class ModelFact {
    // Keys 38, 39 and 41 cannot be assigned, and the onboard layers put Fn1 on key 251 and Esc on key 41.
    FixedKeys,
    // The page offers "Restore factory settings" in place of the switch between program and onboard mode.
    FactoryReset,
    // The musical rhythm runs over 7 bands instead of 11.
    SevenBandMusic,
    // The musical rhythm runs over 22 bands instead of 11.
    TwentyTwoBandMusic,
    // The onboard layout menu offers QWERTY and Clean layer only.
    ShortLayoutMenu,
};

struct ModelFactRow
{
    const char *model;
    ModelFact fact;
};

// One row per model and fact; model names compare exactly, case included.
inline constexpr ModelFactRow kModelFacts[] = {
    { "Kbx005QQQQ", ModelFact::FixedKeys },
    { "Kbx005QQQQ", ModelFact::FactoryReset },
    { "Kbx005QQQQ", ModelFact::SevenBandMusic },
    { "Kbx005QQQQ", ModelFact::ShortLayoutMenu },
    { "Kbx060", ModelFact::TwentyTwoBandMusic },
    { "Kbx060", ModelFact::ShortLayoutMenu },
};

inline bool modelHas(const QString &model, ModelFact fact)
{
    for (const ModelFactRow &row : kModelFacts)
        if (row.fact == fact && model == QLatin1String(row.model))
            return true;
    return false;
}

// Keys no assignment may change, in the keyboard view and on the onboard keyboard: Fn on every model, and Esc on
// the model with fixed keys.
inline bool keyCannotBeRemapped(const QString &model, int keyDec)
{
    return keyDec == kKeyCodeFn || (keyDec == kKeyCodeEscape && modelHas(model, ModelFact::FixedKeys));
}

} // namespace vuq
