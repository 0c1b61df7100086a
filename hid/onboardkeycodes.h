// The byte codes a device executes by itself for an assignment and a macro event: the onboard download and the
// mouse button table use them. Pure functions of the stored texts.
#pragma once

#include <QByteArray>

struct MacroEventInfo;

// The three key bytes of a key combination: the lowest and the highest set modifier (HID usages 0xE0 to 0xE7;
// 0 when there is none, or no second one) and the key's usage.
struct OnboardComboBytes
{
    int firstModifier = 0;
    int secondModifier = 0;
    int key = 0;
};

namespace vuq {

// The device code of multimedia function `function`; 0 for a number outside the table.
int onboardMultimediaCode(int function);

// 1 when mouse function `function` turns the wheel, otherwise 0.
int onboardMouseWheel(int function);

// The button byte of mouse function `function`, or the wheel's direction (+1 up, 0xFF down); 0 for the sniper
// key and numbers outside the table. Forward is 0x08 and backward 0x10 here, the reverse of the live mouse-state
// report's bits.
int onboardMouseButton(int function);

// "mask,usage" as three key bytes. With three or more modifiers only the lowest and the highest are kept; the
// mask is read as its eight low bits. A missing or non-numeric part counts as 0.
OnboardComboBytes onboardCombinationBytes(const QByteArray &value);

// The longest wait a device macro event holds, in milliseconds.
constexpr int kDeviceMacroMaxDelayMs = 0xFFFF;
// One macro event as a device plays it, 4 bytes: the code of the step the program plays (a key usage or the
// left, right or middle button's value; 0 when the event has none), 0x10 for a press plus 0x01 for a mouse event,
// and the delay clamped to 0..65535 high byte first.
QByteArray deviceMacroEventBytes(const MacroEventInfo &event);

} // namespace vuq
