// Scenario files: the simulated devices of an end-to-end run, as JSON.
#include "simbus.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace hidsim {

namespace {

// Owns the parsed cJSON tree and frees it when loadScenario returns or throws, so none of the
// fail() calls below leak the document.
struct Json
{
    cJSON *root;
    ~Json() { cJSON_Delete(root); }
};

// Every scenario error leaves as a runtime_error that names its spot, e.g. "hidsim scenario:
// devices[1].vid: expected four hexadecimal digits".
[[noreturn]] void fail(const std::string &where, const std::string &what)
{
    throw std::runtime_error("hidsim scenario: " + where + ": " + what);
}

int integer(const cJSON *item, const std::string &where, int min, int max)
{
    // All checks run on the double before the cast, so int() only sees whole values inside [min,
    // max]; 3.5 fails the floor test and 256 fails against max 255.
    if (!cJSON_IsNumber(item) || std::floor(item->valuedouble) != item->valuedouble || item->valuedouble < min
        || item->valuedouble > max)
        fail(where, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return int(item->valuedouble);
}

std::string text(const cJSON *item, const std::string &where)
{
    if (!cJSON_IsString(item))
        fail(where, "expected a text");
    return item->valuestring;
}

// "0416", "0x0416" or 1046.
uint16_t usbId(const cJSON *item, const std::string &where)
{
    // A number is read as decimal, so 1046 gives 0x0416.
    if (cJSON_IsNumber(item))
        return uint16_t(integer(item, where, 0, 0xFFFF));
    std::string t = text(item, where);
    // The prefix is stripped only when something follows it; a bare "0x" stays as it is and fails
    // the digit check below.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t = t.substr(2);
    // One to four digits, so "416" is taken as 0x0416; at most four digits also keeps the stoul
    // result within 16 bits.
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where, "expected four hexadecimal digits");
    return uint16_t(std::stoul(t, nullptr, 16));
}

Bytes byteList(const cJSON *item, const std::string &where)
{
    if (!cJSON_IsArray(item))
        fail(where, "expected a list of numbers");
    Bytes out;
    const cJSON *e;
    // Any element outside 0..255 fails the whole list, reported under the list's path without its
    // index.
    cJSON_ArrayForEach(e, item) out.push_back(uint8_t(integer(e, where, 0, 255)));
    return out;
}

std::vector<int> intList(const cJSON *item, const std::string &where, int max)
{
    if (!cJSON_IsArray(item))
        fail(where, "expected a list of numbers");
    std::vector<int> out;
    const cJSON *e;
    cJSON_ArrayForEach(e, item) out.push_back(integer(e, where, 0, max));
    return out;
}

Kind kindOf(const cJSON *item, const std::string &where)
{
    const std::string k = text(item, where);
    if (k == "keyboard")
        return Kind::Keyboard;
    if (k == "mouse")
        return Kind::Mouse;
    if (k == "bootloader")
        return Kind::BootLoader;
    // fail never returns, so no value is needed after the last test.
    fail(where, "unknown kind \"" + k + "\" (keyboard, mouse or bootloader)");
}

DeviceConfig parseDevice(const cJSON *obj, const std::string &where)
{
    if (!cJSON_IsObject(obj))
        fail(where, "expected an object");
    // The kind chooses the defaults the other fields override.
    const cJSON *kindItem = cJSON_GetObjectItemCaseSensitive(obj, "kind");
    // A device without "kind" is a keyboard.
    const Kind kind = kindItem ? kindOf(kindItem, where + ".kind") : Kind::Keyboard;
    // The defaults are built with an empty id; loadScenario later names the device unless the file
    // gives "id".
    DeviceConfig c = kind == Kind::Mouse ? DeviceConfig::mouse("")
        : kind == Kind::BootLoader       ? DeviceConfig::bootLoader("")
                                         : DeviceConfig::keyboard("");

    const cJSON *f;
    // Fields are applied in file order, so a key given twice keeps its later value; "kind" is
    // skipped because it was read before the loop.
    cJSON_ArrayForEach(f, obj)
    {
        const std::string key = f->string;
        const std::string at = where + "." + key;
        if (key == "kind")
            continue;
        else if (key == "id")
            c.id = text(f, at);
        else if (key == "vid")
            c.vid = usbId(f, at);
        else if (key == "pid")
            c.pid = usbId(f, at);
        else if (key == "interface")
            c.interfaceNumber = integer(f, at, 0, 255);
        else if (key == "otherInterfaces")
            c.otherInterfaces = intList(f, at, 255);
        else if (key == "path")
            c.path = text(f, at);
        else if (key == "manufacturer")
            c.manufacturer = text(f, at);
        else if (key == "product")
            c.product = text(f, at);
        else if (key == "info")
            c.info = text(f, at);
        else if (key == "buildDate")
            c.buildDate = text(f, at);
        else if (key == "serial")
            c.serial = text(f, at);
        else if (key == "keyEffects")
            c.keyEffects = byteList(f, at);
        else if (key == "sideEffects")
            c.sideEffects = byteList(f, at);
        else if (key == "mouseEffects") {
            if (!cJSON_IsArray(f))
                fail(at, "expected a list of three lists");
            // Clearing first makes the file's zones replace the defaults of the kind instead of
            // being appended to them.
            c.mouseEffects.clear();
            const cJSON *zone;
            cJSON_ArrayForEach(zone, f) c.mouseEffects.push_back(byteList(zone, at));
        } else if (key == "markers")
            c.markers = byteList(f, at);
        else if (key == "speedMax")
            c.speedMax = integer(f, at, 0, 255);
        else if (key == "brightnessMax")
            c.brightnessMax = integer(f, at, 0, 255);
        else if (key == "handshakeState")
            c.handshakeState = integer(f, at, 0, 255);
        else if (key == "port")
            c.port = text(f, at);
        else if (key == "bootLoader")
            c.bootLoaderId = text(f, at);
        else if (key == "forgetsSerialOnUpgrade") {
            if (!cJSON_IsBool(f))
                fail(at, "expected true or false");
            c.forgetsSerialOnUpgrade = cJSON_IsTrue(f);
        } else if (key == "replyStatus")
            c.replyStatus = integer(f, at, 0, 255);
        else if (key == "replyStatusBlock")
            c.replyStatusBlock = integer(f, at, -1, 65535);
        else if (key == "syspathUnreadable") {
            if (!cJSON_IsBool(f))
                fail(at, "expected true or false");
            c.syspathUnreadable = cJSON_IsTrue(f);
        } else if (key == "mute") {
            if (!cJSON_IsBool(f))
                fail(at, "expected true or false");
            c.mute = cJSON_IsTrue(f);
        } else if (key == "plugged") {
            if (!cJSON_IsBool(f))
                fail(at, "expected true or false");
            c.plugged = cJSON_IsTrue(f);
        } else
            fail(at, "unknown field");
    }
    // Paths containing a line break are refused.
    if (!c.path.empty() && c.path.find('\n') != std::string::npos)
        fail(where + ".path", "a path is one line");
    return c;
}

// Returns the first stem plus number that neither a device on the bus nor a scenario config uses;
// with kb1 on the bus and kb2 in the file, an unnamed keyboard becomes kb3.
std::string defaultId(Kind kind, const std::vector<DeviceConfig> &taken)
{
    const std::string stem = kind == Kind::Keyboard ? "kb" : kind == Kind::Mouse ? "m" : "bl";
    const std::vector<std::string> existing = deviceIds();
    for (int n = 1;; ++n) {
        const std::string id = stem + std::to_string(n);
        bool used = std::find(existing.begin(), existing.end(), id) != existing.end();
        for (const DeviceConfig &c : taken)
            used = used || c.id == id;
        if (!used)
            return id;
    }
}

} // namespace

void loadScenario(const std::string &json)
{
    // Parses exactly json.size() bytes of the string.
    Json doc { cJSON_ParseWithLength(json.data(), json.size()) };
    if (!doc.root)
        fail("file", "not valid JSON");
    if (!cJSON_IsObject(doc.root))
        fail("file", "expected an object with \"devices\"");

    std::vector<DeviceConfig> configs;
    const cJSON *devices = cJSON_GetObjectItemCaseSensitive(doc.root, "devices");
    const cJSON *f;
    // "devices" is the only top-level key allowed; any other fails before the device list is
    // looked at.
    cJSON_ArrayForEach(f, doc.root)
    {
        if (std::string(f->string) != "devices")
            fail(f->string, "unknown field");
    }
    // A missing "devices" gives one default keyboard, while an empty list gives no devices at all.
    if (!devices) {
        configs.push_back(DeviceConfig::keyboard(""));
    } else {
        if (!cJSON_IsArray(devices))
            fail("devices", "expected a list");
        int index = 0;
        const cJSON *d;
        cJSON_ArrayForEach(d, devices) configs.push_back(parseDevice(d, "devices[" + std::to_string(index++) + "]"));
    }
    // The whole list is passed, so each id assigned here blocks later ones: two unnamed keyboards
    // become kb1 and kb2.
    for (DeviceConfig &c : configs)
        if (c.id.empty())
            c.id = defaultId(c.kind, configs);

    // Explicit paths are kept free while the others are handed out; the whole
    // scenario is added or nothing of it.
    {
        Bus &b = bus();
        std::lock_guard<std::mutex> lock(b.mutex);
        for (const DeviceConfig &c : configs)
            if (!c.path.empty())
                b.reservedPaths.insert(c.path);
    }
    // Ids of devices already added, in order, so a failure removes exactly those.
    std::vector<std::string> added;
    try {
        for (const DeviceConfig &c : configs) {
            addDevice(c);
            added.push_back(c.id);
        }
    } catch (const std::invalid_argument &e) {
        for (const std::string &id : added)
            removeDevice(id);
        // The lock is taken only after the removals, which go through the public removeDevice.
        std::lock_guard<std::mutex> lock(bus().mutex);
        bus().reservedPaths.clear();
        fail("devices", e.what());
    }
    // The reservations last only for the load; once every device is in, the set is emptied.
    std::lock_guard<std::mutex> lock(bus().mutex);
    bus().reservedPaths.clear();
}

void loadScenarioFile(const std::string &path)
{
    // Read in binary so the bytes reach the JSON parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(path, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Parse and add errors come out of loadScenario under the scenario's own field paths, not the
    // file path.
    loadScenario(text.str());
}

} // namespace hidsim
