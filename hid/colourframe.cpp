// Cutting the key grid and the side strip into 64-byte colour reports.
#include "hid/colourframe.h"

#include "hid/lightframe.h"

#include <algorithm>

namespace vuq {

namespace {

// Packet index counts up from 0 per area. With 132 colours, first runs 0, 18, …, 126, giving 8
// packets with 6 colours in the last. A count of 0 adds none.
void appendArea(std::vector<Report> &frame, int area, const QColor *colours, int count)
{
    for (int first = 0, index = 0; first < count; first += kFrameLedsPerPacket, ++index)
        frame.push_back(buildColourPacket(area, index, colours + first, std::min(kFrameLedsPerPacket, count - first)));
}

} // namespace

Report buildColourPacket(int area, int index, const QColor *colours, int count)
{
    // Keeps the loop and the length byte in range: 25 becomes 18 and a negative count becomes 0.
    count = std::clamp(count, 0, kFrameLedsPerPacket);
    // The length byte is three bytes a colour, so 18 colours give 54.
    Report report = makeReport(cmd::ColourFrame, static_cast<unsigned char>(3 * count));
    report[kOffsetArea] = static_cast<unsigned char>(area);
    report[kOffsetIndex] = static_cast<unsigned char>(index);
    for (int i = 0; i < count; ++i) {
        report[kOffsetPayload + 3 * i] = static_cast<unsigned char>(colours[i].red());
        report[kOffsetPayload + 3 * i + 1] = static_cast<unsigned char>(colours[i].green());
        report[kOffsetPayload + 3 * i + 2] = static_cast<unsigned char>(colours[i].blue());
    }
    return report;
}

std::vector<Report> buildColourFrame(
    const QColor *keyColours, int keyCount, const QColor *sideColours, int sideCount, const QString &model)
{
    std::vector<Report> frame;
    // Only a capacity hint; the frame grows past it when needed.
    frame.reserve(kLongSideFramePackets);
    appendArea(frame, kFrameAreaKeys, keyColours, keyCount);
    // Side colours beyond the model's LED count are dropped.
    appendArea(frame, kFrameAreaSide, sideColours, std::min(sideCount, sideFrameLedCount(model)));
    return frame;
}

Report buildLightSyncReport(bool on)
{
    Report report = makeReport(cmd::LightSync, 1);
    report[kOffsetPayload] = on ? 1 : 0;
    return report;
}

} // namespace vuq
