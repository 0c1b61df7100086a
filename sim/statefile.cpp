// The state file: what the simulated devices store across power cycles, so that a program started again finds
// the same devices.
#include "simbus.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace hidsim {

namespace {

// The file's devices object ({"<id>": {"serial": "..."}}), or null with the reason.
cJSON *readDevices(const std::string &path, cJSON **root, std::string *error)
{
    std::ifstream in(path);
    if (!in) {
        if (errno != ENOENT)
            *error = "cannot read " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    *root = cJSON_Parse(text.str().c_str());
    cJSON *devices = cJSON_GetObjectItemCaseSensitive(*root, "devices");
    if (!cJSON_IsObject(devices)) {
        *error = path + " is not a state file ({\"devices\":{...}})";
        return nullptr;
    }
    return devices;
}

} // namespace

bool useStateFile(const std::string &path, std::string *error)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.statePath.clear();
    if (path.empty())
        return true;
    cJSON *root = nullptr;
    std::string reason;
    if (cJSON *devices = readDevices(path, &root, &reason)) {
        for (auto &dev : b.devices) {
            const cJSON *stored = cJSON_GetObjectItemCaseSensitive(devices, dev->state.config.id.c_str());
            const cJSON *serial = cJSON_GetObjectItemCaseSensitive(stored, "serial");
            if (cJSON_IsString(serial))
                dev->state.serial = serial->valuestring;
        }
    }
    cJSON_Delete(root);
    if (!reason.empty()) {
        // A damaged file is kept beside the new one rather than overwritten.
        const std::string aside = path + ".broken";
        std::rename(path.c_str(), aside.c_str());
        reason += "; set aside as " + aside;
        if (error)
            *error = reason;
    }
    b.statePath = path;
    b.saveState();
    return reason.empty();
}

void Bus::saveState()
{
    if (statePath.empty())
        return;
    cJSON *root = cJSON_CreateObject();
    cJSON *list = cJSON_AddObjectToObject(root, "devices");
    for (const auto &dev : devices) {
        cJSON *stored = cJSON_AddObjectToObject(list, dev->state.config.id.c_str());
        cJSON_AddStringToObject(stored, "serial", dev->state.serial.c_str());
    }
    char *text = cJSON_Print(root);
    cJSON_Delete(root);
    // Written beside and renamed, so that a program killed meanwhile leaves the old file whole.
    const std::string temporary = statePath + ".new";
    bool written = false;
    if (FILE *out = std::fopen(temporary.c_str(), "w")) {
        written = std::fputs(text, out) >= 0 && std::fputc('\n', out) != EOF;
        written = std::fclose(out) == 0 && written;
    }
    cJSON_free(text);
    if (!written || std::rename(temporary.c_str(), statePath.c_str()) != 0)
        std::fprintf(stderr, "hidsim: cannot write the state file %s: %s\n", statePath.c_str(), std::strerror(errno));
}

} // namespace hidsim
