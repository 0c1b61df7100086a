// What the lighting editor shows for each light target and effect, and the values of a new setting.
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"

#include <algorithm>
#include <iterator>

namespace vuq {
namespace {

// Decides which lighting controls to show for a given light target and effect number, and fills a
// new light record with its starting values. The controls come from small per-target tables
// searched by effect number, and each table has its own fallback for numbers it does not list. For
// the side strip, the key-area answer is taken first, its directions are removed, and the result
// serves as the fallback for the strip's own table. Starting directions for new records come from
// a separate table keyed only by effect number.
struct EffectRow
{
    int ledType;
    EffectControls controls;
};

// The allowed direction buttons of an effect are the OR of their directionBit values: wave allows
// six directions, the turning effects two.
constexpr std::uint8_t WaveDirections = directionBit(DirectionRight) | directionBit(DirectionLeft)
    | directionBit(DirectionUp) | directionBit(DirectionDown) | directionBit(DirectionGather)
    | directionBit(DirectionDispersion);
constexpr std::uint8_t TurningDirections = directionBit(DirectionClockwise) | directionBit(DirectionAnticlockwise);
constexpr std::uint8_t SpreadDirections = directionBit(DirectionGather) | directionBit(DirectionDispersion);
constexpr std::uint8_t VerticalDirections = directionBit(DirectionUp) | directionBit(DirectionDown);

// { full-colour group, speed slider, direction frame, direction buttons, default direction, colour frames }
constexpr EffectControls Plain { true, true, false, 0, NoDirection, true };
// Hides everything except the colour frames; the static and custom effects use it.
constexpr EffectControls SingleColour { false, false, false, 0, NoDirection, true };
// Hides the colour frames as well; the DPI effects use it.
constexpr EffectControls NoColour { false, false, false, 0, NoDirection, false };

// Key-area effects; a number not listed shows the group, the speed slider and an empty direction frame.
constexpr EffectRow KeyAreaRows[] = {
    { effect::Static, SingleColour },
    { effect::Breath, Plain },
    { effect::Wave, { true, true, true, WaveDirections, DirectionRight, true } },
    { effect::Neon, Plain },
    { effect::Radar, { true, true, true, TurningDirections, DirectionClockwise, true } },
    { effect::Snack, { true, true, true, TurningDirections, DirectionClockwise, true } },
    { effect::Reactive, Plain },
    { effect::Aurora, { true, true, true, SpreadDirections, DirectionDispersion, true } },
    { effect::Ripple, Plain },
    { effect::Twinkle, Plain },
    { effect::Custom, SingleColour },
    { effect::Cross, Plain },
    { effect::SpeedRespond, { true, false, true, VerticalDirections, DirectionUp, true } },
    { effect::AutoRipple, Plain },
    { effect::Striation, { true, true, true, TurningDirections, DirectionClockwise, true } },
    { effect::Fireworks, Plain },
    { effect::Music, { true, false, false, 0, NoDirection, true } },
};
// The fallback for key-area effect numbers that are not listed. Unlike Plain, it shows the
// direction frame, with no buttons in it.
constexpr EffectControls KeyAreaOther { true, true, true, 0, NoDirection, true };

// Side-strip effects; the strip never offers directions.
constexpr EffectRow SideStripRows[] = {
    { sideEffect::Static, SingleColour },
    { sideEffect::Breath, Plain },
    { sideEffect::Wave, Plain },
    { sideEffect::Collision, Plain },
    { sideEffect::Neon, Plain },
};

// Effects missing from either mouse table fall back to Plain.
constexpr EffectRow MouseAroundRows[] = {
    { mouseEffect::Static, SingleColour },
    { mouseEffect::Dpi, NoColour },
    { mouseEffect::SpeedRespond, { true, false, false, 0, NoDirection, true } },
};
constexpr EffectRow MouseScrollAndLogoRows[] = {
    { smallZoneEffect::Static, SingleColour },
    { smallZoneEffect::Dpi, NoColour },
};

// Direction of a new keyboard setting by effect number, whatever the target.
struct DirectionRow
{
    int ledType;
    int direction;
};
// Effects not listed here start at DirectionRight in defaultLedDirection. Music starts Up here
// even though its key-area controls offer no direction buttons.
constexpr DirectionRow NewSettingDirections[] = {
    { effect::Radar, DirectionClockwise },
    { effect::Snack, DirectionClockwise },
    { effect::Striation, DirectionClockwise },
    { effect::Aurora, DirectionDispersion },
    { effect::Ripple, DirectionDispersion },
    { effect::AutoRipple, DirectionDispersion },
    { effect::Fireworks, DirectionDispersion },
    { effect::SpeedRespond, DirectionUp },
    { effect::Music, DirectionUp },
};

// Searches the rows in order and returns the first one with that effect number, or null. If a
// number appeared twice, the later row would never be used.
template <typename Row, std::size_t N> const Row *findRow(const Row (&rows)[N], int ledType)
{
    const auto it
        = std::find_if(std::begin(rows), std::end(rows), [ledType](const Row &r) { return r.ledType == ledType; });
    return it == std::end(rows) ? nullptr : it;
}

// Returns a copy of the matching row's controls, or the given fallback when the number is not
// listed.
template <std::size_t N> EffectControls lookUp(const EffectRow (&rows)[N], int ledType, const EffectControls &other)
{
    const EffectRow *row = findRow(rows, ledType);
    return row ? row->controls : other;
}

} // namespace

EffectControls keyboardEffectControls(int target, int ledType)
{
    // The key-area answer is needed even for the side strip, because it is the base of the strip's
    // fallback.
    const EffectControls keyArea = lookUp(KeyAreaRows, ledType, KeyAreaOther);
    if (target != SideStripTarget)
        return keyArea;
    // For a number missing from the strip table, the key-area controls are used with the direction
    // frame, buttons and default cleared. Every strip row also has these off, so the strip never
    // shows directions.
    EffectControls side = keyArea;
    side.directionFrame = false;
    side.directionButtons = 0;
    side.defaultDirection = NoDirection;
    return lookUp(SideStripRows, ledType, side);
}

EffectControls mouseEffectControls(int zone, int ledType)
{
    // The zone only chooses between the two tables; any zone other than MouseZoneAround uses the
    // scroll-and-logo table.
    if (zone == MouseZoneAround)
        return lookUp(MouseAroundRows, ledType, Plain);
    return lookUp(MouseScrollAndLogoRows, ledType, Plain);
}

int defaultLedDirection(int deviceType, int ledType)
{
    // Mouse records always start at DirectionRight, whatever the effect.
    if (deviceType == kDeviceTypeMouse)
        return DirectionRight;
    const DirectionRow *row = findRow(NewSettingDirections, ledType);
    return row ? row->direction : DirectionRight;
}

int clampLevel(int level, int maximum)
{
    // A negative maximum counts as 0, so the result is never negative. For example, level 7 with
    // maximum 5 gives 5, and any level with maximum -1 gives 0.
    return std::clamp(level, 0, std::max(0, maximum));
}

colorInfoData defaultLightRecord(int deviceType, int target, int ledType)
{
    colorInfoData record;
    record.ledKeyboardOrSide = target;
    record.ledType = ledType;
    record.ledBrightness = DefaultLevel;
    record.ledSpeed = DefaultLevel;
    // Only the red component of the mode colour is set here.
    record.ledModeR = 255;
    // The direction comes from defaultLedDirection, so a mouse record gets DirectionRight even for
    // an effect whose keyboard default is different.
    record.ledDirection = defaultLedDirection(deviceType, ledType);
    record.ledModeType = 1;
    return record;
}

} // namespace vuq
