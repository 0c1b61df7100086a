#include "hid/lightframe.h"

namespace vuq {

int sideFrameLedCount(const QString &model)
{
    for (const LongSideStrip &strip : kLongSideStrips) {
        if (model == QLatin1String(strip.model))
            return strip.sideLeds;
    }
    return kDefaultSideFrameLeds;
}

bool hasElevenPacketFrame(const QString &model)
{
    return sideFrameLedCount(model) != kDefaultSideFrameLeds;
}

int lightFramePackets(int deviceType, const QString &model)
{
    if (deviceType == kDeviceTypeMouse)
        return kMouseFramePackets;
    return hasElevenPacketFrame(model) ? kLongSideFramePackets : kKeyboardFramePackets;
}

} // namespace vuq
