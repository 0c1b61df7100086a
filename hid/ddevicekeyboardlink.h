// The controller of one connected keyboard or mouse: opens it, settles its serial number, learns its effects and
// decodes its input reports.
#pragma once

#include "hid/heldkeygroup.h"
#include "hid/hidstructinfo.h"
#include "hid/keyeffecttarget.h"
#include "hid/keysendbuffer.h"
#include "hid/lighttypelistinfo.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

class DDeviceHidCmdSend;
class keyboardButCustom;
class MainHidInterFace;
class mouseLightDealMain;
class xmlInterface;
struct CustomKeyInfo;

// Lives on the GUI thread; the device thread reaches it only through queued signals. Deleting a link closes its
// device and joins the device thread first; report copies still on their way are released, not decoded.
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
    void setCurrentProfileIndex(int index);
    // A serial number recorded before a firmware update, written back when the device reports none.
    void setUpgradeSn(QString sn);
    // 1: the device works from its onboard profiles and key reports only drive reactive lighting; 0: software mode.
    void setOnboardMode(int mode);
    // Key code -> key widget of the keyboard view. Only each widget's grid position is kept, so a view rebuilt
    // later leaves nothing dangling; the device page hands the map again with the new widgets.
    void setKeyButtonMap(QMap<int, keyboardButCustom *> map);
    void setKeyboardLedType(int type);
    // The keyboard lighting engine; not owned.
    void setLightDealMain(vuq::KeyEffectTarget *engine);
    void setMouseAroundLedType(int type);
    void setMouseScrollLedType(int type);
    void setMouseLogoLedType(int type);
    // The mouse lighting engine; not owned.
    void setMouseLightDealMain(mouseLightDealMain *engine);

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

    // One press (1) or release (0) found in a report: lights a key-driven effect, then, in software mode, carries
    // out the key's assignment from the current profile. command 0x04 with group -1 for the key report, 0x06
    // with a HeldKeyGroup number for the held-key report. True when the program carried the key out itself, so
    // that a held key is withheld from the keyboard.
    bool runCustomKeyEvent(int command, int group, int keyCode, int pressed);
    // Presses (1) or releases (0) a usage in the key report the program sends; does not send.
    void setSixKeyBuf(int usage, int pressed);

Q_SIGNALS:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();

public Q_SLOTS:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // The link owns every report copy it receives and releases it once handled.
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);

private:
    void parseHidData(const unsigned char *data);
    void parseMouseHidData(const unsigned char *data);
    void decodeKeyReport(const unsigned char *data);
    void decodeHeldKeys(const unsigned char *data);
    void applyGameMode();
    void handleMouseReport(const unsigned char *data);
    void takeKeyboardList(const unsigned char *data);
    void takeSideList(const unsigned char *data);
    void takeMouseLists(const unsigned char *data);
    void markLightInfoReady();
    void triggerKeyEffect(int keyCode, int pressed);
    bool readCustomKey(int keyCode, CustomKeyInfo &info) const;
    // Carries out an assignment other than the key's own function. False when the kind is not carried out
    // here, so that the key keeps its own function.
    bool runAssignment(int kind, const CustomKeyInfo &info, int command, int keyCode, int pressed);
    QString modelName() const;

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
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    int m_mouseAroundLedType = 2;
    int m_mouseScrollLedType = 2;
    int m_mouseLogoLedType = 2;
    int m_onboardMode = 0;
    QString m_upgradeSn;
    bool m_closing = false;
};
