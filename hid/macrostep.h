// One step of a bound macro as the playback thread sends it: the wait before it and the key or button it moves.
#pragma once

#include <optional>

struct MacroEventInfo;

namespace vuq {

// What the device link receives for one step: a key usage (send type 0) or a mouse button value (send
// type 1), pressed (1) or released (0).
struct MacroStep
{
    enum SendType { Key = 0, MouseButton = 1 };
    int sendType = Key;
    int code = 0;
    int pressed = 0;

    bool operator==(const MacroStep &other) const
    {
        return sendType == other.sendType && code == other.code && pressed == other.pressed;
    }
};

// The shortest wait before a step; a stored delay of this many milliseconds or less waits this long.
constexpr int kShortestStepDelayMs = 10;
constexpr int kLongestShortDelayMs = 5;

// Milliseconds to wait before the step: its delay, or the shortest wait for a delay up to 5 ms or one that
// is not a number.
int macroStepDelayMs(const MacroEventInfo &event);

// The key or button the step moves; nothing for a type that is neither a key nor a mouse button (the type
// is matched case-sensitively) and for mouse messages other than the left, right and middle buttons.
std::optional<MacroStep> macroStep(const MacroEventInfo &event);

} // namespace vuq
