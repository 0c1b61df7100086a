#include "ui/mainwidget/dmainwidget.h"

#include "ui_dmainwidget.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/builtinfile.h"
#include "data/datafolders.h"
#include "data/ddatamanager.h"
#include "data/logcollectclass.h"
#include "data/macronameinfo.h"
#include "data/usersettings.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "hid/mainhidinterface.h"
#include "platform/autostart.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/dlinkagepage.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/widgets/heldnotices.h"
#include "ui/widgets/lefttorightrun.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMacroPathBufferSize = 256;
constexpr int kTitleFontPointSize = 16;
const char kLogoPath[] = ":/images/dulvexLogo.png";
const char kAutoUpArgument[] = "--AutoUp";

// Minimum window size by the primary screen's available area.
QSize minimumWindowSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

// Once, when the settings store could not make its folders: what is not kept, and the first folder not made.
void tellFoldersNotMade(HeldNotices &notices, const QString &settingsFolder)
{
    const QStringList notMade = vuq::foldersNotMade();
    if (notMade.isEmpty())
        return;
    const bool settings = notMade.contains(settingsFolder);
    // Without the data folder neither of the two in it is made.
    const bool log = !settings || notMade.size() > 1;
    const QString folder = QDir::toNativeSeparators(notMade.first());
    QString sentence;
    if (settings && log)
        sentence = DMainWidget::tr("Settings, profiles and the log are not kept: the folder %1 could not be made");
    else if (settings)
        sentence = DMainWidget::tr("Settings and profiles are not kept: the folder %1 could not be made");
    else
        sentence = DMainWidget::tr("The log is not kept: the folder %1 could not be made");
    // The path keeps its left-to-right order in a right-to-left sentence, its leading "/" included.
    notices.post(sentence.arg(vuq::leftToRightRun(folder, sentence)));
}

} // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    DDataManager *store = DDataManager::getInstance();

    setUpFrame();

    store->writeLog(vuq::milestoneText(QString::fromLatin1(vuq::MilestoneMainInit)));

    ui->pushButton_Linkage->hide();

    applyBranding();
    openMacroLibrary();

    loadDeviceLists();
    writeFirstStartSettings();
    createUpgradeFlow();

    createTrayIcon();
    registerDeviceNotify();
    // Connected before the first scan: opening its devices runs the event loop, and a device that leaves or
    // comes meanwhile must not go unnoticed.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(
        this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this, &DMainWidget::onHidDeviceConnectChanging_Remove);

    createTabs();

    createPages();
    m_devicePage->setMainWidget(this);
    connect(m_devicePage, &DDevicePage::linkedDeviceVanished, this, &DMainWidget::onLinkedDeviceVanished);
    connect(m_devicePage, &DDevicePage::linkedDeviceVanished, m_upgradeFlow, &UpgradeFlow::noteLinkLost);

    startFirstScan();
    // A keyboard left in its boot loader by an upgrade that did not finish is offered its image again.
    m_upgradeFlow->restoreUnfinishedUpgrade();

    // Whatever ends the event loop, no device thread outlives it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DMainWidget::closeDeviceLinks);
    // Nor a firmware transfer's thread, running or ended: the window itself is never deleted.
    connect(qApp, &QCoreApplication::aboutToQuit, m_upgradeFlow, &UpgradeFlow::endFirmwareTransfer);

    store->writeLog(vuq::milestoneText(QString::fromLatin1(vuq::MilestoneMainInitEnd)));

    const vuq::UserSettings userIni(m_userIniPath);
    onChangAppTheme(userIni.value(QLatin1String(vuq::UserIni::SelectThemeIndex), 0).toInt());

    std::printf("----------------------------------*** Dulvex Runing ***--------------------------------\n");
    std::fflush(stdout);
    qCDebug(lcUi) << "---------------- *** Win *** ----------------";
}

void DMainWidget::setUpFrame()
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(minimumWindowSize());

    for (QWidget *w : { static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
             static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main) })
        w->setMouseTracking(true);
    m_leftButtonHeld = false;
    m_resizeRegion = 8;
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);
}

void DMainWidget::applyBranding()
{
    DDataManager *store = DDataManager::getInstance();
    QSettings builtIn(QString::fromLatin1(vuq::BuiltInIniPath), QSettings::IniFormat);
    builtIn.setIniCodec("UTF-8");
    store->setUseLocalFont(builtIn.value(QLatin1String(vuq::BuiltInIni::UseFontStatus), false).toBool());
    m_companyName = builtIn.value(QLatin1String(vuq::BuiltInIni::ComName), QStringLiteral("CompanyName")).toString();
    setWindowTitle(m_companyName);

    QFont titleFont = store->getFont(0);
    titleFont.setPointSize(kTitleFontPointSize);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setText(m_companyName);

    ui->appLogo->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);}").arg(QString::fromLatin1(kLogoPath)));
    setWindowIcon(QIcon(QString::fromLatin1(kLogoPath)));
}

void DMainWidget::openMacroLibrary()
{
    DDataManager *store = DDataManager::getInstance();
    // The pages copy the macro library's path from this buffer; a path longer than the usual
    // 255 bytes gets a buffer of its own size rather than being cut.
    const QByteArray macroPath
        = QFile::encodeName(store->getUserConfigPath() + QLatin1Char('/') + QLatin1String(vuq::MacroLibraryFileName));
    m_macroFilePath = new char[std::max(kMacroPathBufferSize, int(macroPath.size()) + 1)]();
    std::memcpy(m_macroFilePath, macroPath.constData(), size_t(macroPath.size()));
    m_xml = new xmlInterface(this);
    // A file that no longer parses is set aside and the user told, once per file; a fresh one takes its place.
    // The notices wait until the window is on screen: most come while it is being built.
    m_notices = new HeldNotices(this);
    connect(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside, this,
        &DMainWidget::tellFileSetAside);
    // The settings file is looked at before the window exists.
    for (const auto &file : vuq::BrokenFileNotifier::instance()->takeUnheard())
        tellFileSetAside(file.first, file.second);
    // A save that failed (a full disk, a folder without rights) left the old file as it was: the user is told.
    connect(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed, this, &DMainWidget::tellSaveFailed);
    tellFoldersNotMade(*m_notices, DDataManager::getInstance()->getUserConfigPath());
    vuq::setAsideIfBroken(QFile::decodeName(macroPath));
    if (!QFileInfo(QFile::decodeName(macroPath)).isFile() && !m_xml->createXmlFile(m_macroFilePath))
        qCWarning(lcXml) << "the macro library could not be created:" << QFile::decodeName(macroPath);
}

void DMainWidget::tellFileSetAside(const QString &original, const QString &setAside)
{
    const QString keptAs = QFileInfo(setAside).fileName();
    // A device's profile is named by its device: every device's file has the same name.
    const QString device = m_devicePage ? m_devicePage->deviceOfProfile(original) : QString();
    m_notices->post(device.isEmpty()
            ? tr("%1 could not be read; it was kept as %2 and a new one was made")
                  .arg(QFileInfo(original).fileName(), keptAs)
            : tr("The profile of %1 could not be read; it was kept as %2 and a new one was made").arg(device, keptAs));
}

void DMainWidget::tellSaveFailed(const QString &path, const QString &error)
{
    // Every device's profile has the same file name: the device tells whose it is.
    const QString device = m_devicePage ? m_devicePage->deviceOfProfile(path) : QString();
    m_notices->post(device.isEmpty() ? tr("%1 could not be saved: %2").arg(QFileInfo(path).fileName(), error)
                                     : tr("The profile of %1 could not be saved: %2").arg(device, error));
}

void DMainWidget::createTabs()
{
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->addButton(ui->pushButton_Home, TabHome);
    m_tabGroup->addButton(ui->pushButton_Device, TabDevice);
    m_tabGroup->addButton(ui->pushButton_Macro, TabMacro);
    m_tabGroup->addButton(ui->pushButton_Linkage, TabLinkage);
    ui->pushButton_Home->setChecked(true);
    connect(m_tabGroup, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);
    connect(ui->stackedWidget_Main, &QStackedWidget::currentChanged, this,
        [this](int index) { preparePage(ui->stackedWidget_Main->widget(index)); });
}

void DMainWidget::startFirstScan()
{
    DDataManager *store = DDataManager::getInstance();
    // The first full scan runs here, on this thread: its result reaches the device page and the
    // home page before the constructor returns.
    m_scanInterface = new MainHidInterFace(0, QStringLiteral("mainThread"));
    m_scanInterface->setHidNameList(store->getHidNameList());
    connect(m_scanInterface, &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful);
    m_scanKind = vuq::kScanFull;
    m_scanInterface->getHidList(vuq::kScanFull);
}

DMainWidget::~DMainWidget()
{
    waitForHotPlugScan();
    m_upgradeFlow->endFirmwareTransfer();
    if (!m_devicePage->parentWidget())
        delete m_devicePage;
    delete ui;
    delete[] m_macroFilePath;
    delete m_scanInterface;
}

void DMainWidget::loadDeviceLists()
{
    DDataManager *store = DDataManager::getInstance();
    const bool fromConfigDir = store->getUserConfig();

    QList<HidListInfo> hidList;
    {
        const vuq::BuiltInFile file(QStringLiteral("hidList.xml"), fromConfigDir);
        m_xml->readHidList(file.path().constData(), hidList);
    }
    QStringList names;
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, HidListInfo> records;
    for (const HidListInfo &info : qAsConst(hidList)) {
        const QString name = QString::fromUtf8(info.hidName);
        names.append(name);
        likeNames.insert(name, QString::fromUtf8(info.likeName));
        productNames.insert(name, QString::fromUtf8(info.productName));
        keyNums.insert(name, info.keyNum);
        records.insert(name, info);
    }
    store->setHidNameList(names);
    store->setLikeNameMap(likeNames);
    store->setProductNameMap(productNames);
    store->setKeyNumMap(keyNums);
    store->setHidListInfoMap(records);

    QList<SupportHidInfo> supported;
    {
        const vuq::BuiltInFile file(QStringLiteral("hidListSupport.xml"), fromConfigDir);
        m_xml->readSupportHidList(file.path().constData(), supported);
    }
    store->setSupportHidList(supported);
    qCDebug(lcUi) << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

void DMainWidget::writeFirstStartSettings()
{
    m_userIniPath = QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
    m_userSettings = new vuq::UserSettings(m_userIniPath, this);
    const vuq::UserSettings existing(m_userIniPath);

    if (!existing.contains(QLatin1String(vuq::UserIni::IsAutoStart))) {
        m_userSettings->setValue(QLatin1String(vuq::UserIni::IsAutoStart), true);
        // The writer logs a failure itself; nothing else depends on the entry at the first start.
        static_cast<void>(vuq::writeAutoStartEntry(QCoreApplication::applicationName(),
            QCoreApplication::applicationFilePath(), QString::fromLatin1(kAutoUpArgument)));
    }
    if (!existing.contains(QLatin1String(vuq::UserIni::IsMinimizeToTray)))
        m_userSettings->setValue(QLatin1String(vuq::UserIni::IsMinimizeToTray), true);
    if (!existing.contains(QLatin1String(vuq::UserIni::IsCloseToTray)))
        m_userSettings->setValue(QLatin1String(vuq::UserIni::IsCloseToTray), true);
    // Asking for the handle creates the native window.
    m_userSettings->setValueIfChanged(QLatin1String(vuq::UserIni::MainWinIdNum), qulonglong(winId()));
    // On disk now: a start that ends abnormally keeps its first-start settings.
    if (!m_userSettings->sync())
        qCWarning(lcUi) << "the first-start settings could not be stored in" << m_userIniPath;
}

void DMainWidget::createPages()
{
    // Kept out of the window until its tab is first shown: the window's first show then neither polishes nor
    // lays out the device page's large form. The window deletes it either way.
    m_devicePage = new DDevicePage();
    m_devicePage->setXmlInterface(m_macroFilePath, m_xml);
    connect(
        m_devicePage, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);

    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_devicePage, &DDevicePage::sameModelSerialsChanged, m_homePage, &DHomePage::setSerialNumbers);
    // The window switches to the device tab before the device page opens the device.
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    m_homePage->updateDeviceList(m_devicePage->getHidStructInfoList());

    m_macroPage = new DMacroPage(ui->page_Macro);
    ui->page_Macro->layout()->addWidget(m_macroPage);
    m_macroPage->setXmlInterface(m_macroFilePath, m_xml);
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
        &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
        &DDevicePage::sigHookKeyboardRecviveStreamToDevice);

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_currentTab)
        return;
    if (m_devicePage->getPendingChangeFlag()) {
        const int answer = m_devicePage->askSaveLightChanges();
        if (answer == DDevicePage::AnswerStay) {
            ui->pushButton_Device->setChecked(true);
            return;
        }
        if (answer == DDevicePage::AnswerSave) {
            ui->pushButton_Device->setChecked(true);
            m_devicePage->saveLightChanges();
            m_devicePage->clearLightChangedFlag();
            return;
        }
        m_devicePage->discardLightChanges();
    }
    m_currentTab = selIndex;
    m_macroPage->setPageActive(false);
    stopMacroRecording();

    switch (selIndex) {
    case TabHome:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case TabDevice:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        m_devicePage->loadCurrentDeviceView();
        break;
    case TabMacro: {
        // The page's styling loads its list: a page styled now has it already (a library of a thousand macros
        // takes seconds to list).
        const bool listed = preparePage(ui->page_Macro);
        m_macroPage->setPageActive(true);
        m_macroPage->loadKeyboardInfo();
        if (!listed)
            m_macroPage->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    }
    case TabLinkage:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    default:
        break;
    }
}

void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    Q_UNUSED(hidPath)
    m_currentTab = TabDevice;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
}

void DMainWidget::stopMacroRecording()
{
    if (m_macroPage && m_macroPage->isRecording())
        m_macroPage->switchRecordStatus();
}
