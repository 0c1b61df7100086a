// The boot-loader personality: a keyboard told 0x0B restarts into its boot loader, which takes the firmware in
// numbered blocks of inverted bytes, answers each block, and on the end report restarts the keyboard with the
// firmware it was given.
#include "simbus.h"

#include <algorithm>

namespace hidsim {

namespace {

constexpr size_t kFlashSize = 0x10000;
constexpr int kBlockBytes = 48;
constexpr size_t kInfoTextMax = 50;

// The information text the flash holds at `offset`; empty when there is none.
std::string flashInformation(const Bytes &flash, int offset)
{
    std::string text;
    for (size_t i = size_t(std::max(offset, 0)); i < flash.size() && text.size() < kInfoTextMax && flash[i]; ++i)
        text.push_back(char(flash[i]));
    return std::count(text.begin(), text.end(), ',') == 5 ? text : std::string();
}

void leaveBootLoader(Bus &b, SimDevice &loader)
{
    std::shared_ptr<SimDevice> keyboard = b.find(loader.state.returnTo);
    b.unplug(loader);
    if (!keyboard)
        return;
    const std::string information = flashInformation(loader.state.flash, loader.state.config.infoOffset);
    if (!information.empty())
        keyboard->state.config.info = information;
    if (keyboard->state.config.forgetsSerialOnUpgrade)
        keyboard->state.serial.clear();
    for (const SimInterface &i : keyboard->interfaces) {
        if (b.pluggedAt(i.path, nullptr))
            return; // its node was taken meanwhile: it stays away
    }
    b.plugIn(*keyboard);
    b.syncNodes();
    b.changed.notify_all();
}

} // namespace

bool enterBootLoader(Bus &b, SimDevice &keyboard)
{
    if (keyboard.state.config.kind != Kind::Keyboard || keyboard.state.config.bootLoaderId.empty())
        return false;
    std::shared_ptr<SimDevice> loader = b.find(keyboard.state.config.bootLoaderId);
    if (!loader || loader->state.config.kind != Kind::BootLoader)
        return false;
    b.unplug(keyboard);
    for (const SimInterface &i : loader->interfaces) {
        if (b.pluggedAt(i.path, nullptr))
            return true; // the keyboard left, but its boot loader cannot show up
    }
    loader->state.returnTo = keyboard.state.config.id;
    loader->state.flash.assign(kFlashSize, 0);
    loader->state.blocksTaken = 0;
    b.plugIn(*loader);
    b.syncNodes();
    b.changed.notify_all();
    return true;
}

void bootLoaderWrite(Bus &b, SimDevice &loader, const uint8_t *data, size_t length, bool answered)
{
    if (length < 6 || data[1] != cmd::kFirmwareBlock)
        return;
    const int block = data[3] << 8 | data[4];
    if (block == 0xFFFF) {
        leaveBootLoader(b, loader);
        return;
    }
    DeviceState &state = loader.state;
    if (state.flash.size() != kFlashSize)
        state.flash.assign(kFlashSize, 0);
    const int count = std::max(0, int(data[5]) - 2);
    for (int i = 0; i < count && size_t(6 + i) < length; ++i) {
        const size_t address = size_t(block) * kBlockBytes + size_t(i);
        if (address < kFlashSize)
            state.flash[address] = uint8_t(~data[6 + i]);
    }
    ++state.blocksTaken;
    if (state.config.mute || !answered)
        return;
    Bytes reply = report(cmd::kFirmwareBlock, {}, 0);
    if (state.config.replyStatusBlock < 0 || state.config.replyStatusBlock == block)
        reply[2] = uint8_t(state.config.replyStatus);
    b.deliver(loader, reply, Clock::now() + loader.faults.replyDelay);
    b.changed.notify_all();
}

} // namespace hidsim
