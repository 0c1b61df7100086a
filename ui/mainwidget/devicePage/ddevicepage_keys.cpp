// The device page's key assignment: the key-function pages and the tool pages, and their slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dchangprofilepage.h"
#include "ui/mainwidget/devicePage/keyPages/dhotkeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeycombinationpage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeydisablepage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithapppage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/keyPages/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/keyPages/dmousekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dmultimediapage.h"
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QVBoxLayout>

namespace {

// A page goes into its host's layout; a host without one gets a plain one.
void placeInHost(QWidget *page, QWidget *host)
{
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(page);
}

} // namespace

template <typename Page> Page *DDevicePage::addKeyPage(QWidget *host)
{
    auto *page = new Page(host);
    placeInHost(page, host);
    connect(page, &KeyAssignmentPage::sigCustomKeyInfoSaveSuccessful, this, &DDevicePage::onCustomKeyInfoSaveSuccessful);
    connect(page, &KeyAssignmentPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    keyPages.append(page);
    return page;
}

void DDevicePage::createKeyPages()
{
    // The reset page's update goes to the key's own refresh; every other page's to the keyboard's.
    addKeyPage<DMacroCmdPage>(ui->page_Macro);
    auto *defaultPage = addKeyPage<DResetDefaultPage>(ui->page_Default);
    connect(defaultPage, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &DDevicePage::onKeyboardAlreadyLoad);
    auto *remapPage = addKeyPage<DChangeKeyPage>(ui->page_RemapKey);
    connect(remapPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    addKeyPage<DMouseKeyPage>(ui->page_Mouse);
    addKeyPage<DKeyWithTextPage>(ui->page_Text);
    addKeyPage<DKeyDisablePage>(ui->page_Disable);
    addKeyPage<DMultimediaPage>(ui->page_Multimedia);
    auto *combinationPage = addKeyPage<DKeyCombinationPage>(ui->page_CombinationKey);
    connect(combinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(combinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
        &DDevicePage::onSoftKeyboardClickedKeyReset);
    connect(combinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
        &DDevicePage::onResetSoftKeyStatusToDefault);
    addKeyPage<DHotKeyPage>(ui->page_Shortcuts);
    addKeyPage<DChangProfilePage>(ui->page_SwitchProfile);
    addKeyPage<DKeyWithAppPage>(ui->page_OpenApp);
    for (KeyAssignmentPage *page : qAsConst(keyPages))
        if (page != defaultPage)
            connect(page, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &DDevicePage::onShoudUpdateKeyboard);

    // The game-mode page and the assigned-key list come with their own issue; the on-screen keyboard is here.
    softKeyboard = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    placeInHost(softKeyboard, ui->page_SoftKeyboard);
    connect(softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this, &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this, &DDevicePage::onSoftKeyboardClicked);
    softKeyboard->loadKeyboardInfo();
    keyCodeNameMap = softKeyboard->getKeyNameMap();
}

void DDevicePage::setKeyPagesProfile(int profileIndex)
{
    for (KeyAssignmentPage *page : qAsConst(keyPages))
        page->setProfileIndex(profileIndex);
}

void DDevicePage::loadPerformancePage() { }

void DDevicePage::refreshCustomEventList() { }

void DDevicePage::buildKeyFunctionMenu()
{
    // Caption and icon of the eleven functions in the menu's order; none of them is left selected.
    struct Function
    {
        CustomButton *button;
        const char *caption;
        const char *icon;
    };
    const Function functions[] = {
        { ui->toolButton_Default, QT_TR_NOOP("Default"), ":/images/device/defaultDef.png" },
        { ui->toolButton_Macro, QT_TR_NOOP("Macro"), ":/images/device/macroDef.png" },
        { ui->toolButton_RemapKey, QT_TR_NOOP("Remap key"), ":/images/device/RemapKeyDef.png" },
        { ui->toolButton_Mouse, QT_TR_NOOP("Mouse"), ":/images/device/mouseDef.png" },
        { ui->toolButton_Text, QT_TR_NOOP("Text"), ":/images/device/textDef.png" },
        { ui->toolButton_Disable, QT_TR_NOOP("Disable"), ":/images/device/disableDef.png" },
        { ui->toolButton_Multimedia, QT_TR_NOOP("Multimedia"), ":/images/device/multimediaDef.png" },
        { ui->toolButton_CombinationKey, QT_TR_NOOP("key combination"), ":/images/device/combinationKeyDef.png" },
        { ui->toolButton_OpenApp, QT_TR_NOOP("Launch application"), ":/images/device/openAppDef.png" },
        { ui->toolButton_Shortcuts, QT_TR_NOOP("Shortcuts"), ":/images/device/ShortcutsDef.png" },
        { ui->toolButton_SwitchProfile, QT_TR_NOOP("Switch profile"), ":/images/device/SwitchProfileDef.png" },
    };
    for (const Function &function : functions)
        function.button->setIconAndText(QLatin1String(function.icon), tr(function.caption));
    for (const Function &function : functions)
        function.button->setSelectStatus(false);
}

// The key assignment flow comes with its own issue; until then these slots take nothing further.
void DDevicePage::onMacroListHaveChangedSendToDevice(QString, QString) { }
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int, int) { }
void DDevicePage::onKeyboardClicked(int, QString) { }
void DDevicePage::onSoftKeyboardAlreadyLoad() { }
void DDevicePage::onSoftKeyboardClicked(int, QString) { }
void DDevicePage::onMouseInfoAlreadyLoad() { }
void DDevicePage::onMouseButtonClicked(int) { }
void DDevicePage::onCustomKeyInfoSaveSuccessful() { }
void DDevicePage::onSoftKeyboardClickedKeyReset() { }
void DDevicePage::onResetSoftKeyStatusToDefault(int) { }
void DDevicePage::onKeyboardAlreadyLoad(int) { }
void DDevicePage::onShoudUpdateKeyboard(int) { }
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool) { }
void DDevicePage::onClickedCancel() { }
void DDevicePage::onCurIndexChanged_Key(int) { }
