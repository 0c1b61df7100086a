// The hidapi 0.13 C functions, played by the simulated devices. Each behaves as
// the Linux hidraw backend does: per-handle input queues, "/dev/hidrawN" paths,
// hid_error() never returning null.
#include "simbus.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <set>
#include <thread>

using namespace hidsim;

namespace {

constexpr const wchar_t *kSuccess = L"Success";
constexpr const char *kNoDevice = "No such device";
constexpr const char *kIoError = "Input/output error";
constexpr const char *kInterrupted = "Interrupted system call";

// The error of calls without a device is one text for the whole process, as hidapi 0.13 keeps it: a thread may read
// the text of another thread's failure. Every text is kept for good, so that a pointer handed out stays valid.
std::mutex g_globalErrorLock;
std::atomic<const std::wstring *> g_globalError { nullptr };

void setGlobalError(const std::wstring &text)
{
    static auto *texts = new std::set<std::wstring>; // never destroyed: device threads may run past exit
    std::lock_guard<std::mutex> lock(g_globalErrorLock);
    g_globalError = text.empty() ? nullptr : &*texts->insert(text).first;
}

void setError(hid_device *dev, const std::string &text)
{
    if (dev)
        dev->error = widen(text);
    else
        setGlobalError(widen(text));
}

// A failed open leaves its error text and, like open() of a device node, errno.
hid_device *openFailed(const std::string &text, int error)
{
    setError(nullptr, text);
    errno = error;
    return nullptr;
}

// A failed read leaves its error text and, like read() on a hidraw node, errno.
int readFailed(hid_device *dev, const char *text, int error)
{
    setError(dev, text);
    errno = error;
    return -1;
}

// A failed write sets errno as write() on a hidraw node does: ENODEV once the device is gone.
int writeFailed(hid_device *dev, const std::string &text)
{
    setError(dev, text);
    errno = text == kNoDevice ? ENODEV : EIO;
    return -1;
}

wchar_t *copyWide(const std::string &text)
{
    const std::wstring w = widen(text);
    auto *out = static_cast<wchar_t *>(std::calloc(w.size() + 1, sizeof(wchar_t)));
    if (out)
        std::wmemcpy(out, w.c_str(), w.size());
    return out;
}

// Usage page and usage of an interface: the vendor page for the protocol
// interface, the boot keyboard on 0 and consumer controls on the others.
void usageOf(const SimInterface &iface, unsigned short *page, unsigned short *usage)
{
    if (iface.vendor) {
        *page = 0xFF00;
        *usage = 0x01;
    } else if (iface.number == 0) {
        *page = 0x01;
        *usage = 0x06;
    } else {
        *page = 0x0C;
        *usage = 0x01;
    }
}

hid_device_info *makeInfo(const SimDevice &dev, const SimInterface &iface)
{
    const DeviceConfig &c = dev.state.config;
    auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
    if (!info)
        return nullptr;
    info->path = strdup(iface.path.c_str());
    info->vendor_id = c.vid;
    info->product_id = c.pid;
    info->serial_number = copyWide("");
    info->release_number = 0x0100;
    info->manufacturer_string = copyWide(c.manufacturer);
    info->product_string = copyWide(c.product);
    usageOf(iface, &info->usage_page, &info->usage);
    info->interface_number = iface.number;
    info->bus_type = HID_API_BUS_USB;
    return info;
}

void freeInfo(hid_device_info *info)
{
    std::free(info->path);
    std::free(info->serial_number);
    std::free(info->manufacturer_string);
    std::free(info->product_string);
    std::free(info);
}

int copyString(const std::string &text, wchar_t *out, size_t maxlen)
{
    if (!out || maxlen == 0)
        return -1;
    const std::wstring w = widen(text);
    const size_t n = std::min(w.size(), maxlen - 1);
    std::wmemcpy(out, w.c_str(), n);
    out[n] = L'\0';
    return 0;
}

int deviceString(hid_device *dev, std::string DeviceConfig::*field, wchar_t *out, size_t maxlen)
{
    if (!dev)
        return -1;
    std::lock_guard<std::mutex> lock(bus().mutex);
    if (!dev->device) {
        setError(dev, kNoDevice);
        return -1;
    }
    return copyString(dev->device->state.config.*field, out, maxlen);
}

// Consumes one queued drop rule for a write of `command` that has replies;
// true when those replies are to be dropped.
bool takeCommandFault(std::vector<Faults::Drop> &drops, uint8_t command)
{
    for (auto it = drops.begin(); it != drops.end(); ++it) {
        if (it->command != command)
            continue;
        if (it->skip > 0) {
            --it->skip;
            return false;
        }
        if (it->count > 0 && --it->count == 0)
            drops.erase(it);
        return true;
    }
    return false;
}

// An information report cut to `bytes` bytes, or (0) one whose text runs to the report's end with no terminator.
void garbleInformation(Bytes &report, int bytes)
{
    if (bytes > 0) {
        report.resize(std::min(report.size(), size_t(bytes)));
        return;
    }
    const size_t payload = kReportSize - kPayloadOffset;
    report[kPayloadOffset - 1] = uint8_t(payload);
    for (size_t i = 0; i < payload; ++i)
        report[kPayloadOffset + i] = uint8_t('A' + i % 26);
}

bool dropsReplies(Faults &faults, uint8_t command)
{
    return takeCommandFault(faults.drops, command);
}

// Takes one unit of a fault counter: -1 is "always", 0 "never".
bool takeFault(int &counter)
{
    if (counter == 0)
        return false;
    if (counter > 0)
        --counter;
    return true;
}

} // namespace

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    bus();
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    return 0;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    hid_device_info *head = nullptr, **tail = &head;
    for (const auto &dev : b.devices) {
        const DeviceConfig &c = dev->state.config;
        if (!dev->plugged || (vendor_id && vendor_id != c.vid) || (product_id && product_id != c.pid))
            continue;
        for (const SimInterface &iface : dev->interfaces) {
            if (hid_device_info *info = makeInfo(*dev, iface)) {
                *tail = info;
                tail = &info->next;
            }
        }
    }
    setGlobalError(head ? L"" : L"No HID devices found in the system.");
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    while (devs) {
        hid_device_info *next = devs->next;
        freeInfo(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open_path(const char *path)
{
    if (!path)
        return openFailed("Failed to open a device with path '(null)': Invalid argument", EINVAL);
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    const SimInterface *iface = nullptr;
    auto dev = b.pluggedAt(path, &iface);
    const std::string failure = std::string("Failed to open a device with path '") + path + "': ";
    if (!dev)
        return openFailed(failure + "No such file or directory", ENOENT);
    if (takeFault(dev->faults.openFails))
        return openFailed(failure + "Permission denied", EACCES);
    auto *handle = new hid_device;
    handle->device = dev;
    handle->path = iface->path;
    handle->vendor = iface->vendor;
    handle->info = makeInfo(*dev, *iface);
    dev->handles.insert(handle);
    setGlobalError(L"");
    return handle;
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open(
    unsigned short vendor_id, unsigned short product_id, const wchar_t * /*serial_number*/)
{
    std::string path;
    {
        Bus &b = bus();
        std::lock_guard<std::mutex> lock(b.mutex);
        for (const auto &dev : b.devices)
            if (path.empty() && dev->plugged && dev->state.config.vid == vendor_id
                && dev->state.config.pid == product_id)
                path = dev->interfaces.front().path;
    }
    if (path.empty()) {
        setError(nullptr, "No HID devices with requested VID/PID found in the system.");
        return nullptr;
    }
    return hid_open_path(path.c_str());
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    if (!dev || !data || length == 0)
        return -1;
    Bus &b = bus();
    std::unique_lock<std::mutex> lock(b.mutex);
    SimDevice *sim = dev->device.get();
    if (!sim)
        return writeFailed(dev, kNoDevice);
    if (takeFault(sim->faults.writeFails) || (length > 1 && takeCommandFault(sim->faults.failedCommands, data[1])))
        return writeFailed(dev, sim->faults.writeError.empty() ? kIoError : sim->faults.writeError);
    b.record(dev->path, data, length);
    if (takeFault(sim->faults.stallWrites)) {
        // A write to a device that stops answering: the report is out, but the call blocks while other
        // threads go on.
        // Clearing the device's faults ends the stall early.
        const std::shared_ptr<SimDevice> stalled = dev->device;
        const uint64_t ended = stalled->stallsEnded;
        b.stallsEnded.wait_until(lock, Clock::now() + sim->faults.stallTime,
            [&] { return stalled->stallsEnded != ended; });
        sim = dev->device.get();
        if (!sim)
            return writeFailed(dev, kNoDevice);
    }
    if (sim->faults.unplugAfterWrites > 0 && --sim->faults.unplugAfterWrites == 0) {
        b.unplug(*sim);
        return int(length);
    }
    if (dev->vendor && sim->state.config.kind == Kind::BootLoader) {
        // A muted boot loader takes the block but its answer is lost, like any other device's.
        const bool answered = !takeFault(sim->faults.mute) && !(length > 1 && dropsReplies(sim->faults, data[1]));
        bootLoaderWrite(b, *sim, data, length, answered);
        dev->error.clear();
        return int(length);
    }
    if (dev->vendor && length > 1 && data[1] == cmd::kEnterBootLoader && enterBootLoader(b, *sim))
        return int(length);
    bool answered = false;
    if (dev->vendor) {
        const std::string storedSerial = sim->state.serial;
        std::vector<Bytes> replies = answerReport(sim->state, data, length);
        if (sim->state.serial != storedSerial)
            b.saveState();
        if (!replies.empty() && length > 1 && data[1] == cmd::kInfo && takeFault(sim->faults.garbledInformation))
            garbleInformation(replies.front(), sim->faults.garbledBytes);
        if (replies.size() == 2 && length > 1 && data[1] == cmd::kInfo && takeFault(sim->faults.buildDateOnly))
            replies.erase(replies.begin());
        // Only a report with a command byte is answered.
        if (!replies.empty() && !takeFault(sim->faults.mute) && !dropsReplies(sim->faults, data[1])) {
            const Clock::time_point readyAt = Clock::now() + sim->faults.replyDelay;
            for (const Bytes &reply : replies)
                b.deliver(*sim, reply, readyAt);
            answered = true;
        }
    }
    dev->error.clear();
    lock.unlock();
    // Readers are woken once the bus is free, so that none wakes only to wait for this writer's lock (a
    // hidraw reader has no such lock to wait for).
    if (answered)
        b.changed.notify_all();
    return int(length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev || !data)
        return -1;
    Bus &b = bus();
    std::unique_lock<std::mutex> lock(b.mutex);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (;;) {
        SimDevice *sim = dev->device.get();
        // As a hidraw read does once its device is gone (writes and other calls find no device).
        if (!sim)
            return readFailed(dev, kIoError, EIO);
        if (takeFault(sim->faults.readFails))
            return readFailed(dev, kIoError, EIO);
        const Clock::time_point now = Clock::now();
        if (!dev->input.empty() && dev->input.front().readyAt <= now) {
            const Bytes report = std::move(dev->input.front().data);
            dev->input.pop_front();
            const size_t n = std::min(length, report.size());
            std::memcpy(data, report.data(), n);
            dev->error.clear();
            return int(n);
        }
        if (milliseconds == 0 || (milliseconds > 0 && now >= deadline))
            return 0;
        Clock::time_point wakeAt = milliseconds > 0 ? deadline : Clock::time_point::max();
        if (!dev->input.empty())
            wakeAt = std::min(wakeAt, dev->input.front().readyAt);
        if (!b.changed.wait_until(lock, wakeAt))
            return readFailed(dev, kInterrupted, EINTR);
    }
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    if (!dev)
        return -1;
    bool nonblocking;
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        nonblocking = dev->nonblocking;
    }
    return hid_read_timeout(dev, data, length, nonblocking ? 0 : -1);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    if (!dev)
        return -1;
    std::lock_guard<std::mutex> lock(bus().mutex);
    dev->nonblocking = nonblock != 0;
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *, size_t)
{
    setError(dev, "Feature reports are not supported by this device");
    return -1;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *, size_t)
{
    setError(dev, "Feature reports are not supported by this device");
    return -1;
}

int HID_API_EXPORT HID_API_CALL hid_get_input_report(hid_device *dev, unsigned char *, size_t)
{
    setError(dev, "hid_get_input_report: not supported by hidraw");
    return -1;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    if (!dev)
        return;
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        if (dev->device)
            dev->device->handles.erase(dev);
    }
    if (dev->info)
        freeInfo(dev->info);
    delete dev;
}

int HID_API_EXPORT_CALL hid_get_manufacturer_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return deviceString(dev, &DeviceConfig::manufacturer, string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_product_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return deviceString(dev, &DeviceConfig::product, string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_serial_number_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    if (!dev)
        return -1;
    return copyString("", string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_indexed_string(hid_device *dev, int, wchar_t *, size_t)
{
    setError(dev, "hid_get_indexed_string: not supported by hidraw");
    return -1;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_get_device_info(hid_device *dev)
{
    return dev ? dev->info : nullptr;
}

HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    if (!dev) {
        const std::wstring *error = g_globalError;
        return error ? error->c_str() : kSuccess;
    }
    return dev->error.empty() ? kSuccess : dev->error.c_str();
}

HID_API_EXPORT const struct hid_api_version *HID_API_CALL hid_version(void)
{
    static const hid_api_version version { 0, 13, 1 };
    return &version;
}

HID_API_EXPORT const char *HID_API_CALL hid_version_str(void)
{
    return "0.13.1";
}

} // extern "C"
