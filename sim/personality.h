// The device side of the protocol: what a simulated device answers to one report.
#pragma once

#include "hidsim.h"

namespace hidsim {

namespace cmd {
constexpr uint8_t kHandshake = 0x01;
constexpr uint8_t kSideEffects = 0x02;
constexpr uint8_t kKeyEffects = 0x0A;
constexpr uint8_t kEnterBootLoader = 0x0B;
constexpr uint8_t kFirmwareBlock = 0x0C;
constexpr uint8_t kInfo = 0x0D;
constexpr uint8_t kSerialRead = 0x15;
constexpr uint8_t kSerialWrite = 0x16;
constexpr uint8_t kOnboardKeys = 0x18;
constexpr uint8_t kOnboardMacro = 0x19;
constexpr uint8_t kMouseEffects = 0x43;
constexpr uint8_t kMouseKeyTable = 0x47;
} // namespace cmd

constexpr int kSerialLength = 32;

// What a device knows and may change while it runs.
struct DeviceState
{
    DeviceConfig config;
    std::string serial;
    int handshakeState = 0;
    // Boot loader: its flash, the blocks taken, and the keyboard that restarted into it.
    Bytes flash;
    int blocksTaken = 0;
    std::string returnTo;

    explicit DeviceState(DeviceConfig c)
        : config(std::move(c))
        , serial(config.serial)
        , handshakeState(config.handshakeState)
    {
    }
};

// The reports the vendor interface sends back for one written report, in
// order (each 64 bytes); a written serial number is stored in `state`.
std::vector<Bytes> answerReport(DeviceState &state, const uint8_t *data, size_t length);

// One effect list as the device lays it out: effect numbers, the marker run,
// the speed maximum, the brightness maximum.
Bytes effectList(const Bytes &effects, const Bytes &markers, int speedMax, int brightnessMax);

} // namespace hidsim
