// Opening a device: the device area per device type, the profile folder and file, and loading the profile.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/deviceprofilepath.h"
#include "data/hidlistinfo.h"
#include "data/profileinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicelistrules.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui_ddevicepage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedLayout>

namespace {

constexpr int kKeyboard = 0;
constexpr int kMouse = 1;
constexpr int kContainerMargin = 20;
// The built-in INI's application number of the build that has no onboard editor.
constexpr int kAppWithoutOnboard = 7;

} // namespace

keyboardPage *DDevicePage::getKeyboardView() const
{
    return keyboardView;
}

void DDevicePage::loadCurrentDeviceView()
{
    // While a device opens, the area is being built already.
    if (mustDefer())
        return;
    BusyScope busy(this);
    buildFirstDeviceView();
}

void DDevicePage::buildFirstDeviceView()
{
    const QList<hidStructInfo> list = hidStructInfoList;
    if (list.isEmpty() || deviceItems.isEmpty()) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        return;
    }
    if (deviceViewLoaded)
        return;
    deviceViewLoaded = true;
    deviceOpenedOnce = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);

    currentDeviceItem = deviceItems.first();
    for (DDeviceListItem *item : qAsConst(deviceItems))
        item->setSelected(item == currentDeviceItem);

    deleteKeyboardView();
    deleteMouseViews();
    const hidStructInfo info = hidStructInfoMap.value(currentDeviceItem->getHidPath());
    // The container goes for either type: a mouse leaves no empty keyboard frame behind.
    delete keyboardContainer;
    if (info.type == kMouse)
        buildMouseViews(info);
    else
        buildKeyboardView(info);
    ui->pushButton_Custom->setChecked(true);
    showDeviceNames(currentDeviceItem);

    currentHidInfo = info;
    currentLink = keyboardLinkMap.value(currentDeviceItem->getHidPath());
    currentHid = currentLink ? currentLink->getHidInterface() : nullptr;
    onInitLoadHid(currentDeviceItem->getHidName(), FromFirstView);
    if (keyboardView) {
        keyboardView->setXmlInfo(profileFilePath.constData(), macroFilePath.constData(), xml);
        keyboardView->setProfileIndex(currentProfileIndex);
        keyboardView->setKeyNameMap(keyCodeNameMap);
    }
    on_pushButton_CloseKeyCustom_clicked();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (mustDefer()) {
        m_deferred.append({ DeferredWork::Open, {}, -1, hidPath });
        return;
    }
    BusyScope busy(this);
    openDevice(hidPath, FromHomeTile);
}

void DDevicePage::onDeviceItemPressed()
{
    auto *item = qobject_cast<DDeviceListItem *>(sender());
    if (!item)
        return;
    const QString path = item->getHidPath();
    if (mustDefer()) {
        m_deferred.append({ DeferredWork::Press, {}, -1, path });
        return;
    }
    BusyScope busy(this);
    openDevice(path, FromDeviceList);
}

void DDevicePage::openDevice(const QString &hidPath, int connectFrom)
{
    DDeviceListItem *item = deviceItemMap.value(hidPath);
    if (!item || item == currentDeviceItem)
        return;
    const int type = item->getDeviceType();
    if (connectFrom != FromDeviceList) {
        lightingViewShown = false;
        if (!deviceOpenedOnce) {
            // A later loadCurrentDeviceView has nothing left to do.
            currentDeviceItem = nullptr;
            deviceOpenedOnce = true;
            deviceViewLoaded = true;
        }
    }
    if (type == kKeyboard)
        keyboardLight->setLightShowUI(false);
    else if (type == kMouse)
        mouseLight->setMouseShowUI(false);
    if (connectFrom == FromDeviceList) {
        // A list click drops an unsaved effect change without asking.
        clearLightChangedFlag();
        lightingViewShown = false;
    }
    for (DDeviceListItem *entry : qAsConst(deviceItems))
        entry->setSelected(entry == item);
    clearSelectedKey();

    switchDeviceView(hidStructInfoMap.value(hidPath));
    currentDeviceItem = item;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    onInitLoadHid(item->getHidName(), connectFrom);
    if (keyboardView && type == kKeyboard) {
        keyboardView->setXmlInfo(profileFilePath.constData(), macroFilePath.constData(), xml);
        keyboardView->setProfileIndex(currentProfileIndex);
        keyboardView->setKeyNameMap(keyCodeNameMap);
    }
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    showDeviceNames(item);

    if (type == kKeyboard)
        keyboardLight->setLightShowUI(true);
    else if (type == kMouse)
        mouseLight->setMouseShowUI(true);
}

void DDevicePage::switchDeviceView(hidStructInfo info)
{
    const bool wasOpen = currentDeviceItem != nullptr;
    if (wasOpen) {
        deleteKeyboardView();
        // The custom-light rows belong to the previous device's profile.
        clearCustomLightList();
        if (currentHidInfo.type != info.type) {
            if (info.type == kKeyboard) {
                keyboardLight->setLightSynchronize(false);
                deleteMouseViews();
                keyboardLight->setLightShowUI(true);
                mouseLight->setMouseShowUI(false);
            } else {
                mouseLight->setLightSynchronize(false);
                keyboardLight->setLightShowUI(false);
                mouseLight->setMouseShowUI(true);
            }
        } else if (info.type == kKeyboard) {
            keyboardLight->setLightSynchronize(false);
        } else {
            mouseLight->setLightSynchronize(false);
            deleteMouseViews();
        }
    } else {
        deleteKeyboardView();
        deleteMouseViews();
    }
    delete keyboardContainer;

    if (info.type == kMouse)
        buildMouseViews(info);
    else
        buildKeyboardView(info);
    if (!wasOpen) {
        keyboardLight->setLightShowUI(info.type == kKeyboard);
        mouseLight->setMouseShowUI(info.type == kMouse);
    }

    currentHidInfo = info;
    currentLink = keyboardLinkMap.value(vuq::hidPathOf(info));
    currentHid = currentLink ? currentLink->getHidInterface() : nullptr;
    if (currentHid)
        currentHid->setDeviceType(info.type);
    for (DDeviceKeyboardLink *link : qAsConst(keyboardLinkMap)) {
        link->setOnboardMode(0);
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->setAppMode(true);
    }
}

void DDevicePage::buildKeyboardView(const hidStructInfo &info)
{
    const QString model = vuq::fixedText(info.hidName);
    DDataManager *store = DDataManager::getInstance();
    const HidListInfo listInfo = store->getHidListInfoMap().value(model);
    keyboardContainer = new QWidget(ui->hidDeviceShowFrame);
    keyboardContainer->setFixedSize(listInfo.SizeWidth + kContainerMargin, listInfo.SizeHeight + kContainerMargin);
    keyboardImage = new keyboardImagePage(keyboardContainer);
    keyboardView = new keyboardPage(keyboardContainer);
    connect(keyboardView, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
    connect(keyboardView, &keyboardPage::sigUpdateCustomLight, this, &DDevicePage::onUpdateCustomLight);
    connect(keyboardView, &keyboardPage::sigKeyboardClicked, this, &DDevicePage::onKeyboardClicked);
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(keyboardImage);
    stack->addWidget(keyboardView);
    keyboardContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(keyboardContainer);
    keyboardView->raise();
    keyboardView->setWindowFlag(Qt::WindowStaysOnTopHint);
    keyboardImage->setWindowFlag(Qt::WindowStaysOnBottomHint);
    const int keyCount = store->getKeyNumMap().value(model);
    keyboardImage->setKeyboardImage(model, keyCount);
    keyboardView->setKeyboardName(model, keyCount);
    keyboardLight->setKeyButtons(keyboardView->keyButtons);
}

void DDevicePage::buildMouseViews(const hidStructInfo &info)
{
    const QString model = vuq::fixedText(info.hidName);
    mousePage = new DMousePage(model, ui->hidDeviceShowFrame);
    connect(mousePage, &DMousePage::sigMouseButtonClicked, this, &DDevicePage::onMouseButtonClicked);
    connect(mousePage, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
    ui->hidDeviceShowFrame->layout()->addWidget(mousePage);
    mousePage->setKeyNameMap(keyCodeNameMap);
    mousePage->setXmlInterface(xml);
    mousePage->loadMouseInfo(model);

    mouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
    connect(mouseLightPage, &DMouseLightPage::sigScrollLinkStatus, this, &DDevicePage::onScrollLinkStatus);
    connect(mouseLightPage, &DMouseLightPage::sigLogoLinkStatus, this, &DDevicePage::onLogoLinkStatus);
    connect(mouseLightPage, &DMouseLightPage::sigSelectMouseLightType, this, &DDevicePage::onSelectMouseLightType);
    ui->mouseLightFrame->layout()->addWidget(mouseLightPage);
    mouseLightPage->loadMouseInfo(model);
}

void DDevicePage::deleteKeyboardView()
{
    if (keyboardView) {
        // Nothing may keep the key widgets once they are gone: the engine and every link forget them first.
        keyboardLight->clearKeyButtons();
        for (DDeviceKeyboardLink *link : qAsConst(keyboardLinkMap))
            link->setKeyButtonMap({});
        for (auto &row : keyboardView->keyButtons) {
            for (keyboardButCustom *&key : row) {
                delete key;
                key = nullptr;
            }
        }
        selectedKeyButton = nullptr;
    }
    delete keyboardView;
    delete keyboardImage;
}

void DDevicePage::deleteMouseViews()
{
    delete mousePage;
    delete mouseLightPage;
}

void DDevicePage::clearSelectedKey()
{
    if (selectedKeyButton) {
        selectedKeyButton->setSelectStatus(false, true, 0);
        selectedKeyButton = nullptr;
    }
}

void DDevicePage::showDeviceNames(const DDeviceListItem *item)
{
    ui->label_ProductName->setText(item->getProductName());
    ui->label_DeviceName->setText(item->getDeviceName());
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 001 connectFrom:"
                  << connectFrom;
    waitForLightInfo(currentLink);
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 002";
    m_currentDeviceSnInfo = currentHid ? currentHid->getDeviceSn() : QString();
    if (m_currentDeviceSnInfo.isEmpty() || !currentLink) {
        // Without a serial number there is no profile folder: the device stays unloaded, and actions that need
        // it ask for an open device.
        currentHid = nullptr;
        currentLink = nullptr;
        return;
    }
    qCDebug(lcUi) << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << m_currentDeviceSnInfo;

    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    colorWheel->setDeviceType(currentHidInfo.type);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    for (QWidget *button : { static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp) })
        button->show();
    m_selectKeyDec = -1;

    if (currentHidInfo.type == kKeyboard) {
        deviceSupportsOnboard = keyboardView && keyboardView->getSupportOnboard();
        deviceMode = 0;
        currentLink->setOnboardMode(0);
        delete onboardPage;
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        updateEffectButtons();
        currentLink->setLightDealMain(keyboardLight);
        if (keyboardView)
            currentLink->setKeyButtonMap(keyboardView->getKeyButtonMap());
        const LightTypeListInfo keys = currentLink->getKeyboardLightTypeList();
        const LightTypeListInfo side = currentLink->getSideLightTypeList();
        onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
            side.brightnessMax);
    } else if (currentHidInfo.type == kMouse) {
        if (mouseLightPage)
            mouseLightPage->changAppTheme();
        deviceSupportsOnboard = false;
        deviceMode = 0;
        currentLink->setOnboardMode(0);
        mouseLightLinkReady = false;
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        updateMouseEffectButtons();
        currentLink->setMouseLightDealMain(mouseLight);
    }

    if (!xml) {
        // The page was never given the profile store: it shows the device but keeps no profile for it.
        qCWarning(lcUi) << "device page has no profile store; the device's profile is not loaded";
        return;
    }
    // The model and the serial number come from the device: each becomes one folder name, and a file that would
    // lie outside the user folder is refused.
    const QString userFolder = DDataManager::getInstance()->getUserConfigPath();
    const QString deviceFolder = vuq::deviceFolderPath(userFolder, strHidName, m_currentDeviceSnInfo);
    QDir().mkpath(userFolder);
    QDir().mkdir(QFileInfo(deviceFolder).path());
    QDir().mkdir(deviceFolder);
    const QString profileFile = vuq::deviceProfilePath(userFolder, strHidName, m_currentDeviceSnInfo);
    profileFilePath = QFile::encodeName(profileFile);
    if (!profileFile.isEmpty() && !QFile::exists(profileFile))
        createProfileFileFor(currentHidInfo.type, strHidName);

    currentProfileIndex = xml->getProfileIndex(profileFilePath.constData());
    currentLink->setCurrentProfileIndex(currentProfileIndex);

    if (currentHidInfo.type == kKeyboard)
        loadKeyboardSettings();
    else if (currentHidInfo.type == kMouse)
        loadMouseSettings();

    const QByteArray indexText = QByteArray::number(currentProfileIndex);
    ProfileInfo profile;
    xml->getProfileInfo(profileFilePath.constData(), indexText.constData(), profile);
    selectedProfileIndexText = QString::fromLatin1(indexText);
    selectedProfileName = QString::fromUtf8(profile.name);
    ui->label_currentProfileName->setText(selectedProfileName);

    if (deviceSupportsOnboard && DDataManager::getInstance()->getCurrentAppIndexNum() != kAppWithoutOnboard) {
        ui->frame_HidDeviceTypeChang->show();
        if (strHidName == QLatin1String("Kbx005QQQQ")) {
            ui->toolButton_RestoreFactorySettings->show();
        } else {
            ui->pushButton_AppMode->show();
            ui->pushButton_OnboardMode->show();
            ui->toolButton_RestoreFactorySettings->hide();
        }
    } else {
        ui->frame_HidDeviceTypeChang->hide();
    }
}

bool DDevicePage::createProfileFileFor(int deviceType, const QString &model)
{
    DDataManager *store = DDataManager::getInstance();
    const int keyCount = store->getKeyNumMap().value(model);
    return vuq::createProfileFile(xml, profileFilePath, deviceType, model, keyCount, store->getLightSynchronize());
}

void DDevicePage::loadKeyboardSettings()
{
    const QByteArray index = QByteArray::number(currentProfileIndex);
    keyboardLight->setHidInterface(currentHid);
    keyLedType = xml->getLightUsingIndex(profileFilePath.constData(), index.constData(), 0);
    sideLedType = xml->getLightUsingIndex(profileFilePath.constData(), index.constData(), 1);
    currentLink->setKeyboardLedType(keyLedType);
    readLightSwitchAndSync();
    loadPerformancePage();
    loadKeyboardProfile(currentProfileIndex);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        refreshCustomEventList();
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 01 *** "
                     "------------------------";
    onCurIndexChangedMainPage(1);
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 02 *** "
                     "------------------------";
    onCurIndexChangedMainPage(0);
    qCDebug(lcUi) << "------------------------------------------------------------ *** Light 03 *** "
                     "------------------------";
}

void DDevicePage::loadMouseSettings()
{
    const QByteArray index = QByteArray::number(currentProfileIndex);
    mouseLight->setHidInterface(currentHid);
    if (mouseLightPage)
        mouseLight->setLightButtonList(mouseLightPage->getLightButtonList());
    mouseConfigView->setProfileXml(profileFilePath.constData(), xml);
    mouseAroundLedType = xml->getLightUsingIndex(profileFilePath.constData(), index.constData(), 0);
    mouseScrollLedType = xml->getLightUsingIndex(profileFilePath.constData(), index.constData(), 1);
    mouseLogoLedType = xml->getLightUsingIndex(profileFilePath.constData(), index.constData(), 2);
    currentLink->setMouseAroundLedType(mouseAroundLedType);
    currentLink->setMouseScrollLedType(mouseScrollLedType);
    currentLink->setMouseLogoLedType(mouseLogoLedType);
    if (mousePage)
        mousePage->setProfilePath(profileFilePath.constData());
    mousePerformanceView->setProfileIndex(currentProfileIndex);
    mouseConfigView->setProfileIndex(currentProfileIndex);
    if (mouseLightPage) {
        mouseLightPage->setProfileXml(profileFilePath.constData(), xml);
        mouseLightPage->setProfileIndex(currentProfileIndex);
    }
    readLightSwitchAndSync();
    loadMouseProfile(currentProfileIndex);
    onCurIndexChangedMainPage(1);
    onCurIndexChangedMainPage(0);
    mouseLightLinkReady = true;
    if (mouseLightPage)
        mouseLightPage->readLinkStatus();
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    if (keyboardView)
        keyboardView->hideKeyTips();
}
