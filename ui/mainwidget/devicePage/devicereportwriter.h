// Queues one report on a device's command queue and says so in the debug stream, as the device page does for every
// setting it sends.
#pragma once

#include "hid/hidreport.h"

#include <QString>

class MainHidInterFace;

namespace vuq {

// False when there is no device or it refused the report. Writes the debug line
// "USB serial port [<label>] Successful ...<detail>" or "USB serial port [<label>] Failed ...".
bool queueSettingReport(MainHidInterFace *hid, const Report &report, const char *label, const QString &detail = {});

// Queues the factory reset (0x14) that the mouse's profile reset and the keyboard's onboard restore both send;
// false when there is no device or it refused the report. Writes "[Reset] Successful" or "[Reset] Failed".
bool queueFactoryReset(MainHidInterFace *hid);

} // namespace vuq
