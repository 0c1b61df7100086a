// The mouse's button table (command 0x47).
#include "hid/mousekeytablereport.h"

#include "data/customkeyinfo.h"
#include "data/macroeventinfo.h"
#include "hid/keyassignment.h"
#include "hid/onboardkeycodes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vuq {

namespace {

// mouseKeyTableSlot returns this for the left button (index 0) and for any index outside the
// table.
constexpr int kNoSlot = 0xFF;
// Indexed by the button's index on the mouse picture: left, DPI loop, forward and back on the left, right,
// middle, forward and back on the right (each side pair shares its entry).
constexpr std::array<int, 8> kSlots = { kNoSlot, 4, 2, 3, 1, 0, 2, 3 };

// These action codes are the first byte of a table entry; mouseKeyTableAction chooses among them
// by the assignment's kind.
constexpr int kActionDisable = 0;
constexpr int kActionMouse = 1;
constexpr int kActionKey = 3;
constexpr int kActionCombination = 4;
constexpr int kActionMacro = 5;

// 0x3A is 58. It is the length byte for both a single-report entry and the end report, whatever
// the entry's real size.
constexpr unsigned char kSimpleLength = 0x3A;
// The end report carries this in both its sub-command and index bytes.
constexpr unsigned char kEndMarker = 0xFF;
// The data byte that says what the following bytes are.
constexpr char kDataRemap = 2;
// For a mouse function the data byte comes from onboardMouseWheel instead of one of these
// constants.
constexpr char kDataMultimedia = 3;
constexpr int kDataPadding = 6; // zero bytes between the data byte and the following bytes

// Macro header: byte 0 is action 5, byte 1 the mode minus one, byte 3 the count of event bytes,
// byte 5 the repeat number; bytes 2, 4, 6 and 7 stay 0.
constexpr int kMacroHeaderSize = 8;
// Where each report's part of a macro entry starts; the last report carries up to the end of its 58 bytes.
constexpr std::array<int, 4> kChunkOffsets = { 0, 0x38, 0x68, 0x98 };

// The entry is action, data byte, six zero bytes, then the following bytes; a remap of usage 0x04
// gives 03 02 00 00 00 00 00 00 04.
QByteArray simpleEntry(int action, char dataByte, const QByteArray &following)
{
    QByteArray entry;
    entry.append(char(action));
    entry.append(dataByte);
    entry.append(QByteArray(kDataPadding, '\0'));
    entry.append(following);
    return entry;
}

// The data byte counts the following bytes: 2 with one modifier, 3 when a second modifier is
// non-zero.
QByteArray combinationEntry(const CustomKeyInfo &info)
{
    const OnboardComboBytes bytes = onboardCombinationBytes(QByteArray::fromStdString(fieldText(info.Value)));
    QByteArray following;
    following.append(char(bytes.firstModifier));
    if (bytes.secondModifier != 0)
        following.append(char(bytes.secondModifier));
    following.append(char(bytes.key));
    return simpleEntry(kActionCombination, char(following.size()), following);
}

// value is -1 when the field has no number. The macro kind is built elsewhere and never reaches
// this switch.
QByteArray simpleEntryOf(const CustomKeyInfo &info, int action)
{
    const int value = fieldNumber(info.Value, -1);
    switch (assignmentKind(info)) {
    case KindRemap:
        return simpleEntry(action, kDataRemap, QByteArray(1, char(value)));
    case KindMultimedia:
        return simpleEntry(action, kDataMultimedia, QByteArray(1, char(onboardMultimediaCode(value))));
    case KindMouseFunction:
        return simpleEntry(action, char(onboardMouseWheel(value)), QByteArray(1, char(onboardMouseButton(value))));
    case KindCombination:
        return combinationEntry(info);
    // From buildMouseKeyTableTransfer only KindDisable arrives here, because other unlisted kinds
    // have action -1 and are rejected first.
    default: // disable
        return simpleEntry(action, 0, QByteArray(1, '\0'));
    }
}

// Every report of one entry carries the slot in the area byte, including macro chunks and the end
// report.
Report reportFor(int slot)
{
    Report report = makeReport(cmd::MouseKeyTable);
    report[kOffsetArea] = static_cast<unsigned char>(slot);
    return report;
}

// Splits the entry at kChunkOffsets; each report's index byte holds its chunk's start offset and
// its length byte holds the chunk size. A 168-byte entry gives four reports at 0, 56, 104 and 152
// with lengths 56, 48, 48 and 16.
QList<Report> macroReports(int slot, const QByteArray &entry)
{
    QList<Report> reports;
    for (std::size_t chunk = 0; chunk < kChunkOffsets.size(); ++chunk) {
        const int start = kChunkOffsets[chunk];
        // The first chunk is always sent. A later chunk that would start at or past the end is
        // skipped, so a 50-byte entry fits in one report.
        if (chunk > 0 && start >= entry.size())
            break;
        // Each of the first three chunks ends at the next offset; the last runs at most
        // kPayloadSize bytes past 152.
        const int end = chunk + 1 < kChunkOffsets.size() ? kChunkOffsets[chunk + 1] : start + kPayloadSize;
        const int length = std::min(end, int(entry.size())) - start;
        Report report = reportFor(slot);
        report[kOffsetIndex] = static_cast<unsigned char>(start);
        report[kOffsetLength] = static_cast<unsigned char>(length);
        std::memcpy(report.data() + kOffsetPayload, entry.constData() + start, std::size_t(length));
        reports.append(report);
    }
    return reports;
}

} // namespace

// An index outside 0..7 gives kNoSlot rather than reading past the table.
int mouseKeyTableSlot(int buttonIndex)
{
    return buttonIndex >= 0 && std::size_t(buttonIndex) < kSlots.size() ? kSlots[std::size_t(buttonIndex)] : kNoSlot;
}

int mouseKeyTableAction(const CustomKeyInfo &info)
{
    switch (assignmentKind(info)) {
    case KindRemap:
    case KindMultimedia:
        return kActionKey;
    case KindMacro:
        return kActionMacro;
    case KindCombination:
        return kActionCombination;
    case KindMouseFunction:
        // A mouse function for which onboardMouseWheel is non-zero is sent as action 3, any other
        // as action 1.
        return onboardMouseWheel(fieldNumber(info.Value, -1)) ? kActionKey : kActionMouse;
    case KindDisable:
        return kActionDisable;
    default:
        return -1;
    }
}

// Events past kMouseMacroMaxEvents are dropped without any notice to the caller.
QByteArray mouseMacroEventBytes(const QList<MacroEventInfo> &events)
{
    QByteArray bytes;
    const int count = std::min(int(events.size()), kMouseMacroMaxEvents);
    // An event the mouse cannot play (the wheel, the side buttons) keeps its place with code 0.
    for (int i = 0; i < count; ++i)
        bytes.append(deviceMacroEventBytes(events.at(i)));
    return bytes;
}

// An action of -1 returns an empty transfer with macro false. Any other non-macro action gives a
// single report whose entry is copied to the payload. A macro gives its chunks plus the end
// report, and is flagged so the sender paces them.
MouseKeyTableTransfer buildMouseKeyTableTransfer(
    int slot, const CustomKeyInfo &info, const QList<MacroEventInfo> &macroEvents)
{
    MouseKeyTableTransfer transfer;
    const int action = mouseKeyTableAction(info);
    if (action < 0)
        return transfer;
    if (action != kActionMacro) {
        const QByteArray entry = simpleEntryOf(info, action);
        Report report = reportFor(slot);
        report[kOffsetLength] = kSimpleLength;
        std::memcpy(report.data() + kOffsetPayload, entry.constData(), std::size_t(entry.size()));
        transfer.reports.append(report);
        return transfer;
    }
    const QByteArray events = mouseMacroEventBytes(macroEvents);
    QByteArray entry(kMacroHeaderSize, '\0');
    entry[0] = char(kActionMacro);
    // The mode is stored minus one and floored at 0, so mode 1 and mode 0 are both sent as 0.
    entry[1] = char(std::max(0, fieldNumber(info.mode) - 1));
    // The count of event bytes must fit in one byte.
    entry[3] = char(events.size());
    entry[5] = char(fieldNumber(info.repeatNum));
    entry.append(events);
    transfer.macro = true;
    transfer.reports = macroReports(slot, entry);
    transfer.reports.append(buildMouseKeyTableEndReport(slot));
    return transfer;
}

// Closes a macro entry: FF in the sub-command and index bytes, length 0x3A, action 5 in the first
// payload byte.
Report buildMouseKeyTableEndReport(int slot)
{
    Report report = reportFor(slot);
    report[kOffsetSub] = kEndMarker;
    report[kOffsetIndex] = kEndMarker;
    report[kOffsetLength] = kSimpleLength;
    report[kOffsetPayload] = kActionMacro;
    return report;
}

} // namespace vuq
