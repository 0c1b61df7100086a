// The simulated bus shared by the hidapi functions and the control API: devices,
// open handles and the write log, all under one lock.
#pragma once

#include "personality.h"

#include <hidapi.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <set>

namespace hidsim {

using Clock = std::chrono::steady_clock;

struct Faults
{
    int openFails = 0;
    int writeFails = 0;
    std::string writeError;
    int readFails = 0;
    int buildDateOnly = 0; // answers to 0x0D that carry only the build-date report
    int garbledInformation = 0; // answers to 0x0D whose information report is garbled as garbledBytes says
    int garbledBytes = 0; // 1 to 63: the report is cut to that many bytes; 0: its text runs to its end
    std::chrono::microseconds replyDelay { 0 };
    int unplugAfterWrites = 0; // 0: never
    int stallWrites = 0; // writes that block for stallTime before they complete
    int mute = 0; // answered writes whose answers are lost, whatever their command
    std::chrono::milliseconds stallTime { 0 };
    struct Drop
    {
        uint8_t command;
        int count;
        int skip;
    };
    std::vector<Drop> drops;
    std::vector<Drop> failedCommands; // writes of a command that fail, as drops count them
};

struct SimInterface
{
    int number;
    std::string path;
    bool vendor;
};

struct SimDevice
{
    explicit SimDevice(DeviceConfig config)
        : state(std::move(config))
    {
    }

    DeviceState state;
    std::vector<SimInterface> interfaces; // in interface-number order
    bool plugged = false;
    // Which enumeration of the bus its nodes are (see Bus::plugIn): a device plugged again is enumerated anew.
    uint64_t enumeration = 0;
    std::string ownPort; // the port given when it was added, unless its configuration sets one
    Faults faults;
    uint64_t stallsEnded = 0; // moved by clearFaults: writes stalled before it return at once
    std::set<hid_device *> handles;
};

// What a blocked reader waits on. Unlike a condition variable, its wait ends with an error when a signal reaches
// the waiting thread, as the poll or read of a blocking hidraw read does.
class ReaderWake
{
public:
    void notify_all();
    // Called with the bus lock held; releases it while waiting. False when a signal interrupted the wait.
    bool wait_until(std::unique_lock<std::mutex> &lock, Clock::time_point deadline);

private:
    std::atomic<uint32_t> m_sequence { 0 };
};

struct Bus
{
    std::mutex mutex;
    ReaderWake changed; // input queued, device gone: what a reader waits for
    std::condition_variable logged; // the write log grew; a write alone wakes no reader, as on hidraw
    std::condition_variable stallsEnded; // a device's stalled writes were ended early
    std::vector<std::shared_ptr<SimDevice>> devices; // in the order added
    std::set<std::string> reservedPaths;
    uint64_t enumerations = 0; // the devices plugged so far, as the kernel counts the HID devices it adds
    std::vector<WriteRecord> log;
    bool keepLog = true;
    FILE *logFile = nullptr;
    std::string logPath;
    std::string statePath; // the state file; empty: what the devices store is kept in memory only

    std::shared_ptr<SimDevice> find(const std::string &id);
    // The plugged device that has an interface on `path`.
    std::shared_ptr<SimDevice> pluggedAt(const std::string &path, const SimInterface **iface);
    std::string freePath() const;
    // A port no device has yet ("1-N"), and the port a device's nodes hang on now (udevtree.cpp).
    std::string freePort() const;
    std::string portOf(const SimDevice &device);
    void openLogFile(const std::string &path);
    void record(const std::string &path, const uint8_t *data, size_t length);
    // Queues a report on every open handle of the device's vendor interface.
    void deliver(SimDevice &device, const Bytes &report, Clock::time_point readyAt);
    void detachHandles(SimDevice &device);
    // The device's nodes show up, under a name of this enumeration (the kernel numbers every HID device it adds).
    void plugIn(SimDevice &device);
    void unplug(SimDevice &device);
    // Writes what every device stores across power cycles to the state file, when there is one (statefile.cpp).
    void saveState();
    // Mirrors the plugged devices' nodes as files once a program watches /dev (nodes.cpp).
    void syncNodes();
};

// The boot-loader personality (bootloader.cpp), under the bus lock. A keyboard's 0x0B: true when it restarted
// into its boot loader. A report written to a boot loader: takes a block or the end report and answers.
bool enterBootLoader(Bus &bus, SimDevice &keyboard);
// `answered` false: the block is taken but its answer is lost (a boot loader that fell silent).
void bootLoaderWrite(Bus &bus, SimDevice &loader, const uint8_t *data, size_t length, bool answered);

// The one bus of the process. Never destroyed: device threads of the program may
// still call into hidapi while the process exits.
Bus &bus();

int64_t monotonicMicroseconds();
std::wstring widen(const std::string &utf8);

} // namespace hidsim

// An open handle, as hidapi hands it out.
struct hid_device_
{
    std::shared_ptr<hidsim::SimDevice> device; // null once the device was unplugged or removed
    std::string path;
    bool vendor = false;
    bool nonblocking = false;
    struct Pending
    {
        hidsim::Clock::time_point readyAt;
        hidsim::Bytes data;
    };
    std::deque<Pending> input; // ordered by readyAt
    std::wstring error;
    hid_device_info *info = nullptr;
};
