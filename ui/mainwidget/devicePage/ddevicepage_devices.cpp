// The device page's list of connected devices: scans, arrivals, removals and the device links.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/deviceprofilepath.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicelistrules.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/mainwidget/modalgate.h"
#include "ui/widgets/layoutrows.h"
#include "ui_ddevicepage.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// How long the page waits for a device's effect lists before it goes on without them.
constexpr int kLightInfoWaitMs = 1500;

// The most each of the widths may take so that together they fit the room, each between its least and its whole
// width: the whole widths where they fit, else the largest cap that fits (the least widths where none does).
int sharedWidthCap(int room, const QList<int> &wholes, const QList<int> &leasts)
{
    const auto total = [&](int cap) {
        int sum = 0;
        for (int i = 0; i < wholes.size(); ++i)
            sum += std::max(leasts.at(i), std::min(wholes.at(i), cap));
        return sum;
    };
    int low = 0;
    int high = wholes.isEmpty() ? 0 : *std::max_element(wholes.cbegin(), wholes.cend());
    if (total(high) <= room)
        return QWIDGETSIZE_MAX;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (total(middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

DDevicePage::BusyScope::BusyScope(DDevicePage *page)
    : m_page(page)
{
    ++m_page->m_devices.busyDepth;
}

DDevicePage::BusyScope::~BusyScope()
{
    if (--m_page->m_devices.busyDepth == 0 && !m_page->m_devices.deferred.isEmpty() && !m_page->m_devices.replaying)
        QTimer::singleShot(0, m_page, [page = m_page] { page->runDeferredWork(); });
}

bool DDevicePage::mustDefer() const
{
    return m_devices.busyDepth > 0 || (!m_devices.replaying && !m_devices.deferred.isEmpty());
}

void DDevicePage::runDeferredWork()
{
    while (m_devices.busyDepth == 0 && !m_devices.deferred.isEmpty()) {
        const DeferredWork work = m_devices.deferred.takeFirst();
        m_devices.replaying = true;
        switch (work.kind) {
        case DeferredWork::Scan:
            if (!loadHidList(work.scan) && work.change >= 0)
                deviceHaveChanged(work.change == 1, QStringLiteral("hidPath"));
            break;
        case DeferredWork::Open:
            onHomePageDeviceItemClicked(work.hidPath);
            break;
        case DeferredWork::Press:
            if (DDeviceListItem *item = m_devices.itemMap.value(work.hidPath)) {
                if (item != m_devices.currentItem) {
                    BusyScope busy(this);
                    openDevice(work.hidPath, FromDeviceList);
                }
            }
            break;
        }
        m_devices.replaying = false;
    }
}

void DDevicePage::waitForLightInfo(DDeviceKeyboardLink *link)
{
    if (!link || link->isLightInfoReady())
        return;
    MainHidInterFace *transport = link->getHidInterface();
    if (!transport || !transport->isHidOpen())
        return;
    // Events go on (the window repaints); scans and openings that come meanwhile wait in m_devices.deferred. The
    // user's input waits until the wait is over, and no modal window starts its run inside it: either would hold the
    // wait, and the scan that may be waiting here, until that window was closed.
    vuq::ModalGate::Hold hold;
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
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool DDevicePage::loadHidList(QList<hidStructInfo> list)
{
    if (mustDefer()) {
        // The caller reports this scan's change next; it is kept with the scan.
        m_devices.deferred.append({ DeferredWork::Scan, list, -1, QString() });
        return false;
    }
    BusyScope busy(this);
    m_devices.scan = list;
    m_devices.infoMap.clear();

    bool built = false;
    if (m_devices.listLoaded) {
        m_devices.scannedPaths.clear();
        for (const hidStructInfo &info : qAsConst(list)) {
            m_devices.infoMap.insert(vuq::hidPathOf(info), info);
            m_devices.scannedPaths.append(vuq::hidPathOf(info));
        }
    } else {
        buildDeviceList(list);
        built = true;
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::buildDeviceList(const QList<hidStructInfo> &list)
{
    m_devices.scan = list;
    m_devices.infoMap.clear();
    clearDeviceList();
    m_devices.scannedPaths.clear();
    for (const hidStructInfo &info : list) {
        const QString path = vuq::hidPathOf(info);
        DDeviceListItem *item = addDeviceItem(info);
        createKeyboardLink(info);
        m_devices.itemMap.insert(path, item);
        m_devices.infoMap.insert(path, info);
        m_devices.scannedPaths.append(path);
    }
    nameDevicesOfOneModel();
    if (list.isEmpty())
        return;
    m_devices.listLoaded = true;
    m_devices.knownPaths = m_devices.scannedPaths;
    m_devices.currentItem = m_devices.items.first();
    m_devices.currentItem->changAppTheme();
    buildFirstDeviceView();
    const QString other = vuq::pathToOpenAfterFirstScan(list);
    if (!other.isEmpty())
        openDevice(other, FromHomeTile);
}

void DDevicePage::deviceHaveChanged(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (mustDefer()) {
        if (!m_devices.deferred.isEmpty() && m_devices.deferred.last().kind == DeferredWork::Scan
            && m_devices.deferred.last().change < 0)
            m_devices.deferred.last().change = inserted ? 1 : 0;
        return;
    }
    BusyScope busy(this);
    const QList<hidStructInfo> scan = m_devices.scan;
    const bool wasLoaded = m_devices.listLoaded;
    applyReturns();
    if (wasLoaded && !m_devices.listLoaded) {
        // Every device the page held came back: the list is built from this scan, as when a scan had seen
        // them gone.
        buildDeviceList(scan);
        return;
    }
    // A scan that asked a silent device again, still without an answer, shows no device that came or went.
    if (vuq::firstMissingPath(m_devices.scannedPaths, m_devices.knownPaths).isEmpty()
        && vuq::firstMissingPath(m_devices.knownPaths, m_devices.scannedPaths).isEmpty())
        return;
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
    for (QString arrived = vuq::firstMissingPath(m_devices.scannedPaths, m_devices.knownPaths); !arrived.isEmpty();
         arrived = vuq::firstMissingPath(m_devices.scannedPaths, m_devices.knownPaths)) {
        m_devices.knownPaths.append(arrived);
        qCDebug(lcUi).noquote() << "------------------------------------------ InsertHidPath FindHidPath:" << arrived;
        const hidStructInfo info = m_devices.infoMap.value(arrived);
        DDeviceListItem *item = addDeviceItem(info);
        item->changAppTheme();
        createKeyboardLink(info);
        m_devices.itemMap.insert(arrived, item);
        m_devices.infoMap.insert(arrived, info);
        nameDevicesOfOneModel();
        // A second device of the opened device's kind is only added to the list. No device is open only when
        // the opened one left in the same burst; the new one is opened then.
        if (!m_devices.currentItem || m_devices.currentInfo.type != info.type)
            openDevice(arrived, FromHomeTile);
    }
}

void DDevicePage::applyReturns()
{
    // A device that left and came back on its path between two scans is listed by both, but its link found it
    // unplugged and ended. It is dropped here and, listed again, added as an arrival with a new link, as when a
    // scan had seen it gone.
    const QStringList known = m_devices.knownPaths;
    for (const QString &path : known) {
        const DDeviceKeyboardLink *link = m_devices.links.value(path);
        const MainHidInterFace *transport = link ? link->getHidInterface() : nullptr;
        if (transport && transport->wasUnplugged())
            applyRemoval(path);
    }
}

void DDevicePage::applyRemovals()
{
    for (QString removed = vuq::firstMissingPath(m_devices.knownPaths, m_devices.scannedPaths); !removed.isEmpty();
         removed = vuq::firstMissingPath(m_devices.knownPaths, m_devices.scannedPaths))
        applyRemoval(removed);
}

void DDevicePage::applyRemoval(const QString &removed)
{
    m_devices.knownPaths.removeAll(removed);
    qCDebug(lcUi).noquote() << "------------------------------------------OutPutHidPath FindHidPath:" << removed;
    if (m_devices.keyboardView)
        m_devices.keyboardView->hideKeyTips();

    DDeviceListItem *item = m_devices.itemMap.value(removed);
    const int removedType = item ? item->getDeviceType() : -1;
    const bool wasOpen = item && item == m_devices.currentItem;
    DDeviceKeyboardLink *link = m_devices.links.take(removed);
    if (wasOpen) {
        m_keyAssignment->clearSelectedKey();
        on_pushButton_CloseKeyCustom_clicked();
        on_pushButton_CloseLedCustom_clicked();
        closeDevicePanels();
        m_devices.currentItem = nullptr;
    }
    if (link)
        dropRemovedLink(link);
    removeDeviceItem(removed);
    // A device that came back is still listed: its record from the scan stays for its arrival.
    if (!m_devices.scannedPaths.contains(removed))
        m_devices.infoMap.remove(removed);
    if (m_devices.itemMap.isEmpty()) {
        m_devices.listLoaded = false;
        m_devices.viewLoaded = false;
    }

    if (wasOpen)
        openNextAfterRemoval(removedType);
    else if (!vuq::scanHoldsType(m_devices.scan, removedType))
        stopLightingOf(removedType);
}

void DDevicePage::dropRemovedLink(DDeviceKeyboardLink *link)
{
    // The device is gone: its link closes the handle now and is deleted once control is back in the event
    // loop; a device thread held up in a hanging write ends on its own. Nothing of the page keeps pointing at it.
    if (MainHidInterFace *transport = link->getHidInterface())
        transport->hidClose();
    if (link == m_devices.currentLink) {
        m_devices.currentLink = nullptr;
        m_devices.currentHid = nullptr;
        m_keyboardLight->engine()->setHidInterface(nullptr);
        m_mouseLight->engine()->setHidInterface(nullptr);
    }
    link->deleteLater();
}

void DDevicePage::openNextAfterRemoval(int removedType)
{
    // The next device is one that is still registered: of the removed kind when there is one, else the
    // first. A device of the scan that is not registered yet is opened by its own arrival.
    const QString next = vuq::pathToOpenAfterRemoval(m_devices.scan, m_devices.knownPaths, removedType);
    if (!next.isEmpty()) {
        openDevice(next, FromHomeTile);
    } else if (m_devices.knownPaths.isEmpty()) {
        m_devices.currentHid = nullptr;
        m_devices.currentLink = nullptr;
        m_devices.scan.clear();
        ui->label_currentProfileName->setText(tr("Profile 1"));
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    }
}

void DDevicePage::stopLightingOf(int deviceType)
{
    if (deviceType == vuq::kDeviceTypeKeyboard) {
        m_keyboardLight->engine()->stopAllThreads();
        m_keyboardLight->engine()->setMusicalRhythmOn(false);
        m_keyboardLight->engine()->setLightSynchronize(false);
    } else if (deviceType == vuq::kDeviceTypeMouse) {
        m_mouseLight->engine()->stopAllThreads();
        m_mouseLight->engine()->setLightSynchronize(false);
    }
}

DDeviceListItem *DDevicePage::addDeviceItem(const hidStructInfo &info)
{
    if (!m_devices.listLayout)
        m_devices.listLayout = ui->horizontalLayout_24;
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    item->setDeviceInfo(info.vid, info.pid, vuq::hidPathOf(info), vuq::fixedText(info.manufacturer),
        vuq::fixedText(info.product), vuq::fixedText(info.hidName), info.type, vuq::fixedText(info.chipName));
    m_devices.listLayout->insertWidget(m_devices.listLayout->count() - 1, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_devices.items.append(item);
    return item;
}

void DDevicePage::removeDeviceItem(const QString &hidPath)
{
    DDeviceListItem *item = m_devices.itemMap.take(hidPath);
    if (!item)
        return;
    m_devices.items.removeAll(item);
    if (item == m_devices.currentItem)
        m_devices.currentItem = nullptr;
    if (m_devices.listLayout)
        m_devices.listLayout->removeWidget(item);
    item->setParent(nullptr);
    item->deleteLater();
    nameDevicesOfOneModel();
}

void DDevicePage::nameDevicesOfOneModel()
{
    QMap<QString, QString> serialByPath;
    for (DDeviceListItem *item : qAsConst(m_devices.items)) {
        const QString model = item->getHidName();
        const auto sameModel = std::count_if(m_devices.items.cbegin(), m_devices.items.cend(),
            [&model](const DDeviceListItem *other) { return other->getHidName() == model; });
        const DDeviceKeyboardLink *link = m_devices.links.value(item->getHidPath());
        const QString serial = sameModel > 1 && link ? link->getDeviceSnInfo() : QString();
        item->setSerialNumber(serial);
        if (!serial.isEmpty())
            serialByPath.insert(item->getHidPath(), serial);
    }
    if (m_devices.currentItem)
        showDeviceNames(m_devices.currentItem);
    fitDeviceEntries();
    emit sameModelSerialsChanged(serialByPath);
}

void DDevicePage::fitDeviceEntries()
{
    using NameForm = DDeviceListItem::NameForm;
    const QList<DDeviceListItem *> &items = m_devices.items;
    // A strip not shown has no room of its own yet: its entries keep their whole names until it is shown.
    if (!ui->scrollArea->isVisible()) {
        for (DDeviceListItem *item : items)
            item->setRoom(QWIDGETSIZE_MAX, NameForm::Sentence);
        return;
    }
    const int spacing = ui->horizontalLayout_24->spacing();
    const int room = ui->scrollArea->viewport()->width() - spacing * std::max(0, int(items.size()) - 1);
    const auto widths = [&items](const std::function<int(const DDeviceListItem *)> &width) {
        QList<int> list;
        for (const DDeviceListItem *item : items)
            list << width(item);
        return list;
    };
    const auto sum = [](const QList<int> &list) { return std::accumulate(list.cbegin(), list.cend(), 0); };
    // Where the strip is short of room, the model names beside serial numbers' ends give way first, as far as they
    // still say which model they are; then the words around the ends (every such name at once), the model names
    // taking back what that frees; then every name evenly, down to the ends alone. An end never gives way.
    for (const NameForm form : { NameForm::Sentence, NameForm::Short }) {
        const QList<int> wholes = widths([form](const DDeviceListItem *item) { return item->wholeWidth(form); });
        const QList<int> leasts = widths([form](const DDeviceListItem *item) { return item->leastWidth(form); });
        if (sum(leasts) <= room) {
            const int cap = sharedWidthCap(room, wholes, leasts);
            for (int i = 0; i < items.size(); ++i)
                items.at(i)->setRoom(std::max(leasts.at(i), std::min(wholes.at(i), cap)), form);
            return;
        }
    }
    const QList<int> wholes
        = widths([](const DDeviceListItem *item) { return item->leastWidth(NameForm::Short); });
    const QList<int> floors = widths([](const DDeviceListItem *item) { return item->floorWidth(); });
    const int cap = sharedWidthCap(room, wholes, floors);
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setRoom(std::max(floors.at(i), std::min(wholes.at(i), cap)), NameForm::Short);
}

void DDevicePage::clearDeviceList()
{
    m_devices.listLayout = ui->horizontalLayout_24;
    vuq::removeRowsAboveLast(m_devices.listLayout);
    m_devices.items.clear();
    m_devices.itemMap.clear();
    m_devices.currentItem = nullptr;
}

void DDevicePage::closeDevicePanels()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    m_keyboardLight->engine()->stopAllThreads();
    m_keyboardLight->engine()->setMusicalRhythmOn(false);
    m_mouseLight->engine()->stopAllThreads();
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard)
        m_keyboardLight->engine()->setLightSynchronize(false);
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        m_mouseLight->engine()->setLightSynchronize(false);
}

void DDevicePage::createKeyboardLink(hidStructInfo info)
{
    const QString path = vuq::hidPathOf(info);
    ++m_devices.linkIndexCounter;
    auto *link = new DDeviceKeyboardLink(m_devices.linkIndexCounter);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
    connect(
        link, &DDeviceKeyboardLink::deviceStoppedAnswering, this, [this, path] { showDeviceAnswering(path, false); });
    connect(link, &DDeviceKeyboardLink::deviceAnsweringAgain, this, [this, path] { showDeviceAnswering(path, true); });
    if (m_devices.upgradePending && path == m_devices.upgradeHidPath) {
        m_devices.upgradePending = false;
        link->setUpgradeSn(m_devices.upgradeSn);
    }
    // A link that another path already had (a device back on its path) replaces it; the old one is closed.
    if (DDeviceKeyboardLink *old = m_devices.links.take(path)) {
        if (old == m_devices.currentLink) {
            m_devices.currentLink = nullptr;
            m_devices.currentHid = nullptr;
        }
        old->deleteLater();
    }
    m_devices.links.insert(path, link);
    // A serial number read after the wait below names the entry beside another of its model then.
    connect(link, &DDeviceKeyboardLink::sigLightInfoReady, this, &DDevicePage::nameDevicesOfOneModel);
    link->connectHid(info);
    watchForVanishing(link, path);
    waitForLightInfo(link);

    // The device may have left and its link gone meanwhile.
    if (m_devices.links.value(path) != link)
        return;
    const QString profile = profilePathOf(info, link);
    // A profile file that no longer parses is set aside; opening the device makes a fresh one.
    vuq::setAsideIfBroken(profile);
    link->setProfileXml(xml, QFile::encodeName(profile).constData());
}

void DDevicePage::watchForVanishing(DDeviceKeyboardLink *link, const QString &path)
{
    MainHidInterFace *transport = link->getHidInterface();
    if (!transport)
        return;
    // The transport ends quietly when it finds its device gone, and the device may be back on its path before any
    // notification told of it leaving.
    // A dropped link may be deleted only after the page (at the program's end).
    const auto ended = [page = QPointer<DDevicePage>(this), link, path] {
        const MainHidInterFace *endedTransport = link->getHidInterface();
        if (page && page->m_devices.links.value(path) == link && endedTransport && endedTransport->wasUnplugged())
            emit page->linkedDeviceVanished(path);
    };
    connect(transport, &QThread::finished, link, ended);
    // A device gone before the link could open it starts no thread that could end.
    if (transport->isFinished() || (!transport->isRunning() && transport->wasUnplugged()))
        QTimer::singleShot(0, link, ended);
}

QString DDevicePage::profilePathOf(const hidStructInfo &info, const DDeviceKeyboardLink *link)
{
    // The model and the serial number come from the device: each becomes one safe folder name, and a path that
    // would lie outside the user folder is refused (the link then reads and writes no profile).
    return vuq::deviceProfilePath(
        DDataManager::getInstance()->getUserConfigPath(), vuq::fixedText(info.hidName), link->getDeviceSnInfo());
}

QString DDevicePage::deviceOfProfile(const QString &profilePath) const
{
    if (profilePath.isEmpty())
        return QString();
    // The scan lists every connected device, also those whose links are still being made.
    for (const hidStructInfo &info : m_devices.scan) {
        const DDeviceKeyboardLink *link = m_devices.links.value(vuq::hidPathOf(info));
        if (!link || profilePathOf(info, link) != profilePath)
            continue;
        const QString model = vuq::fixedText(info.hidName);
        DDataManager *store = DDataManager::getInstance();
        const vuq::DeviceTileText tile
            = vuq::deviceTileText(model, store->getProductNameMap(), store->getLikeNameMap());
        const QString name = (tile.productName + QLatin1Char(' ') + tile.deviceName).trimmed();
        const auto sameModel = std::count_if(m_devices.scan.cbegin(), m_devices.scan.cend(),
            [&model](const hidStructInfo &other) { return vuq::fixedText(other.hidName) == model; });
        return sameModel > 1 ? tr("%1, serial number %2").arg(name, link->getDeviceSnInfo()) : name;
    }
    return QString();
}

void DDevicePage::showDeviceAnswering(const QString &hidPath, bool answering)
{
    DDeviceListItem *item = m_devices.itemMap.value(hidPath);
    const QString name = item ? (item->getProductName() + QLatin1Char(' ') + item->getDeviceName()).trimmed()
                              : vuq::fixedText(m_devices.infoMap.value(hidPath).hidName);
    if (item)
        item->setAnswering(answering);
    showNotice(answering ? tr("%1 answers again").arg(name)
                         : tr("%1 is not answering; the program keeps trying to open it again").arg(name));
}

void DDevicePage::setHidUpgradeInfo(bool upgrading, QString hidPath, QString sn)
{
    m_devices.upgradePending = upgrading;
    m_devices.upgradeHidPath = hidPath;
    m_devices.upgradeSn = sn;
}

QString DDevicePage::getCurrentHidPath() const
{
    return m_devices.currentItem ? m_devices.currentItem->getHidPath() : QString();
}

void DDevicePage::closeAllLinks()
{
    // Deleting a link closes its device; the application's end waits for a device thread held up in a write.
    const QList<DDeviceKeyboardLink *> links = m_devices.links.values();
    m_devices.links.clear();
    m_devices.currentLink = nullptr;
    m_devices.currentHid = nullptr;
    if (m_keyboardLight->engine())
        m_keyboardLight->engine()->setHidInterface(nullptr);
    if (m_mouseLight->engine())
        m_mouseLight->engine()->setHidInterface(nullptr);
    qDeleteAll(links);
}
