// The device page's lighting editor for a keyboard: the effect buttons a device shows, the key area's and the side
// strip's effects in the editor and the engine, the effect reports (0x07, 0x08), the lights switch and light
// synchronisation; for the mouse it shows the ring's effect buttons and hands the editor's edits to the mouse lighting
// controller.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

struct colorInfoData;
class ColorWheelTool;
class CustomLightController;
class DDeviceKeyboardLink;
class DDeviceListItem;
class MainHidInterFace;
class MouseLightingController;
class QAbstractButton;
class QStackedWidget;
class QWidget;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class xmlInterface;

// Owns the keyboard lighting engine, the editor and the editor's state; the page forwards its lighting slots here.
// It reads the opened device through a source the page gives it, so that it always sees the page's current profile
// and area.
class KeyboardLightingController : public QObject
{
    Q_OBJECT
public:
    // The opened device when a call comes: its type, model, link, transport (null when none is open), list entry and
    // views, its profile, and whether the lighting area or the profile area is the one shown last.
    struct Opened
    {
        int deviceType = -1;
        QString model;
        DDeviceKeyboardLink *link = nullptr;
        MainHidInterFace *hid = nullptr;
        const DDeviceListItem *item = nullptr;
        keyboardPage *keyboardView = nullptr;
        keyboardImagePage *keyboardImage = nullptr;
        QByteArray profilePath;
        int profileIndex = 1;
        bool lightingAreaShown = false;
        bool profileAreaShown = false;
    };
    using OpenedSource = std::function<Opened()>;
    // The few widgets of the page it drives: the page (its effect buttons are found by name), the editor's host, the
    // lights switch and the light synchronisation box, the side panel with the effect lists and the editor, the side
    // strip's list, the custom-light list's frame and the editor's stack with the key-area and side-strip pages.
    struct Widgets
    {
        QWidget *buttonHost = nullptr;
        QWidget *editorHost = nullptr;
        QAbstractButton *lightSwitch = nullptr;
        QAbstractButton *synchronizeBox = nullptr;
        QWidget *sidePanel = nullptr;
        QWidget *sideEffectFrame = nullptr;
        QWidget *customLightFrame = nullptr;
        QStackedWidget *editorPages = nullptr;
        QWidget *keyAreaPage = nullptr;
        QWidget *sideStripPage = nullptr;
    };
    // What the controller hands back to the page: a toast, and the page's lighting area opened and left again for
    // the key area (a profile's music effect starts so).
    struct Page
    {
        std::function<void(const QString &)> notice;
        std::function<void()> passLightingArea;
    };

    // Builds the engine (a child, named "keyboardLighting") and the editor in its host.
    KeyboardLightingController(OpenedSource source, const Widgets &widgets, Page page, QObject *parent = nullptr);

    void setStore(xmlInterface *xml) { m_xml = xml; }
    // The mouse's zones and the custom per-key lighting, which the editor's OK, Cancel and edits reach.
    void setPartners(MouseLightingController *mouseLight, CustomLightController *customLight);
    lightDealMain *engine() const { return m_engine; }
    ColorWheelTool *editor() const { return m_editor; }

    // Unsaved changes in the editor.
    bool hasPendingChanges() const { return m_changed; }
    void clearPendingChanges() { m_changed = false; }
    // An effect was chosen in a list: a pending change while the lighting area is shown.
    void noteEffectChosen();
    // The keyboard's lighting view is shown: OK restarts the engine's key-area effect too.
    void setViewShown(bool shown) { m_viewShown = shown; }
    bool viewShown() const { return m_viewShown; }
    // Custom is the chosen key-area effect.
    bool customEffectChosen() const;
    // The profile's lights value as last read or switched (0 on).
    int lightsOpenOrClose() const { return m_openOrClose; }
    // Whether the last report of a transfer reached the device's queue (OK's toast tells it).
    void setReportQueued(bool queued) { m_reportQueued = queued; }

    // The effect buttons the opened device reports, with the editor's and the engine's level counts.
    void updateEffectButtons();
    void updateMouseEffectButtons();
    // The level counts of the key area and the side strip, for the engine and the editor.
    void setLevelCounts(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

    // A press on an effect button of the key area (or the mouse's ring) or the side strip; the light target chosen
    // (0 key area, 1 side strip).
    void chooseKeyEffect(int selIndex);
    void chooseSideEffect(int selIndex);
    void chooseTarget(int selIndex);
    // What the editor reports after loading a setting: the buttons that show it, the lights switch's picture.
    void showKeyEffect(int ledType);
    void showSideEffect(int ledType);
    void showLightSwitch(bool lightsOff);
    // The editor's live edit of a target: brightness and speed continue the running effect, every other edit
    // restarts it.
    void applyEdit(int what, int target);

    // OK: the editor's setting sent as the key-area (0x07) or side-strip (0x08) report.
    void sendKeyEffect();
    void sendSideEffect();
    // The editor stored the setting (or could not): the toast tells whether the device got it too.
    void finishSave(bool stored);
    // Cancel: the target's first effect again, or the mouse zone's stored one.
    void cancelEdit(int target);

    // The lights switch pressed: the stored state turned, stored and sent.
    void switchLights();
    // The light synchronisation box clicked (or set by a profile load): stored, and the engine follows it.
    void followSynchronizeBox();

    // The opened keyboard: the engine takes its transport, the link its stored key-area effect, the switch and the box
    // the profile's values.
    void attachOpenedKeyboard();
    // The opened profile's lights value and light synchronisation, shown on the switch and the check box.
    void readLightSwitchAndSync();
    // The opened profile's lights value, shown on the switch and by the side panel (hidden while the lights are off).
    void showStoredLightSwitch();
    // The key area's and the side strip's effects of the opened profile in the editor, the engine and the device.
    void loadProfileLighting();
    // The profile's stored light synchronisation on the box, and the engine following it.
    void applyStoredSynchronize();

private:
    void updateKeyboardEffectButtons();
    void updateSideEffectButtons();
    void resetEffectButtons();
    void resetSideEffectButtons();
    // Runs an effect of the key area or the side strip in the editor and the engine without touching the buttons or
    // sending anything.
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    // Builds the key-area effect report from the setting and queues it; false when no device could take it.
    bool send0x07Cmd(const colorInfoData &colorData);
    void updateKeyboardLayerOrder(int ledType);
    // The custom-light list and the key view's painting mode follow whether Custom is the key-area effect.
    void showCustomLightMode(bool on);
    // The editor's view of the key area or of the side strip, with the profile's effect in the engine.
    void showKeyAreaEditor();
    void showSideStripEditor();
    // Sends the lights switch's state with the stored setting; false when the report did not go out.
    bool sendLightSwitch(const colorInfoData &stored, int state, int effect);
    void startLightSynchronize();
    void stopLightSynchronize();
    void loadKeyAreaLighting(const QByteArray &profile);
    // A device is opened and its transport can take reports.
    bool deviceIsOpen() const;

    OpenedSource m_source;
    Widgets m_widgets;
    Page m_page;
    xmlInterface *m_xml = nullptr;
    MouseLightingController *m_mouseLight = nullptr;
    CustomLightController *m_customLight = nullptr;
    lightDealMain *m_engine = nullptr;
    ColorWheelTool *m_editor = nullptr;

    // True while the lighting view of a keyboard is shown.
    bool m_viewShown = false;
    bool m_changed = false;
    bool m_reportQueued = false;
    // Whether OK's send stored what it had to store beside the editor's record (a custom lighting's keys).
    bool m_keysStored = true;
    int m_selectedKeyEffect = -1;
    int m_keyLedType = 2;
    int m_sideLedType = 2;
    int m_openOrClose = 0;
    int m_synchronizeStatus = 0;
};
