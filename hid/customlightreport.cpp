/*
 * Builds the 0x09 custom-light reports and cuts a cell picture into their payload slices.
 */
#include "hid/customlightreport.h"

#include <algorithm>
#include <cstring>

namespace vuq {

namespace {

constexpr int kBytesPerCell = 3;

} // namespace

Report buildCustomLightReport(int slot, int packetIndex, const QByteArray &colours)
{
    // A longer payload is cut to what one report holds.
    const int size = std::min(int(colours.size()), kPayloadSize);
    Report report = makeReport(cmd::CustomKeyColours, static_cast<unsigned char>(size));
    report[kOffsetArea] = static_cast<unsigned char>(slot & 0xFF);
    report[kOffsetIndex] = static_cast<unsigned char>(packetIndex & 0xFF);
    std::memcpy(report.data() + kOffsetPayload, colours.constData(), static_cast<size_t>(size));
    return report;
}

QList<QByteArray> customLightPackets(const QByteArray &cellColours)
{
    // Cut or zero-padded to exactly grid size: 132 cells give 396 bytes, sliced into seven packets
    // of 54 and an eighth of 18.
    QByteArray all = cellColours.left(kKeyGridCells * kBytesPerCell);
    all.append(QByteArray(kKeyGridCells * kBytesPerCell - all.size(), '\0'));
    QList<QByteArray> packets;
    const int packetBytes = kCustomLightCellsPerPacket * kBytesPerCell;
    for (int offset = 0; offset < all.size(); offset += packetBytes)
        packets << all.mid(offset, packetBytes);
    return packets;
}

} // namespace vuq
