// The main window's part in the firmware update: the upgrade check, the upgrade dialog, and the boot loader of
// the device being upgraded.
#include "ui/mainwidget/dmainwidget.h"

#include "base/logging.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/firmwareimage.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/settings/dsettingsdia.h"

#include <QFile>
#include <QTimer>
#include <memory>

namespace {

// After a scan the upgrade window opens this much later, so that several scans in a row open it once.
constexpr int kOpenAfterScanMs = 1300;
// A device told to restart in its boot loader is given this long to show up as one.
constexpr int kDefaultBootLoaderArrivalMs = 30000;

std::function<void(QDialog *)> &firmwareDialogRunner()
{
    static std::function<void(QDialog *)> runner;
    return runner;
}

} // namespace

DUpdateFirmwareDia *DMainWidget::upgradeDialog() const
{
    return m_upgradeDialog;
}

void DMainWidget::setFirmwareDialogRunner(std::function<void(QDialog *)> runner)
{
    firmwareDialogRunner() = std::move(runner);
}

bool DMainWidget::isFirmwareUpgradeable(HidFirmwareInfo info)
{
    const QString model = vuq::fixedText(info.hidName);
    const QString path = vuq::builtInImagePath(model);
    if (model.isEmpty() || !QFile::exists(path))
        return false; // no image is built in for this model
    const vuq::FirmwareImage image = vuq::loadFirmwareImage(path);
    if (!image.isValid()) {
        qCWarning(lcUi) << "Open hex file error" << image.error;
        return false;
    }
    const vuq::UpgradeMatch match = vuq::matchFirmwareImage(info, image);
    if (!match.upgradeable)
        return false;
    m_newVersion = match.newVersion;
    m_imageSize = match.imageSize;
    return true;
}

bool DMainWidget::checkUpgradeableDevices(int origin)
{
    m_upgradeList.clear();
    const QList<HidFirmwareInfo> devices = m_scanInterface->getHidFirmwareInfoList();
    for (const HidFirmwareInfo &device : devices) {
        m_newVersion.clear();
        if (isFirmwareUpgradeable(device)) {
            HidFirmwareInfo entry = device;
            vuq::setFixedText(entry.newVersion, m_newVersion);
            m_upgradeList.append(entry);
        }
    }
    if (m_upgradeList.isEmpty())
        return origin != 1;
    m_upgradeOrigin = origin;
    if (origin != 0)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(kOpenAfterScanMs, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcUi) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (checkUpgradeableDevices(1))
        return;
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevice();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_upgradeDialog)
        return;
    ++m_testNum;
    qCDebug(lcUi) << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_testNum;

    if (!m_upgradeOverlay) {
        m_upgradeOverlay = new QWidget(this);
        m_upgradeOverlay->setObjectName(QStringLiteral("widget"));
        m_upgradeOverlay->setWindowFlags(Qt::FramelessWindowHint);
        m_upgradeOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
        m_upgradeOverlay->setAttribute(Qt::WA_StyledBackground);
    }
    m_upgradeOverlay->setGeometry(rect());
    if (m_upgradeOrigin == 0) {
        m_upgradeOverlay->show();
        m_upgradeOverlay->raise();
    } else {
        m_upgradeOverlay->hide();
    }

    auto *dialog = new DUpdateFirmwareDia(this);
    m_upgradeDialog = dialog;
    dialog->setUpgradeDeviceList(m_upgradeList, m_devicePage->getKeyboardLinkMap());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DMainWidget::onUpgradeDialogFailed);
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    if (firmwareDialogRunner())
        firmwareDialogRunner()(dialog);
    else
        dialog->exec();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_upgradeOverlay)
        m_upgradeOverlay->hide();
    if (m_upgradeDialog)
        m_upgradeDialog->deleteLater(); // after its modal run has returned
    m_upgradeDialog = nullptr;
    m_upgradeRequested = false;
}

void DMainWidget::setBootLoaderArrivalTimeout(int ms)
{
    if (!m_bootLoaderArrivalTimer) {
        m_bootLoaderArrivalTimer = new QTimer(this);
        m_bootLoaderArrivalTimer->setSingleShot(true);
        connect(m_bootLoaderArrivalTimer, &QTimer::timeout, this, &DMainWidget::onBootLoaderNeverArrived);
    }
    m_bootLoaderArrivalTimer->setInterval(ms);
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qCDebug(lcUi) << "----------------------------------------- strHidPath:" << strHidPath << " strSN:" << strSN
                  << " strHidName:" << strHidName;
    m_hexFileName = QStringLiteral("%1.hex").arg(strHidName);
    m_devicePage->setHidUpgradeInfo(true, strHidPath, strSN);

    UpgradeRequest request;
    request.hidPath = strHidPath;
    request.sn = strSN;
    request.hidName = strHidName;
    request.hexFileName = m_hexFileName;
    const vuq::FirmwareImage image = vuq::loadFirmwareImage(vuq::builtInImagePath(strHidName));
    request.image = image.bytes;
    for (const HidFirmwareInfo &entry : qAsConst(m_upgradeList)) {
        vuq::ChipFamily family;
        if (vuq::fixedText(entry.hidPath) == strHidPath && vuq::chipFamily(vuq::fixedText(entry.chipName), &family))
            request.imageSize = family.imageSize;
    }
    m_upgradeRequest = request;
    if (!image.isValid() || request.imageSize <= 0) {
        qCWarning(lcUi) << "Open file error !" << image.error;
        if (m_upgradeDialog)
            m_upgradeDialog->emitUpgradeFirmwareFailed();
        return;
    }
    m_upgradeRequested = true;

    if (!m_bootLoaderArrivalTimer)
        setBootLoaderArrivalTimeout(kDefaultBootLoaderArrivalMs);
    m_bootLoaderArrivalTimer->start();
}

void DMainWidget::onUpgradeDialogFailed()
{
    // The upgrade has ended: a boot loader that shows up later is not flashed.
    m_upgradeRequested = false;
    if (m_bootLoaderArrivalTimer)
        m_bootLoaderArrivalTimer->stop();
}

void DMainWidget::onBootLoaderNeverArrived()
{
    if (!m_upgradeRequested)
        return;
    qCWarning(lcUi) << "Not find the upgrade device !"
                    << "(no boot loader showed up)";
    if (m_upgradeDialog)
        m_upgradeDialog->emitUpgradeFirmwareFailed();
    m_upgradeRequested = false;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    qCDebug(lcUi)
        << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    if (!m_upgradeRequested || !m_upgradeDialog) {
        qCDebug(lcUi) << "no upgrade waits for a boot loader: left alone";
        return;
    }
    // The transfer to the boot loader is not built yet: the wait for the boot loader ends the upgrade.
    qCWarning(lcUi) << "Not find the upgrade device !";
}
