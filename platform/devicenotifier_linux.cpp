// Device changes from a udev monitor on hidraw and usb; without a udev daemon, from comparing the HID
// enumeration whenever a hidraw node comes or goes in /dev. Both wait on a descriptor in the event loop.
#include "platform/devicenotifier.h"

#include "base/logging.h"

#include <hidapi.h>
#include <libudev.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QHash>
#include <QSet>
#include <QSocketNotifier>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace vuq {

namespace {

const char kNodeFolder[] = "/dev";
const char kHidrawPrefix[] = "hidraw";
const QString kHidBus = QStringLiteral("HID");
const QString kUsbBus = QStringLiteral("USB");

DeviceNotifierFactory &replacementFactory()
{
    static DeviceNotifierFactory factory;
    return factory;
}

// The HID interfaces hidapi enumerates: their path texts, each with the name of its node ("hidraw3").
QHash<QString, QString> enumeratedInterfaces()
{
    QHash<QString, QString> interfaces;
    hid_device_info *devices = hid_enumerate(0, 0);
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (!device->path)
            continue;
        const QString node = QString::fromLocal8Bit(device->path);
        interfaces.insert(deviceInterfacePath(kHidBus, device->vendor_id, device->product_id, node),
            node.mid(node.lastIndexOf(QLatin1Char('/')) + 1));
    }
    hid_free_enumeration(devices);
    return interfaces;
}

class LinuxDeviceNotifier final : public DeviceNotifier
{
public:
    ~LinuxDeviceNotifier() override
    {
        delete m_socketNotifier;
        if (m_inotify >= 0)
            ::close(m_inotify);
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

    bool start() override
    {
        if (m_socketNotifier)
            return true;
        return startMonitor() || startNodeWatch();
    }

private:
    // Events are taken only after the udev daemon has applied its rules, so the node's permissions are final;
    // without a running daemon such events never come.
    bool startMonitor()
    {
        m_udev = udev_new();
        if (!m_udev) {
            qCWarning(lcPlatform) << "device changes: udev is not available";
            return false;
        }
        udev_queue *queue = udev_queue_new(m_udev);
        const bool daemonRuns = queue && udev_queue_get_udev_is_active(queue);
        if (queue)
            udev_queue_unref(queue);
        if (!daemonRuns) {
            qCInfo(lcPlatform) << "device changes: no udev daemon runs; watching" << kNodeFolder
                               << "for hidraw nodes";
            return false;
        }
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
            || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0
            || udev_monitor_enable_receiving(m_monitor) < 0) {
            qCWarning(lcPlatform) << "device changes: the udev monitor could not be set up";
            return false;
        }
        m_socketNotifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        connect(m_socketNotifier, &QSocketNotifier::activated, this, [this] { readMonitor(); });
        return true;
    }

    void readMonitor()
    {
        // The monitor's socket does not block: every pending event is taken, then the call returns null.
        while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
            report(device);
            udev_device_unref(device);
        }
    }

    void report(udev_device *device)
    {
        const QString action = QString::fromLatin1(udev_device_get_action(device));
        const bool arrived = action == QLatin1String("add");
        if (!arrived && action != QLatin1String("remove"))
            return;
        const QString subsystem = QString::fromLatin1(udev_device_get_subsystem(device));
        const QString syspath = QString::fromLocal8Bit(udev_device_get_syspath(device));
        int vid = 0;
        int pid = 0;
        QString bus;
        if (subsystem == QLatin1String("hidraw") && hidIdsFromSyspath(syspath, &vid, &pid)) {
            bus = kHidBus;
        } else if (subsystem == QLatin1String("usb")
            && usbIdsFromProduct(QString::fromLatin1(udev_device_get_property_value(device, "PRODUCT")), &vid, &pid)) {
            bus = kUsbBus;
        } else {
            qCDebug(lcPlatform) << "device change without IDs:" << action << syspath;
            return;
        }
        const QString path = deviceInterfacePath(bus, vid, pid, syspath);
        if (arrived)
            emit deviceArrived(path);
        else
            emit deviceRemoved(path);
    }

    bool startNodeWatch()
    {
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify < 0
            || ::inotify_add_watch(m_inotify, kNodeFolder, IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            qCWarning(lcPlatform) << "device changes: cannot watch" << kNodeFolder << std::strerror(errno);
            if (m_inotify >= 0)
                ::close(m_inotify);
            m_inotify = -1;
            return false;
        }
        m_known = enumeratedInterfaces();
        m_socketNotifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read);
        connect(m_socketNotifier, &QSocketNotifier::activated, this, [this] { readNodeEvents(); });
        return true;
    }

    void readNodeEvents()
    {
        // Every pending event is taken; one comparison then covers a device's several nodes.
        alignas(inotify_event) char buffer[4096];
        bool hidraw = false;
        bool eventsLost = false;
        QSet<QString> removedNodes;
        for (;;) {
            const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW) {
                    hidraw = true;
                    eventsLost = true;
                } else if (event->len > 0 && std::strncmp(event->name, kHidrawPrefix, sizeof kHidrawPrefix - 1) == 0) {
                    hidraw = true;
                    if (event->mask & (IN_DELETE | IN_MOVED_FROM))
                        removedNodes.insert(QString::fromLocal8Bit(event->name));
                }
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        if (hidraw)
            compareEnumeration(removedNodes, eventsLost);
    }

    // A node removed and created again before it was read (a device that was pulled and plugged back at once) is
    // listed before and after: it went and came all the same, and every handle on it has ended. So has any, as far
    // as can be told, when the kernel dropped events.
    void compareEnumeration(const QSet<QString> &removedNodes, bool eventsLost)
    {
        const QHash<QString, QString> now = enumeratedInterfaces();
        QStringList gone;
        QStringList came;
        for (auto known = m_known.cbegin(); known != m_known.cend(); ++known) {
            if (!now.contains(known.key())) {
                gone.append(known.key());
            } else if (eventsLost || removedNodes.contains(known.value())) {
                gone.append(known.key());
                came.append(known.key());
            }
        }
        for (auto listed = now.cbegin(); listed != now.cend(); ++listed) {
            if (!m_known.contains(listed.key()))
                came.append(listed.key());
        }
        m_known = now;
        for (const QString &path : qAsConst(gone))
            emit deviceRemoved(path);
        for (const QString &path : qAsConst(came))
            emit deviceArrived(path);
    }

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_socketNotifier = nullptr;
    int m_inotify = -1;
    QHash<QString, QString> m_known; // interface path text -> node name
};

} // namespace

std::unique_ptr<DeviceNotifier> createDeviceNotifier()
{
    if (replacementFactory())
        return replacementFactory()();
    return std::make_unique<LinuxDeviceNotifier>();
}

void setDeviceNotifierFactory(DeviceNotifierFactory factory)
{
    replacementFactory() = std::move(factory);
}

} // namespace vuq
