// Arrivals and removals of USB and HID devices, reported as device-interface path texts that name their IDs.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vuq {

// "\\?\<bus>#VID_0416&PID_C345#<where>": the IDs as four upper-case hexadecimal digits, so that a
// case-insensitive search for a supported entry's Vid and Pid texts finds them. `where` tells devices of
// one model apart (a sysfs path or a device node).
QString deviceInterfacePath(const QString &bus, int vid, int pid, const QString &where);

// The vendor and product ID in a hidraw device's sysfs path, taken from its HID parent's name
// ("0003:0416:C345.0004"); false when the path holds no such name.
bool hidIdsFromSyspath(const QString &syspath, int *vid, int *pid);
// The IDs in a USB device's PRODUCT property ("416/c345/100"); false when it is malformed.
bool usbIdsFromProduct(const QString &product, int *vid, int *pid);

// Signals arrive on the thread that owns the notifier (the GUI thread), one per device interface that came
// or went. Devices present when watching starts are not reported.
class DeviceNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts watching; false when no source of device changes could be set up (the reason is logged).
    virtual bool start() = 0;

Q_SIGNALS:
    void deviceArrived(const QString &interfacePath);
    void deviceRemoved(const QString &interfacePath);
};

using DeviceNotifierFactory = std::function<std::unique_ptr<DeviceNotifier>()>;

// The platform's notifier, not yet started; or what the factory set by setDeviceNotifierFactory makes.
std::unique_ptr<DeviceNotifier> createDeviceNotifier();
// Replaces the platform's notifier (tests); an empty factory returns to it.
void setDeviceNotifierFactory(DeviceNotifierFactory factory);

} // namespace vuq
