// The lighting reports the device page sends: the key-area effect (0x07), the side-strip effect (0x08) and the
// lights on/off switch, built from one lighting setting.
#pragma once

#include "data/colorinfodata.h"
#include "hid/hidreport.h"

namespace vuq {

// Length bytes of the effect reports. Both carry the same twelve data bytes (6 to 17); the key-area report
// counts two more that stay zero.
constexpr unsigned char kKeyEffectLength = 14;
constexpr unsigned char kSideEffectLength = 13;

// Bytes 6 to 17: effect, brightness, speed, top colour, bottom colour, direction, full-colour mode, on/off; each
// the low byte of its field. Static (effect 0) is sent without full-colour mode.
Report buildKeyEffectReport(const colorInfoData &setting);
Report buildSideEffectReport(const colorInfoData &setting);

// The on/off switch of the key area (command 0x07) or the mouse's around zone (0x42): the stored setting as it
// is, full-colour mode kept even for Static, with byte 17 the new state (0 on, 1 off).
Report buildLightSwitchReport(unsigned char command, const colorInfoData &stored, int state);

} // namespace vuq
