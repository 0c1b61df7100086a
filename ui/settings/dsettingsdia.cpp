#include "ui/settings/dsettingsdia.h"

#include "base/logging.h"
#include "ui/widgets/cbnotice.h"


DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , m_notice(new CbNotice(this))
{
}

void DSettingsDia::setFirmwareInfoMap(const QMap<QString, QString> &map)
{
    m_firmwareInfoMap = map;
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcUi) << "None of them";
    m_notice->showNotice(tr("No upgradeable devices found"), rect().center());
}

void DSettingsDia::done(int result)
{
    emit sigSettingsWindowClose();
    QDialog::done(result);
}
