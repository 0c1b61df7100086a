// The simulated bus and its test-side control API.
#include "simbus.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace hidsim {

namespace {

// Keeps the one simulated bus of hidraw nodes and carries out the test-side calls that add, plug,
// unplug, break and inspect devices on it. The Device and device-list calls take the bus mutex,
// find the device by id through require, and change its state, faults or handles, then signal the
// bus's changed, logged or stallsEnded waiters where readers or waiters care. Reports the program
// writes pass through record into the in-memory log and the optional file; injected input goes
// through deliver onto each open vendor handle's time-ordered queue. Paths come from freePath as
// the lowest unused number after kHidrawPrefix, and syncNodes follows each change to the device
// list or the plugged set.
constexpr const char *kHidrawPrefix = "/dev/hidraw";
constexpr size_t kMaxQueuedReports = 64; // hidraw keeps this many per reader and drops newer ones

// Callers hold the bus mutex, since find walks the device list; an unknown id throws before
// anything changes.
std::shared_ptr<SimDevice> require(Bus &b, const std::string &id)
{
    auto dev = b.find(id);
    if (!dev)
        throw std::invalid_argument("hidsim: no device \"" + id + "\"");
    return dev;
}

// Runs `change` on the device under the bus lock.
template <typename F> auto withDevice(const std::string &id, F change)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    // Whatever `change` returns is passed back, so getters copy their value out while the lock is
    // still held.
    return change(*require(b, id));
}

} // namespace

// ---- bus ------------------------------------------------------------------

Bus &bus()
{
    // Built once on first use (a function-local static starts thread-safely) and never deleted;
    // HIDSIM_LOG is opened at that moment.
    static Bus *instance = [] {
        auto *b = new Bus;
        if (const char *log = std::getenv("HIDSIM_LOG"))
            b->openLogFile(log);
        return b;
    }();
    return *instance;
}

int64_t monotonicMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// The sequence is bumped before the wake, so a waiter that read the old value either is woken or
// finds its FUTEX_WAIT refused because the word changed; INT_MAX wakes every waiter.
void ReaderWake::notify_all()
{
    m_sequence.fetch_add(1);
    syscall(SYS_futex, reinterpret_cast<uint32_t *>(&m_sequence), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

// Returns false only when a signal cut the wait short; a wake, a timeout or a changed word all
// return true, so callers must check their condition and deadline again. A deadline of max() waits
// without a timeout; a past one is clamped to zero and returns at once. Example: 1.5 s left gives
// tv_sec 1 and tv_nsec 500000000.
bool ReaderWake::wait_until(std::unique_lock<std::mutex> &lock, Clock::time_point deadline)
{
    const uint32_t seen = m_sequence.load();
    timespec timeout {};
    const timespec *relative = nullptr;
    if (deadline != Clock::time_point::max()) {
        const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        timeout.tv_sec = static_cast<time_t>(seconds.count());
        timeout.tv_nsec
            = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count());
        relative = &timeout;
    }
    lock.unlock();
    // Returns at once when a notification came after `seen` was read under the lock, so none is lost.
    const long result
        = syscall(SYS_futex, reinterpret_cast<uint32_t *>(&m_sequence), FUTEX_WAIT_PRIVATE, seen, relative, nullptr, 0);
    // Saved before lock.lock(), which could overwrite errno.
    const int error = errno;
    lock.lock();
    return !(result == -1 && error == EINTR);
}

// Decodes UTF-8 by its lead byte alone: extra is the count of continuation bytes, and 0x3F >>
// extra keeps the lead's payload bits. Example: C3 A9 gives extra 1, w = 0xC3 & 0x1F = 3, then (3
// << 6) | 0x29 = 0xE9. A sequence cut off at the end keeps the bits read so far.
std::wstring widen(const std::string &utf8)
{
    std::wstring out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = uint8_t(utf8[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        wchar_t w = extra ? wchar_t(c & (0x3F >> extra)) : wchar_t(c);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            w = wchar_t((w << 6) | (uint8_t(utf8[i]) & 0x3F));
        out.push_back(w);
    }
    return out;
}

// Linear scan; the first device with the id, or null.
std::shared_ptr<SimDevice> Bus::find(const std::string &id)
{
    for (auto &dev : devices)
        if (dev->state.config.id == id)
            return dev;
    return nullptr;
}

// Only plugged devices match; when iface is given it points into that device's interfaces and
// stays valid while that vector is unchanged.
std::shared_ptr<SimDevice> Bus::pluggedAt(const std::string &path, const SimInterface **iface)
{
    for (auto &dev : devices)
        for (const SimInterface &i : dev->interfaces)
            if (dev->plugged && i.path == path) {
                if (iface)
                    *iface = &i;
                return dev;
            }
    return nullptr;
}

// Skips reserved paths and paths held by any interface of any device, plugged or not. Example:
// with hidraw0 and hidraw2 in use, it returns hidraw1.
std::string Bus::freePath() const
{
    for (int n = 0;; ++n) {
        const std::string path = kHidrawPrefix + std::to_string(n);
        if (reservedPaths.count(path))
            continue;
        const bool used = std::any_of(devices.begin(), devices.end(), [&](const auto &dev) {
            return std::any_of(
                dev->interfaces.begin(), dev->interfaces.end(), [&](const SimInterface &i) { return i.path == path; });
        });
        if (!used)
            return path;
    }
}

// An empty path leaves no file open; when fopen fails the warning goes to stderr and writes are
// then not appended, though logPath still records the name.
void Bus::openLogFile(const std::string &path)
{
    if (logFile)
        std::fclose(logFile);
    logFile = nullptr;
    logPath = path;
    if (!path.empty()) {
        logFile = std::fopen(path.c_str(), "a");
        if (!logFile)
            std::fprintf(stderr, "hidsim: cannot append to the write log %s\n", path.c_str());
    }
}

// Each file line is "time path hex" and is flushed at once. logged is signalled even when keepLog
// is false, so waiters re-check their predicate on every write.
void Bus::record(const std::string &path, const uint8_t *data, size_t length)
{
    WriteRecord rec { monotonicMicroseconds(), path, Bytes(data, data + length) };
    if (logFile) {
        std::fprintf(
            logFile, "%lld %s %s\n", static_cast<long long>(rec.timeUs), path.c_str(), toHex(rec.data).c_str());
        std::fflush(logFile);
    }
    if (keepLog)
        log.push_back(std::move(rec));
    logged.notify_all();
}

// Only vendor handles get the report, and a queue already at kMaxQueuedReports skips it.
// upper_bound keeps each queue sorted by readyAt with equal times in arrival order: with 10, 20,
// 20 queued, a new 20 goes after both.
void Bus::deliver(SimDevice &device, const Bytes &report, Clock::time_point readyAt)
{
    for (hid_device *h : device.handles) {
        if (!h->vendor || h->input.size() >= kMaxQueuedReports)
            continue;
        auto at = std::upper_bound(h->input.begin(), h->input.end(), readyAt,
            [](Clock::time_point t, const hid_device::Pending &p) { return t < p.readyAt; });
        h->input.insert(at, { readyAt, report });
    }
}

// Each handle loses its device and its pending input, and the device forgets all its handles.
void Bus::detachHandles(SimDevice &device)
{
    for (hid_device *h : device.handles) {
        h->device.reset();
        h->input.clear();
    }
    device.handles.clear();
}

void Bus::plugIn(SimDevice &device)
{
    device.plugged = true;
    // Each plug takes a fresh number from the bus-wide counter, so two enumerations of one device
    // differ. Callers run syncNodes themselves.
    device.enumeration = ++enumerations;
}

// Handles are detached and nodes synced before changed is signalled, so woken readers already see
// the device gone.
void Bus::unplug(SimDevice &device)
{
    device.plugged = false;
    detachHandles(device);
    syncNodes();
    changed.notify_all();
}

// ---- configuration --------------------------------------------------------

DeviceConfig DeviceConfig::keyboard(const std::string &id)
{
    // Every other field keeps the defaults of DeviceConfig.
    DeviceConfig c;
    c.id = id;
    return c;
}

DeviceConfig DeviceConfig::mouse(const std::string &id)
{
    DeviceConfig c;
    c.id = id;
    c.kind = Kind::Mouse;
    c.vid = 0x0C45;
    c.pid = 0xA21C;
    c.product = "Gaming Mouse";
    c.info = "SN,A1,B2,C3,Kq9,V1.00.01";
    return c;
}

// Keeps the default vid; it has only interface 0, and its info and buildDate are empty.
DeviceConfig DeviceConfig::bootLoader(const std::string &id)
{
    DeviceConfig c;
    c.id = id;
    c.kind = Kind::BootLoader;
    c.pid = 0x3F02;
    c.interfaceNumber = 0;
    c.otherInterfaces.clear();
    c.product = "Boot Loader";
    c.info.clear();
    c.buildDate.clear();
    return c;
}

// ---- devices ----------------------------------------------------------------

void reset()
{
    // Handles are detached before the devices are dropped so none keeps pointing at a removed
    // device. HIDSIM_LOG is read again, which closes the file when the variable is unset. The
    // enumeration counter is not reset.
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    for (auto &dev : b.devices)
        b.detachHandles(*dev);
    b.devices.clear();
    b.reservedPaths.clear();
    b.log.clear();
    b.statePath.clear();
    const char *log = std::getenv("HIDSIM_LOG");
    b.openLogFile(log ? log : "");
    b.syncNodes();
    b.changed.notify_all();
}

// The path check runs only for a plugged device with an explicit path; an unplugged one may share
// a path.
Device addDevice(DeviceConfig config)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    if (config.id.empty())
        throw std::invalid_argument("hidsim: a device needs an id");
    if (b.find(config.id))
        throw std::invalid_argument("hidsim: the id \"" + config.id + "\" is taken");
    if (config.plugged && !config.path.empty() && b.pluggedAt(config.path, nullptr))
        throw std::invalid_argument("hidsim: the path " + config.path + " is taken");

    if (config.path.empty())
        config.path = b.freePath();
    auto dev = std::make_shared<SimDevice>(config);
    dev->ownPort = b.freePort();
    dev->interfaces.push_back({ config.interfaceNumber, config.path, true });
    // Appended with its vendor interface first so freePath counts that path as used. Example on an
    // empty bus with defaults: interface 2 gets hidraw0, then 0 and 1 get hidraw1 and hidraw2;
    // after the sort by number the list reads 0, 1, 2.
    b.devices.push_back(dev); // before the other interfaces take their paths
    std::vector<int> others = config.otherInterfaces;
    std::sort(others.begin(), others.end());
    // Duplicate numbers collapse, and the vendor interface's number is skipped in the loop below.
    others.erase(std::unique(others.begin(), others.end()), others.end());
    for (int n : others)
        if (n != config.interfaceNumber)
            dev->interfaces.push_back({ n, b.freePath(), false });
    std::sort(dev->interfaces.begin(), dev->interfaces.end(),
        [](const SimInterface &x, const SimInterface &y) { return x.number < y.number; });
    if (config.plugged)
        b.plugIn(*dev);
    b.syncNodes();
    return Device(config.id);
}

// require guarantees the find below succeeds, so the erase never gets end().
void removeDevice(const std::string &id)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    auto dev = require(b, id);
    b.detachHandles(*dev);
    b.devices.erase(std::find(b.devices.begin(), b.devices.end(), dev));
    b.syncNodes();
    b.changed.notify_all();
}

// The device is checked only now; the returned Device holds just the id.
Device device(const std::string &id)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    return Device(require(b, id)->state.config.id);
}

std::vector<std::string> deviceIds()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    std::vector<std::string> ids;
    for (auto &dev : b.devices)
        ids.push_back(dev->state.config.id);
    return ids;
}

std::string Device::path() const
{
    // The configured path is the vendor interface's.
    return withDevice(m_id, [](SimDevice &d) { return d.state.config.path; });
}

std::string Device::port() const
{
    return withDevice(m_id, [](SimDevice &d) { return bus().portOf(d); });
}

void Device::setPort(std::string port)
{
    // The port is moved into the config from inside the lambda, which captures by reference.
    withDevice(m_id, [&](SimDevice &d) { d.state.config.port = std::move(port); });
}

void Device::unplug()
{
    withDevice(m_id, [](SimDevice &d) { bus().unplug(d); });
}

void Device::plug()
{
    // Plugging an already plugged device does nothing. The device itself is unplugged here, so
    // pluggedAt cannot match it; a clash throws before plugIn, leaving it unplugged.
    withDevice(m_id, [](SimDevice &d) {
        if (d.plugged)
            return;
        // Another device may have used the path meanwhile (a boot loader on the same node).
        for (const SimInterface &i : d.interfaces)
            if (auto other = bus().pluggedAt(i.path, nullptr))
                throw std::invalid_argument("hidsim: " + i.path + " is taken by \"" + other->state.config.id + "\"");
        bus().plugIn(d);
        bus().syncNodes();
    });
}

bool Device::isPlugged() const
{
    return withDevice(m_id, [](SimDevice &d) { return d.plugged; });
}

int Device::openHandles() const
{
    return withDevice(m_id, [](SimDevice &d) { return int(d.handles.size()); });
}

// resize pads short input with zeros and cuts long input to 64 bytes. readyAt is now, so the
// report goes after any queued reports that are already due at that time.
void Device::inject(const Bytes &input)
{
    Bytes padded = input;
    padded.resize(kReportSize, 0);
    withDevice(m_id, [&](SimDevice &d) {
        bus().deliver(d, padded, Clock::now());
        bus().changed.notify_all();
    });
}

void Device::setHandshakeState(int state)
{
    withDevice(m_id, [&](SimDevice &d) { d.state.handshakeState = state; });
}

void Device::setSerial(const std::string &serial)
{
    withDevice(m_id, [&](SimDevice &d) {
        d.state.serial = serial;
        bus().saveState();
    });
}

std::string Device::serial() const
{
    return withDevice(m_id, [](SimDevice &d) { return d.state.serial; });
}

void Device::failOpens(int count)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.openFails = count; });
}

// Count and message are stored together; a later call replaces both.
void Device::failWrites(int count, const std::string &errorText)
{
    withDevice(m_id, [&](SimDevice &d) {
        d.faults.writeFails = count;
        d.faults.writeError = errorText;
    });
}

void Device::failReads(int count)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.readFails = count; });
}

void Device::setReplyDelay(std::chrono::microseconds delay)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.replyDelay = delay; });
}

// A count of 0 removes every drop rule for the command; any other count appends a rule, so several
// can stand for one command.
void Device::dropReplies(uint8_t command, int count, int skip)
{
    withDevice(m_id, [&](SimDevice &d) {
        auto &drops = d.faults.drops;
        if (count == 0)
            drops.erase(
                std::remove_if(drops.begin(), drops.end(), [&](const Faults::Drop &x) { return x.command == command; }),
                drops.end());
        else
            drops.push_back({ command, count, skip });
    });
}

void Device::failWritesOf(uint8_t command, int count, int skip)
{
    // Each call appends a rule, whatever the count; clearFaults empties the list.
    withDevice(m_id, [&](SimDevice &d) { d.faults.failedCommands.push_back({ command, count, skip }); });
}

void Device::unplugAfterWrites(int count)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.unplugAfterWrites = count; });
}

void Device::stallWrites(std::chrono::milliseconds duration, int count)
{
    withDevice(m_id, [&](SimDevice &d) {
        d.faults.stallWrites = count;
        d.faults.stallTime = duration;
    });
}

void Device::mute(int count)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.mute = count; });
}

void Device::sendBuildDateOnly(int count)
{
    withDevice(m_id, [&](SimDevice &d) { d.faults.buildDateOnly = count; });
}

void Device::garbleInformation(int bytes, int count)
{
    // Checked before the lock is taken, so a bad size throws even for an unknown id.
    if (bytes < 0 || bytes >= kReportSize)
        throw std::invalid_argument("hidsim: an information report is cut to 1 to 63 bytes, or 0 for no terminator");
    withDevice(m_id, [&](SimDevice &d) {
        d.faults.garbledInformation = count;
        d.faults.garbledBytes = bytes;
    });
}

void Device::setBootLoaderReply(int status, int block)
{
    withDevice(m_id, [&](SimDevice &d) {
        d.state.config.replyStatus = status;
        d.state.config.replyStatusBlock = block;
    });
}

void Device::setMute(bool mute)
{
    withDevice(m_id, [&](SimDevice &d) { d.state.config.mute = mute; });
}

Bytes Device::flash() const
{
    return withDevice(m_id, [](SimDevice &d) { return d.state.flash; });
}

int Device::blocksTaken() const
{
    return withDevice(m_id, [](SimDevice &d) { return d.state.blocksTaken; });
}

std::string Device::information() const
{
    return withDevice(m_id, [](SimDevice &d) { return d.state.config.info; });
}

// Resetting Faults to its defaults drops every fault at once; the stallsEnded counter lets a
// stalled write see that a clear happened. The signal goes out after the lock is released.
void Device::clearFaults()
{
    withDevice(m_id, [](SimDevice &d) {
        d.faults = Faults();
        ++d.stallsEnded;
    });
    bus().stallsEnded.notify_all();
}

// ---- write log --------------------------------------------------------------

std::vector<WriteRecord> writes()
{
    // A snapshot copy; later writes do not change it.
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.log;
}

std::vector<WriteRecord> writesTo(const std::string &path)
{
    std::vector<WriteRecord> all = writes();
    // Filters the copy, keeping log order.
    all.erase(std::remove_if(all.begin(), all.end(), [&](const WriteRecord &r) { return r.path != path; }), all.end());
    return all;
}

void clearWrites()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.log.clear();
}

bool waitForWrites(const std::function<bool(const std::vector<WriteRecord> &)> &done, std::chrono::milliseconds timeout)
{
    Bus &b = bus();
    std::unique_lock<std::mutex> lock(b.mutex);
    // The predicate runs under the lock, once before waiting and again after each logged signal;
    // on timeout its last result is returned. With keepWritesInMemory(false) it sees an empty log.
    return b.logged.wait_for(lock, timeout, [&] { return done(b.log); });
}

bool waitForCommand(const std::string &path, uint8_t command, int count, std::chrono::milliseconds timeout)
{
    return waitForWrites(
        [&](const std::vector<WriteRecord> &log) {
            // Counts the whole log, writes from before this call included; clearWrites first to
            // count only new ones. command() is byte 1 of the record.
            return std::count_if(log.begin(), log.end(), [&](const WriteRecord &r) {
                return r.path == path && r.command() == command;
            }) >= count;
        },
        timeout);
}

void setLogFile(const std::string &path)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.openLogFile(path);
}

void keepWritesInMemory(bool keep)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    // Turning the log off also empties it.
    b.keepLog = keep;
    if (!keep)
        b.log.clear();
}

// ---- reports ----------------------------------------------------------------

Bytes report(uint8_t command, const Bytes &payload)
{
    // The length byte is capped at the payload room, 64 - 6 = 58: a 70-byte payload gets 58 and
    // only 58 bytes are copied.
    return report(command, payload, uint8_t(std::min<size_t>(payload.size(), kReportSize - kPayloadOffset)));
}

// Bytes 2 to 4 stay zero; an explicit lengthByte may differ from the bytes actually copied.
Bytes report(uint8_t command, const Bytes &payload, uint8_t lengthByte)
{
    Bytes r(kReportSize, 0);
    r[0] = 0x01;
    r[1] = command;
    r[5] = lengthByte;
    std::copy_n(
        payload.begin(), std::min<size_t>(payload.size(), kReportSize - kPayloadOffset), r.begin() + kPayloadOffset);
    return r;
}

// Lowercase, two digits per byte; an empty input gives an empty text.
std::string toHex(const Bytes &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

// Either case is accepted. On failure *out is left as it was; an empty text succeeds with an empty
// result.
bool fromHex(const std::string &text, Bytes *out)
{
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2)
        return false;
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(uint8_t(hi << 4 | lo));
    }
    *out = std::move(bytes);
    return true;
}

} // namespace hidsim
