// The main window in-process: its pages and tabs, the theme applied at construction and the orderly quit.
#include "data/ddatamanager.h"
#include "hid/windowshookinterface.h"
#include "homedevices.h"
#include "platform/inputcapture_fake.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/macro/dmacropage.h"

#include <QPixmapCache>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

class TestDMainWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void builtWithPagesAndTheme();
    void pagesAreBuiltAndStyledWhenFirstShown();
    void tabsSwitchPages();
    void capturedKeysReachTheMacroPageOnceTheKeyPagesExist();
    void tileClickOpensDeviceTab();
    void noStyleSheetWarningInAnyThemeOrPage();
    void hiddenWindowCachesNoPixmaps();
    void quitEndsTheEventLoopWithZero();

private:
    QString shownPage() const { return stack()->currentWidget()->objectName(); }
    QStackedWidget *stack() const { return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main")); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }

    DMainWidget *window = nullptr;
};

void TestDMainWidget::initTestCase()
{
    hometest::freshStore();
    window = new DMainWidget();
    window->show();
}

void TestDMainWidget::builtWithPagesAndTheme()
{
    QVERIFY(button("pushButton_Linkage")->isHidden());
    QCOMPARE(shownPage(), QStringLiteral("page_Home"));
    QVERIFY(button("pushButton_Home")->isChecked());
    QVERIFY(window->findChild<DHomePage *>());
    QVERIFY(window->devicePage());
    QVERIFY(window->findChild<DMacroPage *>());
    QVERIFY(window->minimumSize() == QSize(1280, 715) || window->minimumSize() == QSize(1550, 850));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    // The saved theme (none: the dark one) restyled the title bar last.
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    const QString tabs = window->findChild<QWidget *>(QStringLiteral("frame_ChangPage"))->styleSheet();
    QVERIFY2(tabs.contains(QStringLiteral("rgb(%1)").arg(colors.TextDefaultColor)), qPrintable(tabs));
    QVERIFY(button("pushButton")->styleSheet().contains(QStringLiteral("leftTopLogo_Black.png")));
}

void TestDMainWidget::pagesAreBuiltAndStyledWhenFirstShown()
{
    // Nothing on the device tab is built or styled while the home page is the one shown.
    DDataManager *store = DDataManager::getInstance();
    auto *devices = window->devicePage();
    auto *deviceList = devices->findChild<QWidget *>(QStringLiteral("frame_10"));
    const QString formStyle = deviceList->styleSheet();
    QVERIFY(!devices->keyAssignment()->pagesBuilt());
    QVERIFY(!devices->findChild<DSoftKeyboardPage *>());
    // Outside the window until then, so that the window's first show does not polish it.
    QVERIFY(devices->window() != window);

    // The theme changes while the home page is shown: the device page and its key pages, built only when the
    // tab opens, take that theme and no other.
    store->loadThemeConfig(0);
    const QString darkListColour = store->getThemeColors().DeviceListAreaDefaultBgColor;
    constexpr int kOtherTheme = 2;
    store->loadThemeConfig(kOtherTheme);
    window->onChangAppTheme(kOtherTheme);
    const ThemeColors other = store->getThemeColors();
    QVERIFY(other.DeviceListAreaDefaultBgColor != darkListColour);
    QCOMPARE(deviceList->styleSheet(), formStyle);

    button("pushButton_Device")->click();
    QCOMPARE(shownPage(), QStringLiteral("page_Device"));
    QCOMPARE(devices->window(), window);
    QVERIFY(devices->isVisible());
    QVERIFY2(deviceList->styleSheet().contains(QStringLiteral("rgb(%1)").arg(other.DeviceListAreaDefaultBgColor)),
        qPrintable(deviceList->styleSheet()));
    QVERIFY(devices->keyAssignment()->pagesBuilt());
    auto *softKeyboard = devices->findChild<DSoftKeyboardPage *>();
    QVERIFY(softKeyboard);
    const QString keyboardFrame = softKeyboard->findChild<QWidget *>(QStringLiteral("frame_bg"))->styleSheet();
    QVERIFY2(keyboardFrame.contains(other.DeviceBottomBgColor), qPrintable(keyboardFrame));

    // Back to the dark theme while the home page is shown: the device page follows when it is shown again.
    button("pushButton_Home")->click();
    store->loadThemeConfig(0);
    window->onChangAppTheme(0);
    QVERIFY(deviceList->styleSheet().contains(QStringLiteral("rgb(%1)").arg(other.DeviceListAreaDefaultBgColor)));
    button("pushButton_Device")->click();
    QVERIFY2(deviceList->styleSheet().contains(darkListColour), qPrintable(deviceList->styleSheet() + darkListColour));
    QVERIFY(softKeyboard->findChild<QWidget *>(QStringLiteral("frame_bg"))
                ->styleSheet()
                .contains(store->getThemeColors().DeviceBottomBgColor));
    button("pushButton_Home")->click();
}

void TestDMainWidget::tabsSwitchPages()
{
    auto *macro = window->findChild<DMacroPage *>();
    button("pushButton_Macro")->click();
    QCOMPARE(shownPage(), QStringLiteral("page_Macro"));
    QVERIFY(macro->isPageActive());

    // Leaving the macro tab stops a recording that runs.
    macro->switchRecordStatus();
    button("pushButton_Device")->click();
    QCOMPARE(shownPage(), QStringLiteral("page_Device"));
    QVERIFY(!macro->isPageActive());
    QVERIFY(!macro->isRecording());

    // The tab that is shown already changes nothing.
    window->onCurIndexChanged(DMainWidget::TabDevice);
    QCOMPARE(shownPage(), QStringLiteral("page_Device"));

    button("pushButton_Home")->click();
    QCOMPARE(shownPage(), QStringLiteral("page_Home"));
}

// The key pages, built when the device tab first opens, own capture objects of their own; the captured keys still
// reach the macro page, which records them or hands them on to the device page's key fields.
void TestDMainWidget::capturedKeysReachTheMacroPageOnceTheKeyPagesExist()
{
    vuq::FakeInputCapture capture;
    auto *macro = window->findChild<DMacroPage *>();
    button("pushButton_Device")->click();
    QVERIFY(window->devicePage()->keyAssignment()->pagesBuilt());
    auto *remapHook = window->devicePage()->findChild<DChangeKeyPage *>()->findChild<WindowsHookInterface *>();
    QVERIFY(remapHook);

    QSignalSpy forwarded(macro, &DMacroPage::sigHookKeyboardRecviveStream);
    QCOMPARE(remapHook->startHook(2), 1);
    constexpr int kVkA = 0x41;
    constexpr int kScanA = 0x1E;
    capture.key(kVkA, kScanA, 0);
    capture.key(kVkA, kScanA, vuq::KeyFlagUp);
    remapHook->stopHook();
    QCOMPARE(forwarded.size(), 2);
    QCOMPARE(forwarded.at(0), (QVariantList { 0, 4, 1 }));
    QCOMPARE(forwarded.at(1), (QVariantList { 0, 4, 0 }));
    button("pushButton_Home")->click();
}

namespace {
QStringList g_styleWarnings;
}

void TestDMainWidget::noStyleSheetWarningInAnyThemeOrPage()
{
    // Every widget polished in every theme, with and without the background image (which keeps the colours'
    // alpha): the style-sheet parser has nothing to complain about.
    g_styleWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg && (text.contains(QLatin1String("QCss")) || text.contains(QLatin1String("parse"))))
                g_styleWarnings << text;
        });
    DDataManager *store = DDataManager::getInstance();
    for (const bool backgroundImage : { true, false }) {
        store->setBgImageIsUsing(backgroundImage);
        for (int theme = 0; theme < 5; ++theme) {
            store->loadThemeConfig(theme);
            window->onChangAppTheme(theme);
            for (const char *tab : { "pushButton_Home", "pushButton_Device", "pushButton_Macro" }) {
                button(tab)->click();
                for (QWidget *widget : window->findChildren<QWidget *>())
                    widget->ensurePolished();
                QCoreApplication::processEvents();
            }
        }
    }
    qInstallMessageHandler(previous);
    store->setBgImageIsUsing(false);
    store->loadThemeConfig(0);
    window->onChangAppTheme(0);
    button("pushButton_Home")->click();
    QVERIFY2(g_styleWarnings.isEmpty(),
        qPrintable(QStringLiteral("%1 warnings, first: %2").arg(g_styleWarnings.size()).arg(g_styleWarnings.value(0))));
}

void TestDMainWidget::tileClickOpensDeviceTab()
{
    auto *devices = window->devicePage();
    auto *home = window->findChild<DHomePage *>();
    QSignalSpy homeList(home, &DHomePage::sigHidDeviceListUpdateHome);
    QVERIFY(devices->loadHidList({ hometest::device("kb", "Kbx104"), hometest::device("m", "Kq9", 1) }));
    QCOMPARE(homeList.size(), 1);
    QCOMPARE(devices->getCurrentHidPath(), QStringLiteral("m"));

    emit home->sigHomePage(QStringLiteral("kb"));
    QCOMPARE(shownPage(), QStringLiteral("page_Device"));
    QVERIFY(button("pushButton_Device")->isChecked());
    QCOMPARE(devices->getCurrentHidPath(), QStringLiteral("kb"));
    button("pushButton_Home")->click();
}

// The pixmap cache's flush timer would wake a hidden program: nothing is cached while the window is hidden.
void TestDMainWidget::hiddenWindowCachesNoPixmaps()
{
    const int shownLimit = QPixmapCache::cacheLimit();
    QVERIFY(shownLimit > 0);
    window->hide();
    QCOMPARE(QPixmapCache::cacheLimit(), 0);
    QPixmap drawn(64, 64);
    QVERIFY(!QPixmapCache::insert(QStringLiteral("drawn while hidden"), drawn));
    window->show();
    QCOMPARE(QPixmapCache::cacheLimit(), shownLimit);
    QVERIFY(QPixmapCache::insert(QStringLiteral("drawn while shown"), drawn));
}

void TestDMainWidget::quitEndsTheEventLoopWithZero()
{
    QTimer::singleShot(0, window, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    const QDir logs(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/../LogCollect"));
    QByteArray log;
    for (const QString &file : logs.entryList({ QStringLiteral("*_Log.txt") }, QDir::Files))
        log += vuqtest::readFile(logs.filePath(file));
    QVERIFY(log.contains("********************--------------------*** Stop collect log:"));
}

QTEST_MAIN(TestDMainWidget)
#include "tst_dmainwidget.moc"
