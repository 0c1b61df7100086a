// The device controller's input half: decoding of inbound reports, game mode and the keys' assignments.
#include "hid/ddevicekeyboardlink.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "data/functionsettinginfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicehidcmdsend.h"
#include "hid/gamemodefilter.h"
#include "hid/hidreport.h"
#include "hid/keyassignment.h"
#include "hid/keyreportdiff.h"
#include "hid/mainhidinterface.h"

#include <cstring>

using namespace vuq;

namespace {

constexpr int kNoAssignment = -1;
constexpr int kKeyReportGroup = -1;
constexpr int kOnboardMode = 1;
constexpr unsigned char kGameModeOn = 1;

template <size_t N> void presetUnset(char (&field)[N])
{
    std::strncpy(field, "-1", N);
}

void presetUnset(CustomKeyInfo &info)
{
    presetUnset(info.keyCode);
    presetUnset(info.keyChar);
    presetUnset(info.operateType);
    presetUnset(info.repeatNum);
    presetUnset(info.mode);
    presetUnset(info.Value);
}

} // namespace

// The report copy is owned at once, so every early return still releases it; noteAnswer comes
// before any decoding, so even a report that is then ignored counts as an answer from a reopened
// device.
void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    Q_UNUSED(length);
    Q_UNUSED(threadIndex);
    const std::unique_ptr<unsigned char[]> report(data);
    if (m_closing || !m_cmdSend)
        return;
    noteAnswer();
    if (m_hidInfo.type == kDeviceTypeKeyboard)
        parseHidData(data);
    else if (m_hidInfo.type == kDeviceTypeMouse)
        parseMouseHidData(data);
}

void DDeviceKeyboardLink::parseHidData(const unsigned char *data)
{
    // In onboard mode only key state, onboard key table and onboard macro reports are handled;
    // handshakes, effect lists and held-key reports are dropped.
    const unsigned char command = data[kOffsetCommand];
    if (m_onboardMode == kOnboardMode) {
        // The keyboard carries out its own keys; their reports only drive the reactive lighting.
        if (command == cmd::KeyState)
            decodeKeyReport(data);
        else if (command == cmd::OnboardKeyTable)
            emit sigRuningOnboard0x18Cmd();
        else if (command == cmd::OnboardMacro)
            emit sigRuningOnboard0x19Cmd();
        return;
    }
    switch (command) {
    case cmd::Handshake:
        // The game-mode gate is read only from a handshake that carries a payload; an empty one
        // leaves the gate as it was.
        if (data[kOffsetLength] != 0)
            m_gameModeGate = data[kOffsetPayload] == kGameModeOn;
        break;
    case cmd::SideEffectList:
        if (takesList(command))
            takeSideList(data);
        break;
    case cmd::KeyState:
        // Decoding first lets assignments change m_keySendBuffer, the game-mode filter then works
        // on the result, and the key report goes out once per inbound report.
        decodeKeyReport(data);
        if (m_gameModeGate)
            applyGameMode();
        m_cmdSend->writeSixKey(m_keySendBuffer.data());
        break;
    case cmd::ExtendedKeyState:
        // The extended key report is handed on unchanged, not decoded.
        m_cmdSend->writeFullKey(data);
        break;
    case cmd::Multimedia:
        decodeHeldKeys(data);
        break;
    case cmd::KeyEffectList:
        if (takesList(command))
            takeKeyboardList(data);
        break;
    case cmd::WriteSerialNumber:
        qCDebug(lcHid) << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    case cmd::OnboardKeyTable:
        emit sigRuningOnboard0x18Cmd();
        break;
    case cmd::OnboardMacro:
        emit sigRuningOnboard0x19Cmd();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::parseMouseHidData(const unsigned char *data)
{
    switch (data[kOffsetCommand]) {
    case cmd::MouseReport:
        handleMouseReport(data);
        break;
    case cmd::MouseEffectLists:
        if (takesList(cmd::MouseEffectLists))
            takeMouseLists(data);
        break;
    case cmd::MouseKeyTable:
        emit sigRuningMouse0x47Cmd();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::decodeKeyReport(const unsigned char *data)
{
    // The events are the changes from the previous report to this one; the copy comes after the
    // diff, so the next report is compared with this one.
    const unsigned char *current = data + kOffsetPayload;
    const QVector<KeyEvent> events = diffKeyReport(m_previousKeyReport.data(), current);
    std::memcpy(m_previousKeyReport.data(), current, kBootReportSize);
    for (const KeyEvent &event : events)
        runCustomKeyEvent(cmd::KeyState, kKeyReportGroup, event.code, event.pressed ? 1 : 0);
}

void DDeviceKeyboardLink::applyGameMode()
{
    // Without a profile the setting stays default-constructed, and the filter gets whatever flags
    // that gives.
    FunctionSettingInfo setting;
    if (m_xml && !m_profilePath.isEmpty()) {
        CustomKeyInfo preset;
        // The preset marks every field unset before the lookup, as readCustomKey does.
        presetUnset(preset);
        m_keyCache.functionSetting(m_xml, m_profilePath, m_currentProfileIndex, preset, setting);
    }
    applyGameModeFilter(m_keySendBuffer, GameModeFlags::fromSetting(setting));
}

void DDeviceKeyboardLink::decodeHeldKeys(const unsigned char *data)
{
    // Every group is decoded and its assignments carried out before the answer is built: an assignment of a
    // later group's key may hold a bit of an earlier group's byte (the calculator key giving "volume up").
    m_decodingHeldKeys = true;
    // Group i reads payload byte i: media, then web, then tools, in the order m_heldKeyGroups is
    // built.
    for (size_t i = 0; i < m_heldKeyGroups.size(); ++i) {
        HeldKeyGroup &group = m_heldKeyGroups[i];
        for (const HeldKeyGroup::Change &change : group.update(data[kOffsetPayload + i])) {
            const bool handled = runCustomKeyEvent(cmd::Multimedia, group.number(), change.code, change.pressed);
            // Only presses the program carried out are marked, so the answer leaves those bits out
            // of what goes back to the keyboard.
            if (change.pressed && handled)
                group.setHandled(change.bit);
        }
    }
    m_decodingHeldKeys = false;
    for (size_t i = 0; i < m_heldKeyGroups.size(); ++i) {
        m_heldKeyAnswer[i] = m_heldKeyGroups[i].answer(data[kOffsetPayload + i]);
        // The byte sent is the keyboard's own keys with the bits assignments hold. For example, an
        // answer of 0x00 and an assigned 0x04 send 0x04.
        m_multimediaSendBuffer[i] = static_cast<unsigned char>(m_heldKeyAnswer[i] | m_multimediaAssigned[i]);
    }
    qCDebug(lcHidReport).noquote() << "------------------------- [Media] TemporaryNum:" << m_heldKeyGroups[0].handledBits()
                                   << " [Browser]TemporaryNum:" << m_heldKeyGroups[1].handledBits()
                                   << " [Tools] TemporaryNum:" << m_heldKeyGroups[2].handledBits();
    // One held-key answer goes out per report, after all groups.
    m_cmdSend->sendMultimediaWebToolData(m_multimediaSendBuffer.data());
}

bool DDeviceKeyboardLink::runCustomKeyEvent(int command, int group, int keyCode, int pressed)
{
    // The lighting reacts first, in onboard and software mode alike.
    triggerKeyEffect(keyCode, pressed);
    const PressedKeys::Key key { command, group, keyCode };
    if (m_onboardMode == kOnboardMode) {
        // The keyboard carries its keys out itself; a key released now is no longer held by the program.
        if (pressed != 1)
            m_pressedKeys.forget(key);
        return false;
    }

    const PressedAssignment assignment = pressedAssignment(key, pressed);
    const int kind = assignment.kind;
    const CustomKeyInfo &info = assignment.info;
    // A key without an assignment, or with a kind not carried out here, keeps its own function.
    // Only key-report keys go into the send buffer; held-key bits reach the keyboard through the
    // held-key answer.
    if (kind == kNoAssignment || !runAssignment(kind, info, command, keyCode, pressed)) {
        if (command == cmd::KeyState)
            setSixKeyBuf(keyCode, pressed);
        return false;
    }
    // A held media key carried out by the program may have changed the key report; the key report decoder
    // sends it once per report, the held-key decoder does not.
    if (command == cmd::Multimedia)
        m_cmdSend->writeSixKey(m_keySendBuffer.data());
    return true;
}

void DDeviceKeyboardLink::setSixKeyBuf(int usage, int pressed)
{
    // Any value other than 1 counts as a release.
    m_keySendBuffer.setKey(usage, pressed == 1);
}

void DDeviceKeyboardLink::triggerKeyEffect(int keyCode, int pressed)
{
    if (!m_lightDealMain || !m_lightInfoLoaded)
        return;
    // The speed-respond effect is triggered at (0, 0) whatever the key, on release too; other
    // reactive effects take the key's row and column, and a key with no grid position lights
    // nothing.
    if (pressed == 1 && vuq::reactsToKeyPresses(m_keyboardLedType)) {
        const auto position = m_keyPositions.constFind(keyCode);
        if (position == m_keyPositions.cend())
            return;
        if (m_keyboardLedType == vuq::effect::SpeedRespond)
            m_lightDealMain->triggerKeyEffect(0, 0);
        else
            m_lightDealMain->triggerKeyEffect(position->y(), position->x());
    } else if (pressed != 1 && m_keyboardLedType == vuq::effect::SpeedRespond) {
        m_lightDealMain->triggerKeyEffect(0, 0);
    }
}

PressedAssignment DDeviceKeyboardLink::pressedAssignment(const PressedKeys::Key &key, int pressed)
{
    PressedAssignment assignment;
    // A press reads the assignment and remembers it even when it is kind -1, so its release takes
    // exactly that back.
    if (pressed == 1) {
        if (readCustomKey(key.code, assignment.info))
            assignment.kind = assignmentKind(assignment.info);
        m_pressedKeys.remember(key, assignment);
    } else if (!m_pressedKeys.take(key, assignment)) {
        presetUnset(assignment.info);
        assignment.kind = kNoAssignment;
    }
    return assignment;
}

// False when there is no profile to look in; a key without an item reads as kind -1 either way.
bool DDeviceKeyboardLink::readCustomKey(int keyCode, CustomKeyInfo &info) const
{
    presetUnset(info);
    // Without a profile the preset "-1" fields stay as they are.
    if (!m_xml || m_profilePath.isEmpty())
        return false;
    m_keyCache.find(m_xml, m_profilePath, m_currentProfileIndex, keyCode, info);
    return true;
}
