// How long the program waits for a device to answer and how it retries one that stopped answering.
#pragma once

namespace vuq {

struct DeviceAnswerTiming
{
    // The handshake goes out this often while a device is open.
    int handshakePeriodMs = 700;
    // A keyboard whose handshakes have gone unanswered this long has stopped answering.
    int handshakeAnswerTimeoutMs = 3000;
    // A device that stopped answering is opened again after this delay, which doubles after every attempt
    // that fails, up to the last value.
    int firstReopenDelayMs = 1000;
    int maxReopenDelayMs = 30000;
};

// The process-wide timing (GUI thread); read when a device is opened and at every handshake.
const DeviceAnswerTiming &deviceAnswerTiming();
// Replaces it (tests shorten the waits); the defaults above otherwise.
void setDeviceAnswerTiming(const DeviceAnswerTiming &timing);

} // namespace vuq
