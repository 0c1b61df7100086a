// The reports the device controller builds: serial number, key state, extended-key answer, multimedia and mouse state.
#pragma once

#include "hid/hidreport.h"

#include <QByteArray>
#include <QString>

namespace vuq {

// An 8-byte boot-keyboard report: modifier bits, a reserved byte, six key usages.
constexpr int kBootReportSize = 8;
// The three held-key bitmaps of command 0x06: media, web, tools.
constexpr int kMultimediaSize = 3;
// The bytes of an inbound 0x05 report that its answer copies (offsets 6 to 18).
constexpr int kExtendedKeyStateSize = 13;
// Offset of the wheel byte in the mouse reports 0x13 and 0x40.
constexpr int kOffsetMouseWheel = 11;

// Length bytes as the device expects them; they are not the payload sizes of 0x04 and 0x05.
constexpr unsigned char kKeyStateLength = 9;
constexpr unsigned char kExtendedKeyAnswerLength = 0x15;
constexpr unsigned char kMultimediaLength = 3;
constexpr unsigned char kMouseStateLength = 6;
constexpr unsigned char kSerialNumberLengthByte = 0x20;

// 0x16: the serial number's bytes at 6 to 37, cut to 32 and padded with zeros.
Report buildSerialNumberReport(const QByteArray &serial);
// 0x04: the 8-byte boot-keyboard report at bytes 6 to 13.
Report buildSixKeyReport(const unsigned char *keys);
// 0x05 answer: bytes 6 to 18 of the inbound report, nothing after them.
Report buildFullKeyReport(const unsigned char *inbound);
// 0x06: media, web and tools bitmaps at bytes 6, 7 and 8.
Report buildMultimediaReport(const unsigned char *bits);
// 0x13: button bits at byte 6, the signed wheel step at byte 11.
Report buildMouseKeyReport(const unsigned char *state);

// A new serial number: 32 lower-case hexadecimal digits of a random UUID.
QString newSerialNumber();

} // namespace vuq
