// The question the firmware upgrade asks (here: the upgrade could not be noted; upgrade anyway?) is drawn in the
// upgrade window's theme, every text of it reads and the answer Return gives is marked, in every theme.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "platform/devicenotifier_fake.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/dmainwidget.h"

#include "contrastreading.h"
#include "hidsim.h"
#include "screentexts.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestFirmwareQuestion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionTakesTheWindowsTheme_data();
    void questionTakesTheWindowsTheme();

private:
    static QString userIniPath()
    {
        return QStringLiteral("%1/%2").arg(
            DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
    }
};

void TestFirmwareQuestion::questionTakesTheWindowsTheme_data()
{
    vuqtest::addAllThemeRows();
}

void TestFirmwareQuestion::questionTakesTheWindowsTheme()
{
    QFETCH(int, theme);
    hidsim::reset();
    hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
    keyboard.path = "/dev/hidraw3";
    keyboard.info = "M252,A1,B2,C3,Kbx054Q,V1.00.01";
    keyboard.serial = "0123456789ABCDEF0123456789ABCDEF";
    hidsim::addDevice(keyboard);

    QStringList weak;
    QColor ground;
    bool defaultMarked = false;
    int asked = 0;
    DMainWidget::setFirmwareDialogRunner([&](QDialog *dialog) {
        auto *question = qobject_cast<QMessageBox *>(dialog);
        if (!question) {
            dialog->show();
            return 0;
        }
        ++asked;
        question->show();
        if (!QTest::qWaitForWindowExposed(question))
            return int(QMessageBox::No);
        const QImage shot = question->grab().toImage();
        weak = vuqtest::weakScreenTexts(
            vuqtest::readScreenTexts(question, shot, QString::fromLatin1(vuqtest::themeName(theme))));
        // The ground is the colour most of the box has.
        QHash<QRgb, int> counts;
        const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                ++counts[rgb.pixel(x, y)];
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = QColor(it.key());
            }
        // No, the answer Return gives, is marked: its frame is not drawn as Yes's is, and it is the default.
        const auto frameRows = [&](QAbstractButton *button) {
            const QPoint top = button->mapTo(question, QPoint(button->width() / 2, 0));
            return QList<QRgb> { rgb.pixel(top), rgb.pixel(top + QPoint(0, 1)) };
        };
        QAbstractButton *no = question->button(QMessageBox::No);
        defaultMarked = question->defaultButton() == no && frameRows(no) != frameRows(question->button(QMessageBox::Yes));
        question->hide();
        return int(QMessageBox::No);
    });

    QVERIFY(vuq::writeUpgradeNotes(userIniPath(), {}));
    auto source = std::make_unique<vuq::FakeDeviceNotifierSource>();
    auto window = std::make_unique<DMainWidget>();
    DDataManager::getInstance()->loadThemeConfig(theme);
    window->onChangAppTheme(theme);
    window->show();
    QVERIFY(window->checkUpgradeableDevices(1));
    QPointer<DUpdateFirmwareDia> dialog = window->upgradeDialog();
    QVERIFY(dialog);
    // The upgrade cannot be noted: a file stands where the settings folder was.
    const QString folder = QFileInfo(userIniPath()).path();
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".kept")));
    QVERIFY(vuqtest::writeFile(folder, QByteArray()));
    dialog->rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
    QTRY_COMPARE(asked, 1);
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + QStringLiteral(".kept"), folder));
    window.reset();
    source.reset();
    DMainWidget::setFirmwareDialogRunner({});

    const ThemeColors colours = DDataManager::getInstance()->getThemeColors();
    QCOMPARE(ground.name(), vuq::themeColor(colours.UpgradeBgColor, 255).name());
    for (const QString &line : qAsConst(weak))
        qInfo().noquote() << "does not read:" << line;
    QVERIFY(weak.isEmpty());
    QVERIFY(defaultMarked);
}

QTEST_MAIN(TestFirmwareQuestion)
#include "tst_firmwarequestion.moc"
