// The device page's lighting controls: the effect buttons a device shows and the lighting editor's slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "hid/ddevicekeyboardlink.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QCoreApplication>

namespace {

// The buttons are found by name: the menus are set before the button groups exist.
CustomButton *buttonOf(const QWidget *page, const vuq::EffectButtonInfo &info)
{
    return page->findChild<CustomButton *>(QLatin1String(info.objectName));
}

void resetButtons(const QWidget *page, const QList<vuq::EffectButtonInfo> &buttons)
{
    for (const vuq::EffectButtonInfo &info : buttons) {
        if (CustomButton *button = buttonOf(page, info)) {
            button->setIconAndText(
                vuq::effectIconPath(info), QCoreApplication::translate("DDevicePage", info.caption));
            button->setSelectStatus(false);
        }
    }
}

void showOnly(const QWidget *page, const QList<vuq::EffectButtonInfo> &buttons, const QList<int> &shown)
{
    for (const vuq::EffectButtonInfo &info : buttons)
        if (CustomButton *button = buttonOf(page, info))
            button->setVisible(shown.contains(info.id));
}

} // namespace

void DDevicePage::resetEffectButtons()
{
    resetButtons(this, vuq::keyEffectButtons());
}

void DDevicePage::resetSideEffectButtons()
{
    resetButtons(this, vuq::sideEffectButtons());
}

void DDevicePage::resetScrollAndLogoEffectButtons()
{
    resetButtons(this, vuq::scrollAndLogoEffectButtons());
}

void DDevicePage::updateEffectButtons()
{
    updateKeyboardEffectButtons();
    updateSideEffectButtons();
}

void DDevicePage::updateKeyboardEffectButtons()
{
    if (!currentLink)
        return;
    const LightTypeListInfo list = currentLink->getKeyboardLightTypeList();
    showOnly(this, vuq::keyEffectButtons(), vuq::shownKeyboardEffectIds(list));
    colorWheel->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::updateSideEffectButtons()
{
    if (!currentLink)
        return;
    const LightTypeListInfo list = currentLink->getSideLightTypeList();
    ui->frame_19->setVisible(!list.lightTypeList.isEmpty());
    showOnly(this, vuq::sideEffectButtons(), vuq::shownSideEffectIds(list));
    colorWheel->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::updateMouseEffectButtons()
{
    ui->frame_19->hide();
    if (!currentLink)
        return;
    const LightTypeListInfo around = currentLink->getMouseAroundLightTypeList();
    const LightTypeListInfo scroll = currentLink->getMouseScrollLightTypeList();
    const LightTypeListInfo logo = currentLink->getMouseLogoLightTypeList();
    mouseLight->setSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
        scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    colorWheel->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    colorWheel->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    colorWheel->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    showOnly(this, vuq::keyEffectButtons(), vuq::shownMouseAroundEffectIds(around));
    // The scroll and logo buttons are only ever shown here, never hidden.
    const QList<int> shownScroll = vuq::shownScrollAndLogoEffectIds(scroll);
    for (const vuq::EffectButtonInfo &info : vuq::scrollAndLogoEffectButtons()) {
        if (CustomButton *button = buttonOf(this, info)) {
            button->setSelectStatus(false);
            if (shownScroll.contains(info.id))
                button->show();
        }
    }
}

// The lighting controls themselves come with the lighting issue; until then these slots take nothing further.
void DDevicePage::onSendSetKeyboardColorData() { }
void DDevicePage::onSendSetSideColorData() { }
void DDevicePage::onSetLightEffectSuccessful() { }
void DDevicePage::onLightCancelSettings(int) { }
void DDevicePage::onLightConfigHaveChanged(int, int) { }
void DDevicePage::onSendUpdataColorBuildUp(QList<double>, QList<QColor>) { }
void DDevicePage::onInitColorOver() { }
void DDevicePage::onSelectKeyboardLightType(int) { }
void DDevicePage::onSelectSideLightType(int) { }
void DDevicePage::onLightOpenOrCloseType(int) { }
void DDevicePage::onSelectMouseAroundLightType(int) { }
void DDevicePage::onSelectMouseScrollLightType(int) { }
void DDevicePage::onSelectMouseLogoLightType(int) { }
void DDevicePage::onSendSetMouseColorData(int) { }
void DDevicePage::onScrollLinkStatus(int) { }
void DDevicePage::onLogoLinkStatus(int) { }
void DDevicePage::onSelectMouseLightType(int) { }
void DDevicePage::onCurIndexChanged_Led(int) { }
void DDevicePage::onCurIndexChanged_SideLed(int) { }
void DDevicePage::onCurIndexChanged_LedSelect(int) { }
void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int) { }

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keySpeedMax, int keyBrightnessMax,
    int sideSpeedMax, int sideBrightnessMax)
{
    colorWheel->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax);
    colorWheel->setSideLightSpeedAndBrightnessMaxNum(sideSpeedMax, sideBrightnessMax);
}
