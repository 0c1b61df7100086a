// The device page's one way of queueing a setting's report.
#include "ui/mainwidget/devicePage/devicereportwriter.h"

#include "base/logging.h"
#include "hid/mainhidinterface.h"
#include "hid/mousesettingsreports.h"

namespace vuq {

bool queueSettingReport(MainHidInterFace *hid, const Report &report, const char *label, const QString &detail)
{
    // The null check short-circuits, so writeCmdData is never called without a device; a negative
    // result counts as refused and any other as queued; exactly kReportSize bytes of the report
    // are passed.
    const bool queued = hid && hid->writeCmdData(report.data(), kReportSize) >= 0;
    if (queued)
        qCDebug(lcUi).noquote()
            << QStringLiteral("USB serial port [%1] Successful ...%2").arg(QLatin1String(label), detail);
    else
        qCDebug(lcUi).noquote() << QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(label));
    return queued;
}

bool queueFactoryReset(MainHidInterFace *hid)
{
    const Report report = buildFactoryResetReport();
    // Same queued rule as queueSettingReport, but a failure goes to the warning stream instead of
    // debug.
    const bool queued = hid && hid->writeCmdData(report.data(), kReportSize) >= 0;
    if (queued)
        qCDebug(lcUi).noquote() << "---------- *** [Reset] Successful *** ---------- ";
    else
        qCWarning(lcUi).noquote() << "---------- *** [Reset] Failed *** ----------";
    return queued;
}

} // namespace vuq
