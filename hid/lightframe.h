// Size of one lighting frame on the wire, shared by the transport's frame gate and the lighting engines.
#pragma once

#include "data/devicefacts.h"
#include "data/keyboardmodels.h"

#include <QString>

namespace vuq {

constexpr int kKeyboardFramePackets = 10; // 8 key-grid packets and 2 side-strip packets
constexpr int kLongSideFramePackets = 11;
constexpr int kMouseFramePackets = 2; // two one-packet mouse frames are collected before sending

// How many side colours a model's frame carries (kDefaultSideFrameLeds unless the model table gives a longer strip);
// a longer strip takes a third side packet, so the frame has eleven packets.
int sideFrameLedCount(const QString &model);
bool hasElevenPacketFrame(const QString &model);

// Packets per lighting frame for a device type (0 keyboard, 1 mouse) and model name.
int lightFramePackets(int deviceType, const QString &model);

} // namespace vuq
