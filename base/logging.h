// Logging categories of the program's layers and the one hex-dump helper for reports.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcHid)
Q_DECLARE_LOGGING_CATEGORY(lcHidReport)
Q_DECLARE_LOGGING_CATEGORY(lcLight)
Q_DECLARE_LOGGING_CATEGORY(lcXml)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

namespace vuq {

// Lower-case hexadecimal bytes separated by spaces: "01 0f 00 ...".
QString hexDump(const QByteArray &bytes);
QString hexDump(const unsigned char *data, int length);

} // namespace vuq
