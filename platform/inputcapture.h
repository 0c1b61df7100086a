// Desktop-wide keyboard and mouse capture, delivered on the GUI thread as Windows-shaped records.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace vuq {

// Bits of KeyEventRecord::flags, as the Windows low-level keyboard record reports them.
enum KeyEventFlag : int {
    KeyFlagExtended = 0x01, // right Ctrl/Alt, arrows, navigation block, keypad Enter and divide, Windows keys
    KeyFlagInjected = 0x10, // never set on X11: injected events cannot be told apart there
    KeyFlagAltDown = 0x20, // an Alt key is held (also on the press of Alt itself)
    KeyFlagUp = 0x80, // a release
};

// One key event: virtual-key code, set-1 scan code (without the 0xE0 prefix), flags, server time in ms.
struct KeyEventRecord
{
    int vkCode = 0;
    int scanCode = 0;
    int flags = 0;
    quint32 time = 0;
};

// One mouse event, laid out as the Windows low-level mouse record (point, mouse data, flags, time, extra
// info). For the wheel the high 16 bits of mouseData hold the signed step (+120 away from the user, or to
// the right); for the side buttons they hold 1 (back) or 2 (forward).
struct MouseEventRecord
{
    qint32 x = 0;
    qint32 y = 0;
    quint32 mouseData = 0;
    quint32 flags = 0;
    quint32 time = 0;
    quintptr extraInfo = 0;
};

// Windows mouse message numbers delivered with a MouseEventRecord.
enum MouseMessage : int {
    MouseMove = 0x200,
    MouseLeftDown = 0x201,
    MouseLeftUp = 0x202,
    MouseRightDown = 0x204,
    MouseRightUp = 0x205,
    MouseMiddleDown = 0x207,
    MouseMiddleUp = 0x208,
    MouseWheel = 0x20A,
    MouseSideDown = 0x20B,
    MouseSideUp = 0x20C,
    MouseHorizontalWheel = 0x20E,
};

// Why a part could not be installed; the number is what the hook's log line shows as its error code.
struct CaptureError
{
    enum Code { None = 0, NoDisplay = 1, NoRecordExtension = 2, RecordFailed = 3, Simulated = 99 };
    Code code = None;
    QString reason;
};

// The capture has two parts, installed and removed separately. Events reach the handlers on the thread
// that owns the capture (the GUI thread), one at a time, in the order they happened.
class InputCapture
{
public:
    enum Part { Keyboard, Mouse };

    // Returns true to withhold the key from every other program. A backend that can only withhold
    // all keys at once (X11 grabs the keyboard) ignores the answer.
    using KeyHandler = std::function<bool(const KeyEventRecord &)>;
    // The record is valid only during the call.
    using MouseHandler = std::function<void(int message, const MouseEventRecord &)>;

    virtual ~InputCapture() = default;

    virtual bool install(Part part, CaptureError *error) = 0;
    virtual void uninstall(Part part) = 0;
    virtual bool isInstalled(Part part) const = 0;

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    void setMouseHandler(MouseHandler handler) { m_mouseHandler = std::move(handler); }

protected:
    KeyHandler m_keyHandler;
    MouseHandler m_mouseHandler;
};

// The process-wide capture: the one set by setInputCapture, otherwise the platform's own.
InputCapture &inputCapture();

// Replaces the process-wide capture (tests); nullptr returns to the platform's own. Not owned.
void setInputCapture(InputCapture *capture);

} // namespace vuq
