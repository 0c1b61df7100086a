// The device page's list of connected devices: scans, arrivals, removals and the device links.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/logging.h"

#include <QDebug>

namespace {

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
    ++linkIndexCounter;
    qCDebug(lcHid) << "device registered:" << pathOf(info) << "link" << linkIndexCounter;
}

void DDevicePage::closeAllLinks() { }
