// The mouse's lighting behind the device page: the zone chosen on the mouse picture, each zone's effect and effect
// buttons, the scroll wheel's and logo's links to the ring, the DPI colours, the zone report (0x42) and light
// synchronisation through the mouse lighting engine.
#pragma once

#include "data/colorinfodata.h"
#include "data/dpiinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class ColorWheelTool;
class DDeviceKeyboardLink;
class DMouseLightPage;
class MainHidInterFace;
class QAbstractButton;
class QStackedWidget;
class QWidget;
class mouseLightDealMain;
class xmlInterface;

namespace vuq {
class LightBeat;
}

// Owns the mouse lighting engine; the page forwards its mouse lighting slots here. It reads the opened device
// through a source the page gives it, so that it always sees the page's current profile and lights switch.
class MouseLightingController : public QObject
{
    Q_OBJECT
public:
    // The opened device when a call comes: the link and device of the opened device (a mouse whenever these
    // operations are reached), its profile and the lights switch's stored state (0 on).
    struct Opened
    {
        DDeviceKeyboardLink *link = nullptr;
        MainHidInterFace *hid = nullptr;
        QByteArray profilePath;
        int profileIndex = 1;
        int lightsOpenOrClose = 0;
    };
    using OpenedSource = std::function<Opened()>;
    // The few widgets of the page it drives: the page (its effect buttons are found by name), the lighting editor,
    // the editor's stack with the ring's page and the scroll/logo page, and the light synchronisation check box.
    struct Widgets
    {
        QWidget *buttonHost = nullptr;
        ColorWheelTool *editor = nullptr;
        QStackedWidget *editorPages = nullptr;
        QWidget *ringPage = nullptr;
        QWidget *smallZonePage = nullptr;
        QAbstractButton *synchronizeBox = nullptr;
    };

    // The engine ticks on the given beat (the keyboard lighting's, so that one wake-up serves both).
    MouseLightingController(
        OpenedSource source, const Widgets &widgets, vuq::LightBeat *beat, QObject *parent = nullptr);
    // The engine goes before the views it paints.
    ~MouseLightingController() override;

    void setStore(xmlInterface *xml) { m_xml = xml; }
    mouseLightDealMain *engine() const { return m_engine; }
    // The opened mouse's light page; may be null.
    void setLightPage(DMouseLightPage *page);
    DMouseLightPage *lightPage() const;
    // While the mouse opens, link changes reach the engine only; afterwards the mouse hears them too.
    void setLinkReady(bool ready) { m_linkReady = ready; }

    // The zone chosen on the mouse picture: the editor shows the ring's or the zone's own setting.
    void chooseZone(int zone);
    // The ring's effect from its list, in the link and the engine (the editor already shows it).
    void chooseRingEffect(int ledType);
    // A press on a button of the scroll/logo effect list: its effect, for the zone chosen on the mouse picture, and
    // the button marked.
    void chooseSmallZoneButton(int id);
    // What the editor reports after loading a zone's setting: the effect button that shows it; the link also hears
    // the ring's effect (it steps the DPI and Speed Respond effects on the mouse's buttons).
    void showRingEffect(int ledType);
    void showSmallZoneEffect(int ledType);
    // The opened mouse takes the engine (its device and the light page's LED markers), the link hears each zone's
    // stored effect, and the light page reads the profile.
    void attachOpenedMouse();
    // The ring's stored effect read again and told to the link, as the lighting view opens.
    void readRingEffect();
    int ringEffect() const { return m_aroundLedType; }

    // The DPI effect's colours from the stages, with the stage the mouse uses; or read from the profile.
    void setDpiColours(const QList<DpiInfo> &stages, int stage);
    void loadDpiColours();

    // The editor's live edit of a zone: brightness and speed continue the running effect, every other edit
    // restarts it.
    void applyEdit(int what, int zone);
    // Sends a zone's setting to the mouse (0x42) with the zone's link; false when it did not go out.
    bool setMouseLightConfigLinkChanged(int zone, const colorInfoData &colorData);
    // OK on a zone: the editor's setting sent as above.
    bool sendEditedZone(int zone);
    // Each zone's stored setting into the editor and to the mouse; the last report's result, none when no zone had
    // a stored setting.
    std::optional<bool> sendStoredZones();
    // Cancel on the scroll wheel or logo: the zone's stored effect again in the editor, the link and the engine.
    void restoreZone(int zone);
    // A zone's link to the ring changed: the engine follows, and once the mouse is open the device too; the
    // result of the zone report when one was sent.
    std::optional<bool> setZoneLinked(int zone, bool linked);

    // The zones' settings handed to the engine as the mouse lighting view opens; the ring starts last.
    void startView();
    // Light synchronisation of the mouse; the stream waits while the lights are off.
    void startSynchronize();
    void stopSynchronize();
    // The lights switch of the mouse: the zone controls and the stream follow it.
    void followLightSwitch(int state);

private:
    // The scroll wheel's or logo's effect, for the zone chosen on the mouse picture.
    void chooseSmallZoneEffect(int ledType);
    void setZoneConfig(int zone, const colorInfoData &config, bool levelsOnly = false);
    int &zoneLedType(int zone);
    void tellLinkZoneEffect(int zone, int ledType);
    int storedZoneEffect(int zone) const;
    void readStoredEffects();
    // The stored effect of each zone, read again from the profile and told to the link.
    void readZoneEffects();

    OpenedSource m_source;
    Widgets m_widgets;
    xmlInterface *m_xml = nullptr;
    mouseLightDealMain *m_engine = nullptr;
    QPointer<DMouseLightPage> m_lightPage;
    int m_aroundLedType = 2;
    int m_scrollLedType = 2;
    int m_logoLedType = 2;
    bool m_linkReady = false;
    // The zone chosen on the mouse picture and whether the scroll wheel and the logo follow the ring.
    int m_zone = 0;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
};
