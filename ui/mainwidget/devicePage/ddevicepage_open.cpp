// Opening a device: the device area per device type, the profile folder and file, and loading the profile.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/deviceprofilepath.h"
#include "data/hidlistinfo.h"
#include "data/profileinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicelistrules.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui_ddevicepage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedLayout>

namespace {

constexpr int kContainerMargin = 20;
// The built-in INI's application number of the build that has no onboard editor.
constexpr int kAppWithoutOnboard = 7;

} // namespace

// Returns the keyboard page as it stands, and it may be null when no keyboard view has been built.
// The code here checks it before each use, and callers should do the same.
keyboardPage *DDevicePage::getKeyboardView() const
{
    return m_devices.keyboardView;
}

// Unlike the two click handlers below, this queues nothing while mustDefer() holds. The call is
// simply dropped, and the busy scope wraps only the build itself.
void DDevicePage::loadCurrentDeviceView()
{
    // While a device opens, the area is being built already.
    if (mustDefer())
        return;
    BusyScope busy(this);
    buildFirstDeviceView();
}

// Picks the first row of the device list as the opened device, builds its area and loads its
// profile. It runs at most once, guarded by viewLoaded. openDevice sets that flag too when it
// opens a device before this ever ran.
void DDevicePage::buildFirstDeviceView()
{
    // The key-assignment pages exist before anything reads keyNames() further down.
    m_keyAssignment->ensurePages();
    const QList<hidStructInfo> list = m_devices.scan;
    // With no scanned device or no list row, the tip page is shown and viewLoaded stays false. A
    // later call then tries again.
    if (list.isEmpty() || m_devices.items.isEmpty()) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        return;
    }
    if (m_devices.viewLoaded)
        return;
    // Both flags are set before the build. A second call stops at the check above, and openDevice
    // sees openedOnce, so it no longer clears the current item.
    m_devices.viewLoaded = true;
    m_devices.openedOnce = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);

    // Only the first row ends up marked as selected; every other row is unmarked by the loop.
    m_devices.currentItem = m_devices.items.first();
    for (DDeviceListItem *item : qAsConst(m_devices.items))
        item->setSelected(item == m_devices.currentItem);

    // Both kinds of view go before either is built, so a mouse area never stays under a new
    // keyboard area, or the reverse.
    deleteKeyboardView();
    deleteMouseViews();
    // A path missing from infoMap yields a default hidStructInfo. Its type then takes the keyboard
    // branch below unless it equals the mouse type.
    const hidStructInfo info = m_devices.infoMap.value(m_devices.currentItem->getHidPath());
    // The container goes for either type: a mouse leaves no empty keyboard frame behind.
    delete m_devices.keyboardContainer;
    if (info.type == vuq::kDeviceTypeMouse)
        buildMouseViews(info);
    else
        buildKeyboardView(info);
    ui->pushButton_Custom->setChecked(true);
    showDeviceNames(m_devices.currentItem);

    // These three are set before onInitLoadHid, which reads the device type, the link and the
    // transport to find the serial number and attach the link.
    m_devices.currentInfo = info;
    m_devices.currentLink = m_devices.links.value(m_devices.currentItem->getHidPath());
    m_devices.currentHid = m_devices.currentLink ? m_devices.currentLink->getHidInterface() : nullptr;
    onInitLoadHid(m_devices.currentItem->getHidName(), FromFirstView);
    // This runs after onInitLoadHid, which sets the profile file path and index that these calls
    // pass on to the key page.
    if (m_devices.keyboardView) {
        m_devices.keyboardView->setXmlInfo(m_profiles.filePath.constData(), macroFilePath.constData(), xml);
        m_devices.keyboardView->setProfileIndex(m_profiles.currentIndex);
        m_devices.keyboardView->setKeyNameMap(m_keyAssignment->keyNames());
    }
    on_pushButton_CloseKeyCustom_clicked();
}

// While the page is busy, the request is queued as Open work with the path. Otherwise it opens at
// once under a busy scope.
void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (mustDefer()) {
        m_devices.deferred.append({ DeferredWork::Open, {}, -1, hidPath });
        return;
    }
    BusyScope busy(this);
    openDevice(hidPath, FromHomeTile);
}

void DDevicePage::onDeviceItemPressed()
{
    // sender() is null when the slot is called directly rather than by a row's signal. The cast
    // also yields null for a sender of another class, and then nothing happens.
    auto *item = qobject_cast<DDeviceListItem *>(sender());
    if (!item)
        return;
    const QString path = item->getHidPath();
    if (mustDefer()) {
        m_devices.deferred.append({ DeferredWork::Press, {}, -1, path });
        return;
    }
    BusyScope busy(this);
    openDevice(path, FromDeviceList);
}

// Opens the device behind hidPath in the page. Nothing happens for a path with no row or for the
// row that is already open. The light UI of the new device's type is hidden while its area is
// rebuilt, then shown again at the end.
void DDevicePage::openDevice(const QString &hidPath, int connectFrom)
{
    m_keyAssignment->ensurePages();
    DDeviceListItem *item = m_devices.itemMap.value(hidPath);
    if (!item || item == m_devices.currentItem)
        return;
    const int type = item->getDeviceType();
    if (connectFrom != FromDeviceList) {
        m_keyboardLight->setViewShown(false);
        // When the first open comes from outside the list, currentItem is null. switchDeviceView
        // below then takes its first-open branch: it deletes both kinds of view and sets each
        // engine's show flag by type.
        if (!m_devices.openedOnce) {
            // A later loadCurrentDeviceView has nothing left to do.
            m_devices.currentItem = nullptr;
            m_devices.openedOnce = true;
            m_devices.viewLoaded = true;
        }
    }
    // This is hidden here and shown again at the end, so the engine of the type being opened shows
    // nothing while its views are swapped.
    if (type == vuq::kDeviceTypeKeyboard)
        m_keyboardLight->engine()->setLightShowUI(false);
    else if (type == vuq::kDeviceTypeMouse)
        m_mouseLight->engine()->setMouseShowUI(false);
    if (connectFrom == FromDeviceList) {
        // A list click drops an unsaved effect change without asking.
        clearLightChangedFlag();
        m_keyboardLight->setViewShown(false);
    }
    for (DDeviceListItem *entry : qAsConst(m_devices.items))
        entry->setSelected(entry == item);
    m_keyAssignment->clearSelectedKey();

    // This runs before currentItem is updated, because switchDeviceView tells a first open from a
    // switch by whether currentItem is still set.
    switchDeviceView(m_devices.infoMap.value(hidPath));
    m_devices.currentItem = item;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    onInitLoadHid(item->getHidName(), connectFrom);
    // Only a keyboard gets the profile path and index; a mouse's pages took the XML store when
    // they were built.
    if (m_devices.keyboardView && type == vuq::kDeviceTypeKeyboard) {
        m_devices.keyboardView->setXmlInfo(m_profiles.filePath.constData(), macroFilePath.constData(), xml);
        m_devices.keyboardView->setProfileIndex(m_profiles.currentIndex);
        m_devices.keyboardView->setKeyNameMap(m_keyAssignment->keyNames());
    }
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    showDeviceNames(item);

    if (type == vuq::kDeviceTypeKeyboard)
        m_keyboardLight->engine()->setLightShowUI(true);
    else if (type == vuq::kDeviceTypeMouse)
        m_mouseLight->engine()->setMouseShowUI(true);
}

// Tears down the previous device's area and builds one for info. It then makes info's device
// current. From a keyboard to a mouse, light sync is turned off on the mouse engine; from a mouse
// to a keyboard, on the keyboard engine. From mouse to mouse, the mouse views are also deleted
// before the rebuild.
void DDevicePage::switchDeviceView(hidStructInfo info)
{
    const bool wasOpen = m_devices.currentItem != nullptr;
    if (wasOpen) {
        deleteKeyboardView();
        // The custom-light rows belong to the previous device's profile.
        m_customLight->clearList();
        if (m_devices.currentInfo.type != info.type) {
            if (info.type == vuq::kDeviceTypeKeyboard) {
                m_keyboardLight->engine()->setLightSynchronize(false);
                deleteMouseViews();
                m_keyboardLight->engine()->setLightShowUI(true);
                m_mouseLight->engine()->setMouseShowUI(false);
            } else {
                m_mouseLight->engine()->setLightSynchronize(false);
                m_keyboardLight->engine()->setLightShowUI(false);
                m_mouseLight->engine()->setMouseShowUI(true);
            }
        } else if (info.type == vuq::kDeviceTypeKeyboard) {
            m_keyboardLight->engine()->setLightSynchronize(false);
        } else {
            m_mouseLight->engine()->setLightSynchronize(false);
            deleteMouseViews();
        }
    } else {
        deleteKeyboardView();
        deleteMouseViews();
    }
    // The container is deleted for either type, exactly as in buildFirstDeviceView.
    delete m_devices.keyboardContainer;

    if (info.type == vuq::kDeviceTypeMouse)
        buildMouseViews(info);
    else
        buildKeyboardView(info);
    // On a switch, the branches above already set the show flags. On a first open, they follow the
    // type alone.
    if (!wasOpen) {
        m_keyboardLight->engine()->setLightShowUI(info.type == vuq::kDeviceTypeKeyboard);
        m_mouseLight->engine()->setMouseShowUI(info.type == vuq::kDeviceTypeMouse);
    }

    m_devices.currentInfo = info;
    // A device with no link leaves both the link and the transport null, so takeOpenedSerial later
    // refuses it.
    m_devices.currentLink = m_devices.links.value(vuq::hidPathOf(info));
    m_devices.currentHid = m_devices.currentLink ? m_devices.currentLink->getHidInterface() : nullptr;
    if (m_devices.currentHid)
        m_devices.currentHid->setDeviceType(info.type);
    // Every link returns to onboard mode 0 and app mode, not only the opened device's link.
    for (DDeviceKeyboardLink *link : qAsConst(m_devices.links)) {
        link->setOnboardMode(0);
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->setAppMode(true);
    }
}

// Builds the keyboard area for info's model. The model's picture and the key page share one
// container through a stacked layout, with the key page on top. A model missing from the key-count
// map gives a count of 0.
void DDevicePage::buildKeyboardView(const hidStructInfo &info)
{
    const QString model = vuq::fixedText(info.hidName);
    DDataManager *store = DDataManager::getInstance();
    const HidListInfo listInfo = store->getHidListInfoMap().value(model);
    m_devices.keyboardContainer = new QWidget(ui->hidDeviceShowFrame);
    // A model listed as 800 by 300 gets a container of 820 by 320.
    m_devices.keyboardContainer->setFixedSize(
        listInfo.SizeWidth + kContainerMargin, listInfo.SizeHeight + kContainerMargin);
    m_devices.keyboardImage = new keyboardImagePage(m_devices.keyboardContainer);
    m_devices.keyboardView = new keyboardPage(m_devices.keyboardContainer);
    connect(
        m_devices.keyboardView, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
    connect(m_devices.keyboardView, &keyboardPage::sigUpdateCustomLight, this, &DDevicePage::onUpdateCustomLight);
    connect(m_devices.keyboardView, &keyboardPage::sigKeyboardClicked, this, &DDevicePage::onKeyboardClicked);
    auto *stack = new QStackedLayout;
    // StackAll shows every widget of the stack at once, so the picture stays visible under the key
    // page, which raise() keeps in front.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_devices.keyboardImage);
    stack->addWidget(m_devices.keyboardView);
    m_devices.keyboardContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(m_devices.keyboardContainer);
    m_devices.keyboardView->raise();
    m_devices.keyboardView->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_devices.keyboardImage->setWindowFlag(Qt::WindowStaysOnBottomHint);
    const int keyCount = store->getKeyNumMap().value(model);
    m_devices.keyboardImage->setKeyboardImage(model, keyCount);
    m_devices.keyboardView->setKeyboardName(model, keyCount);
    // The engine holds the key widgets from here on. deleteKeyboardView makes it drop them before
    // they are deleted.
    m_keyboardLight->engine()->setKeyButtons(m_devices.keyboardView->keyButtons);
}

// Builds the two mouse pages: the buttons page in the device frame and the light page in the mouse
// light frame. Each is handed to its controller, from which deleteMouseViews later takes it to
// delete it.
void DDevicePage::buildMouseViews(const hidStructInfo &info)
{
    const QString model = vuq::fixedText(info.hidName);
    auto *buttons = new DMousePage(model, ui->hidDeviceShowFrame);
    m_mouseSettings->setButtonPage(buttons);
    connect(buttons, &DMousePage::sigMouseButtonClicked, this, &DDevicePage::onMouseButtonClicked);
    connect(buttons, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
    ui->hidDeviceShowFrame->layout()->addWidget(buttons);
    // Key names, the XML store and the macro path are set before loadMouseInfo, which reads the
    // model's data into the page.
    buttons->setKeyNameMap(m_keyAssignment->keyNames());
    buttons->setXmlInterface(xml);
    buttons->setMacroFilePath(macroFilePath.constData());
    buttons->loadMouseInfo(model);

    auto *lights = new DMouseLightPage(model, ui->mouseLightFrame);
    m_mouseLight->setLightPage(lights);
    connect(lights, &DMouseLightPage::sigScrollLinkStatus, this, &DDevicePage::onScrollLinkStatus);
    connect(lights, &DMouseLightPage::sigLogoLinkStatus, this, &DDevicePage::onLogoLinkStatus);
    connect(lights, &DMouseLightPage::sigSelectMouseLightType, this, &DDevicePage::onSelectMouseLightType);
    ui->mouseLightFrame->layout()->addWidget(lights);
    lights->loadMouseInfo(model);
}

// The order matters. The engine, each link and the assignment controller must not keep a key
// widget past this point, so the engine and links forget them before the keys are deleted. Each
// slot is nulled after its delete, so the key matrix holds no stale pointer.
void DDevicePage::deleteKeyboardView()
{
    if (m_devices.keyboardView) {
        // Nothing may keep the key widgets once they are gone: the engine and every link forget them first.
        m_keyboardLight->engine()->clearKeyButtons();
        for (DDeviceKeyboardLink *link : qAsConst(m_devices.links))
            link->setKeyPositions({});
        for (auto &row : m_devices.keyboardView->keyButtons) {
            for (keyboardButCustom *&key : row) {
                delete key;
                key = nullptr;
            }
        }
        m_keyAssignment->dropKeyButtons();
    }
    // Deleting a null pointer does nothing, so these lines also run when no keyboard view exists.
    delete m_devices.keyboardView;
    delete m_devices.keyboardImage;
}

// Both pages are deleted through their controllers' getters; a null page is a no-op.
void DDevicePage::deleteMouseViews()
{
    delete m_mouseSettings->buttonPage();
    delete m_mouseLight->lightPage();
}

void DDevicePage::showDeviceNames(const DDeviceListItem *item)
{
    ui->label_ProductName->setText(item->getProductName());
    ui->label_DeviceName->setText(item->titleName());
}

// Loads the opened device into the page in this order: wait for its light info, take its serial
// number, reset the area, attach the link by type, make sure the profile file exists, then load
// the profile and show the mode switch. A missing serial number stops everything after the wait.
void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 001 connectFrom:"
                  << connectFrom;
    waitForLightInfo(m_devices.currentLink);
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 002";
    if (!takeOpenedSerial())
        return;

    resetOpenedDeviceArea();
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard)
        attachKeyboardLink();
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        attachMouseLink();

    if (!xml) {
        // The page was never given the profile store: it shows the device but keeps no profile for it.
        qCWarning(lcUi) << "device page has no profile store; the device's profile is not loaded";
        return;
    }
    // A failure is only logged. loadOpenedProfile still runs with filePath as ensureProfileFile
    // left it, which is empty when the path was refused.
    if (const QString failure = ensureProfileFile(strHidName); !failure.isEmpty())
        qCWarning(lcUi).noquote() << failure;
    loadOpenedProfile();
    showDeviceModeSwitch(strHidName);
}

// Returns true only when the transport gives a non-empty serial number and a link exists. On
// false, both pointers are cleared, so later checks on currentHid treat the device as not opened.
bool DDevicePage::takeOpenedSerial()
{
    m_devices.currentSn = m_devices.currentHid ? m_devices.currentHid->getDeviceSn() : QString();
    if (m_devices.currentSn.isEmpty() || !m_devices.currentLink) {
        // Without a serial number there is no profile folder: the device stays unloaded, and actions that need
        // it ask for an open device.
        m_devices.currentHid = nullptr;
        m_devices.currentLink = nullptr;
        return false;
    }
    qCDebug(lcUi) << "------------------------- onInitLoadHid serial:" << m_devices.currentSn;
    return true;
}

// This dereferences currentLink, so it runs only after takeOpenedSerial has returned true. Onboard
// frames are hidden and app mode is checked; the link goes back to onboard mode 0.
void DDevicePage::resetOpenedDeviceArea()
{
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_keyboardLight->editor()->setDeviceType(m_devices.currentInfo.type);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    for (QWidget *button : { static_cast<QWidget *>(ui->toolButton_Text),
             static_cast<QWidget *>(ui->toolButton_Disable), static_cast<QWidget *>(ui->toolButton_Shortcuts),
             static_cast<QWidget *>(ui->toolButton_SwitchProfile), static_cast<QWidget *>(ui->toolButton_OpenApp) })
        button->show();
    m_keyAssignment->showNoKeyChosen();
    m_onboard->resetForDevice();
    m_devices.currentLink->setOnboardMode(0);
}

// Onboard is offered only when a key page exists and reports support. The link gets the keyboard
// engine and key positions, and then the lighting limits read from it are sent on.
void DDevicePage::attachKeyboardLink()
{
    m_onboard->setSupported(m_devices.keyboardView && m_devices.keyboardView->getSupportOnboard());
    ui->pushButton_Performance->show();
    ui->pushButton_CustomList->show();
    ui->pushButton_Performance->setChecked(true);
    ui->pushButton_MousePerformance->hide();
    ui->pushButton_MouseDpiConfig->hide();
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    m_keyboardLight->updateEffectButtons();
    m_devices.currentLink->setLightDealMain(m_keyboardLight->engine());
    if (m_devices.keyboardView)
        m_devices.currentLink->setKeyPositions(m_devices.keyboardView->getKeyPositions());
    const LightTypeListInfo keys = m_devices.currentLink->getKeyboardLightTypeList();
    const LightTypeListInfo side = m_devices.currentLink->getSideLightTypeList();
    onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
}

// A mouse never offers onboard. The link counts as not ready until loadMouseSettings has loaded
// the profile.
void DDevicePage::attachMouseLink()
{
    if (m_mouseLight->lightPage())
        m_mouseLight->lightPage()->changAppTheme();
    m_onboard->setSupported(false);
    m_mouseLight->setLinkReady(false);
    ui->pushButton_MousePerformance->show();
    ui->pushButton_MouseDpiConfig->show();
    ui->pushButton_Performance->hide();
    ui->pushButton_CustomList->hide();
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    m_keyboardLight->updateMouseEffectButtons();
    m_devices.currentLink->setMouseLightDealMain(m_mouseLight->engine());
}

// Returns an empty string when the profile file is ready; otherwise it returns a message
// describing the failure. An existing file is kept as it is, and a missing one is created from the
// built-in defaults.
QString DDevicePage::ensureProfileFile(const QString &model)
{
    // The model and the serial number come from the device: each becomes one folder name, and a file that would
    // lie outside the user folder is refused.
    const QString userFolder = DDataManager::getInstance()->getUserConfigPath();
    const QString deviceFolder = vuq::deviceFolderPath(userFolder, model, m_devices.currentSn);
    // The folder is made before the file's path is checked: the check follows the links of existing folders.
    const bool folderMade = QDir().mkpath(deviceFolder);
    // Like the rest of the data folder, the device's folders are the user's alone.
    for (QString folder = deviceFolder; folderMade && folder.startsWith(userFolder + QLatin1Char('/'));
         folder = QFileInfo(folder).path())
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString profileFile = vuq::deviceProfilePath(userFolder, model, m_devices.currentSn);
    // This is set even on failure, to an empty path when the file would lie outside the user
    // folder.
    m_profiles.filePath = QFile::encodeName(profileFile);
    if (profileFile.isEmpty())
        return QStringLiteral("the profile file of %1 would lie outside %2").arg(model, userFolder);
    if (!folderMade)
        return QStringLiteral("cannot create the folder %1").arg(deviceFolder);
    if (!QFile::exists(profileFile) && !createProfileFileFor(m_devices.currentInfo.type, model))
        return QStringLiteral("cannot write the profile file %1").arg(profileFile);
    return {};
}

// Reads the stored active profile index and tells the link. It then loads the type's settings and
// shows that profile's name. It needs a non-null xml, which onInitLoadHid checks first.
void DDevicePage::loadOpenedProfile()
{
    m_profiles.currentIndex = xml->getProfileIndex(m_profiles.filePath.constData());
    m_devices.currentLink->setCurrentProfileIndex(m_profiles.currentIndex);

    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard)
        loadKeyboardSettings();
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        loadMouseSettings();

    const QByteArray indexText = QByteArray::number(m_profiles.currentIndex);
    ProfileInfo profile;
    xml->getProfileInfo(m_profiles.filePath.constData(), indexText.constData(), profile);
    m_profiles.selectedIndexText = QString::fromLatin1(indexText);
    m_profiles.selectedName = QString::fromUtf8(profile.name);
    ui->label_currentProfileName->setText(m_profiles.selectedName);
}

// The mode frame is hidden when onboard is unsupported or when the build has no onboard editor.
// Models with the factory-reset fact show the restore button and leave the mode buttons as they
// were; others show both mode buttons and hide the restore button.
void DDevicePage::showDeviceModeSwitch(const QString &model)
{
    if (!m_onboard->isSupported() || DDataManager::getInstance()->getCurrentAppIndexNum() == kAppWithoutOnboard) {
        ui->frame_HidDeviceTypeChang->hide();
        return;
    }
    ui->frame_HidDeviceTypeChang->show();
    if (vuq::modelHas(model, vuq::ModelFact::FactoryReset)) {
        ui->toolButton_RestoreFactorySettings->show();
    } else {
        ui->pushButton_AppMode->show();
        ui->pushButton_OnboardMode->show();
        ui->toolButton_RestoreFactorySettings->hide();
    }
}

// A model missing from the key-count map gives 0 keys. The light-sync setting of the store goes
// into the new file.
bool DDevicePage::createProfileFileFor(int deviceType, const QString &model)
{
    DDataManager *store = DDataManager::getInstance();
    const int keyCount = store->getKeyNumMap().value(model);
    return vuq::createProfileFile(xml, m_profiles.filePath, deviceType, model, keyCount, store->getLightSynchronize());
}

// Attaches the keyboard lighting, loads performance settings, then the profile. The custom list is
// refreshed only while it is the page shown.
void DDevicePage::loadKeyboardSettings()
{
    m_keyboardLight->attachOpenedKeyboard();
    m_keyAssignment->loadPerformancePage();
    loadKeyboardProfile(m_profiles.currentIndex);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        m_keyAssignment->refreshCustomList();
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 01 *** "
                     "------------------------";
    // This is called with 1 and then with 0, so index 0 is the one left current.
    onCurIndexChangedMainPage(1);
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 02 *** "
                     "------------------------";
    onCurIndexChangedMainPage(0);
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 03 *** "
                     "------------------------";
}

// The link is marked ready only after the profile is loaded. The light page then reads its link
// status.
void DDevicePage::loadMouseSettings()
{
    m_mouseLight->attachOpenedMouse();
    m_mouseSettings->attachProfileFile();
    m_keyboardLight->readLightSwitchAndSync();
    loadMouseProfile(m_profiles.currentIndex);
    onCurIndexChangedMainPage(1);
    onCurIndexChangedMainPage(0);
    m_mouseLight->setLinkReady(true);
    if (m_mouseLight->lightPage())
        m_mouseLight->lightPage()->readLinkStatus();
}

// Once the key page reports it has loaded, its key tips are hidden.
void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    if (m_devices.keyboardView)
        m_devices.keyboardView->hideKeyTips();
}
