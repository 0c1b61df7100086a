// The device page's onboard editor: the controller made with the widgets it drives and what it asks of the page,
// the slots that reach it, and the key area of each mode.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "data/devicefacts.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui_ddevicepage.h"

#include <QComboBox>

namespace {

// Gathers the generated widgets the onboard controller drives into one struct, with the page
// itself as owner. Any widget renamed in the form must be changed here too.
OnboardController::Widgets onboardWidgets(Ui::DDevicePage *ui, QWidget *page)
{
    OnboardController::Widgets widgets;
    widgets.page = page;
    widgets.configs = ui->comboBox_OnboardProfile;
    widgets.configArea = ui->stackedWidget_Onboard;
    widgets.configRow = ui->page_OnboardOperate;
    widgets.renameRow = ui->page_OnboardModifyName;
    widgets.nameEdit = ui->lineEdit_OnboardModifyProfileName;
    widgets.layerFrame = ui->frame_OnboardProfile;
    widgets.downloadFrame = ui->frame_OnboardDownload;
    widgets.logMessage = ui->label_LogMsg;
    widgets.keyboardHost = ui->onboardFrame;
    widgets.deviceArea = ui->stackedWidget_DeviceChang;
    widgets.keyboardPage = ui->page_Onboard;
    widgets.picturePage = ui->page_deviceShow;
    widgets.appModeButton = ui->pushButton_AppMode;
    widgets.defaultLayerButton = ui->pushButton_Default;
    widgets.explainButton = ui->toolButton_Explain;
    widgets.configMenuButton = ui->pushButton_OnboardMoreOperate;
    widgets.layoutMenuButton = ui->pushButton_OnboardConfigMoreOperate;
    return widgets;
}

} // namespace

// Builds the onboard controller. The onboard areas start hidden until a mode shows them. The
// explain button's events are routed to this page's event filter. A change of config text goes to
// onOnboardProfileComboxCurrentIndexChanged. Each hook captures this, so it reads the page's state
// when the controller calls it, not when it is made.
void DDevicePage::createOnboardEditor()
{
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->toolButton_Explain->installEventFilter(this);
    connect(ui->comboBox_OnboardProfile, &QComboBox::currentTextChanged, this,
        &DDevicePage::onOnboardProfileComboxCurrentIndexChanged);
    OnboardController::Page hooks;
    hooks.device = [this] {
        OnboardController::Device device;
        device.link = m_devices.currentLink;
        device.hid = m_devices.currentHid;
        device.listed = m_devices.currentItem != nullptr;
        device.isKeyboard = m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard;
        device.model = vuq::fixedText(m_devices.currentInfo.hidName);
        device.serial = m_devices.currentSn;
        // othersConnected ends true if any known link differs from the current one; with no links
        // it stays at its default.
        for (const DDeviceKeyboardLink *link : qAsConst(m_devices.links))
            device.othersConnected = device.othersConnected || link != m_devices.currentLink;
        // The list model and name are filled only when the device has a list item.
        if (m_devices.currentItem) {
            device.listModel = m_devices.currentItem->getHidName();
            device.name = m_devices.currentItem->getDeviceName();
        }
        return device;
    };
    hooks.notice = [this](const QString &text) { showNotice(text); };
    hooks.prompt = [this](QDialog *dialog) { return runPrompt(dialog); };
    hooks.showMenu = [this](QWidget *menu, const QWidget *button, const vuq::MenuBubblePlacement &placement) {
        showMenuBubble(menu, button, placement);
    };
    hooks.closeMenu = [this] { onCloseMenuWidow(); };
    hooks.resetKeyFunctions = [this] { m_keyAssignment->showDefaultFunction(QStringLiteral("Empty")); };
    // Like resetKeyFunctions, but the key assignment is also put back into onboard mode.
    hooks.forgetKeyFunction = [this] {
        m_keyAssignment->showDefaultFunction(QStringLiteral("Empty"));
        m_keyAssignment->enterMode(true);
    };
    hooks.showKeyArea = [this](bool onboard) { showKeyAreaForMode(onboard); };
    hooks.setKeyPagesProfile = [this](int profileIndex) { m_keyAssignment->setPagesProfile(profileIndex); };
    hooks.showKeyFunction = [this](int keyDec) { m_keyAssignment->showOnboardKeyFunction(keyDec); };
    hooks.caption = [this](const CustomKeyInfo &item) { return m_keyAssignment->keyCaption(item); };
    // The hooks are moved into the controller, which the page owns as its Qt child.
    m_onboard = new OnboardController(xml, onboardWidgets(ui, this), std::move(hooks), this);
}

// Sets up the key area for onboard or software mode. In onboard mode the key panel is opened only
// when the key section is not already shown and a device is open. Software mode goes back to the
// software profile and re-enters the Keys area through onCurIndexChangedMainPage, which shows a
// notice and stops if no device is open.
void DDevicePage::showKeyAreaForMode(bool onboard)
{
    m_keyAssignment->enterMode(onboard);
    if (onboard) {
        // The key section counts as shown only when the custom frame is visible and the last area
        // was Keys.
        const bool keySectionShown = !ui->frame_Custom->isHidden() && m_stopPageIndexp == vuq::pageArea::Keys;
        if (!keySectionShown && m_devices.currentHid && m_devices.currentHid->isHidOpen())
            m_keyAssignment->showKeyPanel();
        updateCenteredMargins();
    }
    // Onboard configs keep only remaps, macros, combinations, multimedia and mouse functions.
    for (QWidget *tool : { static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp), static_cast<QWidget *>(ui->pushButton_Performance),
             static_cast<QWidget *>(ui->pushButton_CustomList) })
        tool->setVisible(!onboard);
    // Onboard mode ends here, on the soft keyboard, without the software-profile steps below.
    if (onboard) {
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(vuq::toolPage::SoftKeyboard);
        return;
    }
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(vuq::toolPage::CustomList);
    // Assignments made from now on go into the software profile again.
    m_keyAssignment->setProfile(m_profiles.currentIndex);
    if (m_devices.keyboardView)
        m_devices.keyboardView->clearCurrentKey();
    onCurIndexChangedMainPage(vuq::pageArea::Keys);
}

// The runner is handed to the controller, which can use it in place of its own menu execution.
void DDevicePage::setMenuRunner(std::function<QAction *(QMenu *, const QPoint &)> runner)
{
    m_onboard->setMenuRunner(std::move(runner));
}

// Slots from here down forward their arguments unchanged to the onboard controller, which holds
// the configs, layers and key state.
void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    m_onboard->switchMode(selIndex);
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    m_onboard->switchLayer(selIndex);
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString text)
{
    m_onboard->selectConfig(text);
}

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_onboard->keyClicked(keyDec, keyCharacter);
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_onboard->keyRightClicked(keyDec, keyCharacter);
}

void DDevicePage::onEmptyForKey()
{
    m_onboard->emptyKey();
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    m_onboard->setFn1Key();
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    m_onboard->openConfigMenu();
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    m_onboard->openLayoutMenu();
}

void DDevicePage::onProfileCreateNew()
{
    m_onboard->createConfig();
}

void DDevicePage::onProfileExport()
{
    m_onboard->exportConfig();
}

void DDevicePage::onProfileImport()
{
    m_onboard->importConfig();
}

void DDevicePage::onProfileDelete()
{
    m_onboard->deleteConfig();
}

void DDevicePage::onProfileRestore()
{
    m_onboard->restoreConfig();
}

void DDevicePage::onProfileModifyName()
{
    m_onboard->startRename();
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    m_onboard->saveName();
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    m_onboard->cancelRename();
}

void DDevicePage::onConfigQWERTY()
{
    m_onboard->applyOnboardLayoutDefaults(vuq::OnboardQwerty);
}

void DDevicePage::onConfigMac()
{
    m_onboard->applyOnboardLayoutDefaults(vuq::OnboardMac);
}

void DDevicePage::onConfigDvorak()
{
    m_onboard->applyOnboardLayoutDefaults(vuq::OnboardDvorak);
}

void DDevicePage::onConfigCleanLayer()
{
    m_onboard->cleanLayer();
}

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    m_onboard->restoreFactorySettings();
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    m_onboard->download();
}
