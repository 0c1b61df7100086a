// The main window's tray icon, theme, settings dialog and the end of the program.
#include "ui/mainwidget/dmainwidget.h"

#include "ui_dmainwidget.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/logcollectclass.h"
#include "data/themecolors.h"
#include "data/usersettings.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/heldnotices.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPixmapCache>
#include <QSettings>

namespace {

// 10240 KB, set again on every show after a hide has set the limit to 0.
constexpr int kPixmapCacheKb = 10240; // Qt's own limit
constexpr int kTabFontPointSize = 14;
constexpr int kTitleFontPointSize = 16;

// Theme names used in image file names; empty for an unknown index.
QString themeName(int themeIndex)
{
    // Index 0 is "Black" through 4 "Other"; for example, 2 gives "Blue". The bound comes from the
    // array size, so any index outside 0..4 yields an empty name.
    static const char *const names[] = { "Black", "Light", "Blue", "Pink", "Other" };
    if (themeIndex < 0 || themeIndex >= int(sizeof names / sizeof names[0]))
        return QString();
    return QString::fromLatin1(names[themeIndex]);
}

} // namespace

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // When the pointer enters the main frame, the cursor goes back to the arrow, so a resize
    // cursor shown near the border does not stay over the content.
    if (watched == ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    // The event is only watched, never consumed.
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // Hiding the icon on close keeps it from lingering in the tray once the window closes.
    if (m_trayIcon)
        m_trayIcon->hide();
    QWidget::closeEvent(event);
}

void DMainWidget::createTrayMenu()
{
    // These four texts are set again in omUpdataAllUI after a language change and must match the
    // ones set there.
    m_minimizeAction = new QAction(tr("Minimize(&N)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    m_maximizeAction = new QAction(tr("Maximize(&X)"), this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_restoreAction = new QAction(tr("Revert(&R)"), this);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    // Quitting from the tray takes the same orderly end as the close button.
    m_quitAction = new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), tr("Quit(&Q)"), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::createTrayIcon()
{
    createTrayMenu();
    // The menu exists even with no tray, since omUpdataAllUI renames its actions; in that case
    // m_trayIcon stays null, which the minimise and close buttons check.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")), this);
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A click or double click brings the window back from hidden or minimised; the context click
    // opens the menu by itself.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::onMinApp()
{
    // The window is hidden, not minimised, so only the tray icon can show it again.
    hide();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecording();
    // The user ini is read at each click, so a changed setting takes effect at once.
    const vuq::UserSettings user(m_userIniPath);
    // The window hides only when a tray exists and IsMinimizeToTray is true; a missing key counts
    // as false and gives a normal minimise.
    if (m_trayIcon && user.value(QLatin1String(vuq::UserIni::IsMinimizeToTray), false).toBool()) {
        hide();
        return;
    }
    showMinimized();
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecording();
    const vuq::UserSettings user(m_userIniPath);
    // A missing IsCloseToTray key counts as false, so the close button then quits.
    if (user.value(QLatin1String(vuq::UserIni::IsCloseToTray), false).toBool()) {
        // Without a tray a hidden window could not be brought back.
        if (m_trayIcon)
            hide();
        else
            showMinimized();
        return;
    }
    onQuitApp();
}

void DMainWidget::onQuitApp()
{
    // The stop line is logged before anything is torn down; close() also hides the tray icon
    // through closeEvent, and exit(0) ends the event loop once control returns to it.
    DDataManager::getInstance()->writeLog(vuq::milestoneText(QString::fromLatin1(vuq::MilestoneStopLog)));
    close();
    closeDeviceLinks();
    QCoreApplication::exit(0);
}

void DMainWidget::closeDeviceLinks()
{
    // Does nothing if the device page was never made.
    if (m_devicePage)
        m_devicePage->closeAllLinks();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    stopMacroRecording();
    // The dimming overlay is made once and kept; its geometry is set at each opening because the
    // window may have been resized in the meantime.
    if (!m_settingsOverlay) {
        m_settingsOverlay = new QWidget(this);
        m_settingsOverlay->setObjectName(QStringLiteral("widget"));
        m_settingsOverlay->setWindowFlags(Qt::FramelessWindowHint);
        m_settingsOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
        m_settingsOverlay->setAttribute(Qt::WA_StyledBackground);
    }
    m_settingsOverlay->setGeometry(rect());
    m_settingsOverlay->show();
    m_settingsOverlay->raise();

    // Released when it closes, as it is created anew for every opening.
    auto *dialog = new DSettingsDia(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog gets the firmware info as the scan interface holds it at the moment of opening.
    dialog->setFirmwareInfoMap(m_scanInterface->getFirmwareInfoMap());
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    // Centres the dialog on the window: a window at (100,100) of size 1000x700 with a 400x300
    // dialog puts the dialog at (400,300).
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    // exec() runs a nested event loop until the dialog closes; the overlay is hidden by
    // sigSettingsWindowClose, not here.
    dialog->exec();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_settingsOverlay)
        m_settingsOverlay->hide();
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi resets the texts from the form, so the title, the app name and the tray texts,
    // which the code sets, are set again after it.
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_restoreAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    m_devicePage->updataAllUI();
    m_macroPage->updataAllUI();
    m_homePage->updataAllUI();
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    qCDebug(lcUi) << "------------------------selThemeIndex:" << themeIndex;
    applyTheme(themeIndex);
    // The page on screen takes the theme now; the others when they are next shown, so that a page is styled
    // once per theme and a page nobody opens is not styled at all.
    m_pagesBehindTheme = { ui->page_Home, ui->page_Macro, ui->page_Device };
    // The page on screen is styled at once; preparePage takes it out of the set.
    preparePage(ui->stackedWidget_Main->currentWidget());
}

bool DMainWidget::preparePage(QWidget *host)
{
    // A device page without a parent has not joined the window yet; it is put into its host's
    // layout the first time that host is shown.
    if (host == ui->page_Device && !m_devicePage->parentWidget()) {
        ui->page_Device->layout()->addWidget(m_devicePage);
        m_devicePage->show();
    }
    // QSet::remove returns false when the host was not waiting for the theme, so a page that is
    // already styled is left as it is.
    if (!m_pagesBehindTheme.remove(host))
        return false;
    if (host == ui->page_Home)
        m_homePage->changAppTheme();
    else if (host == ui->page_Macro)
        m_macroPage->changAppTheme();
    else if (host == ui->page_Device)
        m_devicePage->changAppTheme();
    return true;
}

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *store = DDataManager::getInstance();
    // The colours come from the data manager, not from themeIndex, which only picks the image
    // names below.
    const ThemeColors colors = store->getThemeColors();
    m_notices->setTheme(colors);
    QSettings builtIn(QString::fromLatin1(vuq::BuiltInIniPath), QSettings::IniFormat);
    builtIn.setIniCodec("UTF-8");
    // The local-font flag is stored before getFont(0) is asked for the title and tab fonts.
    store->setUseLocalFont(builtIn.value(QLatin1String(vuq::BuiltInIni::UseFontStatus), false).toBool());

    QFont titleFont = store->getFont(0);
    titleFont.setPointSize(kTitleFontPointSize);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(colors.TextCheckedColor));

    // %1 is the default, %2 the hover and %3 the checked colour; the checked tab also gets a 3px
    // underline in the checked colour.
    ui->frame_ChangPage->setStyleSheet(
        QStringLiteral("QPushButton{color: rgb(%1); background: transparent; border: none;}"
                       "QPushButton::unchecked{color: rgb(%1); border: none;}"
                       "QPushButton::hover{color: rgb(%2); border: none;}"
                       "QPushButton::pressed{color: rgb(%3); border: none;}"
                       "QPushButton::checked{color: rgb(%3); border: none; border-bottom: 3px solid rgb(%3);}")
            .arg(colors.TextDefaultColor, colors.TextHoverColor, colors.TextCheckedColor));
    QFont tabFont = store->getFont(0);
    tabFont.setPointSize(kTabFontPointSize);
    for (QWidget *tab : { ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage })
        tab->setFont(tabFont);

    const QString name = themeName(themeIndex);
    // The window buttons in strokes that read on this theme's title bar.
    ui->pushButton_Setting->setStyleSheet(vuq::titleBarButtonStyle(colors, QStringLiteral("setting")));
    ui->pushButton_Min->setStyleSheet(vuq::titleBarButtonStyle(colors, QStringLiteral("minWindow")));
    // Uses the same image names as on_pushButton_Max_clicked, chosen by the current state.
    ui->pushButton_Max->setStyleSheet(vuq::titleBarButtonStyle(
        colors, isMaximized() || isFullScreen() ? QStringLiteral("intoMaxWindow") : QStringLiteral("maxWindow")));
    ui->pushButton_Close->setStyleSheet(vuq::titleBarButtonStyle(colors, QStringLiteral("closeWindow")));
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    // With a background image, the title and main frames take files from the program's images
    // folder; for example, theme 1 gives bgImageTitle_Light.png. The early return leaves
    // frame_Bg's style sheet as it was.
    if (store->getBgImageIsUsing()) {
        const QString dir = QCoreApplication::applicationDirPath();
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{border-image:%1;}")
                .arg(vuq::styleSheetUrl(QStringLiteral("%1/images/bgImageTitle_%2.png").arg(dir, name))));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{border-image:%1;}")
                .arg(vuq::styleSheetUrl(QStringLiteral("%1/images/bgImageMain_%2.png").arg(dir, name))));
        return;
    }
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                       "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255));}")
            .arg(colors.MainWidgetTitleColorStart, colors.MainWidgetTitleColorStop));
    ui->frame_Bg->setStyleSheet(vuq::withRgbaForAlpha(
        QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
            .arg(colors.MainWidgetBorderColor, colors.MainWidgetBgColor)));
    ui->frame_Main->setStyleSheet(vuq::withRgbaForAlpha(
        QStringLiteral("QFrame#frame_Main{\tbackground-color:rgb(%1); }").arg(colors.MainWidgetBgColor)));
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restores the limit that hideEvent set to 0.
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
}

void DMainWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing is cached while hidden, so that no flush timer is started; what is cached goes now.
    QPixmapCache::setCacheLimit(0);
    QPixmapCache::clear();
}
