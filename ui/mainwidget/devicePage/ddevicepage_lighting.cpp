// The device page's lighting slots, forwarded to the keyboard lighting controller: the effect lists, what the
// editor reports, OK and Cancel, the lights switch and light synchronisation.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"

// Forwards the page's lighting slots to m_keyboardLight, which holds the pending-change flag and
// drives the lighting editor. discardLightChanges reads that flag before clearing it, and reloads
// the lighting area only when something was pending, the lighting area is shown and the device's
// HID is open. Colour build-up is the one slot that goes to the keyboard view directly instead of
// the controller.
bool DDevicePage::getPendingChangeFlag() const
{
    return m_keyboardLight->hasPendingChanges();
}

void DDevicePage::clearLightChangedFlag()
{
    m_keyboardLight->clearPendingChanges();
}

void DDevicePage::discardLightChanges()
{
    // Must be read before the clear below, which would otherwise leave it false every time.
    const bool pending = getPendingChangeFlag();
    clearLightChangedFlag();
    // The dropped change must not stay on screen nor keep running (and streaming): the lighting view shows the
    // profile's stored lighting again.
    if (pending && m_stopPageIndexp == vuq::pageArea::Lighting && m_devices.currentHid
        && m_devices.currentHid->isHidOpen())
        onCurIndexChangedMainPage(vuq::pageArea::Lighting);
}

void DDevicePage::saveLightChanges()
{
    // Saving goes through the editor's OK action, so it follows the same path as the user pressing
    // OK.
    m_keyboardLight->editor()->triggerOk();
}

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    m_keyboardLight->chooseKeyEffect(selIndex);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    m_keyboardLight->chooseSideEffect(selIndex);
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    m_keyboardLight->chooseTarget(selIndex);
}

void DDevicePage::onSelectKeyboardLightType(int ledType)
{
    m_keyboardLight->showKeyEffect(ledType);
}

void DDevicePage::onSelectSideLightType(int ledType)
{
    m_keyboardLight->showSideEffect(ledType);
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // Any nonzero value counts as lights on.
    m_keyboardLight->showLightSwitch(ledOpenOrClose != 0);
}

void DDevicePage::onLightConfigHaveChanged(int what, int target)
{
    m_keyboardLight->applyEdit(what, target);
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colours)
{
    // Skipped when no keyboard view is open.
    if (m_devices.keyboardView)
        m_devices.keyboardView->setColorBuildUp(positions, colours);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcUi) << "------------------- onInitColorOver ------------------";
}

void DDevicePage::onSendSetKeyboardColorData()
{
    m_keyboardLight->sendKeyEffect();
}

void DDevicePage::onSendSetSideColorData()
{
    m_keyboardLight->sendSideEffect();
}

// Success and failure both end in finishSave, told apart only by the flag.
void DDevicePage::onSetLightEffectSuccessful()
{
    m_keyboardLight->finishSave(true);
}

void DDevicePage::onSetLightEffectFailed()
{
    m_keyboardLight->finishSave(false);
}

void DDevicePage::onLightCancelSettings(int target)
{
    m_keyboardLight->cancelEdit(target);
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    m_keyboardLight->switchLights();
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    m_keyboardLight->followSynchronizeBox();
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keyboardLight->setLevelCounts(keySpeedMax, keyBrightnessMax, sideSpeedMax, sideBrightnessMax);
}
