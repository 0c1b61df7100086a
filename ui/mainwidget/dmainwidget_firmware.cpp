// The main window's entry points of the firmware update.
#include "ui/mainwidget/dmainwidget.h"

#include "base/logging.h"
#include "ui/settings/dsettingsdia.h"


bool DMainWidget::checkUpgradeableDevices(int origin)
{
    // The program carries no firmware images yet, so no connected device is upgradeable.
    m_upgradeOrigin = origin;
    return origin == 0;
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcUi) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (checkUpgradeableDevices(1))
        return;
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevice();
}

void DMainWidget::onUpdateFirmwareWindowOpen() { }

void DMainWidget::onUpdateFirmwareWindowClose() { }

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    // The boot-loader transfer comes with the firmware update; until then no boot loader is looked for.
    qCDebug(lcUi) << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    qCWarning(lcUi) << "Not find the upgrade device !";
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    Q_UNUSED(strHidPath)
    Q_UNUSED(strSN)
    Q_UNUSED(strHidName)
}
