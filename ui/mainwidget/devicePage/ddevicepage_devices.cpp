// The device page's list of connected devices: scans, arrivals, removals and the device links.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/ddatamanager.h"
#include "data/deviceprofilepath.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicelistrules.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/widgets/layoutrows.h"
#include "ui_ddevicepage.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

namespace {

// How long the page waits for a device's effect lists before it goes on without them.
constexpr int kLightInfoWaitMs = 1500;
constexpr int kKeyboard = 0;
constexpr int kMouse = 1;

} // namespace

DDevicePage::BusyScope::BusyScope(DDevicePage *page)
    : m_page(page)
{
    ++m_page->m_busyDepth;
}

DDevicePage::BusyScope::~BusyScope()
{
    if (--m_page->m_busyDepth == 0 && !m_page->m_deferred.isEmpty() && !m_page->m_replaying)
        QTimer::singleShot(0, m_page, [page = m_page] { page->runDeferredWork(); });
}

bool DDevicePage::mustDefer() const
{
    return m_busyDepth > 0 || (!m_replaying && !m_deferred.isEmpty());
}

void DDevicePage::runDeferredWork()
{
    while (m_busyDepth == 0 && !m_deferred.isEmpty()) {
        const DeferredWork work = m_deferred.takeFirst();
        m_replaying = true;
        switch (work.kind) {
        case DeferredWork::Scan:
            if (!loadHidList(work.scan) && work.change >= 0)
                deviceHaveChanged(work.change == 1, QStringLiteral("hidPath"));
            break;
        case DeferredWork::Open:
            onHomePageDeviceItemClicked(work.hidPath);
            break;
        case DeferredWork::Press:
            if (DDeviceListItem *item = deviceItemMap.value(work.hidPath)) {
                if (item != currentDeviceItem) {
                    BusyScope busy(this);
                    openDevice(work.hidPath, FromDeviceList);
                }
            }
            break;
        }
        m_replaying = false;
    }
}

void DDevicePage::waitForLightInfo(DDeviceKeyboardLink *link)
{
    lightInfoTimer.restart();
    if (!link || link->isLightInfoReady())
        return;
    MainHidInterFace *transport = link->getHidInterface();
    if (!transport || !transport->isHidOpen())
        return;
    // Events go on (the window stays responsive); scans and openings that come meanwhile wait in m_deferred.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(link, &DDeviceKeyboardLink::sigLightInfoReady, &loop, &QEventLoop::quit);
    connect(link, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A device that could not be opened or has gone ends its thread: nothing more will come.
    connect(transport, &QThread::finished, &loop, &QEventLoop::quit);
    timeout.start(kLightInfoWaitMs);
    if (!transport->isFinished())
        loop.exec();
}

bool DDevicePage::loadHidList(QList<hidStructInfo> list)
{
    if (mustDefer()) {
        // The caller reports this scan's change next; it is kept with the scan.
        m_deferred.append({ DeferredWork::Scan, list, -1, QString() });
        return false;
    }
    BusyScope busy(this);
    hidStructInfoList = list;
    hidStructInfoMap.clear();

    bool built = false;
    if (deviceListLoaded) {
        scannedHidPaths.clear();
        for (const hidStructInfo &info : qAsConst(list)) {
            hidStructInfoMap.insert(vuq::hidPathOf(info), info);
            scannedHidPaths.append(vuq::hidPathOf(info));
        }
    } else {
        clearDeviceList();
        scannedHidPaths.clear();
        for (const hidStructInfo &info : qAsConst(list)) {
            const QString path = vuq::hidPathOf(info);
            DDeviceListItem *item = addDeviceItem(info);
            createKeyboardLink(info);
            deviceItemMap.insert(path, item);
            hidStructInfoMap.insert(path, info);
            scannedHidPaths.append(path);
        }
        if (!list.isEmpty()) {
            deviceListLoaded = true;
            knownHidPaths = scannedHidPaths;
            currentDeviceItem = deviceItems.first();
            currentDeviceItem->changAppTheme();
            buildFirstDeviceView();
            const QString other = vuq::pathToOpenAfterFirstScan(list);
            if (!other.isEmpty())
                openDevice(other, FromHomeTile);
        }
        built = true;
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::deviceHaveChanged(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (mustDefer()) {
        if (!m_deferred.isEmpty() && m_deferred.last().kind == DeferredWork::Scan && m_deferred.last().change < 0)
            m_deferred.last().change = inserted ? 1 : 0;
        return;
    }
    BusyScope busy(this);
    // Changes that arrive together are merged into one scan, which may show several devices that came and
    // several that went: each one is applied, those of the reported kind first.
    if (inserted) {
        qCDebug(lcUi).noquote()
            << "------------------------------------------ ****************************** Keyboard [ Insert ] "
               "****************************** --------------------------------------------";
        applyArrivals();
        applyRemovals();
    } else {
        qCDebug(lcUi).noquote()
            << "------------------------------------------ ****************************** Keyboard [ OutPut ] "
               "****************************** --------------------------------------------";
        applyRemovals();
        applyArrivals();
    }
}

void DDevicePage::applyArrivals()
{
    for (QString arrived = vuq::firstMissingPath(scannedHidPaths, knownHidPaths); !arrived.isEmpty();
         arrived = vuq::firstMissingPath(scannedHidPaths, knownHidPaths)) {
        knownHidPaths.append(arrived);
        qCDebug(lcUi).noquote() << "------------------------------------------ InsertHidPath FindHidPath:" << arrived;
        const hidStructInfo info = hidStructInfoMap.value(arrived);
        DDeviceListItem *item = addDeviceItem(info);
        item->changAppTheme();
        createKeyboardLink(info);
        deviceItemMap.insert(arrived, item);
        hidStructInfoMap.insert(arrived, info);
        // A second device of the opened device's kind is only added to the list. No device is open only when
        // the opened one left in the same burst; the new one is opened then.
        if (!currentDeviceItem || currentHidInfo.type != info.type)
            openDevice(arrived, FromHomeTile);
    }
}

void DDevicePage::applyRemovals()
{
    for (QString removed = vuq::firstMissingPath(knownHidPaths, scannedHidPaths); !removed.isEmpty();
         removed = vuq::firstMissingPath(knownHidPaths, scannedHidPaths))
        applyRemoval(removed);
}

void DDevicePage::applyRemoval(const QString &removed)
{
    knownHidPaths.removeAll(removed);
    qCDebug(lcUi).noquote() << "------------------------------------------OutPutHidPath FindHidPath:" << removed;
    if (keyboardView)
        keyboardView->hideKeyTips();

    DDeviceListItem *item = deviceItemMap.value(removed);
    const int removedType = item ? item->getDeviceType() : -1;
    const bool wasOpen = item && item == currentDeviceItem;
    DDeviceKeyboardLink *link = keyboardLinkMap.take(removed);
    if (wasOpen) {
        clearSelectedKey();
        on_pushButton_CloseKeyCustom_clicked();
        on_pushButton_CloseLedCustom_clicked();
        closeDevicePanels();
        currentDeviceItem = nullptr;
    }
    if (link) {
        // The device is gone: its link closes the handle now and is deleted once control is back in the event
        // loop, which joins its device thread. Nothing of the page keeps pointing at it.
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->hidClose();
        if (link == currentLink) {
            currentLink = nullptr;
            currentHid = nullptr;
            keyboardLight->setHidInterface(nullptr);
            mouseLight->setHidInterface(nullptr);
        }
        link->deleteLater();
    }
    removeDeviceItem(removed);
    hidStructInfoMap.remove(removed);
    if (deviceItemMap.isEmpty()) {
        deviceListLoaded = false;
        deviceViewLoaded = false;
    }

    if (wasOpen) {
        // The next device is one that is still registered: of the removed kind when there is one, else the
        // first. A device of the scan that is not registered yet is opened by its own arrival.
        const QString next = vuq::pathToOpenAfterRemoval(hidStructInfoList, knownHidPaths, removedType);
        if (!next.isEmpty()) {
            openDevice(next, FromHomeTile);
        } else if (knownHidPaths.isEmpty()) {
            currentHid = nullptr;
            currentLink = nullptr;
            hidStructInfoList.clear();
            ui->label_currentProfileName->setText(QStringLiteral("Profile 1"));
            ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        }
        return;
    }
    if (!vuq::scanHoldsType(hidStructInfoList, removedType)) {
        if (removedType == kKeyboard) {
            keyboardLight->stopAllThreads();
            keyboardLight->setMusicalRhythmOn(false);
            keyboardLight->setLightSynchronize(false);
        } else if (removedType == kMouse) {
            mouseLight->stopAllThreads();
            mouseLight->setLightSynchronize(false);
        }
    }
}

DDeviceListItem *DDevicePage::addDeviceItem(const hidStructInfo &info)
{
    if (!deviceListLayout)
        deviceListLayout = ui->horizontalLayout_24;
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    item->setDeviceInfo(info.vid, info.pid, vuq::hidPathOf(info), vuq::fixedText(info.manufacturer),
        vuq::fixedText(info.product), vuq::fixedText(info.hidName), info.type, vuq::fixedText(info.chipName));
    deviceListLayout->insertWidget(deviceListLayout->count() - 1, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    deviceItems.append(item);
    return item;
}

void DDevicePage::removeDeviceItem(const QString &hidPath)
{
    DDeviceListItem *item = deviceItemMap.take(hidPath);
    if (!item)
        return;
    deviceItems.removeAll(item);
    if (item == currentDeviceItem)
        currentDeviceItem = nullptr;
    if (deviceListLayout)
        deviceListLayout->removeWidget(item);
    item->setParent(nullptr);
    item->deleteLater();
}

void DDevicePage::clearDeviceList()
{
    deviceListLayout = ui->horizontalLayout_24;
    vuq::removeRowsAboveLast(deviceListLayout);
    deviceItems.clear();
    deviceItemMap.clear();
    currentDeviceItem = nullptr;
}

void DDevicePage::closeDevicePanels()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    keyboardLight->stopAllThreads();
    keyboardLight->setMusicalRhythmOn(false);
    mouseLight->stopAllThreads();
    if (currentHidInfo.type == kKeyboard)
        keyboardLight->setLightSynchronize(false);
    else if (currentHidInfo.type == kMouse)
        mouseLight->setLightSynchronize(false);
}

void DDevicePage::createKeyboardLink(hidStructInfo info)
{
    const QString path = vuq::hidPathOf(info);
    ++linkIndexCounter;
    auto *link = new DDeviceKeyboardLink(linkIndexCounter);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
    connect(
        link, &DDeviceKeyboardLink::deviceStoppedAnswering, this, [this, path] { showDeviceAnswering(path, false); });
    connect(link, &DDeviceKeyboardLink::deviceAnsweringAgain, this, [this, path] { showDeviceAnswering(path, true); });
    if (upgradePending && path == upgradeHidPath) {
        upgradePending = false;
        link->setUpgradeSn(upgradeSn);
    }
    // A link that another path already had (a device back on its path) replaces it; the old one is closed.
    if (DDeviceKeyboardLink *old = keyboardLinkMap.take(path)) {
        if (old == currentLink) {
            currentLink = nullptr;
            currentHid = nullptr;
        }
        old->deleteLater();
    }
    keyboardLinkMap.insert(path, link);
    link->connectHid(info);
    waitForLightInfo(link);

    // The device may have left and its link gone meanwhile.
    if (keyboardLinkMap.value(path) != link)
        return;
    // The model and the serial number come from the device: each becomes one safe folder name, and a path that
    // would lie outside the user folder is refused (the link then reads and writes no profile).
    const QString profile = vuq::deviceProfilePath(
        DDataManager::getInstance()->getUserConfigPath(), vuq::fixedText(info.hidName), link->getDeviceSnInfo());
    // A profile file that no longer parses is set aside; opening the device makes a fresh one.
    vuq::setAsideIfBroken(profile);
    link->setProfileXml(xml, QFile::encodeName(profile).constData());
}

void DDevicePage::showDeviceAnswering(const QString &hidPath, bool answering)
{
    DDeviceListItem *item = deviceItemMap.value(hidPath);
    const QString name = item ? (item->getProductName() + QLatin1Char(' ') + item->getDeviceName()).trimmed()
                              : vuq::fixedText(hidStructInfoMap.value(hidPath).hidName);
    if (item)
        item->setAnswering(answering);
    showNotice(answering ? tr("%1 answers again").arg(name)
                         : tr("%1 is not answering; the program keeps trying to open it again").arg(name));
}

void DDevicePage::setHidUpgradeInfo(bool upgrading, QString hidPath, QString sn)
{
    upgradePending = upgrading;
    upgradeHidPath = hidPath;
    upgradeSn = sn;
}

QString DDevicePage::getCurrentHidPath() const
{
    return currentDeviceItem ? currentDeviceItem->getHidPath() : QString();
}

void DDevicePage::closeAllLinks()
{
    // Deleting a link closes its device and joins its device thread.
    const QList<DDeviceKeyboardLink *> links = keyboardLinkMap.values();
    keyboardLinkMap.clear();
    currentLink = nullptr;
    currentHid = nullptr;
    if (keyboardLight)
        keyboardLight->setHidInterface(nullptr);
    if (mouseLight)
        mouseLight->setHidInterface(nullptr);
    qDeleteAll(links);
}
