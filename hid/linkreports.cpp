/*
 * Builds the outgoing reports the device controller sends by copying a fixed-size payload behind
 * the header that makeReport writes. Each builder pairs a command with the length byte the device
 * expects, which need not equal the number of bytes copied.
 */
#include "hid/linkreports.h"

#include <QUuid>

#include <algorithm>
#include <cstring>

namespace vuq {

namespace {

Report withPayload(unsigned char command, unsigned char length, const unsigned char *payload, int size)
{
    Report report = makeReport(command, length);
    // Copies exactly size bytes at the payload offset; the callers pass 8, 13, 3 or at most 32.
    std::memcpy(report.data() + kOffsetPayload, payload, static_cast<size_t>(size));
    return report;
}

} // namespace

Report buildSerialNumberReport(const QByteArray &serial)
{
    // A serial longer than 32 bytes is cut; for a shorter one the remaining bytes stay as
    // makeReport left them.
    return withPayload(cmd::WriteSerialNumber, kSerialNumberLengthByte,
        reinterpret_cast<const unsigned char *>(serial.constData()), std::min(serial.size(), kSerialNumberLength));
}

Report buildSixKeyReport(const unsigned char *keys)
{
    return withPayload(cmd::KeyState, kKeyStateLength, keys, kBootReportSize);
}

Report buildFullKeyReport(const unsigned char *inbound)
{
    // Copies from the inbound report's own payload offset, so the answer echoes its bytes in the
    // same positions.
    return withPayload(
        cmd::ExtendedKeyState, kExtendedKeyAnswerLength, inbound + kOffsetPayload, kExtendedKeyStateSize);
}

Report buildMultimediaReport(const unsigned char *bits)
{
    return withPayload(cmd::Multimedia, kMultimediaLength, bits, kMultimediaSize);
}

Report buildMouseKeyReport(const unsigned char *state)
{
    Report report = makeReport(cmd::MouseState, kMouseStateLength);
    // The state holds the button bits, then the wheel step; nothing else is set.
    report[kOffsetPayload] = state[0];
    report[kOffsetMouseWheel] = state[1];
    return report;
}

QString newSerialNumber()
{
    // Id128 leaves out braces and hyphens, so only the 32 digits remain.
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace vuq
