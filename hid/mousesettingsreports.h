// The reports of the settings the mouse keeps itself: its DPI stages (0x41), its report rate (0x46) and the reset
// of its current profile (0x14).
#pragma once

#include "data/devicefacts.h"
#include "data/dpiinfo.h"
#include "hid/hidreport.h"

#include <QList>
#include <QMap>

namespace vuq {

// The sensor takes resolutions from 200 to 5000 DPI in steps of 100.
constexpr int kMouseDpiMin = 200;
constexpr int kMouseDpiMax = 5000;
constexpr int kMouseDpiStep = 100;

// DPI value -> sensor code, (DPI - 22) / 43 rounded down, for the 49 resolutions the sensor takes; built once.
const QMap<int, int> &mouseDpiCodeMap();

// The code of a DPI value; a value off the grid takes the code of the nearest resolution the sensor has, so that
// a hand-edited 850 is sent as 800 (or 900) and never as code 0.
int mouseDpiCode(int dpi);

// 0x41: length 0x26, byte 6 the stage in use counted from 0, then six bytes per stage in list order
// (selectStatus, code of dpiX, code of dpiY, red, green, blue), 0x01 after the last stage. Only the first six
// stages fit the report; further ones are left out.
Report buildMouseDpiReport(const QList<DpiInfo> &stages, int usingStage);

// 0x46: length 1, byte 6 the polling interval in milliseconds: 8, 4, 2, 1 for the rate indexes 0 to 3
// (125, 250, 500, 1000 Hz), 0 for any other index.
Report buildMouseRateReport(int rateIndex);

// 0x14, the factory reset the keyboards and the mouse take: length 0, byte 6 0x01.
Report buildFactoryResetReport();

} // namespace vuq
