// The physical USB port a HID node hangs on, which a device keeps across a restart (into its boot loader and back).
#pragma once

#include <QString>

#include <functional>

namespace vuq {

// The physical USB port a HID node hangs on, as the kernel names the USB device there ("1-4.2": the bus, then
// the port path); empty when it cannot be read (no such node, not on USB, no device tree).
// Callable from any thread.
QString usbPortOf(const QString &hidPath);
using UsbPortLookup = std::function<QString(const QString &hidPath)>;
// Replaces the platform's lookup (tests); an empty function returns to it.
void setUsbPortLookup(UsbPortLookup lookup);

// Which enumeration of its device a HID node is, as the kernel's device tree names it (the node's syspath, whose HID
// device name ends in a number the kernel gives every HID device it adds): a device the system enumerated again
// (pulled and plugged, restarted) has another, also on the same node name and port. Empty when it cannot be read.
// Callable from any thread.
QString hidNodeInstanceOf(const QString &hidPath);

} // namespace vuq
