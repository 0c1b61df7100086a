// The onboard download's reports.
#include "hid/onboardreports.h"

#include "data/customkeyinfo.h"
#include "data/onboardfiles.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "hid/macrostep.h"
#include "hid/onboardkeycodes.h"

#include <algorithm>
#include <cstring>

namespace vuq {

namespace {

// Type bytes of a key action.
constexpr unsigned char kActionKey = 0x00;
constexpr unsigned char kActionFn = 0x01;
constexpr unsigned char kActionMultimedia = 0x07;
constexpr unsigned char kActionMacro = 0x10;
constexpr unsigned char kActionMouse = 0x12;
constexpr unsigned char kActionCombination = 0x13;
constexpr unsigned char kActionFn1 = 0x14;

// Payload sizes of a slot's packets: 58 bytes in packets 0 to 3 (the 8-byte header first in packet 0), 24 in 4.
constexpr unsigned char kSlotPacketLength = 0x3A;
// A slot's five packets carry 4 × 58 + 24 = 256 payload bytes.
constexpr unsigned char kSlotLastPacketLength = 0x18;
constexpr int kSlotLastPacket = 4;
constexpr int kSlotHeaderSize = 8;
// With the 58-byte payload, packet 0 has 50 bytes for events after the header; packets 1 and 2 add
// 58 each, 166 in all.
constexpr int kSlotFirstDataBytes = kPayloadSize - kSlotHeaderSize;
// The header's bytes, counted from the start of the payload.
constexpr int kHeaderMode = 1;
constexpr int kHeaderDataSize = 3;
constexpr int kHeaderRepeat = 5;
// Event data goes into packets 0 to 2 only.
constexpr int kSlotDataPackets = 3;

// Only the low eight bits are kept: 300 (0x12C) is written as 0x2C.
unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

// Every action is exactly four bytes; arguments left out are 0 and each one is cut to its low
// byte.
QByteArray action(unsigned char type, int byte1 = 0, int byte2 = 0, int byte3 = 0)
{
    QByteArray bytes(kOnboardActionSize, '\0');
    bytes[0] = static_cast<char>(type);
    bytes[1] = static_cast<char>(lowByte(byte1));
    bytes[2] = static_cast<char>(lowByte(byte2));
    bytes[3] = static_cast<char>(lowByte(byte3));
    return bytes;
}

void place(Report &report, int offset, const QByteArray &data, int from, int count)
{
    // Copies at most count bytes and only what the data holds from `from` on; a start past the end
    // copies nothing and leaves those report bytes untouched.
    const int available = std::max(0, std::min(count, static_cast<int>(data.size()) - from));
    if (available > 0)
        std::memcpy(report.data() + offset, data.constData() + from, static_cast<size_t>(available));
}

Report slotReport(int slot, int packet)
{
    Report report
        = makeReport(cmd::OnboardMacro, packet == kSlotLastPacket ? kSlotLastPacketLength : kSlotPacketLength);
    report[kOffsetArea] = lowByte(slot);
    report[kOffsetIndex] = lowByte(packet);
    return report;
}

} // namespace

OnboardKeyItem onboardDownloadItem(int usage, const CustomKeyInfo &info)
{
    OnboardKeyItem item;
    item.usage = usage;
    item.kind = fieldNumber(info.operateType, KindDefault);
    item.value = QByteArray::fromStdString(fieldText(info.Value));
    item.mode = fieldNumber(info.mode);
    item.repeat = fieldNumber(info.repeatNum);
    return item;
}

QByteArray onboardKeyAction(const OnboardKeyItem &item, int macroSlot)
{
    // A position without a key gives an empty key action before its kind is looked at.
    if (item.usage == 0)
        return action(kActionKey);
    const int number = fieldNumber(item.value);
    switch (item.kind) {
    case KindRemap:
        // The FN1 switch and the Fn key have action types of their own; any other number goes out
        // as the key's usage.
        if (number == kOnboardFn1Value)
            return action(kActionFn1);
        if (number == kKeyCodeFn)
            return action(kActionFn);
        return action(kActionKey, number);
    case KindMacro:
        // A macro action names the key's own usage and the slot the caller chose for its macro.
        return action(kActionMacro, item.usage, macroSlot);
    case KindCombination: {
        const OnboardComboBytes combo = onboardCombinationBytes(item.value);
        // With one modifier the key goes into byte 2, with two into byte 3. Example: "1,4" gives
        // 13 E0 04 00, "3,4" gives 13 E0 E1 04.
        if (combo.secondModifier == 0)
            return action(kActionCombination, combo.firstModifier, combo.key);
        return action(kActionCombination, combo.firstModifier, combo.secondModifier, combo.key);
    }
    case KindMultimedia:
        // A value read as -1, or any number beyond the table, gives code 0.
        return action(kActionMultimedia, onboardMultimediaCode(fieldNumber(item.value, -1)));
    case KindMouseFunction: {
        const int function = fieldNumber(item.value, -1);
        return action(kActionMouse, onboardMouseWheel(function), onboardMouseButton(function));
    }
    default:
        return action(kActionKey);
    }
}

Report onboardKeyReport(int layer, int packet, const QByteArray &actions)
{
    // Actions past the 14th (56 bytes) are dropped, and the declared length counts only the bytes
    // placed.
    const int size = std::min(static_cast<int>(actions.size()), kOnboardActionsPerReport * kOnboardActionSize);
    Report report = makeReport(cmd::OnboardKeyTable, lowByte(size));
    report[kOffsetArea] = lowByte(layer);
    report[kOffsetIndex] = lowByte(packet);
    place(report, kOffsetPayload, actions, 0, size);
    return report;
}

bool isOnboardMacroEvent(const MacroEventInfo &event)
{
    return macroStep(event).has_value();
}

QByteArray onboardMacroEventData(const QList<MacroEventInfo> &events)
{
    QByteArray data;
    for (const MacroEventInfo &event : events) {
        // The keyboard plays the same steps as the program; an event without one leaves no gap.
        if (isOnboardMacroEvent(event))
            data.append(deviceMacroEventBytes(event));
    }
    return data;
}

OnboardSlotReports onboardMacroSlotReports(int slot, int mode, int repeat, const QByteArray &eventData)
{
    OnboardSlotReports reports;
    for (int packet = 0; packet < kOnboardMacroReports; ++packet)
        reports[static_cast<size_t>(packet)] = slotReport(slot, packet);

    // Event data is capped at 50 + 2 × 58 = 166 bytes, and the header records the capped size,
    // which always fits its byte.
    const int size = std::min(static_cast<int>(eventData.size()), kSlotFirstDataBytes + 2 * kPayloadSize);
    Report &first = reports[0];
    // The stored mode 1 to 4 goes out as 0 to 3.
    first[kOffsetPayload + kHeaderMode] = lowByte(mode - 1);
    first[kOffsetPayload + kHeaderDataSize] = lowByte(size);
    first[kOffsetPayload + kHeaderRepeat] = lowByte(repeat);
    place(first, kOffsetPayload + kSlotHeaderSize, eventData, 0, std::min(size, kSlotFirstDataBytes));
    // Packet 1 takes event bytes 50 to 107 and packet 2 bytes 108 to 165. A packet whose start
    // lies past the data gets nothing, and packets 3 and 4 never carry data.
    for (int packet = 1; packet < kSlotDataPackets; ++packet) {
        const int from = kSlotFirstDataBytes + (packet - 1) * kPayloadSize;
        if (from < size)
            place(reports[static_cast<size_t>(packet)], kOffsetPayload, eventData, from,
                std::min(kPayloadSize, size - from));
    }
    return reports;
}

OnboardSlotReports onboardClearedSlotReports(int slot)
{
    // Only slot and packet numbers are set; no header or event data is placed.
    OnboardSlotReports reports;
    for (int packet = 0; packet < kOnboardMacroReports; ++packet)
        reports[static_cast<size_t>(packet)] = slotReport(slot, packet);
    return reports;
}

} // namespace vuq
