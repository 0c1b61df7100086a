/*
 * Works out how many packets a lighting frame takes from the device type and the side-strip length
 * the keyboard model table gives.
 */
#include "hid/lightframe.h"

namespace vuq {

int sideFrameLedCount(const QString &model)
{
    const KeyboardModelRow *row = keyboardModelRow(model);
    // A model missing from the table, or listed with 0 side LEDs, uses the default count.
    return row && row->sideFrameLeds ? row->sideFrameLeds : kDefaultSideFrameLeds;
}

bool hasElevenPacketFrame(const QString &model)
{
    // Any count that differs from the default gives the eleven-packet frame.
    return sideFrameLedCount(model) != kDefaultSideFrameLeds;
}

int lightFramePackets(int deviceType, const QString &model)
{
    if (deviceType == kDeviceTypeMouse)
        return kMouseFramePackets;
    return hasElevenPacketFrame(model) ? kLongSideFramePackets : kKeyboardFramePackets;
}

} // namespace vuq
