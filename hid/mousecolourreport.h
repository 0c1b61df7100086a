// The mouse's colour report (command 0x48): the whole picture of its LEDs in one 64-byte report.
#pragma once

#include "data/devicefacts.h"
#include "hid/hidreport.h"

#include <QColor>

namespace vuq {

// Three bytes per LED from offset 6.
constexpr unsigned char kMouseColourLength = kMouseLeds * 3;

// 0x48: area, sub-command and packet index 0, length 54, then red, green and blue of LED 1 to LED 18;
// bytes 60 to 63 stay 0. The alpha is not sent. Fewer than 18 colours leave the rest black; more are cut.
Report buildMouseColourReport(const QColor *colours, int count);

} // namespace vuq
