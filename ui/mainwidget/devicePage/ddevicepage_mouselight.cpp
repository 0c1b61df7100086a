// The device page's mouse lighting: the zone chosen on the mouse picture, the around and scroll/logo effect lists,
// the zones' links to the ring, the DPI colours, live edits and the zone report (0x42).
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/colorinfodata.h"
#include "data/dpiinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "hid/mousezonereport.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui_ddevicepage.h"

#include <QStackedWidget>

namespace {

constexpr int kAroundZone = 0;
constexpr int kScrollZone = 1;
constexpr int kLogoZone = 2;
constexpr int kAroundDpiEffect = 7;
constexpr int kSmallZoneDpiEffect = 3;
constexpr int kSmallZoneEffects = 4; // Static, Neon, Breath, DPI
constexpr int kLightingArea = 1;
constexpr int kLightsOn = 0;

} // namespace

// ---- choosing a zone --------------------------------------------------------------------------------

void DDevicePage::onSelectMouseLightType(int zone)
{
    m_mouse.lightZone = zone;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    if (xml) {
        m_mouse.aroundLedType = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), 0);
        m_mouse.scrollLedType = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), 1);
        m_mouse.logoLedType = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), 2);
    }
    // A zone that follows the ring is edited as the ring.
    if (zone == kAroundZone || (zone == kScrollZone && m_mouse.scrollLinked)
        || (zone == kLogoZone && m_mouse.logoLinked)) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        m_lighting.colorWheel->setLedSelMode(kAroundZone, m_mouse.aroundLedType, m_lighting.openOrClose);
        setMouseZoneConfig(kAroundZone, m_lighting.colorWheel->getColorInfoData());
    } else if (zone == kScrollZone || zone == kLogoZone) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        m_lighting.colorWheel->setLedSelMode(zone, mouseZoneLedType(zone), m_lighting.openOrClose);
        setMouseZoneConfig(zone, m_lighting.colorWheel->getColorInfoData());
    }
}

// ---- what the editor reports ------------------------------------------------------------------------

void DDevicePage::onSelectMouseAroundLightType(int ledType)
{
    resetEffectButtons();
    const int id = vuq::mouseAroundButtonOfEffect(ledType);
    if (id >= 0)
        vuq::markEffectButton(this, vuq::keyEffectButtons(), id);
    // The link steps the DPI and Speed Respond effects on the mouse's buttons.
    if (m_devices.currentLink)
        m_devices.currentLink->setMouseAroundLedType(ledType);
}

void DDevicePage::onSelectMouseScrollLightType(int ledType)
{
    resetScrollAndLogoEffectButtons();
    if (ledType >= 0 && ledType < kSmallZoneEffects) {
        m_lighting.selectedScrollAndLogoEffect = ledType;
        vuq::markEffectButton(this, vuq::scrollAndLogoEffectButtons(), ledType);
    }
}

void DDevicePage::onSelectMouseLogoLightType(int ledType)
{
    onSelectMouseScrollLightType(ledType);
}

// ---- the effect lists -------------------------------------------------------------------------------

void DDevicePage::mouseAroundLedType(int ledType)
{
    if (ledType == kAroundDpiEffect)
        loadMouseDpiLightColors();
    if (m_devices.currentLink)
        m_devices.currentLink->setMouseAroundLedType(ledType);
    if (m_devices.currentHid)
        m_devices.currentHid->requestClearLightQueue();
    m_mouse.engine->setAroundLightConfig(m_lighting.colorWheel->getColorInfoData());
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        m_lighting.changed = true;
    m_lighting.selectedScrollAndLogoEffect = selIndex;
    resetScrollAndLogoEffectButtons();
    if (selIndex < 0 || selIndex >= kSmallZoneEffects)
        return;
    mouseScrollOrLogoLedType(selIndex);
    vuq::markEffectButton(this, vuq::scrollAndLogoEffectButtons(), selIndex);
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    if (ledType == kSmallZoneDpiEffect)
        loadMouseDpiLightColors();
    m_lighting.colorWheel->selectLightType(ledType, m_lighting.openOrClose);
    if (m_devices.currentHid)
        m_devices.currentHid->requestClearLightQueue();
    const int zone = m_mouse.lightZone;
    if (zone != kScrollZone && zone != kLogoZone)
        return;
    if (m_devices.currentLink && zone == kScrollZone)
        m_devices.currentLink->setMouseScrollLedType(ledType);
    else if (m_devices.currentLink)
        m_devices.currentLink->setMouseLogoLedType(ledType);
    setMouseZoneConfig(zone, m_lighting.colorWheel->getColorInfoData());
}

void DDevicePage::loadMouseDpiLightColors()
{
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    QList<DpiInfo> stages;
    xml->getDpiList(m_profiles.filePath.constData(), profile.constData(), stages);
    if (!stages.isEmpty())
        setMouseDpiLightColors(stages, xml->getDpiUsingIndex(m_profiles.filePath.constData(), profile.constData()));
}

void DDevicePage::setMouseDpiLightColors(const QList<DpiInfo> &stages, int stage)
{
    QList<QColor> colours;
    for (const DpiInfo &info : stages)
        colours << QColor(info.dpiColorR, info.dpiColorG, info.dpiColorB);
    m_mouse.engine->setDpiColorList(colours, stage);
}

// ---- live edits, OK and Cancel ----------------------------------------------------------------------

void DDevicePage::applyMouseLightEdit(int what, int zone)
{
    // Brightness and speed continue the running effect; every other edit restarts it.
    setMouseZoneConfig(
        zone, m_lighting.colorWheel->getColorInfoData(), what == vuq::BrightnessChanged || what == vuq::SpeedChanged);
}

void DDevicePage::setMouseZoneConfig(int zone, const colorInfoData &config, bool levelsOnly)
{
    switch (zone) {
    case kAroundZone:
        levelsOnly ? m_mouse.engine->updateAroundLightConfig(config) : m_mouse.engine->setAroundLightConfig(config);
        break;
    case kScrollZone:
        levelsOnly ? m_mouse.engine->updateScrollLightConfig(config) : m_mouse.engine->setScrollLightConfig(config);
        break;
    case kLogoZone:
        levelsOnly ? m_mouse.engine->updateLogoLightConfig(config) : m_mouse.engine->setLogoLightConfig(config);
        break;
    default:
        break;
    }
}

int &DDevicePage::mouseZoneLedType(int zone)
{
    return zone == kScrollZone ? m_mouse.scrollLedType
        : zone == kLogoZone    ? m_mouse.logoLedType
                               : m_mouse.aroundLedType;
}

void DDevicePage::onSendSetMouseColorData(int target)
{
    setMouseLightConfig(target);
}

bool DDevicePage::setMouseLightConfig(int zone)
{
    return setMouseLightConfigLinkChanged(zone, m_lighting.colorWheel->getColorInfoData());
}

bool DDevicePage::setMouseLightConfigLinkChanged(int zone, const colorInfoData &colorData)
{
    const bool linked = zone == kScrollZone ? m_mouse.scrollLinked : zone == kLogoZone && m_mouse.logoLinked;
    m_lighting.reportQueued = writeToDevice(vuq::buildMouseZoneReport(zone, colorData, linked), "Write Mouse Light",
        QStringLiteral(" ledType:%1").arg(colorData.ledType));
    return m_lighting.reportQueued;
}

void DDevicePage::restoreMouseZone(int zone)
{
    if (zone != kScrollZone && zone != kLogoZone)
        return;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    const int stored = xml ? xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), zone) : 0;
    mouseZoneLedType(zone) = stored;
    // The editor reports the stored effect back and marks its button.
    m_lighting.colorWheel->setLedSelMode(zone, stored, m_lighting.openOrClose);
    const colorInfoData setting = m_lighting.colorWheel->getColorInfoData();
    if (m_devices.currentLink && zone == kScrollZone)
        m_devices.currentLink->setMouseScrollLedType(setting.ledType);
    else if (m_devices.currentLink)
        m_devices.currentLink->setMouseLogoLedType(setting.ledType);
    setMouseZoneConfig(zone, setting);
}

// ---- links ------------------------------------------------------------------------------------------

void DDevicePage::onScrollLinkStatus(int status)
{
    applyMouseLinkStatus(kScrollZone, status == 1);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    applyMouseLinkStatus(kLogoZone, status == 1);
}

void DDevicePage::applyMouseLinkStatus(int zone, bool linked)
{
    if (zone == kScrollZone) {
        m_mouse.scrollLinked = linked;
        m_mouse.engine->setScrollLinkStatus(linked);
    } else {
        m_mouse.logoLinked = linked;
        m_mouse.engine->setLogoLinkStatus(linked);
    }
    if (linked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    // While the mouse opens nothing is sent; afterwards the mouse hears the zone's own setting with the link.
    if (!m_mouse.lightLinkReady || !xml)
        return;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    const int effect = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), zone);
    mouseZoneLedType(zone) = effect;
    colorInfoData stored;
    if (xml->getLightItem(m_profiles.filePath.constData(), profile.constData(), zone, effect, stored))
        setMouseLightConfigLinkChanged(zone, stored);
}

// ---- the view, the switch and light synchronisation --------------------------------------------------

void DDevicePage::startMouseLightView()
{
    loadMouseDpiLightColors();
    // The editor loads each zone's stored setting and is left on the around zone; the ring starts last.
    static constexpr int zones[] = { kScrollZone, kLogoZone, kAroundZone };
    for (int zone : zones) {
        m_lighting.colorWheel->setLedSelMode(zone, mouseZoneLedType(zone), m_lighting.openOrClose);
        setMouseZoneConfig(zone, m_lighting.colorWheel->getColorInfoData());
    }
}

void DDevicePage::startMouseLightSynchronize()
{
    // While the lights are off the mouse keeps them off: the stream waits for the lights switch.
    const int lights = xml && !m_profiles.filePath.isEmpty() ? xml->getLightOpenOrClose(
                           m_profiles.filePath.constData(), QByteArray::number(m_profiles.currentIndex).constData())
                                                             : kLightsOn;
    if (lights != kLightsOn)
        return;
    m_mouse.engine->clearAllLedColor();
    if (m_devices.currentHid)
        m_devices.currentHid->setLightSendEnabled(true);
    m_mouse.engine->setLightSynchronize(true);
    m_mouse.engine->setSendThreadRunning(true);
}

void DDevicePage::stopMouseLightSynchronize()
{
    if (m_devices.currentHid)
        m_devices.currentHid->setLightSendEnabled(false);
    m_mouse.engine->setSendThreadRunning(false);
    m_mouse.engine->setLightSynchronize(false);
    // The sender has stopped; what it queued last must not reach the mouse.
    if (m_devices.currentHid)
        m_devices.currentHid->clearLightQueue();
}

void DDevicePage::followMouseLightSwitch(int state)
{
    if (m_mouse.lightPage)
        m_mouse.lightPage->setLightDisabled(state);
    if (!ui->checkBox_LightSynchronize->isChecked())
        return;
    // A stream would light the mouse again; it stops while the lights are off and resumes when they are on.
    if (state == kLightsOn)
        startMouseLightSynchronize();
    else if (m_mouse.engine->isLightSynchronizing())
        stopMouseLightSynchronize();
}
