/*
 * Reads the four game-mode switches from a function setting and strips system chords from an
 * outgoing key report. A lone GUI modifier byte is cleared, and Tab or F4 usages are removed while
 * Alt or Shift is held, as each switch allows.
 */
#include "hid/gamemodefilter.h"

#include "data/functionsettinginfo.h"
#include "hid/keysendbuffer.h"

#include <cstring>

namespace vuq {

namespace {

constexpr unsigned char kLeftShiftBit = 0x02;
constexpr unsigned char kLeftAltBit = 0x04;
constexpr unsigned char kLeftGuiBit = 0x08;
constexpr unsigned char kRightShiftBit = 0x20;
constexpr unsigned char kRightAltBit = 0x40;
constexpr unsigned char kRightGuiBit = 0x80;
constexpr int kTabUsage = 0x2B;
constexpr int kF4Usage = 0x3D;

bool isOn(const char *text)
{
    // Only the exact text "1" counts as on, so "01", " 1" or an empty field all read as off.
    return std::strcmp(text, "1") == 0;
}

} // namespace

GameModeFlags GameModeFlags::fromSetting(const FunctionSettingInfo &setting)
{
    return { isOn(setting.feature1), isOn(setting.feature2), isOn(setting.feature3), isOn(setting.feature4) };
}

void applyGameModeFilter(KeySendBuffer &buffer, const GameModeFlags &flags)
{
    const unsigned char modifiers = buffer.modifiers();
    // Only an exact match counts as a lone Windows key: Left GUI with Left Shift is 0x08 | 0x02 =
    // 0x0A, which falls through to the Tab and F4 checks. The early return skips nothing else,
    // because neither Alt nor Shift is set here.
    if (modifiers == kLeftGuiBit || modifiers == kRightGuiBit) {
        if (flags.windowsKeys)
            buffer.setModifiers(0);
        return;
    }
    const bool alt = modifiers & (kLeftAltBit | kRightAltBit);
    const bool shift = modifiers & (kLeftShiftBit | kRightShiftBit);
    if ((alt && flags.altTab) || (shift && flags.shiftTab)) {
        // Repeats until the buffer no longer holds the usage, so a Tab that shows up in more than
        // one slot is cleared everywhere.
        while (buffer.holds(kTabUsage))
            buffer.setKey(kTabUsage, false);
    }
    if (alt && flags.altF4) {
        while (buffer.holds(kF4Usage))
            buffer.setKey(kF4Usage, false);
    }
}

} // namespace vuq
