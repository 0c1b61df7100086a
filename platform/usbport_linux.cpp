// The USB port of a hidraw node from the udev device tree (the name of the USB device above the node), and the
// node's own name there.
#include "platform/usbport.h"

#include "base/logging.h"

#include <libudev.h>

#include <QRegularExpression>
#include <QSet>

#include <mutex>

namespace vuq {

namespace {

const char kHidrawSubsystem[] = "hidraw";
const char kUsbSubsystem[] = "usb";
const char kUsbDeviceType[] = "usb_device";

std::mutex &lookupMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Guarded by lookupMutex().
UsbPortLookup &replacementLookup()
{
    static UsbPortLookup lookup;
    return lookup;
}

// The most different (path, reason) failures logged; past them one line says that no more are.
constexpr int kMostLoggedFailures = 64;

// A failure is logged once per path and reason, not at every scan that asks again, and only the first
// kMostLoggedFailures of them: whatever asks, the log stays bounded.
void logFailure(const QString &hidPath, const char *reason)
{
    static QSet<QString> logged;
    const QString entry = hidPath + QLatin1Char('\n') + QLatin1String(reason);
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(lookupMutex());
        if (logged.size() >= kMostLoggedFailures || logged.contains(entry))
            return;
        logged.insert(entry);
        last = logged.size() == kMostLoggedFailures;
    }
    qCDebug(lcPlatform) << "no USB port for" << hidPath << ":" << reason;
    if (last)
        qCDebug(lcPlatform) << "no USB port: further failures are not logged (" << kMostLoggedFailures
                            << "different ones were)";
}

// "hidrawN" of "/dev/hidrawN"; empty for any other path.
QByteArray hidrawName(const QString &hidPath)
{
    static const QRegularExpression nodePath(QStringLiteral("^/dev/(hidraw[0-9]+)$"));
    const QRegularExpressionMatch match = nodePath.match(hidPath);
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QString platformUsbPortOf(const QString &hidPath)
{
    const QByteArray name = hidrawName(hidPath);
    if (name.isEmpty()) {
        logFailure(hidPath, "not a hidraw node");
        return QString();
    }
    // A udev context is not to be shared between threads: each lookup has its own.
    udev *context = udev_new();
    if (!context) {
        logFailure(hidPath, "no udev context");
        return QString();
    }
    QString port;
    const char *reason = nullptr;
    if (udev_device *node = udev_device_new_from_subsystem_sysname(context, kHidrawSubsystem, name.constData())) {
        // The parent belongs to the node and is freed with it.
        udev_device *usb = udev_device_get_parent_with_subsystem_devtype(node, kUsbSubsystem, kUsbDeviceType);
        const char *sysname = usb ? udev_device_get_sysname(usb) : nullptr;
        if (sysname && *sysname)
            port = QString::fromLatin1(sysname);
        else
            reason = "not on USB";
        udev_device_unref(node);
    } else {
        reason = "no such node in the device tree";
    }
    udev_unref(context);
    if (reason)
        logFailure(hidPath, reason);
    return port;
}

} // namespace

QString usbPortOf(const QString &hidPath)
{
    UsbPortLookup replacement;
    {
        std::lock_guard<std::mutex> lock(lookupMutex());
        replacement = replacementLookup();
    }
    return replacement ? replacement(hidPath) : platformUsbPortOf(hidPath);
}

QString hidNodeInstanceOf(const QString &hidPath)
{
    const QByteArray name = hidrawName(hidPath);
    if (name.isEmpty())
        return QString();
    udev *context = udev_new();
    if (!context)
        return QString();
    QString instance;
    if (udev_device *node = udev_device_new_from_subsystem_sysname(context, kHidrawSubsystem, name.constData())) {
        if (const char *syspath = udev_device_get_syspath(node))
            instance = QString::fromLocal8Bit(syspath);
        udev_device_unref(node);
    }
    udev_unref(context);
    return instance;
}

void setUsbPortLookup(UsbPortLookup lookup)
{
    std::lock_guard<std::mutex> lock(lookupMutex());
    replacementLookup() = std::move(lookup);
}

} // namespace vuq
