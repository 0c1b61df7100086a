#include "hid/linkreports.h"

#include <QUuid>

#include <algorithm>
#include <cstring>

namespace vuq {

Report buildSerialNumberReport(const QByteArray &serial)
{
    Report report = makeReport(cmd::WriteSerialNumber, kSerialNumberLengthByte);
    const int length = std::min(serial.size(), kSerialNumberLength);
    std::memcpy(report.data() + kOffsetPayload, serial.constData(), static_cast<size_t>(length));
    return report;
}

Report buildSixKeyReport(const unsigned char *keys)
{
    Report report = makeReport(cmd::KeyState, kKeyStateLength);
    std::memcpy(report.data() + kOffsetPayload, keys, kBootReportSize);
    return report;
}

Report buildFullKeyReport(const unsigned char *inbound)
{
    Report report = makeReport(cmd::ExtendedKeyState, kExtendedKeyAnswerLength);
    std::memcpy(report.data() + kOffsetPayload, inbound + kOffsetPayload, kExtendedKeyStateSize);
    return report;
}

Report buildMultimediaReport(const unsigned char *bits)
{
    Report report = makeReport(cmd::Multimedia, kMultimediaLength);
    std::memcpy(report.data() + kOffsetPayload, bits, kMultimediaSize);
    return report;
}

Report buildMouseKeyReport(const unsigned char *state)
{
    Report report = makeReport(cmd::MouseState, kMouseStateLength);
    report[kOffsetPayload] = state[0];
    report[kOffsetMouseWheel] = state[1];
    return report;
}

QString newSerialNumber()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace vuq
