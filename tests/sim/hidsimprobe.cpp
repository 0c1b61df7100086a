// A plain hidapi client for the preload test. Modes:
//   hidsim_probe enumerate
//   hidsim_probe environment
//   hidsim_probe talk <path> <reads> <timeout ms> [<hex report> ...]
//   hidsim_probe port <hidrawN> ...
// "talk" opens the path, writes the reports, prints "ready" and then each of up
// to <reads> reports read (blocking up to the timeout each) as "read <hex>",
// or "read error" / "read none". "port" prints, for each node, the name of the USB device above it in the udev
// device tree, "none" when it has none, or "no node".
#include <hidapi.h>
#include <libudev.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string narrow(const wchar_t *w)
{
    std::string out;
    for (; w && *w; ++w)
        out.push_back(*w < 0x80 ? char(*w) : '?');
    return out;
}

int enumerate()
{
    hid_device_info *list = hid_enumerate(0, 0);
    for (hid_device_info *i = list; i; i = i->next)
        std::printf("%04x:%04x %d %s %s/%s\n", i->vendor_id, i->product_id, i->interface_number, i->path,
            narrow(i->manufacturer_string).c_str(), narrow(i->product_string).c_str());
    hid_free_enumeration(list);
    return 0;
}

int talk(int argc, char **argv)
{
    hid_device *dev = hid_open_path(argv[2]);
    if (!dev) {
        std::printf("open error %s\n", narrow(hid_error(nullptr)).c_str());
        return 1;
    }
    const int reads = std::atoi(argv[3]);
    const int timeout = std::atoi(argv[4]);
    for (int a = 5; a < argc; ++a) {
        const std::string hex = argv[a];
        std::vector<unsigned char> report;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            report.push_back((unsigned char)std::stoul(hex.substr(i, 2), nullptr, 16));
        if (hid_write(dev, report.data(), report.size()) < 0)
            std::printf("write error\n");
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int r = 0; r < reads; ++r) {
        unsigned char buf[64];
        const int n = hid_read_timeout(dev, buf, sizeof buf, timeout);
        if (n < 0) {
            std::printf("read error\n");
        } else if (n == 0) {
            std::printf("read none\n");
        } else {
            std::printf("read ");
            for (int i = 0; i < n; ++i)
                std::printf("%02x", buf[i]);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    hid_close(dev);
    return 0;
}

int ports(int argc, char **argv)
{
    udev *context = udev_new();
    if (!context)
        return 1;
    for (int a = 2; a < argc; ++a) {
        udev_device *node = udev_device_new_from_subsystem_sysname(context, "hidraw", argv[a]);
        if (!node) {
            std::printf("no node\n");
            continue;
        }
        udev_device *usb = udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_device");
        std::printf("%s\n", usb ? udev_device_get_sysname(usb) : "none");
        udev_device_unref(node);
    }
    udev_unref(context);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (hid_init() != 0)
        return 1;
    int rc = 2;
    if (argc == 2 && std::string(argv[1]) == "enumerate")
        rc = enumerate();
    else if (argc == 2 && std::string(argv[1]) == "environment")
        rc = std::printf("LD_PRELOAD=%s\n", std::getenv("LD_PRELOAD") ? std::getenv("LD_PRELOAD") : "") < 0;
    else if (argc >= 5 && std::string(argv[1]) == "talk")
        rc = talk(argc, argv);
    else if (argc >= 2 && std::string(argv[1]) == "port")
        rc = ports(argc, argv);
    else
        std::fprintf(stderr,
            "usage: hidsim_probe enumerate | environment | talk <path> <reads> <timeout ms> [<hex> ...] | port "
            "<hidrawN> ...\n");
    hid_exit();
    return rc;
}
