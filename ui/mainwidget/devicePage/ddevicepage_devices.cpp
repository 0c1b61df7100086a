// The device page's list of connected devices: scans, arrivals, removals and the device links.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// How long a new link may take to learn the device's effect lists before the page goes on.
constexpr qint64 kLightInfoWaitMs = 1500;
constexpr int kLightInfoPollMs = 10;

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
    if (inserted) {
        qDebug() << "------------------------------------------ ****************************** Keyboard [ Insert ] "
                    "****************************** --------------------------------------------";
        // A device that is registered already (the arrival of another interface of it) gets no
        // second link on the same path.
        const QString arrived = firstMissing(scannedHidPaths, knownHidPaths);
        if (arrived.isEmpty())
            return;
        qDebug() << "------------------------------------------ InsertHidPath FindHidPath:" << arrived;
        addDevice(hidStructInfoMap.value(arrived));
        if (m_currentHidPath.isEmpty() || deviceType(m_currentHidPath) != deviceType(arrived))
            onHomePageDeviceItemClicked(arrived);
        return;
    }

    qDebug() << "------------------------------------------ ****************************** Keyboard [ OutPut ] "
                "****************************** --------------------------------------------";
    const QString removed = firstMissing(knownHidPaths, scannedHidPaths);
    if (removed.isEmpty())
        return;
    qDebug() << "------------------------------------------OutPutHidPath FindHidPath:" << removed;
    const int removedType = deviceType(removed);
    removeDevice(removed);
    if (removed != m_currentHidPath)
        return;
    m_currentHidPath.clear();
    if (hidStructInfoList.isEmpty())
        return;
    QString next = pathOf(hidStructInfoList.first());
    for (const hidStructInfo &info : qAsConst(hidStructInfoList)) {
        if (info.type == removedType) {
            next = pathOf(info);
            break;
        }
    }
    onHomePageDeviceItemClicked(next);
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

    // The profile path needs the serial number, which the device reports before its effect lists;
    // a device that could not be opened reports nothing.
    QElapsedTimer waited;
    waited.start();
    MainHidInterFace *transport = link->getHidInterface();
    while (transport && transport->isHidOpen() && !link->isLightInfoReady() && waited.elapsed() < kLightInfoWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kLightInfoPollMs);
        QThread::msleep(1);
        // The wait processes events: the device may have left and its link gone meanwhile.
        if (keyboardLinkMap.value(path) != link)
            return;
    }
    const QString profile = QStringLiteral("%1/%2/%3/dulvexProFile.xml")
                                .arg(DDataManager::getInstance()->getUserConfigPath(), QString::fromUtf8(info.hidName),
                                    link->getDeviceSnInfo());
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
    qDebug() << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------";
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
