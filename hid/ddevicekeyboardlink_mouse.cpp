// The device controller's mouse half: the button report echoed back to the mouse and the buttons' assignments.
#include "hid/ddevicekeyboardlink.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "hid/ddevicehidcmdsend.h"
#include "hid/hidreport.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"

#include <cstring>

using namespace vuq;

namespace {

// Only used for logging: this value logs as a scroll up, and any other nonzero wheel byte logs as
// down.
constexpr unsigned char kWheelStepUp = 0x01;
// The group under which the mouse's buttons are held.
constexpr int kMouseButtons = 0;

} // namespace

// The tracker compares the buttons and wheel with the previous report and returns each change.
// Each change runs that button's assignment, and then a copy of the report is written back to the
// device. The send state goes into the echo only while a button function holds the override. A
// failed write is only logged.
void DDeviceKeyboardLink::handleMouseReport(const unsigned char *data)
{
    const unsigned char buttons = data[MouseReportTracker::kOffsetButtons];
    const unsigned char wheel = data[MouseReportTracker::kOffsetWheel];
    // This is read before update(), which replaces the previous buttons.
    if (buttons == 0 && wheel == 0 && m_mouseReportTracker.previousButtons() != 0) {
        qCDebug(lcHidReport).noquote() << "-------- End Key release:" << m_mouseReportTracker.previousButtons()
                                       << "  data[6]:" << 0;
    }
    for (const MouseReportTracker::Change &change : m_mouseReportTracker.update(buttons, wheel)) {
        qCDebug(lcHidReport).noquote() << (change.pressed ? "-------- 1 Key Press:" : "-------- 3 Key Release:")
                                       << change.code;
        runMouseCustomKeyEvent(change.code, change.pressed ? 1 : 0);
    }
    if (buttons != 0) {
        qCDebug(lcHidReport).noquote() << "------------------------- *** [MouseKey] m_temporaryNum:"
                                       << m_mouseReportTracker.handled();
    } else if (wheel != 0) {
        qCDebug(lcHidReport).noquote() << (wheel == kWheelStepUp
                ? "-------------- MouseKey_Scroll Up 0x01 ------------"
                : "-------------- MouseKey_Scroll Down 0xff ------------");
    }
    // The echo is prepared in a copy, so the caller's report bytes stay as they came.
    Report echo;
    std::memcpy(echo.data(), data, kReportSize);
    m_mouseReportTracker.prepareEcho(echo.data(), m_mouseOverride ? &m_mouseSendState : nullptr);
    if (m_hidInterface->writeCmdData(echo.data(), kReportSize) < 0)
        qCWarning(lcHid) << "mouse report not sent back: the device is closed" << modelName();
}

// Lighting reacts to every button change, assigned or not. A Default assignment only raises the
// DPI signal on the DPI button's press. Other assignments mark the button handled in the tracker
// on a press. They then run as a mouse function, or through runKind, whose true answer sends the
// six-key buffer.
void DDeviceKeyboardLink::runMouseCustomKeyEvent(int buttonCode, int pressed)
{
    triggerMouseEffects(buttonCode, pressed);

    // Mouse buttons are looked up under the mouse report command, group 0, and their button code.
    const PressedAssignment assignment = pressedAssignment({ cmd::MouseReport, kMouseButtons, buttonCode }, pressed);
    const int kind = assignment.kind;
    const CustomKeyInfo &info = assignment.info;
    if (kind == KindDefault) {
        if (buttonCode == MouseReportTracker::kDpiButton && pressed == 1) {
            qCDebug(lcHid) << "----------------------- *** [DPI is pressed] *** -----------------------";
            emit sigMouseTriggeredDPIkey();
        }
        return;
    }
    if (pressed == 1)
        m_mouseReportTracker.setHandled(buttonCode);

    if (kind == KindMouseFunction)
        runMouseButtonFunction(fieldNumber(info.Value), pressed);
    else if (runKind(kind, info, buttonCode, pressed))
        m_cmdSend->writeSixKey(m_keySendBuffer.data());
}

// Without a lighting handler nothing happens. When the around zone responds to buttons, any press
// or release triggers its response. A DPI press steps the DPI colour when any of the three zones
// shows DPI.
void DDeviceKeyboardLink::triggerMouseEffects(int buttonCode, int pressed)
{
    if (!m_mouseLightDealMain)
        return;
    if (zoneRespondsToButtons(MouseZoneAround, m_mouseAroundLedType))
        m_mouseLightDealMain->triggerSpeedRespond();
    const bool showsDpi = zoneShowsDpi(MouseZoneAround, m_mouseAroundLedType)
        || zoneShowsDpi(MouseZoneScroll, m_mouseScrollLedType) || zoneShowsDpi(MouseZoneLogo, m_mouseLogoLedType);
    if (showsDpi && buttonCode == MouseReportTracker::kDpiButton && pressed == 1)
        m_mouseLightDealMain->stepDpiColorIndex();
}

// The override turns on at a press. It turns off only at a release that leaves the send state
// idle, so while a second function is still held the echo keeps carrying the state. The sniper key
// is only signalled; it is never applied to the state.
void DDeviceKeyboardLink::runMouseButtonFunction(int function, int pressed)
{
    // The change travels with the next echoed mouse report.
    if (pressed == 1)
        m_mouseOverride = true;
    if (function == MouseSendState::SniperKey)
        emit sigMouseActivatesSniperKey(pressed == 1);
    else
        m_mouseSendState.applyFunction(function, pressed == 1);
    if (pressed != 1 && m_mouseSendState.isIdle())
        m_mouseOverride = false;
}
