// The byte codes a device executes by itself for an assignment.
#include "hid/onboardkeycodes.h"

#include "data/macroeventinfo.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "hid/keysendbuffer.h"
#include "hid/macrostep.h"

#include <QList>

#include <algorithm>
#include <array>
#include <string>

namespace vuq {

namespace {

// The mask covers eight modifier usages from kFirstModifierUsage upward, one bit each.
constexpr int kModifierBits = 8;
constexpr int kWheelUp = 0x01;
// 0xFF read as a signed byte is -1, the opposite of kWheelUp's +1.
constexpr int kWheelDown = 0xFF;

// Indexed by the multimedia function: volume up, volume down, mute, play/pause, next, previous, stop, the
// unnamed function 7, player, calculator, computer, browser, e-mail.
constexpr std::array<int, 13> kMultimediaCodes
    = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20 };

struct MouseCode
{
    int wheel;
    int button;
};

// Indexed by the mouse function: left, centre, right, wheel up, wheel down, forward, backward.
constexpr std::array<MouseCode, 7> kMouseCodes = { {
    { 0, 0x01 },
    { 0, 0x04 },
    { 0, 0x02 },
    { 1, kWheelUp },
    { 1, kWheelDown },
    { 0, 0x08 },
    { 0, 0x10 },
} };

// Gives null for a negative number or one past the table, so callers turn an out-of-range function
// into 0 instead of reading beyond the array.
template <typename T, std::size_t N> const T *entryOf(const std::array<T, N> &table, int number)
{
    return number >= 0 && static_cast<std::size_t>(number) < N ? &table[static_cast<std::size_t>(number)] : nullptr;
}

} // namespace

int onboardMultimediaCode(int function)
{
    const int *code = entryOf(kMultimediaCodes, function);
    return code ? *code : 0;
}

int onboardMouseWheel(int function)
{
    const MouseCode *code = entryOf(kMouseCodes, function);
    return code ? code->wheel : 0;
}

int onboardMouseButton(int function)
{
    const MouseCode *code = entryOf(kMouseCodes, function);
    return code ? code->button : 0;
}

OnboardComboBytes onboardCombinationBytes(const QByteArray &value)
{
    const QList<QByteArray> fields = value.split(',');
    const int mask = fieldNumber(fields.value(0));
    OnboardComboBytes bytes;
    bool first = true;
    // Bits are walked from lowest to highest: the first set bit fills firstModifier and each later
    // one overwrites secondModifier, so the highest wins. Example: mask 0x25 (bits 0, 2, 5) gives
    // kFirstModifierUsage and kFirstModifierUsage + 5.
    for (int bit = 0; bit < kModifierBits; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (first)
            bytes.firstModifier = vuq::kFirstModifierUsage + bit;
        else
            bytes.secondModifier = vuq::kFirstModifierUsage + bit;
        first = false;
    }
    bytes.key = fieldNumber(fields.value(1));
    return bytes;
}

QByteArray deviceMacroEventBytes(const MacroEventInfo &event)
{
    constexpr char kPressed = 0x10;
    constexpr char kMouseEvent = 0x01;
    const std::optional<MacroStep> step = macroStep(event);
    const std::string type = fieldText(event.type);
    // A type naming a key is never taken as a mouse event, even when it also contains "mouse".
    const bool mouse = type.find("key") == std::string::npos && type.find("mouse") != std::string::npos;
    char flags = fieldText(event.operateExplain) == "down" ? kPressed : 0;
    if (mouse)
        flags |= kMouseEvent;
    // Negative delays become 0 and larger ones are capped so the value fits the two delay bytes;
    // 70000 becomes 0xFFFF and goes out as 0xFF 0xFF.
    const int delay = std::clamp(fieldNumber(event.delay), 0, kDeviceMacroMaxDelayMs);
    QByteArray bytes;
    // The char cast keeps the code's low byte; an event without a step still yields four bytes,
    // with code 0.
    bytes.append(char(step ? step->code : 0));
    bytes.append(flags);
    bytes.append(char(delay >> 8));
    bytes.append(char(delay & 0xFF));
    return bytes;
}

} // namespace vuq
