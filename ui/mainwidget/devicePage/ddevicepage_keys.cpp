// The device page's key assignment: the controller made with the widgets it drives, and the slots that reach it.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui_ddevicepage.h"

#include <algorithm>

// Builds a key assignment controller from the form's widgets and a few page callbacks, then
// forwards each key-related slot to it, so the page keeps no assignment state of its own. The
// controller gets the page's current device, profile, visible area, onboard and mouse state
// through a callback rather than copies made at construction. createKeyAssignment must run before
// any of the slots below, since they call through m_keyAssignment without checking it.
QList<CustomButton *> DDevicePage::keyFunctionButtons() const
{
    return { ui->toolButton_Default, ui->toolButton_Macro, ui->toolButton_RemapKey, ui->toolButton_Mouse,
        ui->toolButton_Text, ui->toolButton_Disable, ui->toolButton_Multimedia, ui->toolButton_CombinationKey,
        ui->toolButton_OpenApp, ui->toolButton_Shortcuts, ui->toolButton_SwitchProfile };
}

// The function buttons and functionHosts are listed in the same order, position for position:
// Default, Macro, RemapKey, Mouse, Text, Disable, Multimedia, CombinationKey, OpenApp, Shortcuts,
// SwitchProfile.
void DDevicePage::createKeyAssignment()
{
    KeyAssignmentController::Widgets widgets;
    const QList<CustomButton *> functionButtons = keyFunctionButtons();
    // std::copy fills widgets.functionButtons from its start, so the button list must hold exactly
    // FunctionCount entries; the assert checks this only in debug builds.
    Q_ASSERT(functionButtons.size() == KeyAssignmentController::FunctionCount);
    std::copy(functionButtons.cbegin(), functionButtons.cend(), widgets.functionButtons.begin());
    widgets.functionHosts = { ui->page_Default, ui->page_Macro, ui->page_RemapKey, ui->page_Mouse, ui->page_Text,
        ui->page_Disable, ui->page_Multimedia, ui->page_CombinationKey, ui->page_OpenApp, ui->page_Shortcuts,
        ui->page_SwitchProfile };
    widgets.functionArea = ui->stackedWidget_Customize;
    widgets.toolArea = ui->stackedWidget_Tool;
    widgets.softKeyboardHost = ui->page_SoftKeyboard;
    widgets.customListHost = ui->page_CustomList;
    widgets.performanceHost = ui->page_Performance;
    widgets.mouseDpiHost = ui->page_MouseDpiConfig;
    widgets.softKeyboardButton = ui->pushButton_SoftKeyboard;
    widgets.customListButton = ui->pushButton_CustomList;
    widgets.mouseDpiButton = ui->pushButton_MouseDpiConfig;
    widgets.panelFrame = ui->frame_Custom;
    widgets.panelArea = ui->stackedWidget_CustomAll;
    widgets.keyPanel = ui->page_CustomKey;
    widgets.keyAreaButton = ui->pushButton_Custom;
    widgets.lightAreaButton = ui->pushButton_Led;
    widgets.profileAreaButton = ui->pushButton_PerformanceChang;

    // These hooks let the controller show notices, switch the tool area, recentre the layout and
    // restore the current profile through the page; they are moved into the controller.
    KeyAssignmentController::Page hooks;
    hooks.notice = [this](const QString &text) { showNotice(text); };
    hooks.showTool = [this](int tool) { onCurIndexChangedOperate(tool); };
    hooks.centre = [this] { updateCenteredMargins(); };
    hooks.resetProfile = [this] { onResetoreCurrentProfile(); };
    m_keyAssignment = new KeyAssignmentController(
        [this] {
            KeyAssignmentController::Opened opened;
            opened.hid = m_devices.currentHid;
            opened.keyboardView = m_devices.keyboardView;
            opened.deviceType = m_devices.currentInfo.type;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            opened.listedProfile = m_profiles.selectedIndexText;
            opened.area = m_stopPageIndexp;
            opened.onboard = m_onboard;
            opened.mouse = m_mouseSettings;
            return opened;
        },
        widgets, std::move(hooks), this);
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_keyAssignment->chooseKey(keyDec, keyCharacter);
}

void DDevicePage::onMouseButtonClicked(int selIndex)
{
    m_keyAssignment->chooseMouseButton(selIndex);
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    m_keyAssignment->chooseFunction(selIndex);
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    m_keyAssignment->keySaved(keyDec);
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    m_keyAssignment->keyReset(keyDec);
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    m_keyAssignment->assignmentSaved();
}

void DDevicePage::onClickedCancel()
{
    m_keyAssignment->cancel();
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool focusIn)
{
    m_keyAssignment->setCaptureFocus(focusIn);
}

// The key character is dropped; only the key code reaches the controller.
void DDevicePage::onSoftKeyboardClicked(int keyDec, QString)
{
    m_keyAssignment->softKeyClicked(keyDec);
}

// The first argument is ignored; only the key code and its flag are passed on.
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int keyCode, int flag)
{
    m_keyAssignment->hookKey(keyCode, flag);
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    m_keyAssignment->resetSoftKeys();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_keyAssignment->resetSoftKey(keyDec);
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_keyAssignment->readKeyNames();
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    m_keyAssignment->renewMacroCopies(strMacroIndex, strMacroName);
}
