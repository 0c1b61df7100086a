// Desktop-wide key and mouse capture for macro recording and the key fields of the assignment pages.
#pragma once

#include <QObject>

// Argument types of the mouse signal, as wide as a pointer.
using WPARAM = quintptr;
using LPARAM = qintptr;

// The capture is process-wide: one installation however many objects exist, one table of held keys,
// and every event is emitted by the most recently constructed object. Events are emitted on the GUI
// thread; connect directly, since the mouse record behind lParam lives only during the emission.
//
// Key events carry Windows virtual-key codes, set-1 scan codes and the low-level flags (0x01 extended,
// 0x20 Alt held, 0x80 release); platform/x11inputmap.h lists the codes delivered for ambiguous keys.
// While the capture is installed every key is withheld from other programs (on X11 by a keyboard grab;
// the lock keys and Ctrl still change the keyboard state).
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    // requester of startHook: 1 macro editor, 2 remap page, 3 key-combination page; 4 keeps the held keys.
    static constexpr int KeepHeldKeys = 4;
    static constexpr int HeldKeyCapacity = 128;

    explicit WindowsHookInterface(QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // Who starts the capture: the macro editor's recording, the remap field or the combination field.
    enum Requester { MacroEditorRequester = 1, RemapRequester = 2, CombinationRequester = 3 };

    // Empties the held-key table unless requester is 4, then installs; 1 when installed, 0 on failure.
    int startHook(int requester);
    // Removes the capture; always 1.
    int stopHook();
    // The object every event is emitted by: the one constructed last, or the one that took the events back since.
    static WindowsHookInterface *eventReceiver();
    // Makes this object the one every event is emitted by again, as if it had been constructed last.
    void takeEvents();
    // Installs whatever part is missing; 1 only when keyboard and mouse capture are both in place.
    int installHook();
    int uninstallHook();

signals:
    // keyCode: virtual-key code; scCode: scan code; flag: 1 press, 0 release; hookFlag: the event's flags.
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    // nCode: always 0; wParam: the mouse message number; lParam: address of a vuq::MouseEventRecord.
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
};
