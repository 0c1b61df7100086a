// The question the firmware upgrade asks (here: the upgrade could not be noted; upgrade anyway?) is drawn in the
// upgrade window's theme, every text of it reads and the answer Return gives is marked, in every theme.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "platform/devicenotifier_fake.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradelines.h"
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
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestFirmwareQuestion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionTakesTheWindowsTheme_data();
    void questionTakesTheWindowsTheme();
    void languages_data();
    void serialEndStaysOnOneLine_data() { languages_data(); }
    void serialEndStaysOnOneLine();
    void noBlankAfterAFullStop_data() { languages_data(); }
    void noBlankAfterAFullStop();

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

void TestFirmwareQuestion::languages_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "English", "Japanese", "Zh_SM", "Zh_TR" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The question about a keyboard in update mode on another port names the keyboard with its serial number's end: at
// any width of the question, in languages that break lines between any two characters too, the end stays on one line.
void TestFirmwareQuestion::serialEndStaysOnOneLine()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const QString serial = QStringLiteral("00112233445566778899AABBCC001111");
    vuq::NoteOffer offer;
    offer.kind = vuq::NoteOffer::OtherPort;
    offer.port = QStringLiteral("1-2");
    offer.reason = vuq::AskReason::OtherPort;
    vuq::UpgradeNote note;
    note.model = QStringLiteral("Kbx054Q");
    note.serial = serial;
    note.port = QStringLiteral("1-1");
    const QString text = vuq::upgradelines::askedPortQuestion(
        offer, note, UpdateFirmwareInfoItem::keyboardName(note.model, note.serial));
    QCoreApplication::removeTranslator(&translator);
    // The end: the ellipsis and the last six characters.
    const int last = text.indexOf(serial.right(6));
    QVERIFY2(last > 0, qPrintable(text));
    const int first = text.lastIndexOf(QChar(0x2026), last);
    QVERIFY2(first >= 0, qPrintable(text));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(11);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (int width = 120; width <= 600; width += 2) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QVERIFY2(line.textStart() <= first || line.textStart() > last,
                qPrintable(QStringLiteral("at %1 px a line begins with %2")
                               .arg(width)
                               .arg(text.mid(line.textStart(), line.textLength()))));
        }
        layout.endLayout();
    }
}

// The line about a keyboard asked about puts its two sentences together as the language writes them: after a
// full stop that takes its own room ("。") no blank follows.
void TestFirmwareQuestion::noBlankAfterAFullStop()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    vuq::NoteOffer offer;
    offer.kind = vuq::NoteOffer::OtherPort;
    offer.port = QStringLiteral("1-1");
    offer.reason = vuq::AskReason::Late;
    vuq::UpgradeNote note;
    note.model = QStringLiteral("Kbx054Q");
    note.port = QStringLiteral("1-1");
    const QString line = vuq::upgradelines::askedPortText(offer, note);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(!line.isEmpty(), qPrintable(language));
    QVERIFY2(!line.contains(QStringLiteral("\u3002 ")), qPrintable(line));
}

QTEST_MAIN(TestFirmwareQuestion)
#include "tst_firmwarequestion.moc"
