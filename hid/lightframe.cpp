#include "hid/lightframe.h"

namespace vuq {

bool hasElevenPacketFrame(const QString &model)
{
    for (const char *name : kElevenPacketFrameModels) {
        if (model == QLatin1String(name))
            return true;
    }
    return false;
}

int lightFramePackets(int deviceType, const QString &model)
{
    if (deviceType == kDeviceTypeMouse)
        return kMouseFramePackets;
    return hasElevenPacketFrame(model) ? kLongSideFramePackets : kKeyboardFramePackets;
}

} // namespace vuq
