// The 64-byte device report: header layout, command codes and the reports the device link builds and reads.
#pragma once

#include "hid/lighttypelistinfo.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace vuq {

constexpr int kReportSize = 64;
constexpr unsigned char kReportId = 0x01;

// Byte offsets of the header shared by both directions.
constexpr int kOffsetReportId = 0;
constexpr int kOffsetCommand = 1;
constexpr int kOffsetArea = 2;
constexpr int kOffsetSub = 3;
constexpr int kOffsetIndex = 4;
constexpr int kOffsetLength = 5;
constexpr int kOffsetPayload = 6;
constexpr int kPayloadSize = kReportSize - kOffsetPayload;

// Command codes (byte 1). Replies reuse the code of their request.
namespace cmd {
constexpr unsigned char Handshake = 0x01;
constexpr unsigned char SideEffectList = 0x02;
constexpr unsigned char DeviceIgnored = 0x03;
constexpr unsigned char KeyState = 0x04;
constexpr unsigned char ExtendedKeyState = 0x05;
constexpr unsigned char Multimedia = 0x06;
constexpr unsigned char KeyEffect = 0x07;
constexpr unsigned char SideEffect = 0x08;
constexpr unsigned char CustomKeyColours = 0x09;
constexpr unsigned char KeyEffectList = 0x0A;
constexpr unsigned char EnterBootLoader = 0x0B;
constexpr unsigned char FirmwareBlock = 0x0C;
constexpr unsigned char Information = 0x0D;
constexpr unsigned char ColourFrame = 0x0F;
constexpr unsigned char MouseState = 0x13;
constexpr unsigned char RestoreDefaults = 0x14;
constexpr unsigned char SerialNumber = 0x15;
constexpr unsigned char WriteSerialNumber = 0x16;
constexpr unsigned char LightSync = 0x17;
constexpr unsigned char OnboardKeyTable = 0x18;
constexpr unsigned char OnboardMacro = 0x19;
constexpr unsigned char MouseReport = 0x40;
constexpr unsigned char MouseDpi = 0x41;
constexpr unsigned char MouseZoneEffect = 0x42;
constexpr unsigned char MouseEffectLists = 0x43;
constexpr unsigned char MouseReportRate = 0x46;
constexpr unsigned char MouseKeyTable = 0x47;
constexpr unsigned char MouseColourFrame = 0x48;
} // namespace cmd

// Bytes that separate an effect list from its two level bytes; a run of them counts as one.
constexpr unsigned char kEffectListMarkerA = 0xA5;
constexpr unsigned char kEffectListMarkerB = 0x5A;

// Serial numbers are 32 single-byte characters at bytes 6 to 37.
constexpr int kSerialNumberLength = 32;

using Report = std::array<unsigned char, kReportSize>;

// A zeroed report with report ID, command and length byte set.
Report makeReport(unsigned char command, unsigned char length = 0);

// Handshake, repeated while a device is open: byte 6 is 0 in application mode, 1 in onboard mode.
Report buildHandshakeReport(bool appMode);

// Serial-number inquiry, queued once when a device is opened.
Report buildSerialInquiryReport();

// Request for the device information text; the device answers with two reports.
Report buildInformationQueryReport();

// The keyboard's reset of its current profile to the factory settings: payload 0x01.
Report buildResetReport();

// Tells a keyboard to restart in its boot loader for a firmware upgrade: the command alone, length 0.
Report buildEnterBootLoaderReport();

// The zero-terminated single-byte text that starts at offset, never read past the last byte of the report.
QByteArray reportText(const unsigned char *report, int offset, int maxLength = kReportSize);
// Whether the first `length` bytes of a report (as a read returned them) hold a text from offset up to its
// terminating zero: false for a report cut before the end of its text, or whose text runs to the report's end.
bool holdsWholeText(const unsigned char *report, int length, int offset);

// One effect list (effect numbers, marker run, speed and brightness maxima) starting at offset.
// *next receives the offset after the brightness byte (kReportSize when the list ran to the end).
LightTypeListInfo parseEffectList(const unsigned char *report, int offset, int *next = nullptr);

// The mouse's reply carries three effect lists in a row: around zone, scroll wheel, logo.
struct MouseEffectLists
{
    LightTypeListInfo around;
    LightTypeListInfo scroll;
    LightTypeListInfo logo;
};
MouseEffectLists parseMouseEffectLists(const unsigned char *report);

} // namespace vuq
