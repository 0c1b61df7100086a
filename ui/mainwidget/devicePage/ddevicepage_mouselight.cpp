// The device page's mouse lighting slots, forwarded to the mouse lighting controller: the zone chosen on the mouse
// picture, the around and scroll/logo effect lists, the zones' links to the ring and the zone report (0x42). What
// the editor's OK toast and the unsaved-change question need to know goes to the keyboard lighting controller, which
// owns the editor.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "data/devicefacts.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"

void DDevicePage::onSelectMouseLightType(int zone)
{
    m_mouseLight->chooseZone(zone);
}

void DDevicePage::onSelectMouseAroundLightType(int ledType)
{
    m_mouseLight->showRingEffect(ledType);
}

void DDevicePage::onSelectMouseScrollLightType(int ledType)
{
    m_mouseLight->showSmallZoneEffect(ledType);
}

void DDevicePage::onSelectMouseLogoLightType(int ledType)
{
    onSelectMouseScrollLightType(ledType);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    m_keyboardLight->noteEffectChosen();
    m_mouseLight->chooseSmallZoneButton(selIndex);
}

void DDevicePage::onSendSetMouseColorData(int target)
{
    m_keyboardLight->setReportQueued(m_mouseLight->sendEditedZone(target));
}

void DDevicePage::onScrollLinkStatus(int status)
{
    if (const std::optional<bool> queued = m_mouseLight->setZoneLinked(vuq::MouseZoneScroll, status == 1))
        m_keyboardLight->setReportQueued(*queued);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    if (const std::optional<bool> queued = m_mouseLight->setZoneLinked(vuq::MouseZoneLogo, status == 1))
        m_keyboardLight->setReportQueued(*queued);
}
