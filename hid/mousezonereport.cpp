// The mouse's zone lighting report.
#include "hid/mousezonereport.h"

#include "data/devicefacts.h"

namespace vuq {

namespace {

// This is the byte right after the twelve setting bytes that start at the payload offset.
constexpr int kOffsetLinkFlag = 18;

} // namespace

Report buildMouseZoneReport(int zone, const colorInfoData &setting, bool linked)
{
    Report report = makeReport(cmd::MouseZoneEffect, kMouseZoneEffectLength);
    report[kOffsetArea] = static_cast<unsigned char>(zone & 0xFF);
    // Only the ring (MouseZoneAround) sends direction and on/off. For the other zones both are 0.
    const bool around = zone == MouseZoneAround;
    const int values[] = { setting.ledType, setting.ledBrightness, setting.ledSpeed, setting.ledModeR, setting.ledModeG,
        setting.ledModeB, setting.ledBgR, setting.ledBgG, setting.ledBgB, around ? setting.ledDirection : 0,
        setting.ledModeType, around ? setting.ledOpenOrClose : 0 };
    int offset = kOffsetPayload;
    for (int value : values)
        report[offset++] = static_cast<unsigned char>(value & 0xFF);
    // The ring always sends 0 here. The other zones send 0 while linked and 1 otherwise.
    report[kOffsetLinkFlag] = around || linked ? 0 : 1;
    return report;
}

} // namespace vuq
