// The keyboard models that the lighting frames, the side-strip Wave, a new profile and the home page's tiles tell
// apart: one row per model, one column per fact. A model without a row is the plain kind in every column.
#pragma once

#include <QLatin1String>
#include <QString>

namespace vuq {

// The side colours of a lighting frame: what its two side packets carry.
constexpr int kDefaultSideFrameLeds = 33;

// The shape of a model's side-strip Wave (its start intensities live with the Wave itself).
enum class SideWaveShape {
    None,
    Falling,
    Hill14,
    Hill16,
    Ramp15,
    Ramp15Short,
    Ramp10,
    Ramp10Short,
    Ramp12,
    Hill33,
    Rising8,
    Falling6,
};

struct KeyboardModelRow
{
    const char *model;
    // Side colours a frame carries; past kDefaultSideFrameLeds they need a third side packet. 0: the default.
    int sideFrameLeds;
    // The colour table of the side-strip Wave; 0: the model has no side Wave.
    int sideWaveTable;
    SideWaveShape sideWave;
    // A new profile's side strip starts with Breath instead of Static.
    bool sideStartsWithBreath;
    // The home page tile's picture width; 0 keeps the form's.
    int pictureWidth;
};

// Model names compare exactly, case included.
// clang-format off
inline constexpr KeyboardModelRow kKeyboardModels[] = {
    // model              frame  wave  wave shape                    breath  picture
    { "Kb82",                0,   29, SideWaveShape::Falling6,    false,    0 },
    { "Kbx004QQQQQ",        41,   25, SideWaveShape::Ramp12,      false,    0 },
    { "Kbx005QQQQ",          0,    0, SideWaveShape::None,        false,  155 },
    { "Kbx022QQ",            0,   24, SideWaveShape::Hill16,      false,    0 },
    { "Kbx023QQQQ",          0,   24, SideWaveShape::Hill16,      false,    0 },
    { "Kbx025QQQ",           0,   23, SideWaveShape::Hill14,      false,    0 },
    { "Kbx039QQQ",           0,   23, SideWaveShape::Hill14,      false,    0 },
    { "Kbx048QQQ",           0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx049QQQQQQQ",       0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx050QQQQQ",         0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx051QQQQQQQ",       0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx052QQQQQ",         0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx053QQQQQ",         0,   21, SideWaveShape::Rising8,     false,    0 },
    { "Kbx060",              0,   26, SideWaveShape::Hill33,      false,   90 },
    { "Kbx063Q",             0,   22, SideWaveShape::Falling,     false,    0 },
    { "Kbx064QQQQQQQQ",      0,   27, SideWaveShape::Ramp15,      false,    0 },
    { "Kbx065Q",             0,   23, SideWaveShape::Hill14,      false,    0 },
    { "Kbx072Q",            50,    0, SideWaveShape::None,        true,     0 },
    { "Kbx074QQQQ",          0,   27, SideWaveShape::Ramp15,      false,    0 },
    { "Kbx076Q",            49,   28, SideWaveShape::Ramp10,      false,    0 },
    { "Kbx077",             50,    0, SideWaveShape::None,        true,     0 },
    { "Kbx083QQQQQ",        50,   27, SideWaveShape::Ramp15Short, false,    0 },
    { "Kbx093QQQQQQ",       45,   30, SideWaveShape::Ramp10Short, false,    0 },
    { "Kbx094QQQ",          45,   30, SideWaveShape::Ramp10Short, false,    0 },
};
// clang-format on

// The model's row, nullptr for a plain model.
inline const KeyboardModelRow *keyboardModelRow(const QString &model)
{
    for (const KeyboardModelRow &row : kKeyboardModels)
        if (model == QLatin1String(row.model))
            return &row;
    return nullptr;
}

} // namespace vuq
