// The main window's part in hot plug: device notifications, the scans they lead to, and the firmware update
// of a device that arrives in boot-loader mode.
#include "ui/mainwidget/dmainwidget.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/devicelistrules.h"
#include "ui/mainwidget/devicechangefilter.h"
#include "ui/mainwidget/hotplugscheduler.h"
#include "ui/mainwidget/modalgate.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A device that arrives in boot-loader mode is given this long before the firmware update looks for it.
constexpr int kBootLoaderStartDelayMs = 1000;
// The device page works out for itself which path came or went; it is handed this text.
const QString kChangedPathText = QStringLiteral("hidPath");

} // namespace

void DMainWidget::registerDeviceNotify()
{
    m_hotPlug = new vuq::HotPlugScheduler(this);
    connect(m_hotPlug, &vuq::HotPlugScheduler::scanRequested, this, &DMainWidget::startHotPlugScan);
    // No scan outlives the event loop; it ends before the device links are closed.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DMainWidget::waitForHotPlugScan);

    m_bootLoaderTimer = new QTimer(this);
    m_bootLoaderTimer->setSingleShot(true);
    m_bootLoaderTimer->setTimerType(Qt::PreciseTimer);
    m_bootLoaderTimer->setInterval(kBootLoaderStartDelayMs);
    connect(m_bootLoaderTimer, &QTimer::timeout, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);

    m_deviceNotifier = vuq::createDeviceNotifier().release();
    m_deviceNotifier->setParent(this);
    connect(m_deviceNotifier, &vuq::DeviceNotifier::deviceArrived, this, &DMainWidget::onDeviceInterfaceArrived);
    connect(m_deviceNotifier, &vuq::DeviceNotifier::deviceRemoved, this, &DMainWidget::onDeviceInterfaceRemoved);
    if (!m_deviceNotifier->start())
        qCWarning(lcPlatform) << "------------------------ Register device notification failed: no hot plug";
}

void DMainWidget::setBootLoaderStartDelay(int ms)
{
    m_bootLoaderTimer->setInterval(ms);
}

void DMainWidget::onDeviceInterfaceArrived(const QString &interfacePath)
{
    qCDebug(lcUi) << "-------------------------- ******** Path:" << interfacePath;
    m_upgradeFlow->noteDeviceArrival(interfacePath);
    if (vuq::supportedEntryIndex(interfacePath, DDataManager::getInstance()->getSupportHidList()) >= 0)
        emit sigHidDeviceConnectChanging_Into(interfacePath);
    if (vuq::isBootLoaderPath(interfacePath)) {
        // One boot loader shows up as a USB device and as a HID node; it is looked for once.
        m_bootLoaderTimer->start();
    }
}

void DMainWidget::onDeviceInterfaceRemoved(const QString &interfacePath)
{
    m_upgradeFlow->noteDeviceRemoved(interfacePath);
    if (vuq::supportedEntryIndex(interfacePath, DDataManager::getInstance()->getSupportHidList()) >= 0)
        emit sigHidDeviceConnectChanging_Remove(interfacePath);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    Q_UNUSED(hidPath) // the scan finds for itself which device came
    m_hotPlug->deviceChanged(vuq::kScanArrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    m_hotPlug->deviceChanged(vuq::kScanRemoval);
}

void DMainWidget::onLinkedDeviceVanished()
{
    m_hotPlug->deviceChanged(vuq::kScanRemoval);
}

void DMainWidget::startHotPlugScan(int scanKind)
{
    m_scanKind = scanKind;
    m_scanInterface->setAskSilentDevices(m_hotPlug->scanAsksSilentDevices());
    m_hotPlugWorker = QThread::create([this] { runHotPlugScan(); });
    connect(m_hotPlugWorker, &QThread::finished, m_hotPlugWorker, &QObject::deleteLater);
    m_hotPlugWorker->start();
}

void DMainWidget::runHotPlugScan()
{
    m_scanPending = true;
    m_scanInterface->getHidList(m_scanKind);
}

void DMainWidget::waitForHotPlugScan()
{
    if (m_hotPlugWorker)
        m_hotPlugWorker->wait();
}

void DMainWidget::onGetHidListSuccessful()
{
    // The page waits here for new devices' effect lists; an upgrade window due meanwhile opens after the handler.
    vuq::ModalGate::Hold hold;
    const QList<hidStructInfo> devices = m_scanInterface->getHidStructInfoList();
    QStringList paths;
    for (const hidStructInfo &info : devices)
        paths.append(vuq::hidPathOf(info));
    const bool gained = std::any_of(
        paths.cbegin(), paths.cend(), [this](const QString &path) { return !m_lastScanPaths.contains(path); });
    m_lastScanPaths = paths;
    const bool builtFromScratch = m_devicePage->loadHidList(devices);
    if (!builtFromScratch && m_scanPending) {
        // m_scanKind is the completed scan's: no other scan starts before this handler has finished.
        if (m_scanKind == vuq::kScanArrival)
            m_devicePage->deviceHaveChanged(true, kChangedPathText);
        else if (m_scanKind == vuq::kScanRemoval)
            m_devicePage->deviceHaveChanged(false, kChangedPathText);
        m_scanPending = false;
    }
    m_upgradeFlow->scanHandled();
    // A scan that only asked a silent device again offers the upgrade only when a device answered: an upgrade
    // window the user closed does not come back by itself.
    const bool onlyAskedAgain = m_hotPlug && m_hotPlug->scanAsksAgain() && !gained;
    if (DDataManager::getInstance()->getVersionChanged() && !onlyAskedAgain)
        checkUpgradeableDevices(0);
    if (m_hotPlug) {
        m_hotPlug->unansweredDevicesListed(m_scanInterface->hasUnansweredDevices());
        m_hotPlug->devicesListed(paths);
        m_hotPlug->scanHandled();
    }
}
