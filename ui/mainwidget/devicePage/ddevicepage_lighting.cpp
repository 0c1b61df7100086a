// The device page's lighting controls: the effect buttons a device shows and the lighting editor's slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/colorinfodata.h"
#include "data/ddatamanager.h"
#include "data/hidlistinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/effectreports.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QStackedWidget>

namespace {

constexpr int kKeyboard = 0;
constexpr int kMouse = 1;
// Light targets of a keyboard.
constexpr int kKeyArea = 0;
constexpr int kSideStrip = 1;
// The lighting area is the panel opened last.
constexpr int kLightingArea = 1;
constexpr int kCustomEffect = 10;
constexpr int kMusicEffect = 100;
constexpr int kCustomButtonId = 11;
// What an editor report changed.
constexpr int kBrightnessEdit = 2;
constexpr int kSpeedEdit = 3;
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

void markSelected(const QWidget *page, const QList<vuq::EffectButtonInfo> &buttons, int id)
{
    for (const vuq::EffectButtonInfo &info : buttons)
        if (info.id == id)
            if (CustomButton *button = buttonOf(page, info))
                button->setSelectStatus(true);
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
    const QByteArray index = QByteArray::number(currentProfileIndex);
    lightOpenOrClose = xml->getLightOpenOrClose(profileFilePath.constData(), index.constData());
    showLightSwitch(lightOpenOrClose != kLightsOn);
    synchronizeStatus = xml->getSynchronizeStatus(profileFilePath.constData(), index.constData());
    ui->checkBox_LightSynchronize->setChecked(synchronizeStatus == 1);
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

// ---- the effect lists ----------------------------------------------------------------------------

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        lightChangedFlag = true;
    m_selectLightTypeIndex = selIndex;
    resetEffectButtons();
    int effect = -1;
    if (currentHidInfo.type == kKeyboard)
        effect = vuq::keyboardEffectOfButton(selIndex);
    else if (currentHidInfo.type == kMouse)
        effect = vuq::mouseAroundEffectOfButton(selIndex);
    if (effect < 0)
        return;
    keyBoardLedType(effect);
    markSelected(this, vuq::keyEffectButtons(), selIndex);
}

void DDevicePage::keyBoardLedType(int ledType)
{
    // The editor reports the loaded setting back (onSelectKeyboardLightType, onLightOpenOrCloseType) before
    // this returns.
    colorWheel->selectLightType(ledType, lightOpenOrClose);
    if (currentHidInfo.type != kKeyboard)
        return;
    if (currentLink)
        currentLink->setKeyboardLedType(ledType);
    if (currentHid)
        currentHid->requestClearLightQueue();
    keyboardLight->setKeyLightConfig(colorWheel->getColorInfoData());
    if (ledType == kMusicEffect) {
        keyboardLight->setMusicalRhythmOn(true);
    } else {
        keyboardLight->setMusicalRhythmOn(false);
        showCustomLightMode(ledType == kCustomEffect);
    }
    updateKeyboardLayerOrder(ledType);
}

void DDevicePage::showCustomLightMode(bool on)
{
    if (keyboardView)
        keyboardView->setCustomLightMode(on);
    if (on)
        loadCustomLightList();
    ui->frame_CustomLight->setVisible(on);
}

void DDevicePage::updateKeyboardLayerOrder(int ledType)
{
    if (!keyboardView || !keyboardImage)
        return;
    const HidListInfo info
        = DDataManager::getInstance()->getHidListInfoMap().value(QString::fromLatin1(currentHidInfo.hidName));
    // A transparent picture lies over the keys, except for Custom, whose keys must take clicks.
    const bool pictureOnTop = info.transparentImg == 1 && ledType != kCustomEffect;
    QWidget *upper = pictureOnTop ? static_cast<QWidget *>(keyboardImage) : keyboardView;
    QWidget *lower = pictureOnTop ? static_cast<QWidget *>(keyboardView) : keyboardImage;
    upper->raise();
    upper->setWindowFlags(Qt::WindowStaysOnTopHint);
    lower->setWindowFlags(Qt::WindowStaysOnBottomHint);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_stopPageIndexp == kLightingArea)
        lightChangedFlag = true;
    m_selectSideLightTypeIndex = selIndex;
    resetSideEffectButtons();
    const int effect = vuq::sideEffectOfButton(selIndex);
    if (effect < 0)
        return;
    keyBoardSideLedType(effect);
    markSelected(this, vuq::sideEffectButtons(), selIndex);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    colorWheel->selectLightType(ledType, lightOpenOrClose);
    keyboardLight->setSideLightConfig(colorWheel->getColorInfoData());
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcUi) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                     "-------------------------------------------";
    colorWheel->setSideLightSelected(selIndex != kKeyArea);
    if (currentDeviceItem)
        keyboardLight->setHidName(currentDeviceItem->getHidName());
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    if (selIndex == kKeyArea) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        if (keyboardView)
            keyboardLight->setKeyButtons(keyboardView->keyButtons);
        keyLedType
            = xml ? xml->getLightUsingIndex(profileFilePath.constData(), profile.constData(), kKeyArea) : keyLedType;
        if (currentLink)
            currentLink->setKeyboardLedType(keyLedType);
        updateKeyboardLayerOrder(keyLedType);
        if (currentDeviceItem) {
            const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(currentDeviceItem->getHidName());
            keyboardLight->setKeyCount(keyCount);
            keyboardLight->setDeviceMcuName(currentDeviceItem->getNucName());
            keyboardLight->initMusicalRhythm(keyCount, kRhythmBands, kRhythmLowHz, kRhythmHighHz);
        }
        keyboardLight->setSideLightExist(false);
        if (keyboardView && keyboardView->getSideLightHave()) {
            keyboardLight->setSideLightExist(true);
            keyboardLight->setSideLightButtonList(keyboardView->getSideLightButtonList());
            colorWheel->setLedSelMode(kSideStrip, sideLedType, lightOpenOrClose);
            keyboardLight->setSideLightConfig(colorWheel->getColorInfoData());
        } else {
            keyboardLight->setSideLightButtonList(
                keyboardView ? keyboardView->getSideLightButtonList() : QList<sideLightButtonCustom *>());
        }
        colorWheel->setLedSelMode(kKeyArea, keyLedType, lightOpenOrClose);
        keyboardLight->setKeyLightConfig(colorWheel->getColorInfoData());
        keyboardLight->setMusicalRhythmOn(keyLedType == kMusicEffect);
    } else if (selIndex == kSideStrip) {
        sideLedType
            = xml ? xml->getLightUsingIndex(profileFilePath.constData(), profile.constData(), kSideStrip) : sideLedType;
        keyboardLight->setSideLightExist(true);
        ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
        colorWheel->setLedSelMode(kSideStrip, sideLedType, lightOpenOrClose);
        keyboardLight->setSideLightConfig(colorWheel->getColorInfoData());
    }
}

// ---- what the editor reports ------------------------------------------------------------------------

void DDevicePage::onSelectKeyboardLightType(int ledType)
{
    showCustomLightMode(ledType == kCustomEffect);
    resetEffectButtons();
    const int id = vuq::keyboardButtonOfEffect(ledType);
    if (id < 0)
        return;
    m_selectLightTypeIndex = id;
    markSelected(this, vuq::keyEffectButtons(), id);
}

void DDevicePage::onSelectSideLightType(int ledType)
{
    resetSideEffectButtons();
    const int id = vuq::sideButtonOfEffect(ledType);
    if (id < 0)
        return;
    m_selectSideLightTypeIndex = id;
    markSelected(this, vuq::sideEffectButtons(), id);
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    showLightSwitch(ledOpenOrClose != kLightsOn);
}

void DDevicePage::onLightConfigHaveChanged(int what, int target)
{
    if (currentHidInfo.type != kKeyboard)
        return;
    const colorInfoData setting = colorWheel->getColorInfoData();
    // Brightness and speed continue the running effect; every other edit restarts it.
    const bool levelsOnly = what == kBrightnessEdit || what == kSpeedEdit;
    if (target == kKeyArea && m_selectLightTypeIndex == kCustomButtonId) {
        if (levelsOnly)
            keyboardLight->updateKeyLightConfig(setting);
        else if (keyboardView)
            keyboardView->setSelectKeysColor(setting.ledModeR, setting.ledModeG, setting.ledModeB);
        return;
    }
    if (m_stopPageIndexp != kLightingArea)
        return;
    if (target == kKeyArea) {
        if (levelsOnly)
            keyboardLight->updateKeyLightConfig(setting);
        else
            keyboardLight->setKeyLightConfig(setting);
    } else {
        if (levelsOnly)
            keyboardLight->updateSideLightConfig(setting);
        else
            keyboardLight->setSideLightConfig(setting);
    }
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colours)
{
    if (keyboardView)
        keyboardView->setColorBuildUp(positions, colours);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcUi) << "------------------- onInitColorOver ------------------";
}

// ---- OK and Cancel ----------------------------------------------------------------------------------

void DDevicePage::onSendSetKeyboardColorData()
{
    qCDebug(lcUi) << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData setting = colorWheel->getColorInfoData();
    keyLedType = setting.ledType;
    // Set again by the report that this OK sends.
    m_lightReportQueued = false;
    if (setting.ledType == kCustomEffect) {
        sendCustomLightSetting();
        return;
    }
    if (lightingViewShown)
        keyboardLight->setKeyLightConfig(setting);
    send0x07Cmd(setting);
}

bool DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    const vuq::Report report = vuq::buildKeyEffectReport(colorData);
    m_lightReportQueued = currentHid && currentHid->writeCmdData(report.data(), vuq::kReportSize) >= 0;
    if (m_lightReportQueued)
        qCDebug(lcUi) << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
    else
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
    return m_lightReportQueued;
}

void DDevicePage::onSendSetSideColorData()
{
    qCDebug(lcUi) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData setting = colorWheel->getColorInfoData();
    sideLedType = setting.ledType;
    const vuq::Report report = vuq::buildSideEffectReport(setting);
    m_lightReportQueued = currentHid && currentHid->writeCmdData(report.data(), vuq::kReportSize) >= 0;
    if (m_lightReportQueued)
        qCDebug(lcUi)
            << QStringLiteral("USB serial port [Write Side Led] Successful ... ledType:%1").arg(setting.ledType);
    else
        qCDebug(lcUi) << "USB serial port [Write Side Led] Failed ...";
}

void DDevicePage::onSetLightEffectSuccessful()
{
    // The setting is stored either way; the toast tells whether the device got it too.
    clearLightChangedFlag();
    showNotice(m_lightReportQueued ? tr("Set light effect successfully") : tr("Please open hid first!"));
}

void DDevicePage::onSetLightEffectFailed()
{
    showNotice(m_lightReportQueued ? tr("Set light effect failed") : tr("Please open hid first!"));
}

void DDevicePage::onLightCancelSettings(int target)
{
    if (target == kKeyArea)
        onCurIndexChanged_Led(0);
    else
        onCurIndexChanged_SideLed(0);
}

// ---- lights on/off and light synchronisation --------------------------------------------------------

bool DDevicePage::deviceIsOpen() const
{
    return currentHid && currentHid->isHidOpen();
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    if (!xml || profileFilePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    const int effect = xml->getLightUsingIndex(profileFilePath.constData(), profile.constData(), kKeyArea);
    colorInfoData stored;
    if (!xml->getLightItem(profileFilePath.constData(), profile.constData(), kKeyArea, effect, stored))
        return;
    // Switching without a device would leave the stored state and the device apart.
    if (!deviceIsOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    const int state = xml->getLightOpenOrClose(profileFilePath.constData(), profile.constData()) == kLightsOn
        ? kLightsOff
        : kLightsOn;
    showLightSwitch(state != kLightsOn);
    ui->frame_Custom->setVisible(state == kLightsOn);
    lightOpenOrClose = state;
    if (!xml->setLightItemOpenOrClose(profileFilePath.constData(), profile.constData(), kKeyArea, effect, state)
        || !xml->setLightOpenOrClose(profileFilePath.constData(), profile.constData(), state))
        qCWarning(lcUi) << "could not store the light state" << state << "in" << profileFilePath;
    const unsigned char command = currentHidInfo.type == kMouse ? vuq::cmd::MouseZoneEffect : vuq::cmd::KeyEffect;
    const vuq::Report report = vuq::buildLightSwitchReport(command, stored, state);
    if (currentHid->writeCmdData(report.data(), vuq::kReportSize) < 0) {
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
        return;
    }
    qCDebug(lcUi) << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(effect);
    showNotice(state == kLightsOn ? tr("Open light successful") : tr("Close light successful"));
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    synchronizeStatus = on ? 1 : 0;
    if (xml && !profileFilePath.isEmpty()
        && !xml->setSynchronizeStatus(
            profileFilePath.constData(), QByteArray::number(currentProfileIndex).constData(), synchronizeStatus))
        qCWarning(lcUi) << "could not store light synchronisation" << synchronizeStatus << "in" << profileFilePath;
    const bool mouse = currentHidInfo.type == kMouse;
    if (on) {
        if (!mouse)
            keyboardLight->clearLed_WaveFullColor_TabSaveUpdateAll();
        if (currentHid)
            currentHid->setLightSendEnabled(true);
        if (mouse) {
            mouseLight->setLightSynchronize(true);
        } else {
            keyboardLight->setLightSynchronize(true);
            keyboardLight->setSendThreadRunning(true);
        }
        return;
    }
    if (currentHid)
        currentHid->setLightSendEnabled(false);
    if (mouse) {
        mouseLight->setLightSynchronize(false);
    } else {
        keyboardLight->setSendThreadRunning(false);
        keyboardLight->setLightSynchronize(false);
    }
    // The sender has stopped; what it queued last must not reach the device.
    if (currentHid)
        currentHid->clearLightQueue();
}

// ---- the mouse zones --------------------------------------------------------------------------------

// The mouse's zones come with the mouse lighting; until then these slots take nothing further.
void DDevicePage::onSelectMouseAroundLightType(int) { }
void DDevicePage::onSelectMouseScrollLightType(int) { }
void DDevicePage::onSelectMouseLogoLightType(int) { }
void DDevicePage::onSendSetMouseColorData(int) { }
void DDevicePage::onScrollLinkStatus(int) { }
void DDevicePage::onLogoLinkStatus(int) { }
void DDevicePage::onSelectMouseLightType(int) { }
void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int) { }

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    // The engine darkens by the brightness levels and picks its speed table from these counts; the editor
    // offers the same levels.
    keyboardLight->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax, sideSpeedMax, sideBrightnessMax);
    colorWheel->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax);
    colorWheel->setSideLightSpeedAndBrightnessMaxNum(sideSpeedMax, sideBrightnessMax);
}
