// The per-key custom light (command 0x09): a picture of the 6 x 22 key grid in eight reports for one of the
// keyboard's custom-light slots.
#pragma once

#include "data/devicefacts.h"
#include "hid/hidreport.h"

#include <QByteArray>
#include <QList>

namespace vuq {

// Eighteen cells (54 colour bytes) in each of the first seven reports, the last six in the eighth.
constexpr int kCustomLightCellsPerPacket = 18;
constexpr int kCustomLightPackets = 8;
// Slot 2 takes a picture that is sent while no slot holds it.
constexpr int kCustomLightSpareSlot = 2;

// One report: byte 2 the slot's low byte (-1 gives 0xFF), byte 4 the packet index, byte 5 the number of colour
// bytes, then the colour bytes (cut to what the report holds).
Report buildCustomLightReport(int slot, int packetIndex, const QByteArray &colours);

// Red, green and blue of the cells row by row, column by column (3 bytes a cell), cut into the colour bytes of
// the eight packets; missing cells are sent black.
QList<QByteArray> customLightPackets(const QByteArray &cellColours);

} // namespace vuq
