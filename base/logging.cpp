#include "base/logging.h"

Q_LOGGING_CATEGORY(lcApp, "app.core")
Q_LOGGING_CATEGORY(lcHid, "app.hid")
// Every report written and read, several a second per device: shown only when
// asked for with QT_LOGGING_RULES="app.hid.report.debug=true".
Q_LOGGING_CATEGORY(lcHidReport, "app.hid.report", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLight, "app.light")
Q_LOGGING_CATEGORY(lcXml, "app.xml")
Q_LOGGING_CATEGORY(lcUi, "app.ui")
Q_LOGGING_CATEGORY(lcPlatform, "app.platform")

namespace vuq {

QString hexDump(const unsigned char *data, int length)
{
    if (!data || length <= 0)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), length).toHex(' '));
}

QString hexDump(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace vuq
