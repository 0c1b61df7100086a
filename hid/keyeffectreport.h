// The key-area effect report (command 0x07): one lighting setting of the keys as the keyboard keeps it.
#pragma once

#include "data/colorinfodata.h"
#include "hid/hidreport.h"

namespace vuq {

// The length byte the keyboard expects; the data run from byte 6 to 17.
constexpr unsigned char kKeyEffectLength = 0x0E;

// Effect, brightness, speed, colour, background, direction, colour mode (0 for Static) and on/off at bytes 6 to
// 17, each the low byte of its field.
Report buildKeyEffectReport(const colorInfoData &setting);

} // namespace vuq
