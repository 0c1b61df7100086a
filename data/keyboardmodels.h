// The keyboard models that the program tells apart: one row per model, one column per fact, read by the lighting
// frames, the side-strip Wave, a new profile, the home page's tiles, the keyboard view, the onboard editor, the
// musical rhythm and the layout generator. A model without a row is the plain kind in every column.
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

// The L-shaped Enter key of the keyboard view: the overhang's width on the left and the upper part's height.
struct EnterNotch
{
    int x = 0;
    int y = 0;
};
constexpr EnterNotch kDefaultEnterNotch { 10, 30 };

// The onboard page's width on every model without a narrower one.
constexpr int kOnboardPageWidth = 700;

// What else sets a model apart; a row's facts combine these with "|".
enum class ModelFact : unsigned {
    None = 0,
    FixedKeys = 1u << 0,
    FactoryReset = 1u << 1,
    ShortLayoutMenu = 1u << 2,
};

constexpr ModelFact operator|(ModelFact a, ModelFact b)
{
    return ModelFact(unsigned(a) | unsigned(b));
}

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
    // The keyboard view's Enter notch, used where the layout file has an L-shaped Enter; {}: kDefaultEnterNotch.
    EnterNotch enterNotch;
    // The keyboard view rounds the side LEDs that the layout file marks "isDrawRounded".
    bool roundedSideLights;
    // The onboard page's width; 0: kOnboardPageWidth.
    int onboardWidth;
    // The onboard page draws the Enter key as an inverted L.
    bool onboardSpecialEnter;
    // Bands of the musical rhythm; 0: as many as the page asks for.
    int musicBands;
    // What else sets the model apart; {}: nothing.
    ModelFact facts;
};

// Model names compare exactly, case included.
// clang-format off
inline constexpr KeyboardModelRow kKeyboardModels[] = {
    //                 lighting frames and the side strip             home  keyboard view     onboard page music
    // model           frame wave  wave shape                  breath tile  notch       round width  Enter bands  facts
    { "Kb82",              0,  29, SideWaveShape::Falling6,    false,    0, {},         false,  587, false,    0, {} },
    { "Kbx004QQQQQ",      41,  25, SideWaveShape::Ramp12,      false,    0, {},         false,  571, false,    0, {} },
    { "Kbx005QQQQ",        0,   0, SideWaveShape::None,        false,  155, {},         false,  245, false,    7,
      ModelFact::FixedKeys | ModelFact::FactoryReset | ModelFact::ShortLayoutMenu },
    { "Kbx012QQQQQ",       0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx014QQQ",         0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx015QQQQQ",       0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx022QQ",          0,  24, SideWaveShape::Hill16,      false,    0, { 9, 23 },  false,    0, false,    0, {} },
    { "Kbx023QQQQ",        0,  24, SideWaveShape::Hill16,      false,    0, { 9, 23 },  false,    0, false,    0, {} },
    { "Kbx025QQQ",         0,  23, SideWaveShape::Hill14,      false,    0, { 9, 23 },  false,    0, false,    0, {} },
    { "Kbx032QQQQQQ",      0,   0, SideWaveShape::None,        false,    0, { 8, 26 },  false,    0, false,    0, {} },
    { "Kbx034QQQ",         0,   0, SideWaveShape::None,        false,    0, { 8, 22 },  false,    0, false,    0, {} },
    { "Kbx039QQQ",         0,  23, SideWaveShape::Hill14,      false,    0, { 8, 22 },  false,    0, false,    0, {} },
    { "Kbx040Q",           0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx046Q",           0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx048QQQ",         0,  21, SideWaveShape::Rising8,     false,    0, {},         true,     0, false,    0, {} },
    { "Kbx049QQQQQQQ",     0,  21, SideWaveShape::Rising8,     false,    0, { 9, 23 },  true,   571, false,    0, {} },
    { "Kbx050QQQQQ",       0,  21, SideWaveShape::Rising8,     false,    0, {},         true,   571, false,    0, {} },
    { "Kbx051QQQQQQQ",     0,  21, SideWaveShape::Rising8,     false,    0, { 9, 23 },  true,   571, false,    0, {} },
    { "Kbx052QQQQQ",       0,  21, SideWaveShape::Rising8,     false,    0, { 9, 23 },  true,     0, false,    0, {} },
    { "Kbx053QQQQQ",       0,  21, SideWaveShape::Rising8,     false,    0, { 9, 23 },  true,     0, false,    0, {} },
    { "Kbx056QQQ",         0,   0, SideWaveShape::None,        false,    0, {},         false,  587, false,    0, {} },
    { "Kbx057QQQQQ",       0,   0, SideWaveShape::None,        false,    0, { 10, 28 }, false,  580, true,     0, {} },
    { "Kbx058QQQQQ",       0,   0, SideWaveShape::None,        false,    0, { 10, 28 }, false,  580, true,     0, {} },
    { "Kbx059Q",           0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx060",            0,  26, SideWaveShape::Hill33,      false,   90, {},         false,  145, false,   22,
      ModelFact::ShortLayoutMenu },
    { "Kbx063Q",           0,  22, SideWaveShape::Falling,     false,    0, {},         false,    0, false,    0, {} },
    { "Kbx064QQQQQQQQ",    0,  27, SideWaveShape::Ramp15,      false,    0, {},         false,    0, false,    0, {} },
    { "Kbx065Q",           0,  23, SideWaveShape::Hill14,      false,    0, {},         false,    0, false,    0, {} },
    { "Kbx072Q",          50,   0, SideWaveShape::None,        true,     0, {},         false,  594, false,    0, {} },
    { "Kbx074QQQQ",        0,  27, SideWaveShape::Ramp15,      false,    0, {},         false,    0, false,    0, {} },
    { "Kbx075QQQQ",        0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx076Q",          49,  28, SideWaveShape::Ramp10,      false,    0, {},         false,    0, false,    0, {} },
    { "Kbx077",           50,   0, SideWaveShape::None,        true,     0, {},         false,  571, false,    0, {} },
    { "Kbx079QQQ",         0,   0, SideWaveShape::None,        false,    0, {},         false,  587, false,    0, {} },
    { "Kbx081Q",           0,   0, SideWaveShape::None,        false,    0, {},         false,  571, false,    0, {} },
    { "Kbx083QQQQQ",      50,  27, SideWaveShape::Ramp15Short, false,    0, {},         false,  521, false,    0, {} },
    { "Kbx086QQQQQQQQ",    0,   0, SideWaveShape::None,        false,    0, { 9, 23 },  false,    0, false,    0, {} },
    { "Kbx092QQQQQ",       0,   0, SideWaveShape::None,        false,    0, {},         false,  587, false,    0, {} },
    { "Kbx093QQQQQQ",     45,  30, SideWaveShape::Ramp10Short, false,    0, {},         false,    0, false,    0, {} },
    { "Kbx094QQQ",        45,  30, SideWaveShape::Ramp10Short, false,    0, {},         false,    0, false,    0, {} },
    { "Kbx096QQQQ",        0,   0, SideWaveShape::None,        false,    0, {},         false,  587, false,    0, {} },
    { "Kbx098QQ",          0,   0, SideWaveShape::None,        false,    0, {},         false,  587, false,    0, {} },
    { "Kbx101QQQ",         0,   0, SideWaveShape::None,        false,    0, {},         false,  580, true,     0, {} },
    { "Kbx105QQQQQQQQQ",   0,   0, SideWaveShape::None,        false,    0, { 9, 23 },  false,    0, false,    0, {} },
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

inline bool modelHas(const QString &model, ModelFact fact)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && (unsigned(row->facts) & unsigned(fact)) != 0;
}

// The notch of the model's L-shaped Enter key in the keyboard view.
inline EnterNotch enterNotchForModel(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && row->enterNotch.x > 0 ? row->enterNotch : kDefaultEnterNotch;
}

// Whether the side LEDs of this model may be drawn with rounded ends.
inline bool modelHasRoundedSideLights(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && row->roundedSideLights;
}

// The onboard page's width for the model.
inline int onboardPageWidth(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && row->onboardWidth > 0 ? row->onboardWidth : kOnboardPageWidth;
}

// Whether the model's onboard Enter key is drawn as an inverted L.
inline bool onboardHasSpecialEnter(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row && row->onboardSpecialEnter;
}

// The model's own number of musical-rhythm bands; 0 when it takes the count it is given.
inline int modelMusicBands(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    return row ? row->musicBands : 0;
}

} // namespace vuq
