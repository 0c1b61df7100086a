// The main window's part in the firmware update: the slots of the upgrade check and the upgrade window, handed over
// to the upgrade flow.
#include "ui/mainwidget/dmainwidget.h"

#include "base/logging.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/upgradeflow.h"
#include "ui/mainwidget/hotplugscheduler.h"
#include "ui/settings/dsettingsdia.h"

// The scan interface and the device page reach the flow as lambdas that read the members at each
// call, so the flow sees their values at that moment; the ini path and the notices pointer are
// taken now, so they must be set before this runs.
void DMainWidget::createUpgradeFlow()
{
    UpgradeFlow::Host host;
    host.window = this;
    host.scanInterface = [this] { return m_scanInterface; };
    host.devicePage = [this] { return m_devicePage; };
    host.userIniPath = m_userIniPath;
    host.notices = m_notices;
    host.wireDialog = [this](DUpdateFirmwareDia *dialog) {
        connect(
            dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
        connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    };
    // Does nothing while the hot-plug scheduler does not exist yet.
    host.keyboardReturning = [this](const QString &hidPath) {
        if (m_hotPlug)
            m_hotPlug->lookFor(hidPath);
    };
    m_upgradeFlow = new UpgradeFlow(std::move(host), this);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcUi) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    // Origin 1 is the settings' own request; when the check reports something upgradeable, the
    // flow takes over and no message is shown.
    if (checkUpgradeableDevices(1))
        return;
    // Only a settings dialog as sender gets the no-device message; a direct call or any other
    // sender leaves it unsaid.
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevice();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    m_upgradeFlow->openWindow();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_upgradeFlow->closeWindow();
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    m_upgradeFlow->startUpgrade(strHidPath, strSN, strHidName);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    m_upgradeFlow->lookAtBootLoaders();
}
