// The mouse's zone lighting report (command 0x42): one zone's effect setting and whether the zone follows the
// ring.
#pragma once

#include "data/colorinfodata.h"
#include "hid/hidreport.h"

namespace vuq {

constexpr unsigned char kMouseZoneEffectLength = 14;

// Byte 2 the zone (0 ring, 1 scroll wheel, 2 logo); bytes 6 to 17 effect, brightness, speed, mode colour,
// background colour, direction, full-colour mode, on/off, each the low byte of its field; direction and on/off
// are 0 for the scroll wheel and the logo. Byte 18 is 0 while the scroll wheel or logo follows the ring and 1
// while it runs its own setting; the ring's report carries 0 there. Full-colour mode is sent even for Static.
Report buildMouseZoneReport(int zone, const colorInfoData &setting, bool linked);

} // namespace vuq
