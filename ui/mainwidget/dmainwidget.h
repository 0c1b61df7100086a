// The program's one top-level window: title bar with tabs, the four pages, the tray icon and the program's end.
#pragma once

#include "hid/hidfirmwareinfo.h"
#include "ui/firmware/upgradeflow.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

namespace Ui {
class DMainWidget;
}

class DDevicePage;
class DHomePage;
class DUpdateFirmwareDia;
class HeldNotices;
class QDialog;
class DLinkagePage;
class DMacroPage;
class MainHidInterFace;
namespace vuq {
class DeviceNotifier;
class HotPlugScheduler;
} // namespace vuq

class QAction;
class QMouseEvent;
class QThread;
class QTimer;
class QButtonGroup;
class QMenu;
class xmlInterface;
namespace vuq {
class UserSettings;
}

// Built once, without parent, by the application object. Its constructor sets the program up:
// device lists, first-start settings, pages, and the first full device scan, whose result has
// reached the device page and the home page when the constructor returns.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    // Tab ids of the tab buttons and pages.
    enum TabId { TabHome = 10, TabDevice = 11, TabMacro = 12, TabLinkage = 13 };

    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // The firmware upgrade's flow (see UpgradeFlow): its window, notes, waits and transfer.
    UpgradeFlow *upgradeFlow() const { return m_upgradeFlow; }
    // Firmware check after a scan (origin 0) or asked for in the settings (origin 1).
    bool checkUpgradeableDevices(int origin) { return m_upgradeFlow->checkUpgradeableDevices(origin); }
    QList<HidFirmwareInfo> upgradeList() const { return m_upgradeFlow->upgradeList(); }
    DUpdateFirmwareDia *upgradeDialog() const { return m_upgradeFlow->upgradeDialog(); }
    int upgradeWindowOpenings() const { return m_upgradeFlow->upgradeWindowOpenings(); }
    // The device page; it joins the window when its tab is first shown.
    DDevicePage *devicePage() const { return m_devicePage; }
    vuq::HotPlugScheduler *hotPlugScheduler() const { return m_hotPlug; }
    // The window's own notices (files set aside, saves that failed), held until the window is on screen.
    HeldNotices *notices() const { return m_notices; }

    static void setFirmwareDialogRunner(std::function<int(QDialog *)> runner)
    {
        UpgradeFlow::setFirmwareDialogRunner(std::move(runner));
    }
    void setBootLoaderArrivalTimeout(int ms) { m_upgradeFlow->setBootLoaderArrivalTimeout(ms); }
    void setOpenAfterScanDelay(int ms) { m_upgradeFlow->setOpenAfterScanDelay(ms); }
    // How long after a boot loader's arrival the firmware update looks at it (1000 ms).
    void setBootLoaderStartDelay(int ms);
    static constexpr int kRestartGraceMs = UpgradeFlow::kRestartGraceMs;
    // See vuq::writeUnasked; measured on the process-wide tick clock.
    static constexpr int kBootLoaderWindowMs = vuq::kBootLoaderWindowMs;
    QList<vuq::UpgradeNote> upgradeNotes() const { return m_upgradeFlow->upgradeNotes(); }
    vuq::FirmwareTransfer *firmwareTransfer() { return m_upgradeFlow->firmwareTransfer(); }
    const vuq::BootLoaderArrivals &bootLoaderArrivals() const { return m_upgradeFlow->bootLoaderArrivals(); }
    int questionedArrival() const { return m_upgradeFlow->questionedArrival(); }

Q_SIGNALS:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public Q_SLOTS:
    void onCurIndexChanged(int selIndex);
    void onHomePageDeviceItemClick(QString hidPath);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onGetHidListSuccessful();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onMinApp();
    // The one orderly end of the program: stop line in the log, the window closed, every device
    // link closed and its threads joined, then the event loop ends with exit code 0.
    void onQuitApp();
    void onCloseWindowForThis_Main();
    void onChangAppTheme(int themeIndex);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void onFirmwareUpgradeCheck();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);

private Q_SLOTS:
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Qt's cache of loaded and drawn pixmaps is kept only while the window shows: its flush timer would wake
    // the program every 10 to 30 s while nothing is shown.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setUpFrame();
    void applyBranding();
    void openMacroLibrary();
    // `original` did not parse and was kept as `setAside`: the user is told, naming the device for a profile.
    void tellFileSetAside(const QString &original, const QString &setAside);
    // A save of the file at path failed for the reason `error`: the user is told, naming the device for a profile.
    void tellSaveFailed(const QString &path, const QString &error);
    void createTabs();
    void startFirstScan();
    void createPages();
    void stopMacroRecording();
    void registerDeviceNotify();
    void createTrayMenu();
    void createTrayIcon();
    void applyTheme(int themeIndex);
    // Readies the page in that host of the stack as it is shown: the device page joins the window on its first
    // showing, and a page is styled if the theme changed since it was last styled (true when it was).
    bool preparePage(QWidget *host);
    void loadDeviceLists();
    void writeFirstStartSettings();
    void closeDeviceLinks();
    void updateResizeRegion(const QPoint &globalPos);

    // Hot plug: notifications in, scans on a short-lived worker thread.
    void onDeviceInterfaceArrived(const QString &interfacePath);
    void onDeviceInterfaceRemoved(const QString &interfacePath);
    // A device link found its device gone: a removal scan settles whether it is back (a device pulled and plugged
    // back at once may leave no other trace).
    void onLinkedDeviceVanished();
    void startHotPlugScan(int scanKind);
    void runHotPlugScan();
    void waitForHotPlugScan();

    Ui::DMainWidget *ui;
    bool m_scanPending = false;
    QStringList m_lastScanPaths; // the devices the last scan listed
    int m_scanKind = 10;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_leftButtonHeld = false;
    int m_resizeRegion = 8;
    int m_currentTab = TabHome;
    QWidget *m_settingsOverlay = nullptr;
    MainHidInterFace *m_scanInterface = nullptr;
    char *m_macroFilePath = nullptr;
    xmlInterface *m_xml = nullptr;
    HeldNotices *m_notices = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_companyName;
    QString m_userIniPath;
    vuq::UserSettings *m_userSettings = nullptr;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    DLinkagePage *m_linkagePage = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
    // Pages whose styling lags behind the current theme; they are styled when next shown.
    QSet<QWidget *> m_pagesBehindTheme;
    vuq::DeviceNotifier *m_deviceNotifier = nullptr;
    vuq::HotPlugScheduler *m_hotPlug = nullptr;
    QPointer<QThread> m_hotPlugWorker;
    QTimer *m_bootLoaderTimer = nullptr;

    // Makes the upgrade flow, which the scans, device changes and the named firmware slots feed.
    void createUpgradeFlow();
    UpgradeFlow *m_upgradeFlow = nullptr;
};
