/*
 * Packs one key-lighting setting into a key-effect report: twelve fields, each cut to its low
 * byte, written in order from the payload offset.
 */
#include "hid/keyeffectreport.h"

namespace vuq {

namespace {

constexpr int kStaticEffect = 0;

unsigned char low(int value)
{
    // Keeps only the low eight bits: 300 becomes 44 and -1 becomes 255.
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

Report buildKeyEffectReport(const colorInfoData &setting)
{
    Report report = makeReport(cmd::KeyEffect, kKeyEffectLength);
    // For effect 0 the colour-mode byte goes out as 0, whatever mode the setting stores.
    const int fields[] = { setting.ledType, setting.ledBrightness, setting.ledSpeed, setting.ledModeR,
        setting.ledModeG, setting.ledModeB, setting.ledBgR, setting.ledBgG, setting.ledBgB, setting.ledDirection,
        setting.ledType == kStaticEffect ? 0 : setting.ledModeType, setting.ledOpenOrClose };
    int offset = kOffsetPayload;
    for (int value : fields)
        report[offset++] = low(value);
    return report;
}

} // namespace vuq
