// The hooks' process-wide state: receiver, held-key table and the rules that report or withhold a key.
#include "hid/windowshookinterface.h"

#include "base/logging.h"
#include "platform/inputcapture.h"

#include <algorithm>
#include <array>

namespace {

using vuq::InputCapture;

// Keys whose events reach the system while the capture is installed: Caps, Num and Scroll Lock, left
// and right Ctrl.
constexpr std::array<int, 5> kPassedKeys = { 0x14, 0x90, 0x91, 0xA2, 0xA3 };

struct HookState
{
    WindowsHookInterface *receiver = nullptr;
    std::array<quint8, WindowsHookInterface::HeldKeyCapacity> heldKeys {};
    int heldCount = 0;
};

HookState &state()
{
    static HookState hookState;
    return hookState;
}

bool isHeld(int vkCode)
{
    const HookState &s = state();
    return std::find(s.heldKeys.begin(), s.heldKeys.begin() + s.heldCount, vkCode) != s.heldKeys.begin() + s.heldCount;
}

void forgetKey(int vkCode)
{
    HookState &s = state();
    const auto end = std::remove(s.heldKeys.begin(), s.heldKeys.begin() + s.heldCount, vkCode);
    s.heldCount = int(end - s.heldKeys.begin());
}

// Returns true to withhold the key from other programs.
bool keyboardProc(const vuq::KeyEventRecord &event)
{
    HookState &s = state();
    const bool press = (event.flags & vuq::KeyFlagUp) == 0;
    if (press) {
        if (isHeld(event.vkCode))
            return false; // an auto-repeat: not reported, and left to the focused window
        if (s.heldCount < WindowsHookInterface::HeldKeyCapacity)
            s.heldKeys[s.heldCount++] = quint8(event.vkCode);
    } else {
        forgetKey(event.vkCode);
    }
    if (s.receiver)
        emit s.receiver->sigKeyboardRecviveStreamEX(event.vkCode, event.scanCode, press ? 1 : 0, event.flags);
    return std::find(kPassedKeys.begin(), kPassedKeys.end(), event.vkCode) == kPassedKeys.end();
}

void mouseProc(int message, const vuq::MouseEventRecord &record)
{
    if (WindowsHookInterface *receiver = state().receiver)
        emit receiver->sigMouseRecviveStream(0, WPARAM(message), reinterpret_cast<LPARAM>(&record));
}

bool installPart(InputCapture &capture, InputCapture::Part part, const char *name)
{
    if (capture.isInstalled(part))
        return true;
    vuq::CaptureError error;
    if (capture.install(part, &error))
        return true;
    qCWarning(lcHid).noquote()
        << QStringLiteral("Set %1 Hook error, error code=%2").arg(QLatin1String(name)).arg(error.code) << "-"
        << error.reason;
    return false;
}

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    state().receiver = this;
}

WindowsHookInterface::~WindowsHookInterface()
{
    if (state().receiver == this)
        state().receiver = nullptr;
}

int WindowsHookInterface::startHook(int requester)
{
    if (requester != KeepHeldKeys)
        state().heldCount = 0;
    return installHook();
}

int WindowsHookInterface::stopHook()
{
    return uninstallHook();
}

WindowsHookInterface *WindowsHookInterface::eventReceiver()
{
    return state().receiver;
}

void WindowsHookInterface::takeEvents()
{
    state().receiver = this;
}

int WindowsHookInterface::installHook()
{
    InputCapture &capture = vuq::inputCapture();
    capture.setKeyHandler(keyboardProc);
    capture.setMouseHandler(mouseProc);
    const bool keyboardWasIn = capture.isInstalled(InputCapture::Keyboard);
    if (!installPart(capture, InputCapture::Keyboard, "keyboard"))
        return 0;
    if (!installPart(capture, InputCapture::Mouse, "mouse")) {
        // Never leave keys withheld behind a failed start: the caller goes on as if nothing was installed.
        if (!keyboardWasIn)
            capture.uninstall(InputCapture::Keyboard);
        return 0;
    }
    return 1;
}

int WindowsHookInterface::uninstallHook()
{
    InputCapture &capture = vuq::inputCapture();
    capture.uninstall(InputCapture::Keyboard);
    capture.uninstall(InputCapture::Mouse);
    return 1;
}
