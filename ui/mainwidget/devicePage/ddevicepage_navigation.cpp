// The device page's navigation between the key, lighting and profile areas and the tool pages.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/lighttypelistinfo.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/bubbleslot.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"
#include "ui_ddevicepage.h"

#include <QStackedWidget>

namespace {

// The app variant that never offers the mode switch.
constexpr int kAppWithoutModes = 7;

// Switches the lighting engine's painting of every key on or off.
void setKeysLightRefresh(keyboardPage *view, bool on)
{
    // A null view does nothing, and empty slots in a row of key buttons are skipped, so a layout
    // with gaps can be walked safely.
    if (!view)
        return;
    for (auto &row : view->keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setLightRefreshStatus(on);
}

} // namespace

// Switches the device page between the key area and the lighting area. A keyboard gets the
// assignment view for the Keys index and keyboard lighting for any other index. A mouse gets its
// button view for Keys and its light view otherwise. Any other device type only shows the two
// frames and changes nothing else.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // Nothing changes while no device is open; the notice is the only effect.
    if (!m_devices.currentHid || !m_devices.currentHid->isHidOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    // These frames may have been hidden by the close buttons below, so every area starts with them
    // shown again.
    ui->frame_6->show();
    ui->frame_Custom->show();
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard) {
        if (selIndex == vuq::pageArea::Keys) {
            showKeyAssignmentView();
            return;
        }
        openKeyboardLighting();
        return;
    }
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        hideModeFrames();
        if (selIndex == vuq::pageArea::Keys)
            showMouseButtonView();
        else
            showMouseLightView();
    }
}

// Covers the mode switch, the onboard layer row and the download row. Lighting and the mouse views
// call this, while the key assignment view sets these frames itself.
void DDevicePage::hideModeFrames()
{
    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
}

// Key painting by the lighting engine is switched on and the light-changed flag is cleared before
// the area is shown. The speed and brightness maxima of the key and side lights are sent only
// while a keyboard link exists.
void DDevicePage::openKeyboardLighting()
{
    setKeysLightRefresh(m_devices.keyboardView, true);
    m_keyboardLight->setViewShown(true);
    hideModeFrames();
    clearLightChangedFlag();
    if (m_devices.currentLink) {
        const LightTypeListInfo keys = m_devices.currentLink->getKeyboardLightTypeList();
        const LightTypeListInfo side = m_devices.currentLink->getSideLightTypeList();
        onSendKeyboardAndSideLightSpeedAndBrightness(
            keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
    }
    showKeyboardLightArea();
}

// Shows key assignment: light painting stops, the tool frame takes the key height, and
// m_stopPageIndexp becomes Keys, which showKeyAreaForMode reads. The rest depends on the onboard
// mode. In onboard mode the layer and download rows and the soft keyboard appear. Otherwise
// assigned keys are marked and the custom list is shown.
void DDevicePage::showKeyAssignmentView()
{
    m_keyboardLight->setViewShown(false);
    setKeysLightRefresh(m_devices.keyboardView, false);
    ui->lightOperateFrame->hide();
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    if (m_devices.keyboardView) {
        m_devices.keyboardView->setLightPageStatus(false);
        m_devices.keyboardView->setSideLightShow(false);
    }
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    ui->pushButton_Performance->setChecked(true);
    ui->frame_7->show();
    ui->frame_6->setMaximumHeight(vuq::kKeyToolHeight);
    m_stopPageIndexp = vuq::pageArea::Keys;
    if (m_devices.keyboardView) {
        m_devices.keyboardView->setCustomLightMode(false);
        m_devices.keyboardView->clearSelectKeys();
        m_devices.keyboardView->setKeysDrawStatus(true, true);
    }
    // The mode switch is offered only when the device supports onboard configs and the app variant
    // is not kAppWithoutModes.
    const bool offerModes
        = m_onboard->isSupported() && DDataManager::getInstance()->getCurrentAppIndexNum() != kAppWithoutModes;
    ui->frame_HidDeviceTypeChang->setVisible(offerModes);
    if (m_onboard->isOnboardMode()) {
        ui->frame_OnboardProfile->show();
        ui->frame_OnboardDownload->show();
        updateCenteredMargins();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(vuq::toolPage::SoftKeyboard);
    } else {
        m_keyAssignment->markAssignedKeys();
        ui->stackedWidget_Onboard->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        onCurIndexChangedOperate(vuq::toolPage::CustomList);
        ui->pushButton_CustomList->setChecked(true);
    }
    // Stacks the key buttons above the keyboard picture, and only when both views exist.
    if (m_devices.keyboardView && m_devices.keyboardImage) {
        m_devices.keyboardView->raise();
        m_devices.keyboardView->setWindowFlags(Qt::WindowStaysOnTopHint);
        m_devices.keyboardImage->setWindowFlags(Qt::WindowStaysOnBottomHint);
    }
}

// Keyboard lighting area. The editor is pointed at the current profile file and index, so edits
// land in that profile. The first LED entry is selected, and key drawing and the key highlight are
// turned off. m_stopPageIndexp becomes Lighting.
void DDevicePage::showKeyboardLightArea()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    setAllKeysCustomMark(false);
    m_keyboardLight->editor()->setDeviceInfo(m_profiles.filePath.constData(), xml, m_profiles.currentIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_devices.keyboardView) {
        m_devices.keyboardView->setLightPageStatus(true);
        m_devices.keyboardView->setSideLightShow(true);
    }
    onCurIndexChanged_LedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(vuq::kLightToolHeight);
    m_stopPageIndexp = vuq::pageArea::Lighting;
    if (m_devices.keyboardView)
        m_devices.keyboardView->setKeysDrawStatus(false, false);
    m_keyAssignment->unhighlightKey();
    m_keyboardLight->showStoredLightSwitch();
}

// Mouse button view: the DPI config tool is shown and checked, and m_stopPageIndexp marks the Keys
// area.
void DDevicePage::showMouseButtonView()
{
    m_stopPageIndexp = vuq::pageArea::Keys;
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
    ui->frame_6->setMaximumHeight(vuq::kMouseToolHeight);
}

// Mouse light view. The ring effect is read before the view starts, then the link states are read
// into the light page. The light page is disabled or enabled after the stored light switch, as
// lightsOpenOrClose reports it.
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
    ui->frame_6->setMaximumHeight(vuq::kLightToolHeight);
    m_keyboardLight->editor()->setDeviceInfo(m_profiles.filePath.constData(), xml, m_profiles.currentIndex);
    m_keyboardLight->showStoredLightSwitch();
    m_mouseLight->readRingEffect();
    m_mouseLight->startView();
    if (m_mouseLight->lightPage())
        m_mouseLight->lightPage()->readLinkStatus();
    m_stopPageIndexp = vuq::pageArea::Lighting;
    if (m_mouseLight->lightPage())
        m_mouseLight->lightPage()->setLightDisabled(m_keyboardLight->lightsOpenOrClose());
}

// Picks the tool page by index. Only CustomList refreshes its content and only SoftKeyboard loads
// keys, using the listed HID name or an empty string when no device item exists. Unknown indices
// leave the current page as it is.
void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    switch (selIndex) {
    case vuq::toolPage::Performance:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case vuq::toolPage::CustomList:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        m_keyAssignment->refreshCustomList();
        break;
    case vuq::toolPage::SoftKeyboard:
        m_keyAssignment->showSoftKeyboard(m_devices.currentItem ? m_devices.currentItem->getHidName() : QString());
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case vuq::toolPage::MousePerformance:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case vuq::toolPage::MouseDpi:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

// Hiding the custom frame returns the tool area to the device's default page: DPI config for a
// mouse, performance otherwise. In onboard mode the margins are recomputed because the frame no
// longer takes space.
void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    if (m_onboard->isOnboardMode())
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_onboard->isOnboardMode())
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    ui->frame_Custom->hide();
    if (m_onboard->isOnboardMode())
        updateCenteredMargins();
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
    showMenuBubble(new proFileOperateMenuToolWidget(this), ui->pushButton_MoreOperate, vuq::ProfileMoreMenuBubble);
}

void DDevicePage::on_pushButton_Test_clicked() { }

void DDevicePage::onTipInfoDiaClose()
{
    if (tipMask)
        tipMask->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_menuBubble)
        m_menuBubble->hide();
}

// The bubble's size and arrow position come from the placement, and its position is worked out
// from the button. activateWindow gives the bubble focus. Deleting a null bubble the first time is
// a no-op.
void DDevicePage::showMenuBubble(QWidget *menu, const QWidget *button, const vuq::MenuBubblePlacement &placement)
{
    // One menu bubble at a time: the one shown before goes with its menu. The explanation keeps its own bubble.
    delete m_menuBubble;
    menu->setWindowOpacity(1.0);
    m_menuBubble = new ArrowWidget(vuq::ArrowUp, this);
    m_menuBubble->setWidgetSize(placement.size.width(), placement.size.height());
    m_menuBubble->setArrowPos(placement.arrowPos);
    m_menuBubble->setCenterWidget(menu);
    m_menuBubble->move(vuq::menuBubblePosition(button, placement));
    m_menuBubble->show();
    m_menuBubble->activateWindow();
}
