// The device page: the hub of the connected devices, their links, and the opened device's settings.
#pragma once

#include "data/customkeyinfo.h"
#include "hid/hidreport.h"
#include "hid/hidstructinfo.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

struct DpiInfo;
class ArrowWidget;
class CbNotice;
class ColorWheelTool;
class CustomButton;
class CustomLightController;
class ProfileListController;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DTipInfoDia;
class KeyAssignmentController;
class KeyboardLightingController;
class MainHidInterFace;
class MouseLightingController;
class MouseSettingsController;
class OnboardController;
class QBoxLayout;
class QAction;
class QButtonGroup;
class QMenu;
class QDialog;
class QTimer;
class QVBoxLayout;
class keyboardImagePage;
class keyboardPage;
class profileListItem;
struct ProfileInfo;
class xmlInterface;

namespace Ui {
class DDevicePage;
}

namespace vuq {
struct MenuBubblePlacement;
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
    QList<hidStructInfo> getHidStructInfoList() const { return m_devices.scan; }
    QMap<QString, DDeviceKeyboardLink *> getKeyboardLinkMap() const { return m_devices.links; }
    // Takes a scan's result and re-emits it (sigHidDeviceListUpdate). True when the page had no
    // devices yet and registered every device of this scan; false when it only recorded the scan,
    // and the caller then reports the arrival or removal with deviceHaveChanged. A scan that comes
    // while a device is being opened is recorded and applied once the opening is over.
    bool loadHidList(QList<hidStructInfo> list);
    // Applies the one arrival (inserted) or removal that the last recorded scan shows against the
    // registered devices. The text is not used.
    void deviceHaveChanged(bool inserted, QString hidPath);
    void createKeyboardLink(hidStructInfo info);
    // The connected device whose profile file lies at `profilePath`, named as its home tile names it, with its
    // serial number when another connected device is of the same model; empty when no device has that file.
    QString deviceOfProfile(const QString &profilePath) const;
    void setHidUpgradeInfo(bool upgrading, QString hidPath, QString sn);
    // The HID path of the opened device; empty when none.
    QString getCurrentHidPath() const;
    // The link of a registered device; null for any other path.
    DDeviceKeyboardLink *getKeyboardLink(const QString &hidPath) const { return m_devices.links.value(hidPath); }
    // The devices the page has registered, in order of registration.
    QStringList getKnownHidPaths() const { return m_devices.knownPaths; }
    // The opened device's profile file (local 8-bit encoding); empty before a device was opened.
    QByteArray getProfileFilePath() const { return m_profiles.filePath; }
    QList<DDeviceListItem *> getDeviceItems() const { return m_devices.items; }
    keyboardPage *getKeyboardView() const;

    // Unsaved lighting changes of the lighting editor.
    bool getPendingChangeFlag() const;
    void clearLightChangedFlag();
    void saveLightChanges();
    // Drops the unsaved lighting change: the lighting view shows the stored one again.
    void discardLightChanges();
    int askSaveLightChanges();
    // Runs the save-or-discard prompt modally; tests replace it so that nothing waits for a user.
    void setPromptRunner(std::function<int(QDialog *)> runner);
    // Runs a popup menu at a point and returns the chosen action (null: none); tests replace it.
    void setMenuRunner(std::function<QAction *(QMenu *, const QPoint &)> runner);

    void showNotice(QString text);
    // Where showNotice places the toast.
    QPoint noticePosition() const;
    void initMenus();
    void loadCurrentDeviceView();
    // A new language: the form's texts, the menus, the names shown and the selections again, then the owned pages.
    void updataAllUI();
    // The theme loaded into the data manager: the page's style sheets, fonts and menu colours, then the owned pages.
    void changAppTheme();
    // The key assignment: its key-function pages, on-screen keyboard, assigned-key list and game-mode page.
    KeyAssignmentController *keyAssignment() const { return m_keyAssignment; }

    // Closes every device link and waits for its threads; the page keeps no link afterwards.
    void closeAllLinks();

    void updateCenteredMargins();

    // Custom per-key lighting (ddevicepage_customlight.cpp).
    // Rebuilds the list of the profile's per-key lightings and shows the entry that holds a device slot.
    void loadCustomLightList();
    // Writes the five default entries into a profile of the opened device's file, keys by the model's key count.
    [[nodiscard]] bool createDefaultCustomLights(int profileIndex);
    // The profile rows in list order; the active profile's index.
    QList<profileListItem *> getProfileRows() const;
    int getCurrentProfileIndex() const { return m_profiles.currentIndex; }

Q_SIGNALS:
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    // The serial numbers of the listed devices that share their model with another, by HID path; sent whenever a
    // device comes or goes or a serial number is read.
    void sameModelSerialsChanged(QMap<QString, QString> serialByPath);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();
    // The link of a listed device ended because the device was gone; a scan tells whether it is back.
    void linkedDeviceVanished(QString hidPath);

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
    void onSendKeyboardAndSideLightSpeedAndBrightness(
        int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    // The editor sent the setting but could not store it.
    void onSetLightEffectFailed();

    // Mouse (ddevicepage_mouse.cpp).
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onMouseDpiInfoSet();
    void onResetoreMouseCurrentProfile();
    void onCurIndexChanged_MouseRateNumIndex(int valueNum);
    void onRuningMouse0x47Cmd();
    void onSelectMouseAroundLightType(int ledType);
    void onSelectMouseScrollLightType(int ledType);
    void onSelectMouseLogoLightType(int ledType);
    void onSendSetMouseColorData(int target);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int zone);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    void onMouseInfoAlreadyLoad();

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

    // Onboard: each slot reaches the onboard editor (ddevicepage_onboard.cpp).
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void onOnboardProfileComboxCurrentIndexChanged(QString text);
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    // Appends the config with the smallest free index to the list and both layers, and selects it.
    void onProfileCreateNew();
    // Shows the name field for the selected config.
    void onProfileModifyName();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    // The layout menu's entries: a built-in layout or an empty layer for the working layer.
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigCleanLayer();
    // A right click on an onboard key offers "Empty"; its action.
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();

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
    void on_pushButton_Cancel_clicked();
    // The onboard editor's buttons (ddevicepage_onboard.cpp).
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
    // Devices of one model listed together are told apart by the end of their serial numbers, in their entries
    // and in the page's title.
    void nameDevicesOfOneModel();
    // The entries share the list's strip: where they would not all fit, the names with serial numbers' ends give
    // way evenly (model names first), so that every entry shows whole without a scroll bar.
    void fitDeviceEntries();
    void closeDevicePanels();
    // Builds the list, the links and the device area from a scan, for a page that holds no device.
    void buildDeviceList(const QList<hidStructInfo> &list);
    void applyArrivals();
    void applyRemovals();
    // Drops the devices whose links found them unplugged, also those the scan lists again.
    void applyReturns();
    void applyRemoval(const QString &removed);
    // The steps of a removal: the removed device's link closed and dropped, the next device opened when the
    // removed one was open, the engine of a type no device of the scan has any more stopped.
    void dropRemovedLink(DDeviceKeyboardLink *link);
    void openNextAfterRemoval(int removedType);
    void stopLightingOf(int deviceType);
    // A device stopped answering or answers again: a toast naming it, and its entry marked or not.
    void showDeviceAnswering(const QString &hidPath, bool answering);
    // Waits, with events processed (not the user's input), until the link knows the device's effect lists or
    // 1500 ms are over.
    void waitForLightInfo(DDeviceKeyboardLink *link);
    // linkedDeviceVanished follows when the link's transport ends because its device was gone.
    void watchForVanishing(DDeviceKeyboardLink *link, const QString &path);
    // Where the device's profile file lies, by its model and serial number; empty when that would be outside
    // the user folder.
    static QString profilePathOf(const hidStructInfo &info, const DDeviceKeyboardLink *link);

    // Opening a device (ddevicepage_open.cpp).
    void buildFirstDeviceView();
    void openDevice(const QString &hidPath, int connectFrom);
    void switchDeviceView(hidStructInfo info);
    void buildKeyboardView(const hidStructInfo &info);
    void buildMouseViews(const hidStructInfo &info);
    void deleteKeyboardView();
    void deleteMouseViews();
    void showDeviceNames(const DDeviceListItem *item);
    // The steps of onInitLoadHid: the area shown for any device, the link of a keyboard or a mouse, the profile
    // file, the profile, the switch between the program and the onboard mode.
    // Reads the opened device's serial number; false (and the device left unloaded) when it has none.
    bool takeOpenedSerial();
    void resetOpenedDeviceArea();
    void attachKeyboardLink();
    void attachMouseLink();
    // Makes the opened device's folders and, when it is missing, its profile file; returns why that failed, or an
    // empty text.
    [[nodiscard]] QString ensureProfileFile(const QString &model);
    void loadOpenedProfile();
    void showDeviceModeSwitch(const QString &model);
    [[nodiscard]] bool createProfileFileFor(int deviceType, const QString &model);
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
    void setNameLabelFonts();
    // The mouse settings controller with its DPI and performance views, built once and shown for a mouse.
    void createMouseViews();
    void createButtonGroups();
    // The keyboard lighting controller with the editor and the engine, the editor wired to the lighting slots, and
    // the mouse lighting controller beside it.
    void createLightingEditor();
    // The keyboard lighting controller, given the form's parts it drives and the page's notice.
    void createKeyboardLighting();
    // The editor's signals to the page's lighting slots.
    void connectLightingEditor(ColorWheelTool *editor);
    // The mouse lighting controller on the shared editor and the keyboard engine's beat, fed the DPI colours.
    void createMouseLighting();
    // The controllers of the custom-light list and the profile list, wired to the row slots and the lighting
    // editor's state.
    void createListControllers();
    // The key assignment's controller with the form's parts it drives (ddevicepage_keys.cpp).
    void createKeyAssignment();
    // The side menu's key functions in the order of their ids, 0 (Default) to 10 (Switch profile).
    QList<CustomButton *> keyFunctionButtons() const;

    // Navigation (ddevicepage_navigation.cpp).
    // The frames of the program/onboard mode switch, hidden while an area is open.
    void hideModeFrames();
    // The keyboard's lighting area with the editor's limits from the device.
    void openKeyboardLighting();
    void showKeyboardLightArea();
    void showKeyAssignmentView();
    void showMouseButtonView();
    void showMouseLightView();

    // Profiles (ddevicepage_profiles.cpp).
    bool profileLabelPressed(QEvent *event);
    void loadProfileList(int from);
    void loadKeyboardProfile(int profileIndex);
    void loadMouseProfile(int profileIndex);
    void setAllKeysCustomMark(bool on);
    // The defaults of a profile just added (and its light synchronisation when the program's setting asks for it);
    // false when the defaults could not be written.
    [[nodiscard]] bool writeNewProfileDefaults(int number);
    // The steps of choosing a profile in the list: the keyboard's or the mouse's view of it, storing it as the
    // active one, the mouse lighting following it.
    void showKeyboardProfile(int number);
    void showMouseProfile(int number);
    void storeActiveProfile(int number);
    void followMouseLightProfile(int number);
    int runPrompt(QDialog *dialog);
    // Asks whether the current profile is to be reset; false (with the failure toast) when another profile became
    // current while the question was open.
    bool confirmProfileReset();

    // Onboard (ddevicepage_onboard.cpp).
    void createOnboardEditor();
    // The key functions and tools of the program's mode, or the onboard mode's few.
    void showKeyAreaForMode(bool onboard);
    // The menu in the page's one menu bubble, placed under the button; the bubble shown before goes
    // (ddevicepage_navigation.cpp).
    void showMenuBubble(QWidget *menu, const QWidget *button, const vuq::MenuBubblePlacement &placement);

    // Theme and language (ddevicepage_theme.cpp).
    // The theme handed on to the pages the page owns: key pages, keyboard and mouse views.
    void restyleOwnedPages();
    // Keeps the button bars' texts clear of the buttons' edges in the current language and theme.
    void fitBarButtons();

    Ui::DDevicePage *ui;
    // The shared parts: the form, the stores and the window the page places its prompts over.
    xmlInterface *xml = nullptr;
    QByteArray macroFilePath;
    QWidget *mainWidget = nullptr;
    CbNotice *notice = nullptr;
    DTipInfoDia *tipInfoDia = nullptr;
    QPointer<QWidget> tipMask;
    QButtonGroup *mainPageGroup = nullptr;
    // The area shown last: keys, lighting or profiles; -1 before one was opened.
    int m_stopPageIndexp = vuq::pageArea::None;
    std::function<int(QDialog *)> m_promptRunner;

    // The device list, the opened device and its view (ddevicepage_devices.cpp, ddevicepage_open.cpp).
    struct Devices
    {
        QBoxLayout *listLayout = nullptr;
        QString currentSn;
        int linkIndexCounter = 0;
        bool viewLoaded = false;
        bool openedOnce = false;
        QList<DDeviceListItem *> items;
        DDeviceListItem *currentItem = nullptr;
        QList<hidStructInfo> scan;
        QMap<QString, DDeviceListItem *> itemMap;
        QMap<QString, hidStructInfo> infoMap;
        bool listLoaded = false;
        QStringList knownPaths;
        QStringList scannedPaths;
        MainHidInterFace *currentHid = nullptr;
        DDeviceKeyboardLink *currentLink = nullptr;
        QMap<QString, DDeviceKeyboardLink *> links;
        hidStructInfo currentInfo;
        bool upgradePending = false;
        QString upgradeHidPath;
        QString upgradeSn;
        QPointer<keyboardPage> keyboardView;
        QPointer<keyboardImagePage> keyboardImage;
        QPointer<QWidget> keyboardContainer;
        // Work deferred while a device is opened.
        int busyDepth = 0;
        bool replaying = false;
        QList<DeferredWork> deferred;
    } m_devices;

    // The keyboard lighting editor: its effect buttons, editor, engine, lights switch and light synchronisation
    // (keyboardlightingcontroller.h; its slots in ddevicepage_lighting.cpp).
    KeyboardLightingController *m_keyboardLight = nullptr;
    // The custom per-key lighting's list, slots and transfer (customlightcontroller.h).
    CustomLightController *m_customLight = nullptr;

    // The opened device's profile file and the selected profile (ddevicepage_profiles.cpp).
    struct Profiles
    {
        QByteArray filePath;
        int currentIndex = 1;
        QString selectedIndexText;
        QString selectedName;
    } m_profiles;
    // The profile list's rows and selection (profilelistcontroller.h).
    ProfileListController *m_profileList = nullptr;

    // The key assignment's pages, chosen key and capture (keyassignmentcontroller.h).
    KeyAssignmentController *m_keyAssignment = nullptr;

    // The mouse: its DPI stages, report rate, buttons and button table; its zones and lighting engine. Children
    // of the page (ddevicepage_mouse.cpp, ddevicepage_mouselight.cpp).
    MouseSettingsController *m_mouseSettings = nullptr;
    MouseLightingController *m_mouseLight = nullptr;

    // The onboard editor (onboard/onboardcontroller.h); the bubble of the menu shown last (the profile menu or one
    // of the onboard editor's).
    OnboardController *m_onboard = nullptr;
    QPointer<ArrowWidget> m_menuBubble;
};
