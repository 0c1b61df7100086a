// The device page's key assignment: the key-function pages and the tool pages, and their slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "data/macroeventinfo.h"
#include "data/xmlinterface.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/storedkeyitem.h"

#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dchangprofilepage.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistpage.h"
#include "ui/mainwidget/devicePage/keyPages/dhotkeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeycombinationpage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeydisablepage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithapppage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/keyPages/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/keyPages/dmousekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dmultimediapage.h"
#include "ui/mainwidget/devicePage/keyPages/dperformancepage.h"
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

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

constexpr int kKeyArea = 0;
constexpr int kProfileArea = 2;
constexpr int kFunctionCount = 11;
// Function ids of the key-function buttons.
enum Function {
    FnDefault = 0,
    FnMacro,
    FnRemap,
    FnMouse,
    FnText,
    FnDisable,
    FnMultimedia,
    FnCombination,
    FnOpenApp,
    FnShortcuts,
    FnSwitchProfile
};
// The key-function kind each function id prepares (its m_keys.selectedPage).
constexpr int kSelectPage[kFunctionCount] = { 10, 0, 1, 4, 6, 5, 3, 2, 8, 9, 7 };
// The function id that opens an assignment, by its kind 0 to 9.
constexpr int kFunctionOfKind[] = { FnRemap, FnMacro, FnCombination, FnMultimedia, FnMouse, FnDisable, FnText,
    FnSwitchProfile, FnOpenApp, FnShortcuts };
// The apostrophe key's caption: the layout's caption carries a double quote that captions lose.
constexpr int kApostropheKey = 52;

// Functions offered in onboard mode.
bool offeredOnboard(int function)
{
    return function == FnDefault || function == FnMacro || function == FnRemap || function == FnMouse
        || function == FnMultimedia || function == FnCombination;
}

// The function that shows an assignment of this kind; -1 for a kind outside 0 to 9.
int functionOfKind(const CustomKeyInfo &info)
{
    bool isNumber = false;
    const int kind = vuq::fixedText(info.operateType).toInt(&isNumber);
    if (!isNumber || kind < 0 || kind >= int(sizeof(kFunctionOfKind) / sizeof(kFunctionOfKind[0])))
        return -1;
    return kFunctionOfKind[kind];
}

} // namespace

template <typename Page> Page *DDevicePage::addKeyPage(QWidget *host)
{
    auto *page = new Page(host);
    placeInHost(page, host);
    connect(
        page, &KeyAssignmentPage::sigCustomKeyInfoSaveSuccessful, this, &DDevicePage::onCustomKeyInfoSaveSuccessful);
    connect(page, &KeyAssignmentPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
    // A save that did not reach the profile file says so instead of staying silent.
    connect(page, &KeyAssignmentPage::sigCustomKeyInfoSaveFailed, this, [this] { showNotice(tr("Operate failed")); });
    m_keys.pages.append(page);
    return page;
}

void DDevicePage::createKeyPages()
{
    // The reset page's update goes to the key's own refresh; every other page's to the keyboard's.
    addKeyPage<DMacroCmdPage>(ui->page_Macro);
    m_keys.defaultPage = addKeyPage<DResetDefaultPage>(ui->page_Default);
    connect(m_keys.defaultPage, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &DDevicePage::onKeyboardAlreadyLoad);
    m_keys.remapPage = addKeyPage<DChangeKeyPage>(ui->page_RemapKey);
    connect(m_keys.remapPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    m_keys.mousePage = addKeyPage<DMouseKeyPage>(ui->page_Mouse);
    addKeyPage<DKeyWithTextPage>(ui->page_Text);
    addKeyPage<DKeyDisablePage>(ui->page_Disable);
    addKeyPage<DMultimediaPage>(ui->page_Multimedia);
    m_keys.combinationPage = addKeyPage<DKeyCombinationPage>(ui->page_CombinationKey);
    connect(m_keys.combinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(m_keys.combinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
        &DDevicePage::onSoftKeyboardClickedKeyReset);
    connect(m_keys.combinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
        &DDevicePage::onResetSoftKeyStatusToDefault);
    addKeyPage<DHotKeyPage>(ui->page_Shortcuts);
    addKeyPage<DChangProfilePage>(ui->page_SwitchProfile);
    addKeyPage<DKeyWithAppPage>(ui->page_OpenApp);
    for (KeyAssignmentPage *page : qAsConst(m_keys.pages))
        if (page != m_keys.defaultPage)
            connect(page, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &DDevicePage::onShoudUpdateKeyboard);

    m_keys.softKeyboard = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    placeInHost(m_keys.softKeyboard, ui->page_SoftKeyboard);
    connect(m_keys.softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this,
        &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_keys.softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this, &DDevicePage::onSoftKeyboardClicked);
    m_keys.softKeyboard->loadKeyboardInfo();
    m_keys.codeNames = m_keys.softKeyboard->getKeyNameMap();

    m_keys.customEventListPage = new DCustomEventListPage(ui->page_CustomList);
    placeInHost(m_keys.customEventListPage, ui->page_CustomList);
    connect(m_keys.customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
        &DDevicePage::onKeyboardClicked);
    m_keys.performancePage = new DPerformancePage(ui->page_Performance);
    placeInHost(m_keys.performancePage, ui->page_Performance);
    connect(m_keys.performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
        &DDevicePage::onResetoreCurrentProfile);
    connect(m_keys.performancePage, &DPerformancePage::sigShowNotice, this, &DDevicePage::showNotice);
}

void DDevicePage::ensureKeyPages()
{
    if (keyPagesBuilt())
        return;
    qCDebug(lcUi) << "building the key pages";
    createKeyPages();
}

void DDevicePage::setKeyPagesProfile(int profileIndex)
{
    ensureKeyPages();
    for (KeyAssignmentPage *page : qAsConst(m_keys.pages))
        page->setProfileIndex(profileIndex);
    // The game-mode boxes show the flags of the profile now current.
    m_keys.performancePage->setProfileIndex(profileIndex);
    m_keys.performancePage->loadFunctionSetting();
}

void DDevicePage::loadPerformancePage()
{
    ensureKeyPages();
    m_keys.performancePage->setInterface(m_devices.currentHid, xml);
    m_keys.performancePage->setProfileIndex(m_profiles.currentIndex);
    m_keys.performancePage->setXmlFilePath(macroFilePath.constData(), m_profiles.filePath.constData());
    m_keys.performancePage->loadFunctionSetting();
}

void DDevicePage::refreshCustomEventList()
{
    ensureKeyPages();
    m_keys.customEventListPage->updateCustomEventList(
        xml, m_profiles.filePath, m_profiles.currentIndex, m_keys.codeNames);
}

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

void DDevicePage::showKeyPanel()
{
    qCDebug(lcUi) << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    if (keyDec == kApostropheKey)
        caption = QStringLiteral("' \"");
    m_keys.selectedKeyDec = keyDec;
    m_keys.selectedCharacter = caption;

    if (xml && QFileInfo(QFile::decodeName(m_profiles.filePath)).isFile())
        showAssignedFunction(keyDec);
    highlightKey(keyDec);
    if (m_onboard->isOnboardMode())
        updateCenteredMargins();
}

void DDevicePage::showAssignedFunction(int keyDec)
{
    const CustomKeyInfo info = vuq::readStoredKeyItem(xml, m_profiles.filePath, m_profiles.currentIndex, keyDec);
    if (!vuq::hasStoredItem(info)) {
        onCurIndexChanged_Key(FnDefault);
    } else {
        const int function = functionOfKind(info);
        if (function >= 0)
            onCurIndexChanged_Key(function);
    }
    if ((ui->frame_Custom->isHidden() || m_stopPageIndexp != kKeyArea) && m_devices.currentHid
        && m_devices.currentHid->isHidOpen())
        showKeyPanel();
}

void DDevicePage::highlightKey(int keyDec)
{
    // A key that the view lacks (a list entry of another layout) is highlighted nowhere.
    if (m_keys.selectedButton)
        m_keys.selectedButton->setSelectStatus(false, true);
    m_keys.selectedButton = m_devices.keyboardView ? m_devices.keyboardView->getKeyButtonMap().value(keyDec) : nullptr;
    if (m_keys.selectedButton)
        m_keys.selectedButton->setSelectStatus(true, true);
}

void DDevicePage::onMouseButtonClicked(int selIndex)
{
    m_mouseSettings->chooseButton(selIndex);
    m_keys.selectedKeyDec = m_mouseSettings->chosenButtonCode();
    m_keys.selectedCharacter = m_mouseSettings->chosenButtonCaption();

    int function = FnDefault;
    const QByteArray code = QByteArray::number(m_keys.selectedKeyDec);
    const QByteArray index = QByteArray::number(m_profiles.currentIndex);
    if (xml && !m_profiles.filePath.isEmpty()
        && xml->isCustomKeyExist(m_profiles.filePath.constData(), index.constData(), code.constData())) {
        const CustomKeyInfo info
            = vuq::readStoredKeyItem(xml, m_profiles.filePath, m_profiles.currentIndex, m_keys.selectedKeyDec);
        if (vuq::hasStoredItem(info))
            function = std::max(int(FnDefault), functionOfKind(info));
    }
    onCurIndexChanged_Key(function);
    if ((ui->frame_Custom->isHidden() || m_stopPageIndexp != kKeyArea) && m_devices.currentHid
        && m_devices.currentHid->isHidOpen())
        showKeyPanel();
}

void DDevicePage::chooseToolPageFor(int selIndex)
{
    if (selIndex == FnRemap || selIndex == FnCombination) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
    } else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        onCurIndexChangedOperate(1);
        ui->pushButton_CustomList->setChecked(true);
    }
}

void DDevicePage::prepareKeyPage(
    int selIndex, int keyDec, const QString &keyCharacter, const QByteArray &profilePath, int autoSaveMode)
{
    ensureKeyPages();
    KeyAssignmentPage *page = nullptr;
    for (KeyAssignmentPage *candidate : qAsConst(m_keys.pages))
        if (candidate->parentWidget() == ui->stackedWidget_Customize->currentWidget())
            page = candidate;
    if (!page)
        return;
    page->setInterface(m_devices.currentHid, xml);
    page->setKeyInfo(keyDec, keyCharacter);
    page->setXmlFilePath(macroFilePath.constData(), profilePath.constData());
    if (selIndex == FnRemap)
        m_keys.remapPage->setKeyNameMap(m_keys.codeNames);
    else if (selIndex == FnCombination)
        m_keys.combinationPage->setKeyNameMap(m_keys.codeNames);
    // Each page reads the key's assignment in its own way; the default page has nothing to read.
    if (auto *macro = qobject_cast<DMacroCmdPage *>(page))
        macro->loadCustomKeyInfo();
    else if (auto *remap = qobject_cast<DChangeKeyPage *>(page))
        remap->loadCustomKeyInfo();
    else if (auto *mouse = qobject_cast<DMouseKeyPage *>(page))
        mouse->loadCustomKeyInfo();
    else if (auto *text = qobject_cast<DKeyWithTextPage *>(page))
        text->loadCustomKeyInfo();
    else if (auto *disable = qobject_cast<DKeyDisablePage *>(page))
        disable->loadCustomKeyInfo();
    else if (auto *media = qobject_cast<DMultimediaPage *>(page))
        media->loadCustomKeyInfo();
    else if (auto *combination = qobject_cast<DKeyCombinationPage *>(page))
        combination->loadCustomKeyInfo();
    else if (auto *app = qobject_cast<DKeyWithAppPage *>(page))
        app->loadCustomKeyInfo();
    else if (auto *hotKey = qobject_cast<DHotKeyPage *>(page))
        hotKey->loadCustomKeyInfo();
    else if (auto *profile = qobject_cast<DChangProfilePage *>(page))
        profile->loadCustomKeyInfo();
    if (selIndex == FnRemap)
        m_keys.softKeyboard->setOperateMode(0);
    else if (selIndex == FnCombination)
        m_keys.softKeyboard->setOperateMode(1);
    if (selIndex == FnMouse)
        m_keys.mousePage->setSniperKeyVisible(m_devices.currentInfo.type);
    // Only the pages the onboard editor shares take a save mode.
    if (auto *reset = qobject_cast<DResetDefaultPage *>(page))
        reset->setAutoSaveMode(autoSaveMode);
    else if (auto *macro = qobject_cast<DMacroCmdPage *>(page))
        macro->setAutoSaveMode(autoSaveMode);
    else if (selIndex == FnRemap)
        m_keys.remapPage->setAutoSaveMode(autoSaveMode);
    else if (selIndex == FnMouse)
        m_keys.mousePage->setAutoSaveMode(autoSaveMode);
    else if (auto *media = qobject_cast<DMultimediaPage *>(page))
        media->setAutoSaveMode(autoSaveMode);
    else if (selIndex == FnCombination)
        m_keys.combinationPage->setAutoSaveMode(autoSaveMode);
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    if (!m_devices.currentHid || !m_devices.currentHid->isHidOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    m_keys.selectedFunction = selIndex;
    const bool appMode = !m_onboard->isOnboardMode();
    const int keyDec = appMode ? m_keys.selectedKeyDec : m_onboard->selectedKey();
    if (keyDec == -1) {
        showNotice(tr("Please select one Key first!"));
        return;
    }
    if (appMode)
        chooseToolPageFor(selIndex);
    // The menu comes back with no function selected.
    buildKeyFunctionMenu();
    if (selIndex < 0 || selIndex >= kFunctionCount)
        return;
    m_keys.selectedPage = kSelectPage[selIndex];
    // Onboard mode hides the functions it does not offer; choosing one only records the kind.
    if (!appMode && !offeredOnboard(selIndex))
        return;

    showKeyFunctionPage(selIndex, keyDec, appMode);
}

void DDevicePage::showKeyFunctionPage(int selIndex, int keyDec, bool appMode)
{
    QWidget *const hosts[kFunctionCount] = { ui->page_Default, ui->page_Macro, ui->page_RemapKey, ui->page_Mouse,
        ui->page_Text, ui->page_Disable, ui->page_Multimedia, ui->page_CombinationKey, ui->page_OpenApp,
        ui->page_Shortcuts, ui->page_SwitchProfile };
    ui->stackedWidget_Customize->setCurrentWidget(hosts[selIndex]);
    if (auto *custom = qobject_cast<CustomButton *>(m_keys.functionGroup->button(selIndex)))
        custom->setSelectStatus(true);
    if (appMode) {
        prepareKeyPage(selIndex, keyDec, m_keys.selectedCharacter, m_profiles.filePath, 0);
    } else {
        const QString caption = selIndex == FnDefault ? tr("Empty") : m_onboard->selectedKeyCaption();
        prepareKeyPage(selIndex, keyDec, caption, m_onboard->layerPath(), 1);
    }
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    if (m_onboard->isOnboardMode()) {
        m_onboard->refreshKeyCaption(keyDec);
        return;
    }
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard) {
        // The mark follows the file: a save that could not be written marks nothing.
        keyboardButCustom *key
            = m_devices.keyboardView ? m_devices.keyboardView->getKeyButtonMap().value(keyDec) : nullptr;
        if (key
            && vuq::hasStoredItem(vuq::readStoredKeyItem(xml, m_profiles.filePath, m_profiles.currentIndex, keyDec))) {
            m_keys.assignedCodes.append(QString::number(keyDec));
            key->setCustomKeyStatus(true);
        }
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            refreshCustomEventList();
    } else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        m_mouseSettings->showSavedAssignment(m_keys.selectedKeyDec);
    }
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_onboard->isOnboardMode()) {
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard) {
        if (keyboardButCustom *key
            = m_devices.keyboardView ? m_devices.keyboardView->getKeyButtonMap().value(keyDec) : nullptr) {
            m_keys.assignedCodes.removeOne(QString::number(keyDec));
            key->setCustomKeyStatus(false);
        }
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
            qCDebug(lcUi) << "------------------------ *** Into CustomList *** ------------------------";
            refreshCustomEventList();
        }
    } else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        m_mouseSettings->resetButtonCaption(keyDec);
    }
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    showNotice(tr("Operate successful"));
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        m_mouseSettings->sendKeyTable(m_keys.selectedKeyDec);
}

void DDevicePage::onClickedCancel()
{
    onCurIndexChanged_Key(FnDefault);
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool focusIn)
{
    m_keys.captureFocusIn = focusIn;
    if (m_keys.selectedPage == kSelectPage[FnCombination])
        m_keys.softKeyboard->setKeyFocusStatus(focusIn);
}

void DDevicePage::handCapturedKey(int keyDec)
{
    if (!m_keys.captureFocusIn || !m_devices.currentHid || !m_devices.currentHid->isHidOpen())
        return;
    if (m_keys.selectedPage == kSelectPage[FnRemap])
        m_keys.remapPage->setKey(keyDec);
    else if (m_keys.selectedPage == kSelectPage[FnCombination])
        m_keys.combinationPage->setKey(keyDec);
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter);
    handCapturedKey(keyDec);
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom);
    qCDebug(lcUi).nospace() << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS *** "
                               "-------------------------keyCode:"
                            << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_stopPageIndexp
                            << " m_keys.captureFocusIn:" << m_keys.captureFocusIn
                            << " m_keys.selectedPage:" << m_keys.selectedPage;
    // Only key downs of a key the layout table knows, while the key or profile area was opened last.
    if ((m_stopPageIndexp != kKeyArea && m_stopPageIndexp != kProfileArea) || flag == 0 || keyCode == -1)
        return;
    handCapturedKey(keyCode);
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    m_keys.softKeyboard->resetKeyStatus();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_keys.softKeyboard->resetKeyStatusToDefault(keyDec);
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_keys.codeNames = m_keys.softKeyboard->getKeyNameMap();
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcUi).nospace() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" << strMacroIndex
                            << " strMacroName:" << strMacroName;
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    const QByteArray profile = m_profiles.selectedIndexText.toLatin1();
    const QByteArray index = strMacroIndex.toUtf8();
    const QByteArray name = strMacroName.toUtf8();
    const QByteArray macroKind = QByteArray::number(vuq::KindMacro);
    if (xml->countCustomKeysByValue(
            m_profiles.filePath.constData(), profile.constData(), macroKind.constData(), index.constData())
        <= 0)
        return;
    // The device link plays the profile's copy: it is replaced by the macro's events as they are now.
    if (!xml->deleteBindMacro(m_profiles.filePath.constData(), profile.constData(), index.constData()))
        qCWarning(lcUi) << "old copy of macro" << strMacroIndex << "not removed";
    QList<MacroEventInfo> events;
    xml->getMacroItems(macroFilePath.constData(), index.constData(), events);
    if (!xml->addBindMacro(
            m_profiles.filePath.constData(), profile.constData(), events, index.constData(), name.constData()))
        qCWarning(lcUi) << "macro" << strMacroIndex << "not copied into the profile";
}
