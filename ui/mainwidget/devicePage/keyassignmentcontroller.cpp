// The device page's key assignment: the key-function pages and the tool pages, the chosen key and function.
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/macroeventinfo.h"
#include "data/macronameinfo.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/windowshookinterface.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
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
#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A page goes into its host's layout; a host without one gets a plain one.
void placeInHost(QWidget *page, QWidget *host)
{
    // A layout built with the host as parent installs itself on the host, so the next line finds
    // it. Zero margins let the page fill the host.
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(page);
}

using Fn = KeyAssignmentController::Function;

// The key-function kind each function id prepares (its selected page).
constexpr int kSelectPage[Fn::FunctionCount] = { 10, 0, 1, 4, 6, 5, 3, 2, 8, 9, 7 };
// The function id that opens an assignment, by its kind 0 to 9.
constexpr int kFunctionOfKind[] = { Fn::FnRemap, Fn::FnMacro, Fn::FnCombination, Fn::FnMultimedia, Fn::FnMouse,
    Fn::FnDisable, Fn::FnText, Fn::FnSwitchProfile, Fn::FnOpenApp, Fn::FnShortcuts };

// Functions offered in onboard mode.
bool offeredOnboard(int function)
{
    // Six functions are offered: Default, Macro, Remap, Mouse, Multimedia and Combination. Others
    // are chosen in onboard mode without a page being shown.
    return function == Fn::FnDefault || function == Fn::FnMacro || function == Fn::FnRemap || function == Fn::FnMouse
        || function == Fn::FnMultimedia || function == Fn::FnCombination;
}

// The function that shows an assignment of this kind; -1 for a kind outside 0 to 9.
int functionOfKind(const CustomKeyInfo &info)
{
    bool isNumber = false;
    // The stored kind is text. "3" gives the fourth table entry, FnMultimedia. A text that is not
    // a number, or any number outside 0 to 9, gives -1.
    const int kind = vuq::fixedText(info.operateType).toInt(&isNumber);
    if (!isNumber || kind < 0 || kind >= int(sizeof(kFunctionOfKind) / sizeof(kFunctionOfKind[0])))
        return -1;
    return kFunctionOfKind[kind];
}

bool isOpen(MainHidInterFace *hid)
{
    return hid && hid->isHidOpen();
}

keyboardButCustom *keyButton(keyboardPage *view, int keyDec)
{
    // value() yields a null pointer for a code the view has no button for, and so does a missing
    // view.
    return view ? view->getKeyButtonMap().value(keyDec) : nullptr;
}

} // namespace

// The source is called afresh in each method, so every step works on the device, profile and view
// current at that moment.
KeyAssignmentController::KeyAssignmentController(
    OpenedSource source, const Widgets &widgets, Page page, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_widgets(widgets)
    , m_page(std::move(page))
{
}

void KeyAssignmentController::setStore(xmlInterface *xml, const QByteArray &macroFilePath)
{
    // The store is used by every page prepared later. loadAssignedKeys dereferences it unchecked,
    // so it must be set to a store before that call.
    m_xml = xml;
    m_macroFilePath = macroFilePath;
}

// ---- the pages ------------------------------------------------------------------------------------------------

template <typename KeyPage> KeyPage *KeyAssignmentController::addPage(QWidget *host)
{
    // The page is parented to its host, and preparePage later finds it by that parent. m_pages
    // keeps creation order.
    auto *page = new KeyPage(host);
    placeInHost(page, host);
    connect(page, &KeyAssignmentPage::sigCustomKeyInfoSaveSuccessful, this, &KeyAssignmentController::assignmentSaved);
    connect(page, &KeyAssignmentPage::sigClickedCancel, this, &KeyAssignmentController::cancel);
    // A save that did not reach the profile file says so instead of staying silent.
    connect(page, &KeyAssignmentPage::sigCustomKeyInfoSaveFailed, this,
        [this] { m_page.notice(QCoreApplication::translate("DDevicePage", "Operate failed")); });
    m_pages.append(page);
    return page;
}

void KeyAssignmentController::createPages()
{
    const auto &hosts = m_widgets.functionHosts;
    // The reset page's update goes to the key's own refresh; every other page's to the keyboard's.
    addPage<DMacroCmdPage>(hosts[Fn::FnMacro]);
    // The Default page's update is wired here to keyReset, and the loop below skips it for that
    // reason.
    m_defaultPage = addPage<DResetDefaultPage>(hosts[Fn::FnDefault]);
    connect(m_defaultPage, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &KeyAssignmentController::keyReset);
    m_remapPage = addPage<DChangeKeyPage>(hosts[Fn::FnRemap]);
    connect(m_remapPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &KeyAssignmentController::setCaptureFocus);
    m_mousePage = addPage<DMouseKeyPage>(hosts[Fn::FnMouse]);
    addPage<DKeyWithTextPage>(hosts[Fn::FnText]);
    addPage<DKeyDisablePage>(hosts[Fn::FnDisable]);
    addPage<DMultimediaPage>(hosts[Fn::FnMultimedia]);
    m_combinationPage = addPage<DKeyCombinationPage>(hosts[Fn::FnCombination]);
    connect(m_combinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
        &KeyAssignmentController::setCaptureFocus);
    connect(m_combinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
        &KeyAssignmentController::resetSoftKeys);
    connect(m_combinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
        &KeyAssignmentController::resetSoftKey);
    addPage<DHotKeyPage>(hosts[Fn::FnShortcuts]);
    addPage<DChangProfilePage>(hosts[Fn::FnSwitchProfile]);
    addPage<DKeyWithAppPage>(hosts[Fn::FnOpenApp]);
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        if (page != m_defaultPage)
            connect(page, &KeyAssignmentPage::sigShoudUpdateKeyboard, this, &KeyAssignmentController::keySaved);

    // The soft keyboard gets the key names once right after its load and again whenever it reports
    // a load, so m_codeNames follows its layout.
    m_softKeyboard = new DSoftKeyboardPage(m_widgets.softKeyboardHost);
    placeInHost(m_softKeyboard, m_widgets.softKeyboardHost);
    connect(
        m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this, &KeyAssignmentController::readKeyNames);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
        [this](int keyDec, const QString &) { softKeyClicked(keyDec); });
    m_softKeyboard->loadKeyboardInfo();
    m_codeNames = m_softKeyboard->getKeyNameMap();

    m_customEventListPage = new DCustomEventListPage(m_widgets.customListHost);
    placeInHost(m_customEventListPage, m_widgets.customListHost);
    // A click on the custom list takes the same path as a click on a key of the keyboard.
    connect(m_customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
        &KeyAssignmentController::chooseKey);
    m_performancePage = new DPerformancePage(m_widgets.performanceHost);
    placeInHost(m_performancePage, m_widgets.performanceHost);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this, [this] { m_page.resetProfile(); });
    connect(m_performancePage, &DPerformancePage::sigShowNotice, this, [this](QString text) { m_page.notice(text); });
}

void KeyAssignmentController::ensurePages()
{
    // Every entry that touches the pages calls this first. It returns at once when pagesBuilt()
    // reports them present.
    if (pagesBuilt())
        return;
    qCDebug(lcUi) << "building the key pages";
    // The remap and combination pages own capture objects, built here long after the macro page's: the captured
    // events stay with the object that had them (the macro page's, which records them or hands them on to the
    // key fields here).
    WindowsHookInterface *receiver = WindowsHookInterface::eventReceiver();
    // The receiver is read before the build and told to take the events afterwards, when there was
    // one.
    createPages();
    if (receiver)
        receiver->takeEvents();
}

QMap<int, QString> KeyAssignmentController::keyNames()
{
    ensurePages();
    return m_codeNames;
}

void KeyAssignmentController::setPagesProfile(int profileIndex)
{
    // Only the key pages take the profile here; setProfile also updates the performance page.
    ensurePages();
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        page->setProfileIndex(profileIndex);
}

void KeyAssignmentController::setProfile(int profileIndex)
{
    setPagesProfile(profileIndex);
    // The game-mode boxes show the flags of the profile now current.
    m_performancePage->setProfileIndex(profileIndex);
    m_performancePage->loadFunctionSetting();
}

void KeyAssignmentController::loadAssignments()
{
    ensurePages();
    // Each page reads its key's record of the new profile.
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        page->loadCustomKeyInfo();
}

void KeyAssignmentController::loadPerformancePage()
{
    ensurePages();
    // The performance page gets the same setup order as a key page: interface, profile, paths,
    // then the load.
    const Opened opened = m_source();
    m_performancePage->setInterface(opened.hid, m_xml);
    m_performancePage->setProfileIndex(opened.profileIndex);
    m_performancePage->setXmlFilePath(m_macroFilePath.constData(), opened.profilePath.constData());
    m_performancePage->loadFunctionSetting();
}

void KeyAssignmentController::refreshCustomList()
{
    ensurePages();
    const Opened opened = m_source();
    // The code names let the list show a key's name rather than its code.
    m_customEventListPage->updateCustomEventList(m_xml, opened.profilePath, opened.profileIndex, m_codeNames);
}

void KeyAssignmentController::clearTextPages()
{
    ensurePages();
    // Only the text page is cleared; the cast skips every other page.
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        if (auto *textPage = qobject_cast<DKeyWithTextPage *>(page))
            textPage->clearText();
}

void KeyAssignmentController::resetMenu()
{
    // Caption and icon of the eleven functions in the menu's order; none of them is left selected.
    struct Entry
    {
        const char *caption;
        const char *icon;
    };
    // QT_TRANSLATE_NOOP only marks the captions for translation. They are translated below under
    // the same "DDevicePage" context, so a language change takes effect on the next reset. The
    // index is the function id.
    static constexpr Entry kEntries[Fn::FunctionCount] = {
        { QT_TRANSLATE_NOOP("DDevicePage", "Default"), ":/images/device/defaultDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Macro"), ":/images/device/macroDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Remap key"), ":/images/device/RemapKeyDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Mouse"), ":/images/device/mouseDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Text"), ":/images/device/textDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Disable"), ":/images/device/disableDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Multimedia"), ":/images/device/multimediaDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "key combination"), ":/images/device/combinationKeyDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Launch application"), ":/images/device/openAppDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Shortcuts"), ":/images/device/ShortcutsDef.png" },
        { QT_TRANSLATE_NOOP("DDevicePage", "Switch profile"), ":/images/device/SwitchProfileDef.png" },
    };
    for (int function = 0; function < Fn::FunctionCount; ++function)
        m_widgets.functionButtons[function]->setIconAndText(QLatin1String(kEntries[function].icon),
            QCoreApplication::translate("DDevicePage", kEntries[function].caption));
    // Every button, not just the previous choice, is deselected, so a caller marks the one it
    // shows afterwards.
    for (CustomButton *button : m_widgets.functionButtons)
        button->setSelectStatus(false);
}

void KeyAssignmentController::showKeyPanel()
{
    qCDebug(lcUi) << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
    // The key panel is shown and the key area button is checked; the light and profile area
    // buttons are unchecked so only one area reads as active.
    m_widgets.panelArea->setCurrentWidget(m_widgets.keyPanel);
    m_widgets.panelFrame->show();
    m_widgets.keyAreaButton->setChecked(true);
    m_widgets.lightAreaButton->setChecked(false);
    m_widgets.profileAreaButton->setChecked(false);
}

void KeyAssignmentController::showPanelIfHidden(const Opened &opened)
{
    // The panel is shown only with an open device, and only when it is hidden or another area is
    // showing.
    if ((m_widgets.panelFrame->isHidden() || opened.area != vuq::pageArea::Keys) && isOpen(opened.hid))
        showKeyPanel();
}

// ---- choosing a key and a function ----------------------------------------------------------------------------

void KeyAssignmentController::chooseKey(int keyDec, const QString &keyCharacter)
{
    QString caption = keyCharacter;
    // Double quotes are taken out of the shown name. The apostrophe key instead takes its caption
    // from apostropheKeyCaption.
    caption.remove(QLatin1Char('"'));
    if (keyDec == vuq::kKeyCodeApostrophe)
        caption = vuq::apostropheKeyCaption();
    // The choice is stored before showAssignedFunction, because chooseFunction reads
    // m_selectedKeyDec in app mode.
    m_selectedKeyDec = keyDec;
    m_selectedCharacter = caption;

    const Opened opened = m_source();
    // Without a store, or without a profile file on disk, the function menu is left as it was; the
    // key is still highlighted.
    if (m_xml && QFileInfo(QFile::decodeName(opened.profilePath)).isFile())
        showAssignedFunction(opened, keyDec);
    highlightKey(opened.keyboardView, keyDec);
    // In onboard mode the page is centred after the choice.
    if (opened.onboard && opened.onboard->isOnboardMode())
        m_page.centre();
}

void KeyAssignmentController::showAssignedFunction(const Opened &opened, int keyDec)
{
    const CustomKeyInfo info = vuq::readStoredKeyItem(m_xml, opened.profilePath, opened.profileIndex, keyDec);
    if (!vuq::hasStoredItem(info)) {
        // A key without an item opens the Default page. An item of a kind outside 0 to 9 changes
        // no page, but the panel may still open.
        chooseFunction(Fn::FnDefault);
    } else {
        const int function = functionOfKind(info);
        if (function >= 0)
            chooseFunction(function);
    }
    // The source is read again, since chooseFunction may have changed what the page shows.
    showPanelIfHidden(m_source());
}

void KeyAssignmentController::highlightKey(keyboardPage *view, int keyDec)
{
    // A key that the view lacks (a list entry of another layout) is highlighted nowhere.
    if (m_selectedButton)
        m_selectedButton->setSelectStatus(false, true);
    // A key the view lacks leaves no button chosen, so the next choice unmarks nothing.
    m_selectedButton = keyButton(view, keyDec);
    if (m_selectedButton)
        m_selectedButton->setSelectStatus(true, true);
}

void KeyAssignmentController::chooseMouseButton(int index)
{
    Opened opened = m_source();
    if (!opened.mouse)
        return;
    // The mouse controller decides the chosen button's code and caption from its index.
    opened.mouse->chooseButton(index);
    m_selectedKeyDec = opened.mouse->chosenButtonCode();
    m_selectedCharacter = opened.mouse->chosenButtonCaption();

    int function = Fn::FnDefault;
    const QByteArray code = QByteArray::number(m_selectedKeyDec);
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    // The item is read only when the store reports the key in the profile. An unknown kind, -1, is
    // raised to FnDefault by std::max.
    if (m_xml && !opened.profilePath.isEmpty()
        && m_xml->isCustomKeyExist(opened.profilePath.constData(), profile.constData(), code.constData())) {
        const CustomKeyInfo info
            = vuq::readStoredKeyItem(m_xml, opened.profilePath, opened.profileIndex, m_selectedKeyDec);
        if (vuq::hasStoredItem(info))
            function = std::max(int(Fn::FnDefault), functionOfKind(info));
    }
    chooseFunction(function);
    showPanelIfHidden(m_source());
}

void KeyAssignmentController::chooseToolPageFor(int function, int deviceType)
{
    // Remap and combination pick their keys on the soft keyboard. A mouse shows its DPI tool; any
    // other device shows the custom list.
    if (function == Fn::FnRemap || function == Fn::FnCombination) {
        m_widgets.toolArea->setCurrentWidget(m_widgets.softKeyboardHost);
        m_widgets.softKeyboardButton->setChecked(true);
    } else if (deviceType == vuq::kDeviceTypeMouse) {
        m_widgets.toolArea->setCurrentWidget(m_widgets.mouseDpiHost);
        m_widgets.mouseDpiButton->setChecked(true);
    } else {
        m_page.showTool(vuq::toolPage::CustomList);
        m_widgets.customListButton->setChecked(true);
    }
}

void KeyAssignmentController::preparePage(
    int function, int keyDec, const QString &keyCharacter, const QByteArray &profilePath, int autoSaveMode)
{
    ensurePages();
    KeyAssignmentPage *page = nullptr;
    // The page is the one whose parent is the current function host, so showFunctionPage must
    // switch the host first. With no match nothing is prepared.
    for (KeyAssignmentPage *candidate : qAsConst(m_pages))
        if (candidate->parentWidget() == m_widgets.functionArea->currentWidget())
            page = candidate;
    if (!page)
        return;
    const Opened opened = m_source();
    page->setInterface(opened.hid, m_xml);
    page->setKeyInfo(keyDec, keyCharacter);
    page->setXmlFilePath(m_macroFilePath.constData(), profilePath.constData());
    // The names are given before loadCustomKeyInfo, so they are in place when the page reads its
    // record.
    if (function == Fn::FnRemap)
        m_remapPage->setKeyNameMap(m_codeNames);
    else if (function == Fn::FnCombination)
        m_combinationPage->setKeyNameMap(m_codeNames);
    page->loadCustomKeyInfo();
    // The soft keyboard mode numbers match showSoftKeyboard: 0 for remap, 1 for combination.
    if (function == Fn::FnRemap)
        m_softKeyboard->setOperateMode(0);
    else if (function == Fn::FnCombination)
        m_softKeyboard->setOperateMode(1);
    // The sniper key's visibility follows the device type of the open device.
    if (function == Fn::FnMouse)
        m_mousePage->setSniperKeyVisible(opened.deviceType);
    // Only the pages the onboard editor shares take a save mode.
    if (auto *reset = qobject_cast<DResetDefaultPage *>(page))
        reset->setAutoSaveMode(autoSaveMode);
    else if (auto *macro = qobject_cast<DMacroCmdPage *>(page))
        macro->setAutoSaveMode(autoSaveMode);
    else if (function == Fn::FnRemap)
        m_remapPage->setAutoSaveMode(autoSaveMode);
    else if (function == Fn::FnMouse)
        m_mousePage->setAutoSaveMode(autoSaveMode);
    else if (auto *media = qobject_cast<DMultimediaPage *>(page))
        media->setAutoSaveMode(autoSaveMode);
    else if (function == Fn::FnCombination)
        m_combinationPage->setAutoSaveMode(autoSaveMode);
}

void KeyAssignmentController::chooseFunction(int function)
{
    const Opened opened = m_source();
    // With no open device nothing changes and a notice says so.
    if (!isOpen(opened.hid)) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // The function is recorded before the key check, so a refused choice still leaves it for
    // showOnboardKeyFunction.
    m_selectedFunction = function;
    const bool appMode = !opened.onboard || !opened.onboard->isOnboardMode();
    const int keyDec = appMode ? m_selectedKeyDec : opened.onboard->selectedKey();
    // -1 means no key chosen, from the app's selection or from the onboard editor.
    if (keyDec == -1) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please select one Key first!"));
        return;
    }
    if (appMode)
        chooseToolPageFor(function, opened.deviceType);
    // The menu comes back with no function selected.
    resetMenu();
    // An id outside the table leaves the menu with nothing selected and the page kind unchanged.
    if (function < 0 || function >= Fn::FunctionCount)
        return;
    // m_selectedPage is only compared with other entries of kSelectPage, never read as a number.
    m_selectedPage = kSelectPage[function];
    // Onboard mode hides the functions it does not offer; choosing one only records the kind.
    if (!appMode && !offeredOnboard(function))
        return;

    showFunctionPage(function, keyDec, appMode);
}

void KeyAssignmentController::showFunctionPage(int function, int keyDec, bool appMode)
{
    // The host switch must come first: preparePage finds the page through the current host.
    m_widgets.functionArea->setCurrentWidget(m_widgets.functionHosts[function]);
    m_widgets.functionButtons[function]->setSelectStatus(true);
    const Opened opened = m_source();
    if (appMode) {
        preparePage(function, keyDec, m_selectedCharacter, opened.profilePath, 0);
    } else {
        // Onboard, the Default page shows "Empty" rather than the key's caption. The page works on
        // the onboard layer file in mode 1 instead of the profile.
        const QString caption = function == Fn::FnDefault ? QCoreApplication::translate("DDevicePage", "Empty")
                                                          : opened.onboard->selectedKeyCaption();
        preparePage(function, keyDec, caption, opened.onboard->layerPath(), 1);
    }
}

void KeyAssignmentController::showOnboardKeyFunction(int keyDec)
{
    // Only the function shown stays marked.
    resetMenu();
    // The last chosen function is kept for the new key only when onboard mode offers it; otherwise
    // the Default page is shown.
    showFunctionPage(offeredOnboard(m_selectedFunction) ? m_selectedFunction : Fn::FnDefault, keyDec, false);
}

void KeyAssignmentController::showDefaultFunction(const QString &caption)
{
    resetMenu();
    m_widgets.functionArea->setCurrentWidget(m_widgets.functionHosts[Fn::FnDefault]);
    m_widgets.functionButtons[Fn::FnDefault]->setSelectStatus(true);
    // The Default page gets no key (-1), only the caption; no profile is read.
    if (m_defaultPage)
        m_defaultPage->setKeyInfo(-1, caption);
}

// ---- what the pages report ------------------------------------------------------------------------------------

void KeyAssignmentController::keySaved(int keyDec)
{
    const Opened opened = m_source();
    if (opened.onboard && opened.onboard->isOnboardMode()) {
        // In onboard mode the editor redraws the key's caption instead of marking the keyboard.
        opened.onboard->refreshKeyCaption(keyDec);
        return;
    }
    if (opened.deviceType == vuq::kDeviceTypeKeyboard) {
        // The mark follows the file: a save that could not be written marks nothing.
        keyboardButCustom *key = keyButton(opened.keyboardView, keyDec);
        // The key is marked only when the profile read back holds an item for it; the list is
        // refreshed only when it is showing.
        if (key && vuq::hasStoredItem(vuq::readStoredKeyItem(m_xml, opened.profilePath, opened.profileIndex, keyDec))) {
            m_assignedCodes.append(QString::number(keyDec));
            key->setCustomKeyStatus(true);
        }
        if (m_widgets.toolArea->currentWidget() == m_widgets.customListHost)
            refreshCustomList();
    } else if (opened.deviceType == vuq::kDeviceTypeMouse && opened.mouse) {
        // The mouse shows the assignment of the selected button, not of the code the signal
        // carried.
        opened.mouse->showSavedAssignment(m_selectedKeyDec);
    }
}

void KeyAssignmentController::keyReset(int keyDec)
{
    const Opened opened = m_source();
    if (opened.onboard && opened.onboard->isOnboardMode()) {
        // In onboard mode a reset is shown like any save: the editor redraws the caption.
        keySaved(keyDec);
        return;
    }
    if (opened.deviceType == vuq::kDeviceTypeKeyboard) {
        if (keyboardButCustom *key = keyButton(opened.keyboardView, keyDec)) {
            // One copy of the code is removed from the list, and the mark comes off the key.
            m_assignedCodes.removeOne(QString::number(keyDec));
            key->setCustomKeyStatus(false);
        }
        if (m_widgets.toolArea->currentWidget() == m_widgets.customListHost) {
            qCDebug(lcUi) << "------------------------ *** Into CustomList *** ------------------------";
            refreshCustomList();
        }
    } else if (opened.deviceType == vuq::kDeviceTypeMouse && opened.mouse) {
        opened.mouse->resetButtonCaption(keyDec);
    }
}

void KeyAssignmentController::assignmentSaved()
{
    m_page.notice(QCoreApplication::translate("DDevicePage", "Operate successful"));
    const Opened opened = m_source();
    // After a save on a mouse, the key table for the selected button is sent to the device.
    if (opened.deviceType == vuq::kDeviceTypeMouse && opened.mouse)
        opened.mouse->sendKeyTable(m_selectedKeyDec);
}

void KeyAssignmentController::cancel()
{
    // Cancel returns the panel to the Default page for the same key.
    chooseFunction(Fn::FnDefault);
}

// ---- key capture ----------------------------------------------------------------------------------------------

void KeyAssignmentController::setCaptureFocus(bool focusIn)
{
    m_captureFocusIn = focusIn;
    // The soft keyboard follows field focus only while the combination page is the selected one.
    if (m_selectedPage == kSelectPage[Fn::FnCombination])
        m_softKeyboard->setKeyFocusStatus(focusIn);
}

void KeyAssignmentController::captureKey(int keyDec)
{
    // A key reaches a page only while a key field has focus and the device is open. The selected
    // page decides which page takes it; any other page ignores it.
    if (!m_captureFocusIn || !isOpen(m_source().hid))
        return;
    if (m_selectedPage == kSelectPage[Fn::FnRemap])
        m_remapPage->setKey(keyDec);
    else if (m_selectedPage == kSelectPage[Fn::FnCombination])
        m_combinationPage->setKey(keyDec);
}

void KeyAssignmentController::softKeyClicked(int keyDec)
{
    // On the visible remap page, the key field is armed before the clicked key is delivered.
    if (m_selectedPage == kSelectPage[Fn::FnRemap]
        && m_widgets.functionArea->currentWidget() == m_widgets.functionHosts[Fn::FnRemap])
        m_remapPage->armKeyField();
    captureKey(keyDec);
}

void KeyAssignmentController::hookKey(int keyCode, int flag)
{
    const int area = m_source().area;
    qCDebug(lcUi).nospace() << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS *** "
                               "-------------------------keyCode:"
                            << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << area
                            << " m_isChangKeyOrCombinationKeyFocusIn:" << m_captureFocusIn
                            << " m_selectPage:" << m_selectedPage;
    // Hooked keys count only in the keys and profiles areas. A zero flag or a -1 code is dropped.
    if ((area != vuq::pageArea::Keys && area != vuq::pageArea::Profiles) || flag == 0 || keyCode == -1)
        return;
    captureKey(keyCode);
}

void KeyAssignmentController::resetSoftKeys()
{
    m_softKeyboard->resetKeyStatus();
}

void KeyAssignmentController::resetSoftKey(int keyDec)
{
    m_softKeyboard->resetKeyStatusToDefault(keyDec);
}

void KeyAssignmentController::readKeyNames()
{
    m_codeNames = m_softKeyboard->getKeyNameMap();
}

void KeyAssignmentController::showSoftKeyboard(const QString &hidName)
{
    // Before the pages are built there is no soft keyboard to set.
    if (!m_softKeyboard)
        return;
    m_softKeyboard->setHidName(hidName);
    // Mode 0 serves remap, 1 combination and 2 every other page.
    m_softKeyboard->setOperateMode(m_selectedPage == kSelectPage[Fn::FnRemap] ? 0
            : m_selectedPage == kSelectPage[Fn::FnCombination]                ? 1
                                                                              : 2);
}

void KeyAssignmentController::renewMacroCopies(const QString &macroIndex, const QString &macroName)
{
    qCDebug(lcUi).nospace() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" << macroIndex
                            << " strMacroName:" << macroName;
    const Opened opened = m_source();
    if (!m_xml || opened.profilePath.isEmpty())
        return;
    const char *path = opened.profilePath.constData();
    // The profile is the listed one, as Latin-1; the macro index and name go in as UTF-8.
    const QByteArray profile = opened.listedProfile.toLatin1();
    const QByteArray index = macroIndex.toUtf8();
    const QByteArray name = macroName.toUtf8();
    const QByteArray macroKind = QByteArray::number(vuq::KindMacro);
    // When no key of the profile is bound to this macro there is no copy to renew.
    if (m_xml->countCustomKeysByValue(path, profile.constData(), macroKind.constData(), index.constData()) <= 0)
        return;
    // The device link plays the profile's copy: it is replaced by the macro's events as they are now.
    if (!m_xml->deleteBindMacro(path, profile.constData(), index.constData()))
        qCWarning(lcUi) << "old copy of macro" << macroIndex << "not removed";
    QList<MacroEventInfo> events;
    // The events come from the macro file as it is now, keyed by the same index.
    m_xml->getMacroItems(m_macroFilePath.constData(), index.constData(), events);
    if (!m_xml->addBindMacro(path, profile.constData(), events, index.constData(), name.constData()))
        qCWarning(lcUi) << "macro" << macroIndex << "not copied into the profile";
}

// ---- the chosen key -------------------------------------------------------------------------------------------

void KeyAssignmentController::clearSelectedKey()
{
    if (m_selectedButton) {
        // Unlike unhighlightKey, this also forgets the button.
        m_selectedButton->setSelectStatus(false, true, 0);
        m_selectedButton = nullptr;
    }
}

void KeyAssignmentController::dropKeyButtons()
{
    // The chosen button is forgotten without any call on it, so the next highlightKey unmarks
    // nothing.
    m_selectedButton = nullptr;
}

void KeyAssignmentController::unhighlightKey()
{
    if (m_selectedButton)
        m_selectedButton->setSelectStatus(false, true);
}

void KeyAssignmentController::showNoKeyChosen()
{
    ensurePages();
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        if (auto *resetPage = qobject_cast<DResetDefaultPage *>(page))
            resetPage->setKeyInfo(-1, QStringLiteral("Default"));
    m_selectedKeyDec = -1;
    m_selectedCharacter.clear();
    m_selectedButton = nullptr;
    resetMenu();
    m_selectedPage = kSelectPage[Fn::FnDefault];
    m_widgets.functionArea->setCurrentWidget(m_widgets.functionHosts[Fn::FnDefault]);
    m_widgets.functionButtons[Fn::FnDefault]->setSelectStatus(true);
}

void KeyAssignmentController::enterMode(bool onboard)
{
    // Entering onboard mode resets the chosen function to Default; leaving it clears the chosen
    // key and its highlight.
    if (onboard) {
        m_selectedPage = kSelectPage[Fn::FnDefault];
        m_selectedFunction = Fn::FnDefault;
    } else {
        m_selectedKeyDec = -1;
        clearSelectedKey();
    }
}

// ---- the marks of assigned keys -------------------------------------------------------------------------------

void KeyAssignmentController::loadAssignedKeys()
{
    const Opened opened = m_source();
    // In the lighting area, and before an area was opened, the area switch marks the keys later.
    const bool mark = opened.area == vuq::pageArea::Keys || opened.area == vuq::pageArea::Profiles;
    const QMap<int, keyboardButCustom *> keys
        = opened.keyboardView ? opened.keyboardView->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
    // The marks of the codes read last time come off first, so keys of the previous profile do not
    // stay marked.
    for (const QString &code : qAsConst(m_assignedCodes))
        if (keyboardButCustom *key = keys.value(code.toInt()))
            key->setCustomKeyStatus(false);
    QStringList codes;
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    m_xml->getCustomKeyCodeList(opened.profilePath.constData(), profile.constData(), codes);
    // The codes are kept even when not marked here, so markAssignedKeys can mark them once the
    // area switch comes.
    m_assignedCodes = codes;
    for (const QString &code : qAsConst(codes))
        if (keyboardButCustom *key = keys.value(code.toInt()); key && mark)
            key->setCustomKeyStatus(true);
}

void KeyAssignmentController::markAssignedKeys()
{
    keyboardPage *view = m_source().keyboardView;
    if (!view)
        return;
    const QMap<int, keyboardButCustom *> keys = view->getKeyButtonMap();
    // Codes the view has no button for are skipped.
    for (const QString &code : qAsConst(m_assignedCodes))
        if (keyboardButCustom *key = keys.value(code.toInt()))
            key->setCustomKeyStatus(true);
}

// ---- captions -------------------------------------------------------------------------------------------------

QString KeyAssignmentController::macroCaption(const CustomKeyInfo &item) const
{
    MacroNameInfo macro;
    if (m_xml) {
        // The macro library sits in the user config folder, its path in the local 8-bit encoding.
        // Without a store the name stays empty.
        const QByteArray library = QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/')
            + QLatin1String(vuq::MacroLibraryFileName));
        m_xml->getNodeIndexAndName(library.constData(), vuq::fieldText(item.Value).c_str(), macro);
    }
    // The caption is built from the macro's name and the item's mode.
    return vuq::macroAssignmentCaption(vuq::fieldString(macro.name), vuq::fieldNumber(item.mode));
}

QString KeyAssignmentController::keyCaption(const CustomKeyInfo &item)
{
    ensurePages();
    switch (vuq::assignmentKind(item)) {
    case vuq::KindRemap:
        // A code the soft keyboard does not name gives an empty caption.
        return m_codeNames.value(QByteArray(item.Value).toInt());
    case vuq::KindMacro:
        return macroCaption(item);
    case vuq::KindCombination:
        return vuq::combinationCaption(QByteArray::fromStdString(vuq::fieldText(item.Value)), m_codeNames);
    case vuq::KindMultimedia:
        // A value that cannot be read is passed on as -1.
        return vuq::multimediaCaption(vuq::fieldNumber(item.Value, -1));
    case vuq::KindMouseFunction:
        return vuq::mouseFunctionCaption(vuq::fieldNumber(item.Value, -1));
    default:
        // Any other kind, such as text, disable or profile switch, gets no caption here.
        return QString();
    }
}

// ---- theme and language ---------------------------------------------------------------------------------------

void KeyAssignmentController::restyle()
{
    // Key pages not built yet take the theme of their day when they are.
    if (!pagesBuilt())
        return;
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        page->changAppTheme();
    m_performancePage->changAppTheme();
    m_customEventListPage->changAppTheme();
    // The custom list is rebuilt so its entries take the new colours.
    refreshCustomList();
    m_softKeyboard->changAppTheme();
}

void KeyAssignmentController::retranslate()
{
    // Unlike restyle, this builds the pages if they are missing.
    ensurePages();
    for (KeyAssignmentPage *page : qAsConst(m_pages))
        page->updataAllUI();
    m_performancePage->updataAllUI();
    m_customEventListPage->updataAllUI();
    refreshCustomList();
}
