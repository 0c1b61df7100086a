// Size of one lighting frame on the wire, shared by the transport's frame gate and the lighting engines.
#pragma once

#include "data/devicefacts.h"

#include <QString>

#include <array>

namespace vuq {

// Keyboards whose side strip has 41 to 50 LEDs and so needs a third side-strip packet per frame.
constexpr std::array<const char *, 7> kElevenPacketFrameModels = {
    "Kbx076Q",
    "Kbx094QQQ",
    "Kbx093QQQQQQ",
    "Kbx004QQQQQ",
    "Kbx072Q",
    "Kbx077",
    "Kbx083QQQQQ",
};

constexpr int kKeyboardFramePackets = 10; // 8 key-grid packets and 2 side-strip packets
constexpr int kLongSideFramePackets = 11;
constexpr int kMouseFramePackets = 2; // two one-packet mouse frames are collected before sending

// Exact, case-sensitive model comparison.
bool hasElevenPacketFrame(const QString &model);

// Packets per lighting frame for a device type (0 keyboard, 1 mouse) and model name.
int lightFramePackets(int deviceType, const QString &model);

} // namespace vuq
