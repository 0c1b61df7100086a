// The device page's lighting controls: the effect buttons a device shows and the lighting editor's slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/colorinfodata.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/hidlistinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/effectreports.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QStackedWidget>

namespace {

// Light targets of a keyboard.
constexpr int kKeyArea = 0;
constexpr int kSideStrip = 1;
// The lighting area is the panel opened last.
constexpr int kLightingArea = 1;
constexpr int kCustomButtonId = 11;
// What an editor report changed.
// The profile's lights value.
constexpr int kLightsOn = 0;
constexpr int kLightsOff = 1;
// The music effect's bands and their frequency range.
constexpr int kRhythmBands = 11;
constexpr double kRhythmLowHz = 30.0;
constexpr double kRhythmHighHz = 930.0;

// The buttons are found by name: the menus are set before the button groups exist.
CustomButton *buttonOf(const QWidget *page, const vuq::EffectButtonInfo &info)
{
    return page->findChild<CustomButton *>(QLatin1String(info.objectName));
}

void resetButtons(const QWidget *page, const QList<vuq::EffectButtonInfo> &buttons)
{
    for (const vuq::EffectButtonInfo &info : buttons) {
        if (CustomButton *button = buttonOf(page, info)) {
            button->setIconAndText(vuq::effectIconPath(info), QCoreApplication::translate("DDevicePage", info.caption));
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

void DDevicePage::showLightSwitch(bool lightsOff)
{
    ui->pushButton_LightOnOff->setStyleSheet(lightsOff
            ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}")
            : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));
}

void DDevicePage::readLightSwitchAndSync()
{
    const QByteArray index = QByteArray::number(m_profiles.currentIndex);
    m_lighting.openOrClose = xml->getLightOpenOrClose(m_profiles.filePath.constData(), index.constData());
    showLightSwitch(m_lighting.openOrClose != kLightsOn);
    m_lighting.synchronizeStatus = xml->getSynchronizeStatus(m_profiles.filePath.constData(), index.constData());
    ui->checkBox_LightSynchronize->setChecked(m_lighting.synchronizeStatus == 1);
}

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
    if (!m_devices.currentLink)
        return;
    const LightTypeListInfo list = m_devices.currentLink->getKeyboardLightTypeList();
    showOnly(this, vuq::keyEffectButtons(), vuq::shownKeyboardEffectIds(list));
    m_lighting.colorWheel->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::updateSideEffectButtons()
{
    if (!m_devices.currentLink)
        return;
    const LightTypeListInfo list = m_devices.currentLink->getSideLightTypeList();
    ui->frame_19->setVisible(!list.lightTypeList.isEmpty());
    showOnly(this, vuq::sideEffectButtons(), vuq::shownSideEffectIds(list));
    m_lighting.colorWheel->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::updateMouseEffectButtons()
{
    ui->frame_19->hide();
    if (!m_devices.currentLink)
        return;
    const LightTypeListInfo around = m_devices.currentLink->getMouseAroundLightTypeList();
    const LightTypeListInfo scroll = m_devices.currentLink->getMouseScrollLightTypeList();
    const LightTypeListInfo logo = m_devices.currentLink->getMouseLogoLightTypeList();
    m_mouseLight->engine()->setSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
        scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_lighting.colorWheel->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    m_lighting.colorWheel->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_lighting.colorWheel->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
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

// ---- the effect lists ----------------------------------------------------------------------------

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        m_lighting.changed = true;
    m_lighting.selectedKeyEffect = selIndex;
    resetEffectButtons();
    int effect = -1;
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard)
        effect = vuq::keyboardEffectOfButton(selIndex);
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        effect = vuq::mouseAroundEffectOfButton(selIndex);
    if (effect < 0)
        return;
    keyBoardLedType(effect);
    vuq::markEffectButton(this, vuq::keyEffectButtons(), selIndex);
}

void DDevicePage::keyBoardLedType(int ledType)
{
    // The editor reports the loaded setting back (onSelectKeyboardLightType, onLightOpenOrCloseType) before
    // this returns.
    m_lighting.colorWheel->selectLightType(ledType, m_lighting.openOrClose);
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        m_mouseLight->chooseRingEffect(ledType);
    if (m_devices.currentInfo.type != vuq::kDeviceTypeKeyboard)
        return;
    if (m_devices.currentLink)
        m_devices.currentLink->setKeyboardLedType(ledType);
    if (m_devices.currentHid)
        m_devices.currentHid->requestClearLightQueue();
    m_lighting.engine->setKeyLightConfig(m_lighting.colorWheel->getColorInfoData());
    if (ledType == vuq::effect::Music) {
        m_lighting.engine->setMusicalRhythmOn(true);
    } else {
        m_lighting.engine->setMusicalRhythmOn(false);
        showCustomLightMode(ledType == vuq::effect::Custom);
    }
    updateKeyboardLayerOrder(ledType);
}

void DDevicePage::showCustomLightMode(bool on)
{
    if (m_devices.keyboardView)
        m_devices.keyboardView->setCustomLightMode(on);
    if (on)
        loadCustomLightList();
    ui->frame_CustomLight->setVisible(on);
}

void DDevicePage::updateKeyboardLayerOrder(int ledType)
{
    if (!m_devices.keyboardView || !m_devices.keyboardImage)
        return;
    const HidListInfo info
        = DDataManager::getInstance()->getHidListInfoMap().value(QString::fromLatin1(m_devices.currentInfo.hidName));
    // A transparent picture lies over the keys, except for Custom, whose keys must take clicks.
    const bool pictureOnTop = info.transparentImg == 1 && ledType != vuq::effect::Custom;
    QWidget *upper = pictureOnTop ? static_cast<QWidget *>(m_devices.keyboardImage) : m_devices.keyboardView;
    QWidget *lower = pictureOnTop ? static_cast<QWidget *>(m_devices.keyboardView) : m_devices.keyboardImage;
    upper->raise();
    upper->setWindowFlags(Qt::WindowStaysOnTopHint);
    lower->setWindowFlags(Qt::WindowStaysOnBottomHint);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        m_lighting.changed = true;
    m_lighting.selectedSideEffect = selIndex;
    resetSideEffectButtons();
    const int effect = vuq::sideEffectOfButton(selIndex);
    if (effect < 0)
        return;
    keyBoardSideLedType(effect);
    vuq::markEffectButton(this, vuq::sideEffectButtons(), selIndex);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    m_lighting.colorWheel->selectLightType(ledType, m_lighting.openOrClose);
    m_lighting.engine->setSideLightConfig(m_lighting.colorWheel->getColorInfoData());
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcUi) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                     "-------------------------------------------";
    m_lighting.colorWheel->setSideLightSelected(selIndex != kKeyArea);
    if (m_devices.currentItem)
        m_lighting.engine->setHidName(m_devices.currentItem->getHidName());
    if (selIndex == kKeyArea)
        showKeyAreaEditor();
    else if (selIndex == kSideStrip)
        showSideStripEditor();
}

void DDevicePage::showKeyAreaEditor()
{
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    if (m_devices.keyboardView)
        m_lighting.engine->setKeyButtons(m_devices.keyboardView->keyButtons);
    if (xml)
        m_lighting.keyLedType = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), kKeyArea);
    if (m_devices.currentLink)
        m_devices.currentLink->setKeyboardLedType(m_lighting.keyLedType);
    updateKeyboardLayerOrder(m_lighting.keyLedType);
    if (m_devices.currentItem) {
        const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(m_devices.currentItem->getHidName());
        m_lighting.engine->setKeyCount(keyCount);
        m_lighting.engine->setDeviceMcuName(m_devices.currentItem->getNucName());
        m_lighting.engine->initMusicalRhythm(keyCount, kRhythmBands, kRhythmLowHz, kRhythmHighHz);
    }
    m_lighting.engine->setSideLightExist(false);
    if (m_devices.keyboardView && m_devices.keyboardView->getSideLightHave()) {
        m_lighting.engine->setSideLightExist(true);
        m_lighting.engine->setSideLightButtonList(m_devices.keyboardView->getSideLightButtonList());
        m_lighting.colorWheel->setLedSelMode(kSideStrip, m_lighting.sideLedType, m_lighting.openOrClose);
        m_lighting.engine->setSideLightConfig(m_lighting.colorWheel->getColorInfoData());
    } else {
        m_lighting.engine->setSideLightButtonList(m_devices.keyboardView
                ? m_devices.keyboardView->getSideLightButtonList()
                : QList<sideLightButtonCustom *>());
    }
    m_lighting.colorWheel->setLedSelMode(kKeyArea, m_lighting.keyLedType, m_lighting.openOrClose);
    m_lighting.engine->setKeyLightConfig(m_lighting.colorWheel->getColorInfoData());
    m_lighting.engine->setMusicalRhythmOn(m_lighting.keyLedType == vuq::effect::Music);
}

void DDevicePage::showSideStripEditor()
{
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    if (xml)
        m_lighting.sideLedType
            = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), kSideStrip);
    m_lighting.engine->setSideLightExist(true);
    ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
    m_lighting.colorWheel->setLedSelMode(kSideStrip, m_lighting.sideLedType, m_lighting.openOrClose);
    m_lighting.engine->setSideLightConfig(m_lighting.colorWheel->getColorInfoData());
}

// ---- what the editor reports ------------------------------------------------------------------------

void DDevicePage::onSelectKeyboardLightType(int ledType)
{
    showCustomLightMode(ledType == vuq::effect::Custom);
    resetEffectButtons();
    const int id = vuq::keyboardButtonOfEffect(ledType);
    if (id < 0)
        return;
    m_lighting.selectedKeyEffect = id;
    vuq::markEffectButton(this, vuq::keyEffectButtons(), id);
}

void DDevicePage::onSelectSideLightType(int ledType)
{
    resetSideEffectButtons();
    const int id = vuq::sideButtonOfEffect(ledType);
    if (id < 0)
        return;
    m_lighting.selectedSideEffect = id;
    vuq::markEffectButton(this, vuq::sideEffectButtons(), id);
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    showLightSwitch(ledOpenOrClose != kLightsOn);
}

void DDevicePage::onLightConfigHaveChanged(int what, int target)
{
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        m_mouseLight->applyEdit(what, target);
    if (m_devices.currentInfo.type != vuq::kDeviceTypeKeyboard)
        return;
    const colorInfoData setting = m_lighting.colorWheel->getColorInfoData();
    // Brightness and speed continue the running effect; every other edit restarts it.
    const bool levelsOnly = what == vuq::BrightnessChanged || what == vuq::SpeedChanged;
    if (target == kKeyArea && m_lighting.selectedKeyEffect == kCustomButtonId) {
        if (levelsOnly)
            m_lighting.engine->updateKeyLightConfig(setting);
        else if (m_devices.keyboardView)
            m_devices.keyboardView->setSelectKeysColor(setting.ledModeR, setting.ledModeG, setting.ledModeB);
        return;
    }
    if (m_stopPageIndexp != kLightingArea)
        return;
    if (target == kKeyArea) {
        if (levelsOnly)
            m_lighting.engine->updateKeyLightConfig(setting);
        else
            m_lighting.engine->setKeyLightConfig(setting);
    } else {
        if (levelsOnly)
            m_lighting.engine->updateSideLightConfig(setting);
        else
            m_lighting.engine->setSideLightConfig(setting);
    }
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colours)
{
    if (m_devices.keyboardView)
        m_devices.keyboardView->setColorBuildUp(positions, colours);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcUi) << "------------------- onInitColorOver ------------------";
}

// ---- OK and Cancel ----------------------------------------------------------------------------------

void DDevicePage::onSendSetKeyboardColorData()
{
    qCDebug(lcUi) << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData setting = m_lighting.colorWheel->getColorInfoData();
    m_lighting.keyLedType = setting.ledType;
    // Set again by the report that this OK sends.
    m_lighting.reportQueued = false;
    if (setting.ledType == vuq::effect::Custom) {
        m_customLight->sendSetting();
        return;
    }
    if (m_lighting.viewShown)
        m_lighting.engine->setKeyLightConfig(setting);
    send0x07Cmd(setting);
}

bool DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    m_lighting.reportQueued = writeToDevice(
        vuq::buildKeyEffectReport(colorData), "Write Led", QStringLiteral(" ledType:%1").arg(colorData.ledType));
    return m_lighting.reportQueued;
}

void DDevicePage::onSendSetSideColorData()
{
    qCDebug(lcUi) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData setting = m_lighting.colorWheel->getColorInfoData();
    m_lighting.sideLedType = setting.ledType;
    m_lighting.reportQueued = writeToDevice(
        vuq::buildSideEffectReport(setting), "Write Side Led", QStringLiteral(" ledType:%1").arg(setting.ledType));
}

void DDevicePage::onSetLightEffectSuccessful()
{
    // The setting is stored either way; the toast tells whether the device got it too.
    clearLightChangedFlag();
    showNotice(m_lighting.reportQueued ? tr("Set light effect successfully") : tr("Please open hid first!"));
}

void DDevicePage::onSetLightEffectFailed()
{
    showNotice(m_lighting.reportQueued ? tr("Set light effect failed") : tr("Please open hid first!"));
}

void DDevicePage::onLightCancelSettings(int target)
{
    if (target == kKeyArea)
        onCurIndexChanged_Led(0);
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        m_mouseLight->restoreZone(target);
    else
        onCurIndexChanged_SideLed(0);
}

// ---- lights on/off and light synchronisation --------------------------------------------------------

bool DDevicePage::deviceIsOpen() const
{
    return m_devices.currentHid && m_devices.currentHid->isHidOpen();
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    const int effect = xml->getLightUsingIndex(m_profiles.filePath.constData(), profile.constData(), kKeyArea);
    colorInfoData stored;
    if (!xml->getLightItem(m_profiles.filePath.constData(), profile.constData(), kKeyArea, effect, stored))
        return;
    // Switching without a device would leave the stored state and the device apart.
    if (!deviceIsOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    const int state = xml->getLightOpenOrClose(m_profiles.filePath.constData(), profile.constData()) == kLightsOn
        ? kLightsOff
        : kLightsOn;
    showLightSwitch(state != kLightsOn);
    ui->frame_Custom->setVisible(state == kLightsOn);
    m_lighting.openOrClose = state;
    if (!xml->setLightItemOpenOrClose(m_profiles.filePath.constData(), profile.constData(), kKeyArea, effect, state)
        || !xml->setLightOpenOrClose(m_profiles.filePath.constData(), profile.constData(), state))
        qCWarning(lcUi) << "could not store the light state" << state << "in" << m_profiles.filePath;
    const bool mouse = m_devices.currentInfo.type == vuq::kDeviceTypeMouse;
    if (mouse && state != kLightsOn)
        m_mouseLight->followLightSwitch(state);
    const bool sent = sendLightSwitch(stored, state, effect);
    if (mouse && state == kLightsOn)
        m_mouseLight->followLightSwitch(state);
    if (sent)
        showNotice(state == kLightsOn ? tr("Open light successful") : tr("Close light successful"));
    else
        showNotice(state == kLightsOn ? tr("Open light failed") : tr("Close light failed"));
}

bool DDevicePage::sendLightSwitch(const colorInfoData &stored, int state, int effect)
{
    const unsigned char command
        = m_devices.currentInfo.type == vuq::kDeviceTypeMouse ? vuq::cmd::MouseZoneEffect : vuq::cmd::KeyEffect;
    return writeToDevice(
        vuq::buildLightSwitchReport(command, stored, state), "Write Led", QStringLiteral(" ledType:%1").arg(effect));
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    m_lighting.synchronizeStatus = on ? 1 : 0;
    if (xml && !m_profiles.filePath.isEmpty()
        && !xml->setSynchronizeStatus(m_profiles.filePath.constData(),
            QByteArray::number(m_profiles.currentIndex).constData(), m_lighting.synchronizeStatus))
        qCWarning(lcUi) << "could not store light synchronisation" << m_lighting.synchronizeStatus << "in"
                        << m_profiles.filePath;
    if (on)
        startLightSynchronize();
    else
        stopLightSynchronize();
}

void DDevicePage::startLightSynchronize()
{
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        m_mouseLight->startSynchronize();
        return;
    }
    m_lighting.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (m_devices.currentHid)
        m_devices.currentHid->setLightSendEnabled(true);
    m_lighting.engine->setLightSynchronize(true);
    m_lighting.engine->setSendThreadRunning(true);
}

void DDevicePage::stopLightSynchronize()
{
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        m_mouseLight->stopSynchronize();
        return;
    }
    if (m_devices.currentHid)
        m_devices.currentHid->setLightSendEnabled(false);
    m_lighting.engine->setSendThreadRunning(false);
    m_lighting.engine->setLightSynchronize(false);
    // The sender has stopped; what it queued last must not reach the device.
    if (m_devices.currentHid)
        m_devices.currentHid->clearLightQueue();
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    // The engine darkens by the brightness levels and picks its speed table from these counts; the editor
    // offers the same levels.
    m_lighting.engine->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax, sideSpeedMax, sideBrightnessMax);
    m_lighting.colorWheel->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax);
    m_lighting.colorWheel->setSideLightSpeedAndBrightnessMaxNum(sideSpeedMax, sideBrightnessMax);
}
