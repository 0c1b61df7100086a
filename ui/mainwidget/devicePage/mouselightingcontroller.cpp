// The mouse's zones, their effects and links, the DPI colours, live edits, the zone report and light
// synchronisation.
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"

#include "data/devicefacts.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hid/mousezonereport.h"
#include "ui/mainwidget/devicePage/devicereportwriter.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include <QAbstractButton>
#include <QStackedWidget>

namespace {

constexpr int kAroundZone = vuq::MouseZoneAround;
constexpr int kScrollZone = vuq::MouseZoneScroll;
constexpr int kLogoZone = vuq::MouseZoneLogo;

} // namespace

// The engine is made a QObject child of this controller and given the beat as it comes; with a
// null beat it makes its own. m_source is kept and called again by each operation, so every call
// reads the profile, device and lights state of that moment.
MouseLightingController::MouseLightingController(
    OpenedSource source, const Widgets &widgets, vuq::LightBeat *beat, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_widgets(widgets)
    , m_engine(new mouseLightDealMain(this, beat))
{
    // A child so that the page's parts (and tests) can find it.
    m_engine->setObjectName(QStringLiteral("mouseLighting"));
}

MouseLightingController::~MouseLightingController()
{
    // Deleting the child here runs the engine's destructor before ~QObject reaches the children. A
    // deleted child leaves its parent's list, so it is not deleted a second time.
    delete m_engine;
}

void MouseLightingController::setLightPage(DMouseLightPage *page)
{
    m_lightPage = page;
}

DMouseLightPage *MouseLightingController::lightPage() const
{
    return m_lightPage;
}

int MouseLightingController::storedZoneEffect(int zone) const
{
    // Without a store every zone reads as effect 0; with one, the profile and zone pick the stored
    // effect.
    const Opened opened = m_source();
    return m_xml ? m_xml->getLightUsingIndex(
               opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData(), zone)
                 : 0;
}

void MouseLightingController::readStoredEffects()
{
    if (!m_xml)
        return;
    // Each zone's effect field is overwritten through the reference zoneLedType returns. Without a
    // store the fields keep their values, which start at 2.
    for (int zone : { kAroundZone, kScrollZone, kLogoZone })
        zoneLedType(zone) = storedZoneEffect(zone);
}

void MouseLightingController::readZoneEffects()
{
    readStoredEffects();
    // The link is told even when nothing was read, so it then hears the last values kept.
    for (int zone : { kAroundZone, kScrollZone, kLogoZone })
        tellLinkZoneEffect(zone, zoneLedType(zone));
}

void MouseLightingController::attachOpenedMouse()
{
    const Opened opened = m_source();
    // The device goes to the engine before anything else, so the effects started later can reach
    // it.
    m_engine->setHidInterface(opened.hid);
    if (m_lightPage)
        m_engine->setLightButtonList(m_lightPage->getLightButtonList());
    // The zone effects are read before the light page gets the profile, so the link already knows
    // them.
    readZoneEffects();
    if (m_lightPage) {
        m_lightPage->setProfileXml(opened.profilePath.constData(), m_xml);
        m_lightPage->setProfileIndex(opened.profileIndex);
    }
}

void MouseLightingController::readRingEffect()
{
    // Without a store the ring's last effect is kept, but the link is still told it.
    if (m_xml)
        m_aroundLedType = storedZoneEffect(kAroundZone);
    tellLinkZoneEffect(kAroundZone, m_aroundLedType);
}

void MouseLightingController::tellLinkZoneEffect(int zone, int ledType)
{
    // The link steps the DPI and Speed Respond effects on the mouse's buttons.
    DDeviceKeyboardLink *link = m_source().link;
    // Without a link the call does nothing; the engine is not touched here.
    if (!link)
        return;
    // Any zone value other than scroll or logo counts as the ring.
    if (zone == kScrollZone)
        link->setMouseScrollLedType(ledType);
    else if (zone == kLogoZone)
        link->setMouseLogoLedType(ledType);
    else
        link->setMouseAroundLedType(ledType);
}

// ---- choosing a zone and an effect -------------------------------------------------------------------------------

void MouseLightingController::chooseZone(int zone)
{
    m_zone = zone;
    // The stored effects are read again so that the editor opens on what the profile holds, not on
    // an unsaved choice.
    readStoredEffects();
    const int lights = m_source().lightsOpenOrClose;
    // A zone that follows the ring is edited as the ring.
    if (zone == kAroundZone || (zone == kScrollZone && m_scrollLinked) || (zone == kLogoZone && m_logoLinked)) {
        // A linked scroll wheel or logo opens the ring's page and the ring's effect. Handing the
        // ring's setting to the engine starts all the zones.
        m_widgets.editorPages->setCurrentWidget(m_widgets.ringPage);
        m_widgets.editor->setLedSelMode(kAroundZone, m_aroundLedType, lights);
        setZoneConfig(kAroundZone, m_widgets.editor->getColorInfoData());
    } else if (zone == kScrollZone || zone == kLogoZone) {
        m_widgets.editorPages->setCurrentWidget(m_widgets.smallZonePage);
        m_widgets.editor->setLedSelMode(zone, zoneLedType(zone), lights);
        setZoneConfig(zone, m_widgets.editor->getColorInfoData());
    }
}

void MouseLightingController::chooseRingEffect(int ledType)
{
    // The DPI colours are loaded before the engine gets the setting, so a DPI effect starts with
    // the profile's stage colours.
    if (vuq::zoneShowsDpi(kAroundZone, ledType))
        loadDpiColours();
    tellLinkZoneEffect(kAroundZone, ledType);
    // The device is asked to clear its light queue before the new effect starts.
    if (MainHidInterFace *hid = m_source().hid)
        hid->requestClearLightQueue();
    m_engine->setAroundLightConfig(m_widgets.editor->getColorInfoData());
}

void MouseLightingController::chooseSmallZoneEffect(int ledType)
{
    if (vuq::zoneShowsDpi(kScrollZone, ledType))
        loadDpiColours();
    const Opened opened = m_source();
    m_widgets.editor->selectLightType(ledType, opened.lightsOpenOrClose);
    if (opened.hid)
        opened.hid->requestClearLightQueue();
    // The editor has already switched effect. Without a small zone chosen, neither the link nor
    // the engine hears it.
    if (m_zone != kScrollZone && m_zone != kLogoZone)
        return;
    tellLinkZoneEffect(m_zone, ledType);
    setZoneConfig(m_zone, m_widgets.editor->getColorInfoData());
}

void MouseLightingController::chooseSmallZoneButton(int id)
{
    // Every scroll/logo button is unmarked first, so an id with no effect (negative result) leaves
    // none marked.
    vuq::resetEffectButtons(m_widgets.buttonHost, vuq::scrollAndLogoEffectButtons());
    const int ledType = vuq::smallZoneEffectOfButton(id);
    if (ledType < 0)
        return;
    chooseSmallZoneEffect(ledType);
    vuq::markEffectButton(m_widgets.buttonHost, vuq::scrollAndLogoEffectButtons(), id);
}

void MouseLightingController::showRingEffect(int ledType)
{
    vuq::showOnlyEffectButton(m_widgets.buttonHost, vuq::keyEffectButtons(), vuq::mouseAroundButtonOfEffect(ledType));
    // This has the same effect as tellLinkZoneEffect for the ring. The link is told directly when
    // it exists.
    if (DDeviceKeyboardLink *link = m_source().link)
        link->setMouseAroundLedType(ledType);
}

void MouseLightingController::showSmallZoneEffect(int ledType)
{
    vuq::showOnlyEffectButton(
        m_widgets.buttonHost, vuq::scrollAndLogoEffectButtons(), vuq::smallZoneButtonOfEffect(ledType));
}

// ---- the DPI colours ---------------------------------------------------------------------------------------------

void MouseLightingController::loadDpiColours()
{
    const Opened opened = m_source();
    // Without a store or a profile path the engine keeps its previous DPI colours.
    if (!m_xml || opened.profilePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    QList<DpiInfo> stages;
    m_xml->getDpiList(opened.profilePath.constData(), profile.constData(), stages);
    // An empty stage list also leaves the previous colours.
    if (!stages.isEmpty())
        setDpiColours(stages, m_xml->getDpiUsingIndex(opened.profilePath.constData(), profile.constData()));
}

void MouseLightingController::setDpiColours(const QList<DpiInfo> &stages, int stage)
{
    QList<QColor> colours;
    for (const DpiInfo &info : stages)
        colours << QColor(info.dpiColorR, info.dpiColorG, info.dpiColorB);
    m_engine->setDpiColorList(colours, stage);
}

// ---- live edits, sending, Cancel ---------------------------------------------------------------------------------

void MouseLightingController::applyEdit(int what, int zone)
{
    // Brightness and speed edits use the update calls and keep the running effect. Every other
    // edit uses the set calls and restarts it.
    setZoneConfig(
        zone, m_widgets.editor->getColorInfoData(), what == vuq::BrightnessChanged || what == vuq::SpeedChanged);
}

void MouseLightingController::setZoneConfig(int zone, const colorInfoData &config, bool levelsOnly)
{
    // Zone values other than the three are ignored.
    switch (zone) {
    case kAroundZone:
        levelsOnly ? m_engine->updateAroundLightConfig(config) : m_engine->setAroundLightConfig(config);
        break;
    case kScrollZone:
        levelsOnly ? m_engine->updateScrollLightConfig(config) : m_engine->setScrollLightConfig(config);
        break;
    case kLogoZone:
        levelsOnly ? m_engine->updateLogoLightConfig(config) : m_engine->setLogoLightConfig(config);
        break;
    default:
        break;
    }
}

int &MouseLightingController::zoneLedType(int zone)
{
    // Every zone value maps to one of the three fields, so the reference is always valid; unknown
    // zones fall on the ring's field.
    return zone == kScrollZone ? m_scrollLedType : zone == kLogoZone ? m_logoLedType : m_aroundLedType;
}

bool MouseLightingController::setMouseLightConfigLinkChanged(int zone, const colorInfoData &colorData)
{
    // The ring always sends false. The scroll wheel sends m_scrollLinked, and the logo
    // m_logoLinked; with a logo that is linked and a scroll wheel that is not, zone scroll gives
    // false and zone logo gives true.
    const bool linked = zone == kScrollZone ? m_scrollLinked : zone == kLogoZone && m_logoLinked;
    return vuq::queueSettingReport(m_source().hid, vuq::buildMouseZoneReport(zone, colorData, linked),
        "Write Mouse Light", QStringLiteral(" ledType:%1").arg(colorData.ledType));
}

bool MouseLightingController::sendEditedZone(int zone)
{
    return setMouseLightConfigLinkChanged(zone, m_widgets.editor->getColorInfoData());
}

std::optional<bool> MouseLightingController::sendStoredZones()
{
    // This stays empty when no zone has a stored setting, and otherwise ends as the last zone's
    // queueing result.
    std::optional<bool> queued;
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    for (int zone : { kAroundZone, kScrollZone, kLogoZone }) {
        // Each zone's effect field takes the stored effect even when no setting item follows.
        zoneLedType(zone) = m_xml->getLightUsingIndex(opened.profilePath.constData(), index.constData(), zone);
        colorInfoData setting;
        if (m_xml->getLightItem(opened.profilePath.constData(), index.constData(), zone, zoneLedType(zone), setting)) {
            // The setting goes through the editor and is sent as the editor returns it. The editor
            // is left on the last zone that had an item.
            m_widgets.editor->setColorInfoData(setting);
            queued = setMouseLightConfigLinkChanged(zone, m_widgets.editor->getColorInfoData());
        }
    }
    return queued;
}

void MouseLightingController::restoreZone(int zone)
{
    // The ring is never restored here.
    if (zone != kScrollZone && zone != kLogoZone)
        return;
    const int stored = storedZoneEffect(zone);
    zoneLedType(zone) = stored;
    // The editor reports the stored effect back and marks its button.
    m_widgets.editor->setLedSelMode(zone, stored, m_source().lightsOpenOrClose);
    const colorInfoData setting = m_widgets.editor->getColorInfoData();
    // The link hears the effect the editor returns after loading, which may differ from the stored
    // number.
    tellLinkZoneEffect(zone, setting.ledType);
    setZoneConfig(zone, setting);
}

std::optional<bool> MouseLightingController::setZoneLinked(int zone, bool linked)
{
    // Any zone other than the scroll wheel is handled as the logo.
    if (zone == kScrollZone) {
        m_scrollLinked = linked;
        m_engine->setScrollLinkStatus(linked);
    } else {
        m_logoLinked = linked;
        m_engine->setLogoLinkStatus(linked);
    }
    // Linking shows the ring's page; unlinking leaves the editor page as it is.
    if (linked)
        m_widgets.editorPages->setCurrentWidget(m_widgets.ringPage);
    // While the mouse opens nothing is sent; afterwards the mouse hears the zone's own setting with the link.
    if (!m_linkReady || !m_xml)
        return std::nullopt;
    const Opened opened = m_source();
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    // The zone's own stored effect and setting are sent, not the ring's. The link flag just set
    // goes into the report.
    const int effect = m_xml->getLightUsingIndex(opened.profilePath.constData(), profile.constData(), zone);
    zoneLedType(zone) = effect;
    colorInfoData stored;
    // A zone without a stored item sends nothing.
    if (!m_xml->getLightItem(opened.profilePath.constData(), profile.constData(), zone, effect, stored))
        return std::nullopt;
    return setMouseLightConfigLinkChanged(zone, stored);
}

// ---- the view, the switch and light synchronisation --------------------------------------------------------------

void MouseLightingController::startView()
{
    // DPI colours are loaded first, so any zone starting a DPI effect below has them.
    loadDpiColours();
    const int lights = m_source().lightsOpenOrClose;
    // The editor loads each zone's stored setting and is left on the ring; the ring starts last.
    for (int zone : { kScrollZone, kLogoZone, kAroundZone }) {
        m_widgets.editor->setLedSelMode(zone, zoneLedType(zone), lights);
        setZoneConfig(zone, m_widgets.editor->getColorInfoData());
    }
}

void MouseLightingController::startSynchronize()
{
    // While the lights are off the mouse keeps them off: the stream waits for the lights switch.
    const Opened opened = m_source();
    // Without a store or a profile path the lights count as on.
    const int lights = m_xml && !opened.profilePath.isEmpty() ? m_xml->getLightOpenOrClose(
                           opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData())
                                                              : vuq::kLightsOn;
    // With the lights off nothing changes; followLightSwitch starts the stream when they come on.
    if (lights != vuq::kLightsOn)
        return;
    // LEDs 1 to 18 go black before streaming; the scroll and logo colours are kept.
    m_engine->clearAllLedColor();
    if (opened.hid)
        opened.hid->setLightSendEnabled(true);
    // Sending is enabled on the device before synchronisation goes on, then the sender starts.
    m_engine->setLightSynchronize(true);
    m_engine->setSendThreadRunning(true);
}

void MouseLightingController::stopSynchronize()
{
    MainHidInterFace *hid = m_source().hid;
    if (hid)
        hid->setLightSendEnabled(false);
    // The sender stops before synchronisation goes off.
    m_engine->setSendThreadRunning(false);
    m_engine->setLightSynchronize(false);
    // The sender has stopped; what it queued last must not reach the mouse.
    if (hid)
        hid->clearLightQueue();
}

void MouseLightingController::followLightSwitch(int state)
{
    // The light page follows the switch whether or not synchronisation is checked.
    if (m_lightPage)
        m_lightPage->setLightDisabled(state);
    // With the box unchecked the stream is left as it is.
    if (!m_widgets.synchronizeBox->isChecked())
        return;
    // A stream would light the mouse again; it stops while the lights are off and resumes when they are on.
    if (state == vuq::kLightsOn)
        startSynchronize();
    else if (m_engine->isLightSynchronizing())
        stopSynchronize();
}
