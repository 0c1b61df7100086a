/*
 * Builds the fixed 64-byte command reports and reads texts and effect lists out of received ones.
 * Every built report starts from makeReport's zeroed header, so unset payload bytes are sent as 0.
 */
#include "hid/hidreport.h"

#include <algorithm>

namespace vuq {

namespace {

constexpr unsigned char kHandshakeLength = 1;

bool isMarker(unsigned char byte)
{
    return byte == kEffectListMarkerA || byte == kEffectListMarkerB;
}

} // namespace

Report makeReport(unsigned char command, unsigned char length)
{
    // Value-initialising the array zeroes all 64 bytes, so the payload is always zero-padded.
    Report report {};
    report[kOffsetReportId] = kReportId;
    report[kOffsetCommand] = command;
    report[kOffsetLength] = length;
    return report;
}

Report buildHandshakeReport(bool appMode)
{
    Report report = makeReport(cmd::Handshake, kHandshakeLength);
    report[kOffsetPayload] = appMode ? 0 : 1;
    return report;
}

Report buildSerialInquiryReport()
{
    return makeReport(cmd::SerialNumber);
}

Report buildInformationQueryReport()
{
    return makeReport(cmd::Information);
}

Report buildResetReport()
{
    Report report = makeReport(cmd::RestoreDefaults, 1);
    report[kOffsetPayload] = 0x01;
    return report;
}

Report buildEnterBootLoaderReport()
{
    return makeReport(cmd::EnterBootLoader);
}

QByteArray reportText(const unsigned char *report, int offset, int maxLength)
{
    QByteArray text;
    // Stops at whichever comes first: a zero byte, the report's end, or maxLength bytes. With
    // offset 60 and maxLength 32, at most bytes 60 to 63 are read.
    for (int i = offset; i < kReportSize && i - offset < maxLength && report[i] != 0; ++i)
        text.append(static_cast<char>(report[i]));
    return text;
}

bool holdsWholeText(const unsigned char *report, int length, int offset)
{
    const unsigned char *begin = report + offset;
    const unsigned char *end = report + std::min(length, kReportSize);
    // An offset at or past the clamped length gives false. With length 64, offset 6 and a zero at
    // byte 20, the result is true; with no zero in bytes 6 to 63, it is false.
    return begin < end && std::find(begin, end, 0) != end;
}

LightTypeListInfo parseEffectList(const unsigned char *report, int offset, int *next)
{
    LightTypeListInfo list;
    int i = offset;
    while (i < kReportSize && !isMarker(report[i]))
        list.lightTypeList.append(report[i++]);
    // Skips the whole marker run, so A5 5A A5 counts as one separator.
    while (i < kReportSize && isMarker(report[i]))
        ++i;
    // A list that runs to the report's end leaves speedMax and brightnessMax as the
    // default-constructed list holds them.
    if (i < kReportSize)
        list.speedMax = report[i++];
    if (i < kReportSize)
        list.brightnessMax = report[i++];
    if (next)
        *next = i;
    return list;
}

MouseEffectLists parseMouseEffectLists(const unsigned char *report)
{
    MouseEffectLists lists;
    // Each list starts at the offset where the previous one stopped, so a short first list shifts
    // the two after it.
    int next = kOffsetPayload;
    lists.around = parseEffectList(report, next, &next);
    lists.scroll = parseEffectList(report, next, &next);
    lists.logo = parseEffectList(report, next, &next);
    return lists;
}

} // namespace vuq
