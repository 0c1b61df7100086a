// The notices that files were set aside while the main window was built: they wait until the window is on
// screen, take turns, name the device whose profile it was and take the theme's colours.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "data/deviceprofilepath.h"
#include "data/macronameinfo.h"
#include "data/xmlsavenotice.h"
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QtTest>

namespace {

const char kSerial1[] = "0123456789ABCDEF0123456789ABCDEF";
const char kSerial2[] = "FEDCBA9876543210FEDCBA9876543210";
const char kMouseSerial[] = "00112233445566778899AABBCCDDEEFF";
// The simulated keyboards' model and the names their tiles show.
const char kKeyboardModel[] = "Kbx027QQQQ";
const char kMouseModel[] = "Kq9";
constexpr int kThreeRunsMs = 30000;

hidsim::DeviceConfig withSerial(hidsim::DeviceConfig config, const char *path, const char *serial)
{
    config.path = path;
    config.serial = serial;
    return config;
}

// A file cut off in the middle of an element.
bool writeBroken(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\"><con") > 0;
}

QString keptAs(const QString &file)
{
    return QRegularExpression::escape(file) + QStringLiteral("\\.broken-\\d{8}-\\d{6}");
}

} // namespace

class TestSetAsideNotices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noticesWaitForTheWindow();
    void eachNoticeHasItsTurnAndNamesTheDevice();
    void noticeReadsInTheTheme_data();
    void noticeReadsInTheTheme();
    void longNoticeStaysInTheWindow();
    void failedSavesNameTheDevice();
    void cleanupTestCase();

private:
    CbNotice *toast() const { return window->notices()->toast(); }
    // Ends the toast's run on its own clock: each notice stays long enough to be read.
    void endRun() const
    {
        QPropertyAnimation *animation = toast()->findChild<QPropertyAnimation *>();
        animation->setCurrentTime(animation->duration());
    }

    DMainWidget *window = nullptr;
};

void TestSetAsideNotices::initTestCase()
{
    DDataManager *store = hometest::freshStore();
    hidsim::reset();
    hidsim::addDevice(withSerial(hidsim::DeviceConfig::keyboard("kb1"), "/dev/hidraw3", kSerial1));
    hidsim::addDevice(withSerial(hidsim::DeviceConfig::keyboard("kb2"), "/dev/hidraw7", kSerial2));
    hidsim::addDevice(withSerial(hidsim::DeviceConfig::mouse("m1"), "/dev/hidraw9", kMouseSerial));
    const QString user = store->getUserConfigPath();
    QVERIFY(writeBroken(user + QLatin1Char('/') + QLatin1String(vuq::MacroLibraryFileName)));
    QVERIFY(writeBroken(vuq::deviceProfilePath(user, kKeyboardModel, kSerial1)));
    QVERIFY(writeBroken(vuq::deviceProfilePath(user, kMouseModel, kMouseSerial)));
    window = new DMainWidget();
}

void TestSetAsideNotices::noticesWaitForTheWindow()
{
    // Built, scanned and themed, but not on screen: every notice still waits.
    QVERIFY(!toast()->isVisible());
    QCOMPARE(window->notices()->waiting().size(), 3);
    // Wide enough for the longest notice to stand whole.
    window->resize(1900, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(toast()->isVisible());
    QCOMPARE(window->notices()->waiting().size(), 2);
}

void TestSetAsideNotices::eachNoticeHasItsTurnAndNamesTheDevice()
{
    QSignalSpy finished(toast(), &CbNotice::sigFinished);
    QStringList seen;
    const auto shown = [&] {
        if (toast()->isVisible() && !seen.contains(toast()->text())) {
            seen << toast()->text();
            endRun();
        }
        return seen.size() == 3 && finished.size() == 3;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shown(),
        qPrintable(seen.join(QLatin1Char('|')) + QStringLiteral(" finished %1").arg(finished.size())), kThreeRunsMs);
    QVERIFY(window->notices()->waiting().isEmpty());

    // The macro library comes first: it is looked at before any device is.
    const QString macroNotice = QStringLiteral("^dulvexMacro\\.xml could not be read; it was kept as %1 and a new one "
                                               "was made$")
                                    .arg(keptAs(QStringLiteral("dulvexMacro.xml")));
    QVERIFY2(QRegularExpression(macroNotice).match(seen.value(0)).hasMatch(), qPrintable(seen.value(0)));
    // Two keyboards of one model are told apart by their serial numbers; the only mouse needs none.
    const QString profile = QStringLiteral("^The profile of %1 could not be read; it was kept as %2 and a new one "
                                           "was made$");
    const QString keyboardNotice = profile.arg(
        QStringLiteral("Vuq Strike 104, serial number %1").arg(kSerial1), keptAs(QStringLiteral("dulvexProFile.xml")));
    const QString mouseNotice
        = profile.arg(QStringLiteral("Vuq Glide M9"), keptAs(QStringLiteral("dulvexProFile.xml")));
    QCOMPARE(seen.filter(QRegularExpression(keyboardNotice)).size(), 1);
    QCOMPARE(seen.filter(QRegularExpression(mouseNotice)).size(), 1);
}

// The keyboard's and the mouse's profiles have the same file name: a failed save of each names its device and the
// system's reason, and the two are two notices, not one counted twice.
void TestSetAsideNotices::failedSavesNameTheDevice()
{
    const QString user = DDataManager::getInstance()->getUserConfigPath();
    const QString reason = QStringLiteral("File too large");
    vuq::XmlSaveNotice::instance()->announceFailed(vuq::deviceProfilePath(user, kKeyboardModel, kSerial1), reason);
    vuq::XmlSaveNotice::instance()->announceFailed(vuq::deviceProfilePath(user, kMouseModel, kMouseSerial), reason);
    vuq::XmlSaveNotice::instance()->announceFailed(
        user + QLatin1Char('/') + QLatin1String(vuq::MacroLibraryFileName), reason);

    QStringList texts = window->notices()->waiting();
    if (toast()->isVisible())
        texts.prepend(toast()->text());
    const QStringList expected = {
        QStringLiteral("The profile of Vuq Strike 104, serial number %1 could not be saved: File too large")
            .arg(kSerial1),
        QStringLiteral("The profile of Vuq Glide M9 could not be saved: File too large"),
        QStringLiteral("dulvexMacro.xml could not be saved: File too large"),
    };
    QCOMPARE(texts.mid(texts.size() - 3), expected);
}

void TestSetAsideNotices::noticeReadsInTheTheme_data()
{
    vuqtest::addThemeRows();
}

void TestSetAsideNotices::noticeReadsInTheTheme()
{
    QFETCH(int, theme);
    DDataManager *store = DDataManager::getInstance();
    store->loadThemeConfig(theme);
    window->onChangAppTheme(theme);
    QTRY_VERIFY(!toast()->isVisible());
    window->notices()->post(QStringLiteral("dulvexMacro.xml could not be saved: No space left on device"));
    QTRY_VERIFY(toast()->isVisible());

    const QImage picture = window->grab().toImage();
    const vuqtest::Reading reading = vuqtest::readArea(picture, toast()->geometry(), QStringLiteral("notice"));
    QVERIFY2(reading.contrast >= vuq::kBodyTextContrast, qPrintable(reading.describe()));
    // The box is the theme's own ground: light on the light theme, dark on the dark one.
    QCOMPARE(reading.ground.lightness() > 128, theme == 1);
    QSignalSpy finished(toast(), &CbNotice::sigFinished);
    endRun();
    QCOMPARE(finished.size(), 1);
}

void TestSetAsideNotices::longNoticeStaysInTheWindow()
{
    window->resize(window->minimumSize());
    const QString longest = QStringLiteral("The profile of Vuq Strike 104, serial number %1 could not be read; it was "
                                           "kept as dulvexProFile.xml.broken-20261214-091139-2 and a new one was made "
                                           "(%2)")
                                .arg(QString(kSerial1), QString(200, QLatin1Char('x')));
    window->notices()->post(longest);
    QTRY_VERIFY(toast()->isVisible());
    QVERIFY(window->rect().contains(toast()->geometry()));
    // Whole, on as many lines as it takes.
    QCOMPARE(toast()->text(), longest);
}

void TestSetAsideNotices::cleanupTestCase()
{
    QTimer::singleShot(0, window, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestSetAsideNotices)
#include "tst_setasidenotices.moc"
