// Reports as byte arrays, for comparing what was built or sent with what a test expects.
#pragma once

#include "hid/hidreport.h"

#include <QByteArray>

namespace vuqtest {

// The 64 bytes of a report.
inline QByteArray bytes(const vuq::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), vuq::kReportSize);
}

// A whole report from the hex of its first bytes, the rest zeros.
inline QByteArray padded(const QByteArray &hexHead)
{
    QByteArray head = QByteArray::fromHex(hexHead);
    head.append(QByteArray(vuq::kReportSize - head.size(), '\0'));
    return head;
}

} // namespace vuqtest
