// Test-side control of the simulated HID devices that stand in for libhidapi.
//
// The program under test calls the ordinary hidapi C functions; this header is
// what a test (or the preload library's scenario and control channel) uses to
// put devices on the simulated bus, feed them input, break them and read back
// every report the program wrote. Everything here is thread-safe.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hidsim {

constexpr int kReportSize = 64;
constexpr int kPayloadOffset = 6;

using Bytes = std::vector<uint8_t>;

enum class Kind {
    Keyboard,
    Mouse,
    BootLoader, // takes firmware blocks (0x0C) into its flash and answers each; see README
};

// One simulated USB device. The vendor interface carries the protocol; the
// other interfaces enumerate beside it (like the boot keyboard and the media
// keys of a real one) and only record what is written to them.
struct DeviceConfig
{
    std::string id;
    Kind kind = Kind::Keyboard;
    uint16_t vid = 0x0416;
    uint16_t pid = 0xC345;
    int interfaceNumber = 2;
    std::vector<int> otherInterfaces { 0, 1 };
    std::string path; // "/dev/hidrawN" of the vendor interface; empty: the lowest free number
    std::string manufacturer = "Dulvex";
    std::string product = "Gaming Keyboard";
    std::string info = "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01";
    std::string buildDate = "Jan 15 2022,08:00:00"; // empty: 0x0D gets no second report
    std::string serial; // answered to 0x15; 32 characters is a valid one
    Bytes keyEffects { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16 };
    Bytes sideEffects { 0, 1, 2, 3, 4 };
    std::vector<Bytes> mouseEffects { { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, { 0, 1, 2, 3 }, { 0, 1, 2, 3 } };
    Bytes markers { 0xA5 }; // the run that ends every effect list
    int speedMax = 4;
    int brightnessMax = 4;
    int handshakeState = 0; // byte 6 of the handshake reply; 1: game-mode switch on
    bool plugged = true;
    // Keyboard: the id of the boot loader it restarts into on 0x0B (it leaves, the boot loader appears); empty:
    // 0x0B is only recorded. It comes back when the boot loader has taken the end report.
    std::string bootLoaderId;
    // Keyboard: comes back from the boot loader with an empty serial number.
    bool forgetsSerialOnUpgrade = false;
    // Boot loader: byte 2 of its reply to block `replyStatusBlock` (every block when -1); 1 and 2 reject it.
    int replyStatus = 0;
    int replyStatusBlock = -1;
    // Boot loader: takes blocks but never answers.
    bool mute = false;
    // Boot loader: where the information text lies in the flash; the keyboard reports it when it comes back.
    int infoOffset = 0xFE1C;
    // The USB port the device hangs on, as the kernel names the USB device there ("1-4.2"). Unset: a port of its
    // own ("1-1", "1-2", ... in the order added), or for a boot loader a keyboard restarts into, that keyboard's.
    // Empty: a port that cannot be read (the device tree has no USB device above its nodes).
    std::optional<std::string> port;
    // The device tree gives its nodes no syspath (udev_device_get_syspath answers null), while the USB device above
    // them, its port, still reads: which enumeration of the device a node is cannot be told.
    bool syspathUnreadable = false;

    static DeviceConfig keyboard(const std::string &id = "kb1");
    static DeviceConfig mouse(const std::string &id = "m1");
    static DeviceConfig bootLoader(const std::string &id = "bl1");
};

// One report the program wrote, as the device received it.
struct WriteRecord
{
    int64_t timeUs = 0; // monotonic clock
    std::string path;
    Bytes data;

    uint8_t command() const { return data.size() > 1 ? data[1] : 0; }
    uint8_t at(size_t i) const { return i < data.size() ? data[i] : 0; }
};

// A handle on one simulated device, by id. Cheap to copy; every call throws
// std::invalid_argument when the device no longer exists.
class Device
{
public:
    explicit Device(std::string id)
        : m_id(std::move(id))
    {
    }
    const std::string &id() const { return m_id; }
    std::string path() const;
    // The USB port its interfaces hang on (see DeviceConfig::port); empty when it cannot be read.
    std::string port() const;
    // Sets the port, as if the device were moved to another one (empty: a port that cannot be read). Lookups made
    // from now on see it.
    void setPort(std::string port);

    // Leaves the enumeration; every call on a handle opened before fails from now on.
    void unplug();
    // Comes back on the same path (a new handle must be opened). Throws when a
    // plugged device holds one of its paths.
    void plug();
    bool isPlugged() const;
    int openHandles() const;

    // Queues an input report (padded to 64 bytes) on every open handle of the
    // vendor interface. Reports sent while no handle is open are lost, as with hidraw.
    void inject(const Bytes &report);

    void setHandshakeState(int state);
    void setSerial(const std::string &serial);
    std::string serial() const;

    // Faults. A count of -1 means "until cleared", 0 clears.
    void failOpens(int count = -1);
    void failWrites(int count = -1, const std::string &errorText = "Input/output error");
    void failReads(int count = -1);
    void setReplyDelay(std::chrono::microseconds delay);
    // The next `count` writes of `command` that would be answered get no answer,
    // after `skip` such writes were answered normally.
    void dropReplies(uint8_t command, int count = -1, int skip = 0);
    // The next `count` writes of `command` fail (the report does not reach the device), after `skip` such writes
    // went through.
    void failWritesOf(uint8_t command, int count = 1, int skip = 0);
    // The next `count` writes reach the device but block for `duration` before they return (they fail when
    // the device left meanwhile).
    void stallWrites(std::chrono::milliseconds duration, int count = 1);
    // The device takes every write but the answers to the next `count` of them are lost, whatever their
    // command: a device that stopped answering while the system still sees it.
    void mute(int count = -1);
    // The next `count` information requests (0x0D) are answered with the build-date report alone, as a
    // device does whose information report was lost.
    void sendBuildDateOnly(int count = -1);
    // The next `count` information requests (0x0D) are answered with a garbled information report: with `bytes`
    // from 1 to 63 it reaches the reader cut to that many bytes; with 0 its text is 58 letters that fill the
    // payload and carry no terminator. The build-date report follows as usual.
    void garbleInformation(int bytes, int count = 1);
    // Boot loader: byte 2 of the reply to block `block` (every block when -1).
    void setBootLoaderReply(int status, int block = -1);
    void setMute(bool mute);
    // Boot loader: what its flash holds (the blocks' bytes inverted back), 64 KiB; and the blocks taken so far.
    Bytes flash() const;
    int blocksTaken() const;
    std::string information() const;

    // The device leaves right after the `count`-th write from now reached it
    // (a cable pulled in the middle of a transfer); that write gets no answer.
    void unplugAfterWrites(int count);
    // Every fault ends; writes stalled now return at once.
    void clearFaults();

private:
    std::string m_id;
};

// Removes every device, clears the write log and the faults, and reads
// HIDSIM_LOG again. Open handles of removed devices fail from then on.
void reset();

// Adds and (unless config.plugged is false) plugs a device. Throws
// std::invalid_argument for a duplicate id or a path a plugged device holds.
// Two devices may share a path while no more than one of them is plugged.
Device addDevice(DeviceConfig config);
void removeDevice(const std::string &id);
Device device(const std::string &id);
std::vector<std::string> deviceIds();

// The write log: every report that reached a device, in order.
std::vector<WriteRecord> writes();
std::vector<WriteRecord> writesTo(const std::string &path);
void clearWrites();
// Waits until the predicate holds for the log (checked at every write) or the timeout passes.
bool waitForWrites(
    const std::function<bool(const std::vector<WriteRecord> &)> &done, std::chrono::milliseconds timeout);
// Waits until `path` has received `count` reports of `command` in all.
bool waitForCommand(const std::string &path, uint8_t command, int count, std::chrono::milliseconds timeout);
// Also appends each write to this file (the HIDSIM_LOG format); empty: no file.
void setLogFile(const std::string &path);
// Whether writes() keeps the reports (default); a long demo run keeps only the file.
void keepWritesInMemory(bool keep);

// Loads the JSON scenario (adds its devices to the current ones). Throws
// std::runtime_error naming what is wrong; nothing is added then.
void loadScenario(const std::string &json);
void loadScenarioFile(const std::string &path);

// Keeps what the devices store across power cycles (the serial number) in a JSON file: the values stored there
// for devices present now replace those of their configuration, and every change is written back. Ids name the
// devices in the file. Returns false (with the reason) when the file exists but cannot be read; empty: stop.
bool useStateFile(const std::string &path, std::string *error = nullptr);

// Carries out one control line ("plug <id>", "unplug <id>", "input <id> <hex>", the fault commands of
// README.md).
// Returns an empty text on success, else what was wrong.
std::string applyControlLine(const std::string &line);
// Listens for control lines on a FIFO at `path` (created when missing) until stopControl().
bool startControl(const std::string &path, std::string *error = nullptr);
void stopControl();

// A 64-byte report: 0x01, command, three zeros, the length byte (the payload's
// size unless given), the payload from byte 6, zeros.
Bytes report(uint8_t command, const Bytes &payload = {});
Bytes report(uint8_t command, const Bytes &payload, uint8_t lengthByte);
std::string toHex(const Bytes &bytes);
bool fromHex(const std::string &text, Bytes *out);

} // namespace hidsim
