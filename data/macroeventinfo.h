// One event of a macro: an item of a "macro" entry in the macro library or a profile's "bindMacro".
#pragma once

#include <QByteArray>

struct MacroEventInfo
{
    char mark[64] = {}; // 16 lower-case hex digits, shared by a press and its release
    char delay[16] = {}; // milliseconds since the previous event
    char type[16] = {}; // "key" or "mouse"
    char keyCode[16] = {}; // HID usage ID, or the mouse message (513/514, 516/517, 519/520)
    char codeName[64] = {}; // caption, UTF-8
    char operateExplain[64] = {}; // "down" or "up"
};

namespace vuq {

constexpr int macroMarkLength = 16;

// A fresh event mark: the first 16 hex digits of a new random UUID.
QByteArray newMacroEventMark();

} // namespace vuq
