// The device page's lighting reports.
#include "hid/effectreports.h"

#include "data/devicefacts.h"

namespace vuq {

namespace {

constexpr int kStaticEffect = effect::Static;

// The twelve values fill the bytes from the payload offset on, in this order, each cut to its low
// byte. The rest of the report stays as makeReport left it.
Report effectReport(unsigned char command, unsigned char length, const colorInfoData &setting, int modeType, int state)
{
    Report report = makeReport(command, length);
    const int values[] = { setting.ledType, setting.ledBrightness, setting.ledSpeed, setting.ledModeR, setting.ledModeG,
        setting.ledModeB, setting.ledBgR, setting.ledBgG, setting.ledBgB, setting.ledDirection, modeType, state };
    int offset = kOffsetPayload;
    for (int value : values)
        report[offset++] = static_cast<unsigned char>(value & 0xFF);
    return report;
}

int sentModeType(const colorInfoData &setting)
{
    // Static sends full-colour mode 0, whatever the setting holds.
    return setting.ledType == kStaticEffect ? 0 : setting.ledModeType;
}

} // namespace

Report buildKeyEffectReport(const colorInfoData &setting)
{
    return effectReport(cmd::KeyEffect, kKeyEffectLength, setting, sentModeType(setting), setting.ledOpenOrClose);
}

Report buildSideEffectReport(const colorInfoData &setting)
{
    return effectReport(cmd::SideEffect, kSideEffectLength, setting, sentModeType(setting), setting.ledOpenOrClose);
}

// The switch keeps the stored full-colour mode even for Static. It uses the key-effect length for
// both commands.
Report buildLightSwitchReport(unsigned char command, const colorInfoData &stored, int state)
{
    return effectReport(command, kKeyEffectLength, stored, stored.ledModeType, state);
}

} // namespace vuq
