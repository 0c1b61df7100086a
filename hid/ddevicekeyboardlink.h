// The controller of one connected keyboard or mouse: opens it, settles its serial number, learns its effects and
// decodes its input reports.
#pragma once

#include "hid/heldkeygroup.h"
#include "hid/hidstructinfo.h"
#include "hid/keyeffecttarget.h"
#include "hid/keysendbuffer.h"
#include "hid/lighttypelistinfo.h"
#include "hid/mouseeffecttarget.h"
#include "hid/mousereporttracker.h"
#include "hid/mousesendstate.h"
#include "hid/pressedkeys.h"
#include "hid/profilekeycache.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class DDeviceHidCmdSend;
class MainHidInterFace;
class QTimer;
class playMacroThread;
class xmlInterface;
struct CustomKeyInfo;

// Lives on the GUI thread; the device thread reaches it only through queued signals. Deleting a link closes its
// device and ends the device thread, or, when a write hangs, leaves the thread to end on its own; report copies
// still on their way are released, not decoded.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // Opens the device of the record in a new transport thread named after its model and starts the thread.
    // The device then answers the serial-number inquiry, after which the effect lists are asked for.
    void connectHid(hidStructInfo info);

    void setProfileXml(xmlInterface *xml, const char *profilePath);
    // The profile file the link reads key assignments from (local 8-bit encoding); empty: none.
    QByteArray getProfilePath() const { return m_profilePath; }
    void setCurrentProfileIndex(int index);
    int getCurrentProfileIndex() const { return m_currentProfileIndex; }
    // A serial number recorded before a firmware update, written back when the device reports none.
    void setUpgradeSn(QString sn);
    // 1: the device works from its onboard profiles and key reports only drive reactive lighting; 0: software mode.
    void setOnboardMode(int mode);
    // Key code -> the key's place (column, row) in the key grid, from the keyboard view; the device page hands
    // them again whenever it builds the view anew.
    void setKeyPositions(QMap<int, QPoint> positions);
    void setKeyboardLedType(int type);
    // The keyboard lighting engine; not owned.
    void setLightDealMain(vuq::KeyEffectTarget *engine);
    void setMouseAroundLedType(int type);
    void setMouseScrollLedType(int type);
    void setMouseLogoLedType(int type);
    // The mouse lighting engine; not owned.
    void setMouseLightDealMain(vuq::MouseEffectTarget *engine);

    MainHidInterFace *getHidInterface() const;
    QString getDeviceSnInfo() const;
    LightTypeListInfo getKeyboardLightTypeList() const;
    LightTypeListInfo getSideLightTypeList() const;
    LightTypeListInfo getMouseAroundLightTypeList() const;
    LightTypeListInfo getMouseScrollLightTypeList() const;
    LightTypeListInfo getMouseLogoLightTypeList() const;
    // True once the last effect list of the device has arrived (the side list, or the mouse's three lists).
    bool isLightInfoReady() const;
    bool isLightInfoLoaded() const;
    // False from deviceStoppedAnswering to deviceAnsweringAgain.
    bool isAnswering() const { return !m_notAnswering; }

    // One press (1) or release (0) found in a report: lights a key-driven effect, then, in software mode, carries
    // out the key's assignment from the current profile; a release undoes what its press did. The command is 0x04
    // with group -1 for the key report, 0x06 with a HeldKeyGroup number for the held-key report. True when the
    // program carried the key out itself, so that a held key is withheld from the keyboard.
    bool runCustomKeyEvent(int command, int group, int keyCode, int pressed);
    // Presses (1) or releases (0) a usage in the key report the program sends; does not send.
    void setSixKeyBuf(int usage, int pressed);

    // The kinds of assignment, shared by the keyboard's keys and the mouse's buttons. Key reports are not
    // sent here; the multimedia and mouse functions send their own reports.
    // Starts or stops a playback of a macro bound in the current profile; toggled and held playbacks are
    // kept by key code until they are stopped.
    void runMacroEvent(int mode, int count, int macroIndex, int keyCode, int pressed);
    // "mask,usage": the mask's modifiers and then the key, pressed or released in that order.
    void runKeyCombination(QString text, int pressed);
    void runMultimediaKey(int function, int pressed);
    void runMouseKey(int function, int pressed);
    // Fills the clipboard on a press and holds Left Control and V for the press.
    void runTextKey(QString text, int pressed);
    void emitChangProfile(int profileIndex, int pressed);
    // Starts the file on a press; nothing in the path is read as arguments.
    void runProgram(QString path, int pressed);
    void runShortcutKey(int shortcut, int pressed);

    // One press (1) or release (0) of the mouse's button with that code (1, 2, 4, 8, 16, 32).
    void runMouseCustomKeyEvent(int buttonCode, int pressed);
    // A mouse function carried by one of the mouse's own buttons: changes the buttons and wheel echoed to the
    // mouse, or switches the sniper DPI.
    void runMouseButtonFunction(int function, int pressed);

Q_SIGNALS:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();
    // The last effect list has arrived (isLightInfoReady is true from now on).
    void sigLightInfoReady();
    // The device stopped answering (a read error, failed writes, or a keyboard's unanswered handshake). The link
    // opens it again after a delay that grows with every attempt that fails, until it answers (then
    // deviceAnsweringAgain) or the device page closes it; this comes once until then.
    void deviceStoppedAnswering(QString reason);
    // A device that had stopped answering was opened again and answers.
    void deviceAnsweringAgain();

public Q_SLOTS:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // The link owns every report copy it receives and releases it once handled.
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);
    // One step of a playing macro: a key into the program's key report (0x04), or a mouse button (0x13).
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    // A playback ended: every key of the program's key report is released, and the mouse buttons it held.
    void onThreadFinished();

private:
    void parseHidData(const unsigned char *data);
    void parseMouseHidData(const unsigned char *data);
    void decodeKeyReport(const unsigned char *data);
    void decodeHeldKeys(const unsigned char *data);
    void applyGameMode();
    void handleMouseReport(const unsigned char *data);
    // True when the link asked for this list and has not had it yet.
    bool takesList(unsigned char command);
    void takeKeyboardList(const unsigned char *data);
    void takeSideList(const unsigned char *data);
    void takeMouseLists(const unsigned char *data);
    void markLightInfoReady();
    // Opens the transport on the record's path and starts its thread; false when the device cannot be opened.
    bool openTransport();
    void onTransportStoppedAnswering(const QString &reason);
    // A queued command did not reach the device: a serial inquiry is sent again (see repeatSerialInquiry).
    void onTransportWriteFailed(int command);
    void repeatSerialInquiry();
    void reopenDevice();
    void scheduleReopen();
    // A report arrived: a device that had stopped answering and was opened again works again.
    void noteAnswer();
    void triggerKeyEffect(int keyCode, int pressed);
    bool readCustomKey(int keyCode, CustomKeyInfo &info) const;
    // On a press the key's assignment from the current profile, remembered while the key is held; on a
    // release what its press carried out, so that a profile switch or an edit in between cannot leave keys
    // held. A release without a remembered press passes the key through.
    vuq::PressedAssignment pressedAssignment(const vuq::PressedKeys::Key &key, int pressed);
    // Carries out an assignment other than the key's own function. False when the kind is not carried out
    // here, so that the key keeps its own function.
    bool runAssignment(int kind, const CustomKeyInfo &info, int command, int keyCode, int pressed);
    QString modelName() const;
    // Carries out a kind other than the mouse function for a key or button; true when it changed the
    // program's key report, which it does not send.
    bool runKind(int kind, const CustomKeyInfo &info, int keyCode, int pressed);
    playMacroThread *startMacro(int mode, int count, int macroIndex, int pressed);
    void triggerMouseEffects(int buttonCode, int pressed);

    const int m_linkIndex;
    std::unique_ptr<MainHidInterFace> m_hidInterface;
    hidStructInfo m_hidInfo;
    std::unique_ptr<DDeviceHidCmdSend> m_cmdSend;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profilePath;
    int m_currentProfileIndex = 1;
    bool m_lightInfoLoaded = false;
    QString m_deviceSn;
    bool m_gameModeGate = false;
    bool m_lightInfoReady = false;
    std::array<unsigned char, vuq::kBootReportSize> m_previousKeyReport {};
    vuq::KeySendBuffer m_keySendBuffer;
    std::array<unsigned char, vuq::kMultimediaSize> m_multimediaSendBuffer {};
    // What the last held-key answer handed back of the keyboard's own keys, and the bytes that multimedia
    // assignments hold down; the send buffer is the two together.
    std::array<unsigned char, vuq::kMultimediaSize> m_heldKeyAnswer {};
    std::array<unsigned char, vuq::kMultimediaSize> m_multimediaAssigned {};
    // While a held-key report is decoded, assignments send nothing: one answer goes out after all groups.
    bool m_decodingHeldKeys = false;
    std::array<vuq::HeldKeyGroup, 3> m_heldKeyGroups { vuq::HeldKeyGroup::media(), vuq::HeldKeyGroup::web(),
        vuq::HeldKeyGroup::tools() };
    LightTypeListInfo m_keyboardLightTypeList;
    LightTypeListInfo m_sideLightTypeList;
    LightTypeListInfo m_mouseAroundLightTypeList;
    LightTypeListInfo m_mouseScrollLightTypeList;
    LightTypeListInfo m_mouseLogoLightTypeList;
    int m_keyboardLedType = -1;
    vuq::KeyEffectTarget *m_lightDealMain = nullptr;
    QMap<int, QPoint> m_keyPositions; // key code -> (column, row)
    vuq::MouseEffectTarget *m_mouseLightDealMain = nullptr;
    int m_mouseAroundLedType = 2;
    int m_mouseScrollLedType = 2;
    int m_mouseLogoLedType = 2;
    int m_onboardMode = 0;
    QString m_upgradeSn;
    // Per opening: the serial inquiry is out (a 0x15 report is taken only then), a serial number was written.
    bool m_serialInquiryOutstanding = false;
    bool m_serialWritten = false;
    // The command of the effect-list reply the link waits for, 0 for none: a list that comes unasked is refused.
    unsigned char m_listAwaited = 0;
    bool m_notAnswering = false;
    bool m_reopenFailed = false; // the link closed the device to open it again, and that failed
    QTimer *m_reopenTimer = nullptr;
    QTimer *m_inquiryRepeatTimer = nullptr;
    int m_reopenDelayMs = 0;
    bool m_closing = false;
    // Key code -> a toggled or held playback still running.
    QMap<int, QPointer<playMacroThread>> m_macroThreads;
    vuq::MouseSendState m_mouseSendState;
    // Playback -> the mouse buttons its steps hold, released when it ends (it may be stopped between a press and
    // its release).
    QHash<const QObject *, vuq::MouseSendState> m_macroButtons;
    vuq::MouseReportTracker m_mouseReportTracker;
    // True while one of the mouse's own buttons holds a mouse function.
    bool m_mouseOverride = false;
    vuq::PressedKeys m_pressedKeys;
    // The current profile's assignments, parsed; a key press looks here instead of reading the file.
    mutable vuq::ProfileKeyCache m_keyCache;
};
