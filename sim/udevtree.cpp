// Where the simulated devices hang in the device tree: each has a USB port, and a program that asks libudev for
// the USB device above a hidraw node of the simulated bus gets that port, as the kernel's tree would answer it.
// Only the calls that walk from a hidraw node up to its USB device are answered for simulated nodes; every other
// call, node and object goes to the real libudev.
#include "simbus.h"

#include <dlfcn.h>
#include <libudev.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace hidsim {

namespace {

const char kPortBus[] = "1-";
const char kNodeFolder[] = "/dev/";
const char kHidrawSubsystem[] = "hidraw";
const char kUsbSubsystem[] = "usb";
const char kUsbDeviceType[] = "usb_device";

// A device of the simulated tree, handed out as a udev_device. The node owns its USB device, as libudev's
// parents belong to their child.
struct TreeDevice
{
    int refs = 1;
    std::string sysname;
    std::string syspath;
    std::string subsystem;
    std::string devtype; // empty: none
    std::string devnode; // empty: none
    std::unique_ptr<TreeDevice> usbParent;
};

struct Registry
{
    std::mutex mutex;
    std::set<const void *> live; // the TreeDevices handed out and their parents
};

// Never destroyed: the program may still call libudev while the process exits.
Registry &registry()
{
    static auto *instance = new Registry;
    return *instance;
}

TreeDevice *treeDevice(const void *device)
{
    if (!device)
        return nullptr;
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.live.count(device) ? const_cast<TreeDevice *>(static_cast<const TreeDevice *>(device)) : nullptr;
}

template <typename F> F realFunction(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

// The node `sysname` of a plugged device, with the USB device above it when its port is known. Under the bus lock.
std::unique_ptr<TreeDevice> makeNode(Bus &b, SimDevice &device, const SimInterface &iface, const std::string &sysname)
{
    const std::string port = b.portOf(device);
    const DeviceConfig &c = device.state.config;
    auto node = std::make_unique<TreeDevice>();
    std::string above = "/sys/devices/virtual/hidsim";
    if (!port.empty()) {
        auto usb = std::make_unique<TreeDevice>();
        usb->sysname = port;
        usb->syspath = "/sys/devices/hidsim/usb" + port.substr(0, port.find('-')) + "/" + port;
        usb->subsystem = kUsbSubsystem;
        usb->devtype = kUsbDeviceType;
        above = usb->syspath + "/" + port + ":1." + std::to_string(iface.number);
        node->usbParent = std::move(usb);
    }
    // The HID device's name ends in the number the kernel gives each one it adds: another for every enumeration.
    char instance[24];
    std::snprintf(instance, sizeof instance, "%04llX", static_cast<unsigned long long>(device.enumeration));
    node->sysname = sysname;
    if (!c.syspathUnreadable)
        node->syspath = above + "/0003:" + hex4(c.vid) + ":" + hex4(c.pid) + "." + instance + "/hidraw/" + sysname;
    node->subsystem = kHidrawSubsystem;
    node->devnode = iface.path;
    return node;
}

void forget(TreeDevice *device)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.erase(device);
    if (device->usbParent)
        r.live.erase(device->usbParent.get());
}

const char *textOrNull(const std::string &text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

std::string Bus::freePort() const
{
    for (int n = 1;; ++n) {
        const std::string port = kPortBus + std::to_string(n);
        bool used = false;
        for (const auto &dev : devices)
            used = used || dev->ownPort == port || dev->state.config.port == port;
        if (!used)
            return port;
    }
}

std::string Bus::portOf(const SimDevice &device)
{
    const DeviceConfig &c = device.state.config;
    if (c.port)
        return *c.port;
    if (c.kind == Kind::BootLoader) {
        // A boot loader comes up where the keyboard that restarted into it was (or one that names it, before).
        std::shared_ptr<SimDevice> keyboard = device.state.returnTo.empty() ? nullptr : find(device.state.returnTo);
        for (auto it = devices.begin(); !keyboard && it != devices.end(); ++it) {
            if ((*it)->state.config.kind == Kind::Keyboard && (*it)->state.config.bootLoaderId == c.id)
                keyboard = *it;
        }
        if (keyboard)
            return portOf(*keyboard);
    }
    return device.ownPort;
}

} // namespace hidsim

using hidsim::TreeDevice;

extern "C" {

udev_device *udev_device_new_from_subsystem_sysname(udev *context, const char *subsystem, const char *sysname)
{
    using Real = udev_device *(*)(udev *, const char *, const char *);
    static const Real real = hidsim::realFunction<Real>("udev_device_new_from_subsystem_sysname");
    if (subsystem && sysname && std::strcmp(subsystem, hidsim::kHidrawSubsystem) == 0) {
        const std::string path = hidsim::kNodeFolder + std::string(sysname);
        std::unique_ptr<TreeDevice> node;
        bool simulated = false;
        {
            hidsim::Bus &b = hidsim::bus();
            std::lock_guard<std::mutex> lock(b.mutex);
            for (auto &dev : b.devices) {
                for (const hidsim::SimInterface &i : dev->interfaces) {
                    if (i.path != path)
                        continue;
                    simulated = true;
                    if (dev->plugged && !node)
                        node = hidsim::makeNode(b, *dev, i, sysname);
                }
            }
        }
        if (simulated) {
            if (!node) {
                errno = ENODEV; // a simulated device that is unplugged: its node is not there
                return nullptr;
            }
            hidsim::Registry &r = hidsim::registry();
            std::lock_guard<std::mutex> lock(r.mutex);
            r.live.insert(node.get());
            if (node->usbParent)
                r.live.insert(node->usbParent.get());
            return reinterpret_cast<udev_device *>(node.release());
        }
    }
    return real ? real(context, subsystem, sysname) : nullptr;
}

udev_device *udev_device_ref(udev_device *device)
{
    using Real = udev_device *(*)(udev_device *);
    static const Real real = hidsim::realFunction<Real>("udev_device_ref");
    if (TreeDevice *own = hidsim::treeDevice(device)) {
        std::lock_guard<std::mutex> lock(hidsim::registry().mutex);
        ++own->refs;
        return device;
    }
    return real ? real(device) : device;
}

udev_device *udev_device_unref(udev_device *device)
{
    using Real = udev_device *(*)(udev_device *);
    static const Real real = hidsim::realFunction<Real>("udev_device_unref");
    if (TreeDevice *own = hidsim::treeDevice(device)) {
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(hidsim::registry().mutex);
            last = --own->refs == 0;
        }
        if (last) {
            hidsim::forget(own);
            delete own;
        }
        return nullptr;
    }
    return real ? real(device) : nullptr;
}

udev_device *udev_device_get_parent_with_subsystem_devtype(
    udev_device *device, const char *subsystem, const char *devtype)
{
    using Real = udev_device *(*)(udev_device *, const char *, const char *);
    static const Real real = hidsim::realFunction<Real>("udev_device_get_parent_with_subsystem_devtype");
    if (TreeDevice *own = hidsim::treeDevice(device)) {
        TreeDevice *usb = own->usbParent.get();
        if (usb && subsystem && usb->subsystem == subsystem && (!devtype || usb->devtype == devtype))
            return reinterpret_cast<udev_device *>(usb);
        errno = ENOENT;
        return nullptr;
    }
    return real ? real(device, subsystem, devtype) : nullptr;
}

#define HIDSIM_TREE_TEXT(function, field)                                                                              \
    const char *function(udev_device *device)                                                                          \
    {                                                                                                                  \
        using Real = const char *(*)(udev_device *);                                                                   \
        static const Real real = hidsim::realFunction<Real>(#function);                                                \
        if (TreeDevice *own = hidsim::treeDevice(device))                                                              \
            return hidsim::textOrNull(own->field);                                                                     \
        return real ? real(device) : nullptr;                                                                          \
    }

HIDSIM_TREE_TEXT(udev_device_get_sysname, sysname)
HIDSIM_TREE_TEXT(udev_device_get_syspath, syspath)
HIDSIM_TREE_TEXT(udev_device_get_subsystem, subsystem)
HIDSIM_TREE_TEXT(udev_device_get_devtype, devtype)
HIDSIM_TREE_TEXT(udev_device_get_devnode, devnode)

#undef HIDSIM_TREE_TEXT

} // extern "C"
