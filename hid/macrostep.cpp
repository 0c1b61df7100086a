/*
 * Turns one stored macro event into what playback sends: the wait in milliseconds, and a key or
 * main-button step for key and mouse events.
 */
#include "hid/macrostep.h"

#include "data/macroeventinfo.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "hid/mousesendstate.h"

#include <QByteArray>

#include <array>

namespace vuq {

namespace {

// Windows mouse messages recorded for the three main buttons.
struct MouseMessagePair
{
    int down;
    int up;
    int button;
};
// Recorded down and up message numbers for each button; a step matches the one that fits the
// event's direction.
constexpr std::array<MouseMessagePair, 3> kMouseMessages = { {
    { 513, 514, MouseSendState::Left },
    { 516, 517, MouseSendState::Right },
    { 519, 520, MouseSendState::Middle },
} };

} // namespace

int macroStepDelayMs(const MacroEventInfo &event)
{
    const int delay = fieldNumber(event.delay, 0);
    // A delay of 5 or less, or a non-numeric text read as 0, waits 10 ms; a delay of 6 waits 6.
    return delay > kLongestShortDelayMs ? delay : kShortestStepDelayMs;
}

std::optional<MacroStep> macroStep(const MacroEventInfo &event)
{
    const QByteArray type = QByteArray::fromStdString(fieldText(event.type));
    const int code = fieldNumber(event.keyCode, 0);
    // Any direction text other than exactly "down" counts as a release.
    const bool down = fieldText(event.operateExplain) == "down";
    // Types are matched by substring and the key test comes first, so a type containing both "key"
    // and "mouse" gives a key step.
    if (type.contains("key"))
        return MacroStep { MacroStep::Key, code, down ? 1 : 0 };
    if (!type.contains("mouse"))
        return std::nullopt;
    for (const MouseMessagePair &pair : kMouseMessages) {
        // A press matches only a down message and a release only an up message, so an event whose
        // direction does not fit its message gives nothing.
        if (code == (down ? pair.down : pair.up))
            return MacroStep { MacroStep::MouseButton, pair.button, down ? 1 : 0 };
    }
    return std::nullopt;
}

} // namespace vuq
