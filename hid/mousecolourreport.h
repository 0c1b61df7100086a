// The mouse's colour report (command 0x48): the whole picture of its 18 LEDs in one 64-byte report.
#pragma once

#include "hid/hidreport.h"

#include <QColor>

namespace vuq {

constexpr int kMouseReportLeds = 18; // LEDs 1 to 18, three bytes each from offset 6
constexpr unsigned char kMouseColourLength = kMouseReportLeds * 3; // 54

// 0x48: area, sub-command and packet index 0, length 54, then red, green and blue of LED 1 to LED 18;
// bytes 60 to 63 stay 0. The alpha is not sent. Fewer than 18 colours leave the rest black; more are cut.
Report buildMouseColourReport(const QColor *colours, int count);

} // namespace vuq
