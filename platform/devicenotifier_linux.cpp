// Device changes from a udev monitor on hidraw and usb; without a udev daemon, from comparing the HID
// enumeration whenever a hidraw node comes or goes in /dev. Both wait on a descriptor in the event loop.
#include "platform/devicenotifier.h"

#include "base/logging.h"

#include <hidapi.h>
#include <libudev.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QSet>
#include <QSocketNotifier>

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

// The HID interfaces hidapi enumerates, as path texts.
QSet<QString> enumeratedInterfaces()
{
    QSet<QString> paths;
    hid_device_info *devices = hid_enumerate(0, 0);
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (device->path)
            paths.insert(deviceInterfacePath(
                kHidBus, device->vendor_id, device->product_id, QString::fromLocal8Bit(device->path)));
    }
    hid_free_enumeration(devices);
    return paths;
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
        for (;;) {
            const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if ((event->mask & IN_Q_OVERFLOW)
                    || (event->len > 0 && std::strncmp(event->name, kHidrawPrefix, sizeof kHidrawPrefix - 1) == 0))
                    hidraw = true;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        if (hidraw)
            compareEnumeration();
    }

    void compareEnumeration()
    {
        const QSet<QString> now = enumeratedInterfaces();
        const QSet<QString> gone = m_known - now;
        const QSet<QString> came = now - m_known;
        m_known = now;
        for (const QString &path : gone)
            emit deviceRemoved(path);
        for (const QString &path : came)
            emit deviceArrived(path);
    }

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_socketNotifier = nullptr;
    int m_inotify = -1;
    QSet<QString> m_known;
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
