// The device page's list of connected devices: scans, arrivals, removals and the device links.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/ddatamanager.h"
#include "data/deviceprofilepath.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// How long a new link may take to learn the device's effect lists before the page goes on.
constexpr int kLightInfoWaitMs = 1500;

QString pathOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidPath);
}

// The first path of `paths` that `others` does not hold; empty when there is none.
QString firstMissing(const QStringList &paths, const QStringList &others)
{
    for (const QString &path : paths)
        if (!others.contains(path))
            return path;
    return QString();
}

} // namespace

bool DDevicePage::loadHidList(QList<hidStructInfo> list)
{
    hidStructInfoList = list;
    hidStructInfoMap.clear();
    scannedHidPaths.clear();
    for (const hidStructInfo &info : qAsConst(list)) {
        hidStructInfoMap.insert(pathOf(info), info);
        scannedHidPaths.append(pathOf(info));
    }

    bool built = false;
    if (!deviceListLoaded) {
        for (const hidStructInfo &info : qAsConst(list))
            addDevice(info);
        if (!list.isEmpty()) {
            deviceListLoaded = true;
            m_currentHidPath = pathOf(list.first());
            // With a keyboard and the mouse, the first device of the other kind is opened.
            for (const hidStructInfo &info : qAsConst(list)) {
                if (info.type != list.first().type) {
                    onHomePageDeviceItemClicked(pathOf(info));
                    break;
                }
            }
        }
        built = true;
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::deviceHaveChanged(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    // Changes that arrive together are merged into one scan, so the scan may show several devices that came
    // and several that went, even both kinds at once: each one is applied. Every pass looks for the next
    // difference afresh, as a link's opening runs the event loop and a later scan may have been applied meanwhile.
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
    // A device that is registered already (the arrival of another interface of it) gets no second link.
    for (QString arrived = firstMissing(scannedHidPaths, knownHidPaths); !arrived.isEmpty();
         arrived = firstMissing(scannedHidPaths, knownHidPaths)) {
        qCDebug(lcUi).noquote() << "------------------------------------------ InsertHidPath FindHidPath:" << arrived;
        const int type = hidStructInfoMap.value(arrived).type;
        addDevice(hidStructInfoMap.value(arrived));
        // A second device of the opened device's kind is only added to the list.
        if (knownHidPaths.contains(arrived) && (m_currentHidPath.isEmpty() || deviceType(m_currentHidPath) != type))
            onHomePageDeviceItemClicked(arrived);
    }
}

void DDevicePage::applyRemovals()
{
    for (QString removed = firstMissing(knownHidPaths, scannedHidPaths); !removed.isEmpty();
         removed = firstMissing(knownHidPaths, scannedHidPaths)) {
        qCDebug(lcUi).noquote() << "------------------------------------------OutPutHidPath FindHidPath:" << removed;
        const int removedType = deviceType(removed);
        removeDevice(removed);
        if (removed != m_currentHidPath)
            continue;
        m_currentHidPath.clear();
        // The next device to open is one that is still registered: of the removed kind when there is one,
        // else the first. A device of the scan that is not registered yet is opened by its arrival.
        QString next;
        for (const QString &path : qAsConst(scannedHidPaths)) {
            if (!knownHidPaths.contains(path))
                continue;
            if (next.isEmpty())
                next = path;
            if (deviceType(path) == removedType) {
                next = path;
                break;
            }
        }
        if (!next.isEmpty())
            onHomePageDeviceItemClicked(next);
    }
}

void DDevicePage::addDevice(const hidStructInfo &info)
{
    const QString path = pathOf(info);
    if (knownHidPaths.contains(path))
        return;
    knownHidPaths.append(path);
    knownDeviceTypes.insert(path, info.type);
    createKeyboardLink(info);
}

void DDevicePage::removeDevice(const QString &hidPath)
{
    // The device is gone: its link closes the handle now and is deleted once control returns to
    // the event loop, which joins its device thread. A path without a link is only forgotten.
    if (DDeviceKeyboardLink *link = keyboardLinkMap.take(hidPath)) {
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->hidClose();
        link->deleteLater();
    }
    knownHidPaths.removeAll(hidPath);
    knownDeviceTypes.remove(hidPath);
    hidStructInfoMap.remove(hidPath);
    if (knownHidPaths.isEmpty())
        deviceListLoaded = false;
}

int DDevicePage::deviceType(const QString &hidPath) const
{
    return knownDeviceTypes.value(hidPath, -1);
}

void DDevicePage::createKeyboardLink(hidStructInfo info)
{
    const QString path = pathOf(info);
    // One link per device path: a second one would open the device twice.
    if (keyboardLinkMap.contains(path))
        return;
    ++linkIndexCounter;
    auto *link = new DDeviceKeyboardLink(linkIndexCounter);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
    keyboardLinkMap.insert(path, link);
    link->connectHid(info);

    // The profile path needs the serial number, which the device reports before its effect lists. The page waits
    // for the lists, for the device thread to end (a device that could not be opened or has gone) or for the
    // time limit, whichever comes first; events are processed meanwhile.
    QPointer<DDeviceKeyboardLink> watched(link);
    MainHidInterFace *transport = link->getHidInterface();
    if (transport && transport->isHidOpen() && !link->isLightInfoReady()) {
        QEventLoop wait;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
        connect(link, &DDeviceKeyboardLink::sigLightInfoReady, &wait, &QEventLoop::quit);
        connect(link, &QObject::destroyed, &wait, &QEventLoop::quit);
        connect(transport, &QThread::finished, &wait, &QEventLoop::quit);
        limit.start(kLightInfoWaitMs);
        if (!transport->isFinished())
            wait.exec();
    }
    // The device may have left and its link gone meanwhile.
    if (!watched || keyboardLinkMap.value(path) != link)
        return;
    const QString profile = vuq::deviceProfilePath(
        DDataManager::getInstance()->getUserConfigPath(), vuq::fixedText(info.hidName), link->getDeviceSnInfo());
    // A profile file that no longer parses is set aside; opening the device makes a fresh one.
    vuq::setAsideIfBroken(profile);
    // A path that would lie outside the user folder is refused: the link then reads and writes no profile.
    link->setProfileXml(xml, QFile::encodeName(profile).constData());
}

void DDevicePage::closeAllLinks()
{
    // Deleting a link closes its device and joins its device thread.
    const QList<DDeviceKeyboardLink *> links = keyboardLinkMap.values();
    keyboardLinkMap.clear();
    qDeleteAll(links);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!keyboardLinkMap.contains(m_currentHidPath))
        return;
    currentProfileIndex = changeProfileIndex;
    keyboardLinkMap.value(m_currentHidPath)->setCurrentProfileIndex(changeProfileIndex);
}

void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_sniperOn = set;
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    qCDebug(lcUi).noquote()
        << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------";
    m_onboardMacroConfirmed = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboardKeyConfirmed = true;
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouseKeyTableConfirmed = true;
}
