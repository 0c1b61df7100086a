// Replies of the simulated keyboard and mouse, built from the report layouts of the protocol.
#include "personality.h"

#include <algorithm>

namespace hidsim {

namespace {

constexpr int kPayloadSize = kReportSize - kPayloadOffset;

Bytes textPayload(const std::string &text, size_t maxBytes = kPayloadSize)
{
    // A text that fills its field carries no terminator; the zero padding ends shorter ones.
    return Bytes(text.begin(), text.begin() + std::min(text.size(), maxBytes));
}

// Confirmations carry only the command: the program matches them by order.
Bytes confirmation(uint8_t command)
{
    return report(command, {}, 0);
}

std::vector<Bytes> answerInfo(const DeviceState &state)
{
    // The information text comes first, the build date in a second report right behind it.
    std::vector<Bytes> replies { report(cmd::kInfo, textPayload(state.config.info)) };
    if (!state.config.buildDate.empty())
        replies.push_back(report(cmd::kInfo, textPayload(state.config.buildDate)));
    return replies;
}

std::vector<Bytes> answerSerialRead(const DeviceState &state)
{
    // The field is 32 bytes; a device that holds a longer text sends what fits the
    // payload, so a reader that goes past byte 37 sees the excess.
    return { report(cmd::kSerialRead, textPayload(state.serial), kSerialLength) };
}

std::vector<Bytes> answerSerialWrite(DeviceState &state, const uint8_t *data, size_t length)
{
    std::string serial;
    for (size_t i = kPayloadOffset; i < std::min(length, size_t(kPayloadOffset + kSerialLength)) && data[i]; ++i)
        serial.push_back(char(data[i]));
    state.serial = serial;
    return { confirmation(cmd::kSerialWrite) };
}

std::vector<Bytes> answerKeyboard(DeviceState &state, uint8_t command)
{
    const DeviceConfig &c = state.config;
    switch (command) {
    case cmd::kHandshake:
        return { report(cmd::kHandshake, { uint8_t(state.handshakeState) }, 1) };
    case cmd::kKeyEffects:
        return { report(cmd::kKeyEffects, effectList(c.keyEffects, c.markers, c.speedMax, c.brightnessMax)) };
    case cmd::kSideEffects:
        return { report(cmd::kSideEffects, effectList(c.sideEffects, c.markers, c.speedMax, c.brightnessMax)) };
    case cmd::kOnboardKeys:
    case cmd::kOnboardMacro:
        return { confirmation(command) };
    default:
        return {};
    }
}

std::vector<Bytes> answerMouse(const DeviceState &state, uint8_t command)
{
    const DeviceConfig &c = state.config;
    switch (command) {
    case cmd::kMouseEffects: {
        Bytes lists;
        for (const Bytes &zone : c.mouseEffects) {
            const Bytes one = effectList(zone, c.markers, c.speedMax, c.brightnessMax);
            lists.insert(lists.end(), one.begin(), one.end());
        }
        return { report(cmd::kMouseEffects, lists) };
    }
    case cmd::kMouseKeyTable:
        return { confirmation(command) };
    default:
        return {};
    }
}

} // namespace

Bytes effectList(const Bytes &effects, const Bytes &markers, int speedMax, int brightnessMax)
{
    Bytes list = effects;
    list.insert(list.end(), markers.begin(), markers.end());
    list.push_back(uint8_t(speedMax));
    list.push_back(uint8_t(brightnessMax));
    return list;
}

std::vector<Bytes> answerReport(DeviceState &state, const uint8_t *data, size_t length)
{
    if (state.config.kind == Kind::BootLoader || length < 2)
        return {};
    const uint8_t command = data[1];
    // Both application-mode devices tell their information and keep a serial number.
    switch (command) {
    case cmd::kInfo:
        return answerInfo(state);
    case cmd::kSerialRead:
        return answerSerialRead(state);
    case cmd::kSerialWrite:
        return answerSerialWrite(state, data, length);
    default:
        break;
    }
    return state.config.kind == Kind::Keyboard ? answerKeyboard(state, command) : answerMouse(state, command);
}

} // namespace hidsim
