// Cutting the key grid and the side strip into 64-byte colour reports.
#include "light/colourframe.h"

#include "hid/lightframe.h"

#include <QLatin1String>

#include <algorithm>

namespace vuq {

namespace {

struct SideStrip
{
    const char *model;
    int leds;
};

// Models with a longer side strip; every other model sends 33 side colours.
constexpr SideStrip kSideStrips[] = {
    { "Kbx076Q", 49 },
    { "Kbx094QQQ", 45 },
    { "Kbx093QQQQQQ", 45 },
    { "Kbx004QQQQQ", 41 },
    { "Kbx072Q", 50 },
    { "Kbx077", 50 },
    { "Kbx083QQQQQ", 50 },
};

void appendArea(std::vector<Report> &frame, int area, const QColor *colours, int count)
{
    // Packet index counts from 0 within the area. Every packet holds kFrameLedsPerPacket colours
    // except a shorter last one, and a count of 0 sends no packet at all.
    for (int first = 0, index = 0; first < count; first += kFrameLedsPerPacket, ++index)
        frame.push_back(buildColourPacket(area, index, colours + first, std::min(kFrameLedsPerPacket, count - first)));
}

} // namespace

// The whole model name must match a table entry exactly, case included; any other name gets
// kDefaultSideFrameLeds.
int sideFrameLedCount(const QString &model)
{
    for (const SideStrip &strip : kSideStrips) {
        if (model == QLatin1String(strip.model))
            return strip.leds;
    }
    return kDefaultSideFrameLeds;
}

Report buildColourPacket(int area, int index, const QColor *colours, int count)
{
    // A negative count sends an empty payload, and a count above one packet's capacity is cut to
    // it. The length byte is three bytes per colour, so 10 colours give 30.
    count = std::clamp(count, 0, kFrameLedsPerPacket);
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

std::vector<Report> buildColourFrame(const QColor *keyColours, int keyCount, const QColor *sideColours,
                                     int sideCount, const QString &model)
{
    std::vector<Report> frame;
    // Only a capacity hint; a frame that needs more packets still grows.
    frame.reserve(kLongSideFramePackets);
    appendArea(frame, kFrameAreaKeys, keyColours, keyCount);
    // Side colours beyond the model's strip length are dropped; fewer colours are sent as given.
    appendArea(frame, kFrameAreaSide, sideColours, std::min(sideCount, sideFrameLedCount(model)));
    return frame;
}

Report buildLightSyncReport(bool on)
{
    Report report = makeReport(cmd::LightSync, 1);
    // The payload is a single byte: 1 for on, 0 for off.
    report[kOffsetPayload] = on ? 1 : 0;
    return report;
}

} // namespace vuq
