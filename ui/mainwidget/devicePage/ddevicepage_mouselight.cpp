// The device page's mouse lighting slots, forwarded to the mouse lighting controller: the zone chosen on the mouse
// picture, the around and scroll/logo effect lists, the zones' links to the ring and the zone report (0x42).
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "hid/ddevicekeyboardlink.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"

namespace {

constexpr int kLightingArea = 1;

} // namespace

void DDevicePage::onSelectMouseLightType(int zone)
{
    m_mouseLight->chooseZone(zone);
}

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
    if (ledType >= 0 && ledType < vuq::smallZoneEffect::Count) {
        m_lighting.selectedScrollAndLogoEffect = ledType;
        vuq::markEffectButton(this, vuq::scrollAndLogoEffectButtons(), ledType);
    }
}

void DDevicePage::onSelectMouseLogoLightType(int ledType)
{
    onSelectMouseScrollLightType(ledType);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        m_lighting.changed = true;
    m_lighting.selectedScrollAndLogoEffect = selIndex;
    resetScrollAndLogoEffectButtons();
    if (selIndex < 0 || selIndex >= vuq::smallZoneEffect::Count)
        return;
    m_mouseLight->chooseSmallZoneEffect(selIndex);
    vuq::markEffectButton(this, vuq::scrollAndLogoEffectButtons(), selIndex);
}

void DDevicePage::onSendSetMouseColorData(int target)
{
    setMouseLightConfig(target);
}

bool DDevicePage::setMouseLightConfig(int zone)
{
    m_lighting.reportQueued
        = m_mouseLight->setMouseLightConfigLinkChanged(zone, m_lighting.colorWheel->getColorInfoData());
    return m_lighting.reportQueued;
}

void DDevicePage::onScrollLinkStatus(int status)
{
    if (const std::optional<bool> queued = m_mouseLight->setZoneLinked(vuq::MouseZoneScroll, status == 1))
        m_lighting.reportQueued = *queued;
}

void DDevicePage::onLogoLinkStatus(int status)
{
    if (const std::optional<bool> queued = m_mouseLight->setZoneLinked(vuq::MouseZoneLogo, status == 1))
        m_lighting.reportQueued = *queued;
}
