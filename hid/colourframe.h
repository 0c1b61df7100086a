// The colour frame (command 0x0F) and the light-synchronisation report (0x17), byte for byte.
#pragma once

#include "hid/hidreport.h"

#include <QColor>
#include <QString>

#include <vector>

namespace vuq {

constexpr int kFrameLedsPerPacket = 18; // 54 payload bytes
constexpr int kFrameAreaKeys = 0;
constexpr int kFrameAreaSide = 1;
// One 0x0F report: area, packet index and the red, green, blue bytes of the given colours (at most 18).
Report buildColourPacket(int area, int index, const QColor *colours, int count);

// The whole frame: the 132 key colours in 8 packets (7 of 18 keys, 1 of 6), then the model's side colours
// in packets of 18. The alpha is not sent.
std::vector<Report> buildColourFrame(
    const QColor *keyColours, int keyCount, const QColor *sideColours, int sideCount, const QString &model);

// 0x17: byte 6 is 1 while light synchronisation is on, else 0.
Report buildLightSyncReport(bool on);

} // namespace vuq
