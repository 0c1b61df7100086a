// Size of one lighting frame on the wire, shared by the transport's frame gate and the lighting engines.
#pragma once

#include <QString>

#include <array>

namespace vuq {

// Keyboards whose side strip is longer than the 33 LEDs that two side packets carry: their frames send the
// strip's LEDs in a third side packet, so a frame has eleven packets. Exact, case-sensitive model names.
struct LongSideStrip
{
    const char *model;
    int sideLeds;
};

constexpr std::array<LongSideStrip, 7> kLongSideStrips = { {
    { "Kbx076Q", 49 },
    { "Kbx094QQQ", 45 },
    { "Kbx093QQQQQQ", 45 },
    { "Kbx004QQQQQ", 41 },
    { "Kbx072Q", 50 },
    { "Kbx077", 50 },
    { "Kbx083QQQQQ", 50 },
} };

constexpr int kDefaultSideFrameLeds = 33;
constexpr int kKeyboardFramePackets = 10; // 8 key-grid packets and 2 side-strip packets
constexpr int kLongSideFramePackets = 11;
constexpr int kMouseFramePackets = 2; // two one-packet mouse frames are collected before sending
constexpr int kDeviceTypeKeyboard = 0;
constexpr int kDeviceTypeMouse = 1;

// How many side colours a model's frame carries (kDefaultSideFrameLeds unless the model has a longer strip).
int sideFrameLedCount(const QString &model);
bool hasElevenPacketFrame(const QString &model);

// Packets per lighting frame for a device type (0 keyboard, 1 mouse) and model name.
int lightFramePackets(int deviceType, const QString &model);

} // namespace vuq
