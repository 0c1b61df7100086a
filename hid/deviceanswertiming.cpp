// The process-wide answer timing of the device links.
#include "hid/deviceanswertiming.h"

namespace vuq {

namespace {

DeviceAnswerTiming &current()
{
    static DeviceAnswerTiming timing;
    return timing;
}

} // namespace

const DeviceAnswerTiming &deviceAnswerTiming()
{
    return current();
}

void setDeviceAnswerTiming(const DeviceAnswerTiming &timing)
{
    current() = timing;
}

} // namespace vuq
