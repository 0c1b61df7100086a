// The device page's navigation between the key, lighting and profile areas and the tool pages.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/lighttypelistinfo.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"
#include "ui_ddevicepage.h"

#include <QStackedWidget>

namespace {

constexpr int kKeyboard = 0;
constexpr int kMouse = 1;
constexpr int kKeyAssignmentArea = 0;
constexpr int kLightingArea = 1;
constexpr int kOnboardMode = 1;
// The tool area's height: the key view's tool pages, the mouse's button view, and the lights switch alone.
constexpr int kKeyToolHeight = 200;
constexpr int kMouseToolHeight = 240;
constexpr int kLightToolHeight = 100;
// The app variant that never offers the mode switch.
constexpr int kAppWithoutModes = 7;
// Tool pages by button id.
constexpr int kPerformanceTool = 0;
constexpr int kCustomListTool = 1;
constexpr int kSoftKeyboardTool = 2;
constexpr int kMousePerformanceTool = 3;
constexpr int kMouseDpiTool = 4;
// The key-function pages that set the on-screen keyboard's mode.
constexpr int kRemapPage = 1;
constexpr int kCombinationPage = 2;
// Mouse zones in the order they are loaded: scroll wheel, logo, then the around zone the editor stays on.
constexpr int kMouseZones[] = { 1, 2, 0 };
// The more-operations bubble.
constexpr int kMoreBubbleWidth = 240;
constexpr int kMoreBubbleHeight = 220;
constexpr int kMoreBubbleArrowX = 113;
const QPoint kMoreBubbleOffset(120, 10);
constexpr int kMoreBubbleAbove = 10;

// Switches the lighting engine's painting of every key on or off.
void setKeysLightRefresh(keyboardPage *view, bool on)
{
    if (!view)
        return;
    for (auto &row : view->keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setLightRefreshStatus(on);
}

} // namespace

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (!deviceIsOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    ui->frame_6->show();
    ui->frame_Custom->show();
    if (currentHidInfo.type == kKeyboard) {
        if (selIndex == kKeyAssignmentArea) {
            showKeyAssignmentView();
            return;
        }
        setKeysLightRefresh(keyboardView, true);
        lightingViewShown = true;
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        clearLightChangedFlag();
        if (currentLink) {
            const LightTypeListInfo keys = currentLink->getKeyboardLightTypeList();
            const LightTypeListInfo side = currentLink->getSideLightTypeList();
            onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
        }
        showKeyboardLightArea();
        return;
    }
    if (currentHidInfo.type == kMouse) {
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        if (selIndex == kKeyAssignmentArea)
            showMouseButtonView();
        else
            showMouseLightView();
    }
}

void DDevicePage::showKeyAssignmentView()
{
    lightingViewShown = false;
    setKeysLightRefresh(keyboardView, false);
    ui->lightOperateFrame->hide();
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    if (keyboardView) {
        keyboardView->setLightPageStatus(false);
        keyboardView->setSideLightShow(false);
    }
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    ui->pushButton_Performance->setChecked(true);
    ui->frame_7->show();
    ui->frame_6->setMaximumHeight(kKeyToolHeight);
    m_stopPageIndexp = kKeyAssignmentArea;
    if (keyboardView) {
        keyboardView->setCustomLightMode(false);
        keyboardView->clearSelectKeys();
        keyboardView->setKeysDrawStatus(true, true);
    }
    const bool offerModes
        = deviceSupportsOnboard && DDataManager::getInstance()->getCurrentAppIndexNum() != kAppWithoutModes;
    ui->frame_HidDeviceTypeChang->setVisible(offerModes);
    if (deviceMode == kOnboardMode) {
        ui->frame_OnboardProfile->show();
        ui->frame_OnboardDownload->show();
        updateCenteredMargins();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(kSoftKeyboardTool);
    } else {
        if (keyboardView) {
            const QMap<int, keyboardButCustom *> keys = keyboardView->getKeyButtonMap();
            for (const QString &code : qAsConst(assignedKeyCodes))
                if (keyboardButCustom *key = keys.value(code.toInt()))
                    key->setCustomKeyStatus(true);
        }
        ui->stackedWidget_Onboard->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        onCurIndexChangedOperate(kCustomListTool);
        ui->pushButton_CustomList->setChecked(true);
    }
    if (keyboardView && keyboardImage) {
        keyboardView->raise();
        keyboardView->setWindowFlags(Qt::WindowStaysOnTopHint);
        keyboardImage->setWindowFlags(Qt::WindowStaysOnBottomHint);
    }
}

void DDevicePage::showKeyboardLightArea()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    setAllKeysCustomMark(false);
    colorWheel->setDeviceInfo(profileFilePath.constData(), xml, currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (keyboardView) {
        keyboardView->setLightPageStatus(true);
        keyboardView->setSideLightShow(true);
    }
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(kLightToolHeight);
    m_stopPageIndexp = kLightingArea;
    if (keyboardView)
        keyboardView->setKeysDrawStatus(false, false);
    if (selectedKeyButton)
        selectedKeyButton->setSelectStatus(false, true);
    lightOpenOrClose = xml ? xml->getLightOpenOrClose(
                                 profileFilePath.constData(), QByteArray::number(currentProfileIndex).constData())
                           : 0;
    ui->frame_Custom->setVisible(lightOpenOrClose == 0);
    showLightSwitch(lightOpenOrClose != 0);
}

void DDevicePage::showMouseButtonView()
{
    m_stopPageIndexp = kKeyAssignmentArea;
    ui->lightOperateFrame->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    ui->pushButton_MouseDpiConfig->setChecked(true);
    ui->frame_7->show();
    ui->frame_6->setMaximumHeight(kMouseToolHeight);
}

void DDevicePage::showMouseLightView()
{
    clearLightChangedFlag();
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(true);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(kLightToolHeight);
    colorWheel->setDeviceInfo(profileFilePath.constData(), xml, currentProfileIndex);
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    if (xml) {
        mouseAroundLedType = xml->getLightUsingIndex(profileFilePath.constData(), profile.constData(), 0);
        lightOpenOrClose = xml->getLightOpenOrClose(profileFilePath.constData(), profile.constData());
    }
    if (currentLink)
        currentLink->setMouseAroundLedType(mouseAroundLedType);
    showLightSwitch(lightOpenOrClose != 0);
    // The editor loads each zone's stored setting and is left on the around zone.
    for (int zone : kMouseZones) {
        const int ledType = zone == 1 ? mouseScrollLedType : zone == 2 ? mouseLogoLedType : mouseAroundLedType;
        colorWheel->setLedSelMode(zone, ledType, lightOpenOrClose);
    }
    if (mouseLightPage)
        mouseLightPage->readLinkStatus();
    m_stopPageIndexp = kLightingArea;
    ui->frame_Custom->setVisible(lightOpenOrClose == 0);
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    if (selIndex == kSoftKeyboardTool && softKeyboard)
        softKeyboard->setHidName(currentDeviceItem ? currentDeviceItem->getHidName() : QString());
    switch (selIndex) {
    case kPerformanceTool:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case kCustomListTool:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        refreshCustomEventList();
        break;
    case kSoftKeyboardTool:
        if (softKeyboard)
            softKeyboard->setOperateMode(m_selectPage == kRemapPage ? 0 : m_selectPage == kCombinationPage ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case kMousePerformanceTool:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case kMouseDpiTool:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    ui->frame_Custom->hide();
    if (currentHidInfo.type == kMouse) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    if (deviceMode == kOnboardMode)
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    ui->frame_Custom->hide();
    if (deviceMode == kOnboardMode)
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    ui->frame_Custom->hide();
    if (deviceMode == kOnboardMode)
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
    // One bubble at a time: the one shown before goes, whatever it held.
    delete explainBubble;
    auto *menu = new proFileOperateMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    explainBubble = new ArrowWidget(vuq::ArrowUp, this);
    explainBubble->setWidgetSize(kMoreBubbleWidth, kMoreBubbleHeight);
    explainBubble->setArrowPos(kMoreBubbleArrowX);
    explainBubble->setCenterWidget(menu);
    const QWidget *button = ui->pushButton_MoreOperate;
    explainBubble->move(
        button->mapToGlobal(QPoint(button->width() / 2, button->height() - kMoreBubbleAbove)) - kMoreBubbleOffset);
    explainBubble->show();
    explainBubble->activateWindow();
}

void DDevicePage::on_pushButton_Test_clicked() { }

void DDevicePage::onTipInfoDiaClose()
{
    if (tipMask)
        tipMask->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (explainBubble)
        explainBubble->hide();
}
