// The device page: the hub of the connected devices, their links, and the opened device's settings.
#pragma once

#include "data/customkeyinfo.h"
#include "hid/hidstructinfo.h"
#include "hid/onboardkeycodes.h"

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

struct colorInfoData;
class ArrowWidget;
class CbNotice;
class ColorWheelTool;
class DChangeKeyPage;
class DCustomEventListPage;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DKeyCombinationPage;
class DMouseKeyPage;
class DPerformancePage;
class DResetDefaultPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DSoftKeyboardPage;
class DTipInfoDia;
class KeyAssignmentPage;
class DmouseConfigView;
class MainHidInterFace;
class QBoxLayout;
class QButtonGroup;
class QDialog;
class QTimer;
class QVBoxLayout;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class profileListItem;
struct ProfileInfo;
class xmlInterface;

namespace Ui {
class DDevicePage;
}

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Answers of askSaveLightChanges.
    enum SaveAnswer { AnswerStay = 0, AnswerSave = 1, AnswerDiscard = 2 };
    // Where an opening came from (written to the debug stream only).
    enum ConnectFrom { FromFirstView = 0, FromHomeTile = 1, FromDeviceList = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // The macro library's path (local 8-bit encoding, copied) and the shared XML store.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // The window over which the page places its prompts and overlays.
    void setMainWidget(QWidget *mainWidget);

    // The last scan's devices (empty before the first scan).
    QList<hidStructInfo> getHidStructInfoList() const { return hidStructInfoList; }
    QMap<QString, DDeviceKeyboardLink *> getKeyboardLinkMap() const { return keyboardLinkMap; }
    // Takes a scan's result and re-emits it (sigHidDeviceListUpdate). True when the page had no
    // devices yet and registered every device of this scan; false when it only recorded the scan,
    // and the caller then reports the arrival or removal with deviceHaveChanged. A scan that comes
    // while a device is being opened is recorded and applied once the opening is over.
    bool loadHidList(QList<hidStructInfo> list);
    // Applies the one arrival (inserted) or removal that the last recorded scan shows against the
    // registered devices. The text is not used.
    void deviceHaveChanged(bool inserted, QString hidPath);
    void createKeyboardLink(hidStructInfo info);
    void setHidUpgradeInfo(bool upgrading, QString hidPath, QString sn);
    // The HID path of the opened device; empty when none.
    QString getCurrentHidPath() const;
    // The link of a registered device; null for any other path.
    DDeviceKeyboardLink *getKeyboardLink(const QString &hidPath) const { return keyboardLinkMap.value(hidPath); }
    // The devices the page has registered, in order of registration.
    QStringList getKnownHidPaths() const { return knownHidPaths; }
    // The opened device's profile file (local 8-bit encoding); empty before a device was opened.
    QByteArray getProfileFilePath() const { return profileFilePath; }
    QList<DDeviceListItem *> getDeviceItems() const { return deviceItems; }
    keyboardPage *getKeyboardView() const;

    // Unsaved lighting changes of the lighting editor.
    bool getPendingChangeFlag() const { return lightChangedFlag; }
    void clearLightChangedFlag();
    void saveLightChanges();
    int askSaveLightChanges();
    // Runs the save-or-discard prompt modally; tests replace it so that nothing waits for a user.
    void setPromptRunner(std::function<int(QDialog *)> runner);

    void showNotice(QString text);
    // Where showNotice places the toast.
    QPoint noticePosition() const;
    void initMenus();
    void loadCurrentDeviceView();
    // A new language: the form's texts, the menus, the names shown and the selections again, then the owned pages.
    void updataAllUI();
    // The theme loaded into the data manager: the page's style sheets, fonts and menu colours, then the owned pages.
    void changAppTheme();

    // Closes every device link and waits for its threads; the page keeps no link afterwards.
    void closeAllLinks();

    // Shows the effect buttons the opened device reports.
    void updateEffectButtons();
    void updateKeyboardEffectButtons();
    void updateSideEffectButtons();
    void updateMouseEffectButtons();
    void showOnboardExplain();
    void updateCenteredMargins();

    // Custom per-key lighting (ddevicepage_customlight.cpp).
    // Rebuilds the list of the profile's per-key lightings and shows the entry that holds a device slot.
    void loadCustomLightList();
    // Writes the five default entries into a profile of the opened device's file, keys by the model's key count.
    [[nodiscard]] bool createDefaultCustomLights(int profileIndex);
    // Captions of the key record in captionKeyInfo (the caller copies the key's record in first), for the
    // onboard keyboard's keys.
    CustomKeyInfo captionKeyInfo;
    QString getMacroAssignmentText();
    QString getCombinationText();
    QString getMouseFunctionText();
    QString getMultimediaText();
    // The codes the device executes itself for a multimedia, mouse-function or combination assignment.
    static int getOnboardMultimediaCode(const CustomKeyInfo &info);
    static int getOnboardMouseWheel(const CustomKeyInfo &info);
    static int getOnboardMouseButton(const CustomKeyInfo &info);
    static OnboardComboBytes getOnboardCombinationBytes(const CustomKeyInfo &info);
    // A new onboard configuration in both layer files, with the model's Fn-key assignments.
    [[nodiscard]] bool createProfileWithModelDefaults(int index);
    // The profile rows in list order; the active profile's index.
    QList<profileListItem *> getProfileRows() const;
    int getCurrentProfileIndex() const { return currentProfileIndex; }

Q_SIGNALS:
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();

public Q_SLOTS:
    // Opening a device.
    void onInitLoadHid(QString strHidName, int connectFrom);
    void onDeviceItemPressed();
    void onHomePageDeviceItemClicked(QString hidPath);
    void onKeyboardAlreadyLoad_Over();

    // Key assignment.
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onMouseInfoAlreadyLoad();
    void onMouseButtonClicked(int selIndex);
    void onCustomKeyInfoSaveSuccessful();
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onChangKeyOrCombinationKeyFocusIn(bool focusIn);
    void onClickedCancel();
    void onCurIndexChanged_Key(int selIndex);

    // Lighting.
    void onUpdateCustomLight();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int target);
    void onLightConfigHaveChanged(int what, int target);
    void onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colours);
    void onInitColorOver();
    void onSelectKeyboardLightType(int ledType);
    void onSelectSideLightType(int ledType);
    void onLightOpenOrCloseType(int ledOpenOrClose);
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int target);
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax,
        int sideBrightnessMax);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int zone);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    // The editor sent the setting but could not store it.
    void onSetLightEffectFailed();

    // Mouse.
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int valueNum);
    void onRuningMouse0x47Cmd();

    // Profiles.
    void onCustomEventChangProfile(int changeProfileIndex);
    void onResetoreCurrentProfile();
    void onProfileItemMouseClicked(QString index, QString name);
    void onExportProfileChildList(QString index, QString name);
    void onDeleteProfile(QString index, QString name);

    // Navigation.
    void onTipInfoDiaClose();
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void onCloseMenuWidow();

    // Onboard.
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void onOnboardProfileComboxCurrentIndexChanged(QString text);

private Q_SLOTS:
    // The rows of the custom-light list.
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();

    // Connected by name to the form's buttons when the form is built.
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_Test_clicked();
    void on_pushButton_LightOnOff_clicked();
    void on_checkBox_LightSynchronize_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The device list (ddevicepage_devices.cpp).
    void clearDeviceList();
    DDeviceListItem *addDeviceItem(const hidStructInfo &info);
    void removeDeviceItem(const QString &hidPath);
    void closeDevicePanels();
    void applyArrivals();
    void applyRemovals();
    void applyRemoval(const QString &removed);
    // A device stopped answering or answers again: a toast naming it, and its entry marked or not.
    void showDeviceAnswering(const QString &hidPath, bool answering);
    // Waits, with events processed, until the link knows the device's effect lists or 1500 ms are over.
    void waitForLightInfo(DDeviceKeyboardLink *link);

    // Opening a device (ddevicepage_open.cpp).
    void buildFirstDeviceView();
    void openDevice(const QString &hidPath, int connectFrom);
    void switchDeviceView(hidStructInfo info);
    void buildKeyboardView(const hidStructInfo &info);
    void buildMouseViews(const hidStructInfo &info);
    void deleteKeyboardView();
    void deleteMouseViews();
    void clearSelectedKey();
    void showDeviceNames(const DDeviceListItem *item);
    bool createProfileFileFor(int deviceType, const QString &model);
    void loadKeyboardSettings();
    void loadMouseSettings();

    // A scan, a change or an opening that came while another one waited for a device; applied in order once the
    // page is free again.
    struct DeferredWork
    {
        enum Kind { Scan, Open, Press } kind;
        QList<hidStructInfo> scan;
        int change = -1; // for a scan: -1 none, 0 removal, 1 arrival
        QString hidPath;
    };
    bool mustDefer() const;
    void runDeferredWork();
    // Marks the page busy for the life of the scope; the outermost one hands deferred work to the event loop.
    class BusyScope
    {
    public:
        explicit BusyScope(DDevicePage *page);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        DDevicePage *m_page;
    };

    // Building (ddevicepage.cpp).
    void createButtonGroups();
    void createLightingEditor();

    // Lighting (ddevicepage_lighting.cpp).
    void resetEffectButtons();
    // The lights switch's picture: the "off" lamp when lightsOff.
    void showLightSwitch(bool lightsOff);
    // The opened profile's lights value and light synchronisation, shown on the switch and the check box.
    void readLightSwitchAndSync();
    void resetSideEffectButtons();
    void resetScrollAndLogoEffectButtons();

    // Custom per-key lighting (ddevicepage_customlight.cpp).
    void clearCustomLightList();
    // OK while Custom is the key-area effect: stores the painted keys into the current entry and sends them.
    void sendCustomLightSetting();
    void applyCustomLightToSlot(QString customLightIndex, int slot, int blankOnly);
    void sendCustomLightData(int slot);
    // False when the report could not be queued.
    bool sendCustomLightPacket(int slot, int packetIndex, const QByteArray &colours);
    void blankCustomLightKeys();
    void showCustomLightKeys(const QString &customLightIndex, int alpha);
    // Shows the current entry's keys and hands them to the preview.
    void showCurrentCustomLight();
    void writePendingCustomLightEffect();
    // Runs an effect of the key area or the side strip in the editor and the engine without touching the
    // buttons or sending anything.
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    // Builds the key-area effect report from the setting and queues it; false when no device could take it.
    bool send0x07Cmd(colorInfoData colorData);
    void updateKeyboardLayerOrder(int ledType);
    // The custom-light list and the key view's painting mode follow whether Custom (10) is the key-area effect.
    void showCustomLightMode(bool on);
    // A device is opened and its transport can take reports.
    bool deviceIsOpen() const;

    // Navigation (ddevicepage_navigation.cpp).
    void showKeyboardLightArea();
    void showKeyAssignmentView();
    void showMouseButtonView();
    void showMouseLightView();

    // Profiles (ddevicepage_profiles.cpp).
    bool profileLabelPressed(QEvent *event);
    void loadProfileList(int from);
    void loadKeyboardProfile(int profileIndex);
    void loadMouseProfile(int profileIndex);
    void clearProfileList();
    void setAllKeysCustomMark(bool on);
    [[nodiscard]] bool writeKeyboardLightDefaults(int profileIndex);
    [[nodiscard]] bool writeMouseProfileDefaults(int profileIndex);
    void loadKeyPagesAssignments();
    void showProfileEditor(const ProfileInfo &info);
    void followActiveProfile(const QString &indexText);
    int runPrompt(QDialog *dialog);

    // Keys (ddevicepage_keys.cpp).
    template <typename Page> Page *addKeyPage(QWidget *host);
    void createKeyPages();
    void buildKeyFunctionMenu();
    void setKeyPagesProfile(int profileIndex);
    void loadPerformancePage();
    void refreshCustomEventList();
    void showKeyPanel();
    void chooseToolPageFor(int selIndex);
    void prepareKeyPage(int selIndex, int keyDec, const QString &keyCharacter, const QByteArray &profilePath,
        int autoSaveMode);
    void refreshOnboardKeyCaption(int keyDec);
    void handCapturedKey(int keyDec);

    // Onboard (ddevicepage_onboard.cpp).
    void explainButtonHovered(QEvent *event);

    // Theme and language (ddevicepage_theme.cpp).
    void restyleCustomLightRows();
    // Mouse button captions from the current profile's assignments; rebuilds assignedKeyCodes.
    void refreshMouseCaptions();

    Ui::DDevicePage *ui;
    // True while the lighting view of a keyboard is shown.
    bool lightingViewShown = false;
    QString dialogStartDir;
    CbNotice *notice = nullptr;
    int m_stopPageIndexp = -1;
    bool lightsOn = false;
    bool lightChangedFlag = false;
    // The last effect report of OK reached the device's queue.
    bool m_lightReportQueued = false;
    DTipInfoDia *tipInfoDia = nullptr;
    QPointer<QWidget> tipMask;
    QWidget *mainWidget = nullptr;
    QPointer<ArrowWidget> explainBubble;
    QPointer<keyboardPage> keyboardView;
    QPointer<keyboardImagePage> keyboardImage;
    QPointer<QWidget> keyboardContainer;
    keyboardButCustom *selectedKeyButton = nullptr;
    QMap<int, QString> keyCodeNameMap;
    QList<QString> assignedKeyCodes;
    QElapsedTimer lightInfoTimer;
    QByteArray macroFilePath;
    QByteArray profileFilePath;
    xmlInterface *xml = nullptr;
    QByteArray onboardDefaultFilePath;
    QByteArray onboardFn1FilePath;
    QByteArray onboardSpareFilePath;
    QBoxLayout *deviceListLayout = nullptr;
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_selectLightTypeIndex = -1;
    int m_selectSideLightTypeIndex = -1;
    int m_selectScrollAndLogoTypeIndex = -1;
    int m_selectKeyDec = -1;
    int m_selectOnboardKeyDec = -1;
    int currentProfileIndex = 1;
    int keyLedType = 2;
    int sideLedType = 2;
    int lightOpenOrClose = 0;
    int synchronizeStatus = 0;
    int mouseAroundLedType = 2;
    int mouseScrollLedType = 2;
    int mouseLogoLedType = 2;
    QString selectedProfileIndexText;
    QString selectedProfileName;
    QPointer<profileListItem> selectedProfileRow;
    QList<QPointer<profileListItem>> profileRows;
    bool selectFirstRowPending = false;
    int linkIndexCounter = 0;
    bool deviceViewLoaded = false;
    bool deviceOpenedOnce = false;
    // The eleven key-function pages in the order they are built; the on-screen keyboard.
    QList<KeyAssignmentPage *> keyPages;
    DSoftKeyboardPage *softKeyboard = nullptr;
    DResetDefaultPage *defaultKeyPage = nullptr;
    DChangeKeyPage *remapKeyPage = nullptr;
    DKeyCombinationPage *combinationKeyPage = nullptr;
    DMouseKeyPage *mouseKeyPage = nullptr;
    DCustomEventListPage *customEventListPage = nullptr;
    DPerformancePage *performancePage = nullptr;
    // The key flow: the chosen key's caption, the mouse button, the chosen function, the capture focus, the
    // onboard key and layer.
    QString selectedKeyCharacter;
    int selectedMouseButtonIndex = 0;
    int mouseButtonDec = 1;
    QString mouseButtonCharacter;
    QString onboardKeyCharacter;
    int selectedKeyFunction = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int onboardLayer = 0;
    int currentOnboardProfileIndex = 1;
    ColorWheelTool *colorWheel = nullptr;
    DmouseConfigView *mouseConfigView = nullptr;
    DMousePerformanceView *mousePerformanceView = nullptr;
    lightDealMain *keyboardLight = nullptr;
    QVBoxLayout *customLightLayout = nullptr;
    QList<DCustomLightListItem *> customLightItems;
    DCustomLightListItem *currentCustomLightItem = nullptr;
    // The pause between a custom light's eight reports and its effect report, and what it then sends where.
    QTimer *customLightPause = nullptr;
    QPointer<MainHidInterFace> customLightEffectTarget;
    QByteArray customLightEffectReport;
    QList<DDeviceListItem *> deviceItems;
    DDeviceListItem *currentDeviceItem = nullptr;
    QList<hidStructInfo> hidStructInfoList;
    QMap<QString, DDeviceListItem *> deviceItemMap;
    QMap<QString, hidStructInfo> hidStructInfoMap;
    bool deviceListLoaded = false;
    QStringList knownHidPaths;
    QStringList scannedHidPaths;
    bool mouseLightLinkReady = false;
    MainHidInterFace *currentHid = nullptr;
    DDeviceKeyboardLink *currentLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> keyboardLinkMap;
    hidStructInfo currentHidInfo;
    QPointer<DMousePage> mousePage;
    QPointer<DMouseLightPage> mouseLightPage;
    mouseLightDealMain *mouseLight = nullptr;
    bool deviceSupportsOnboard = true;
    int deviceMode = 0;
    QPointer<QWidget> onboardPage;
    bool upgradePending = false;
    QString upgradeHidPath;
    QString upgradeSn;

    QButtonGroup *mainPageGroup = nullptr;
    QButtonGroup *keyFunctionGroup = nullptr;
    QButtonGroup *lightTargetGroup = nullptr;
    QButtonGroup *effectGroup = nullptr;
    QButtonGroup *sideEffectGroup = nullptr;
    QButtonGroup *scrollAndLogoGroup = nullptr;
    QButtonGroup *toolPageGroup = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QButtonGroup *onboardLayerGroup = nullptr;

    bool m_sniperOn = false;
    bool m_onboardMacroConfirmed = false;
    bool m_onboardKeyConfirmed = false;
    bool m_mouseKeyTableConfirmed = false;

    int m_busyDepth = 0;
    bool m_replaying = false;
    QList<DeferredWork> m_deferred;
    std::function<int(QDialog *)> m_promptRunner;
};
