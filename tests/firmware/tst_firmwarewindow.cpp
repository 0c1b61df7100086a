// The upgrade window's rows and line on simulated keyboards, and what the main window does with the notes list and
// the transfer's thread: a notes list that lies or is long, two rows of one model in every language, texts that
// devices give, the lines of several rows offered at once, restarts counted across arrivals, the thread at the end.
#include "data/ddatamanager.h"
#include "hid/firmwaretransfer.h"
#include "hid/fixedtext.h"
#include "platform/devicenotifier_fake.h"
#include "platform/usbport.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include "hidsim.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr int kWaitMs = 30000;
const QString kModel = QStringLiteral("Kbx054Q");
const QString kOtherModel = QStringLiteral("Kbx074QQQQ");
const QString kSerial = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kOtherSerial = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const std::string kLoaderPath = "/dev/hidraw12";
const std::string kSecondLoaderPath = "/dev/hidraw13";
constexpr int kLoaderPid = 0x3F00;
constexpr QChar kIsolate(0x2066);
constexpr QChar kPopIsolate(0x2069);
constexpr QChar kWordJoiner(0x2060);

QString userIniPath()
{
    return QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
}

vuq::UpgradeNote note(const QString &model, const QString &serial, const QString &port, const QString &path)
{
    return { model, serial, port, QStringLiteral("M252"), path, QStringLiteral("V1.00.01"),
        QStringLiteral("V1.00.03") };
}

HidFirmwareInfo entry(const QString &model, const QString &path)
{
    HidFirmwareInfo info;
    vuq::setFixedText(info.chipName, QStringLiteral("M252"));
    vuq::setFixedText(info.hidName, model);
    vuq::setFixedText(info.hidPath, path);
    vuq::setFixedText(info.version, QStringLiteral("V1.00.01"));
    vuq::setFixedText(info.newVersion, QStringLiteral("V1.00.03"));
    return info;
}

void addBootLoader(const std::string &id, const std::string &path, bool plugged = true)
{
    hidsim::DeviceConfig loader = hidsim::DeviceConfig::bootLoader(id);
    loader.pid = kLoaderPid;
    loader.path = path;
    loader.plugged = plugged;
    hidsim::addDevice(loader);
}

QString withoutIsolates(QString text)
{
    return text.remove(kIsolate).remove(kPopIsolate);
}

// The languages of the interface, by their translation files.
QStringList languages()
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(VUQ_SOURCE_DIR "/resources/translations"))
                                   .entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name))
        names.append(file.chopped(3));
    return names;
}

} // namespace

class TestFirmwareWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The upgrade window is shown and left open; a question is answered No at once and kept.
        DMainWidget::setFirmwareDialogRunner([this](QDialog *dialog) {
            if (auto *question = qobject_cast<QMessageBox *>(dialog)) {
                m_questionText = question->text();
                m_questionFormat = question->textFormat();
                return int(QMessageBox::No);
            }
            dialog->show();
            return 0;
        });
        QMap<QString, QString> likeNames = DDataManager::getInstance()->getLikeNameMap();
        likeNames.insert(kModel, QStringLiteral("Vuq Strike 104 Pro"));
        likeNames.insert(kOtherModel, QStringLiteral("Vuq Forge 104 Max"));
        DDataManager::getInstance()->setLikeNameMap(likeNames);
    }

    void cleanupTestCase()
    {
        DMainWidget::setFirmwareDialogRunner({});
        vuq::setUsbPortLookup({});
    }

    void init()
    {
        hidsim::reset();
        m_ports = { { kLoaderPath, "1-1" }, { kSecondLoaderPath, "2-1" } };
        vuq::setUsbPortLookup([this](const QString &path) {
            std::lock_guard<std::mutex> lock(m_portsLock);
            return QString::fromStdString(m_ports[path.toStdString()]);
        });
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(), {}));
        m_questionText.clear();
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
    }

    void cleanup()
    {
        m_window.reset();
        if (m_translated)
            QCoreApplication::removeTranslator(&m_translator);
        m_translated = false;
        m_source.reset();
    }

    // The largest list the program writes reads whole and sound; one note more is not written.
    void theLargestNotesListIsRead()
    {
        QList<vuq::UpgradeNote> notes;
        for (int i = 0; i < vuq::kMaxUpgradeNotes; ++i)
            notes.append(note(kModel, QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0')),
                QStringLiteral("1-%1").arg(i), QStringLiteral("/dev/hidraw%1").arg(i)));
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(), notes));
        const vuq::UpgradeNotesRead read = vuq::readUpgradeNotesChecked(userIniPath());
        QCOMPARE(read.damage, QString());
        QCOMPARE(read.notes.size(), vuq::kMaxUpgradeNotes);
        QCOMPARE(read.notes.last().port, notes.last().port);
        notes.append(note(kOtherModel, kOtherSerial, QStringLiteral("9-9"), QStringLiteral("/dev/hidraw7")));
        QVERIFY(!vuq::writeUpgradeNotes(userIniPath(), notes));
        QCOMPARE(vuq::readUpgradeNotes(userIniPath()).size(), vuq::kMaxUpgradeNotes);
    }

    // A list whose count lies, that misses an entry or holds far too many is read at once for what it holds (no
    // more than the bound), set aside in a copy with a notice, and written anew; the other settings stay.
    void aDamagedNotesListIsSetAside_data()
    {
        QTest::addColumn<QString>("claimed"); // the list's size key
        QTest::addColumn<QList<int>>("entries"); // the numbers of the entries in the file
        QTest::addColumn<int>("kept");
        QTest::newRow("a count far past its entries") << "2147483647" << QList<int>({ 1, 2 }) << 2;
        QTest::newRow("a count that is no number") << "many" << QList<int>({ 1, 2 }) << 2;
        QTest::newRow("an entry missing") << "3" << QList<int>({ 1, 2, 4 }) << 3;
        QList<int> thousand;
        for (int i = 1; i <= 1000; ++i)
            thousand.append(i);
        QTest::newRow("a thousand entries") << "1000" << thousand << vuq::kMaxUpgradeNotes;
    }

    void aDamagedNotesListIsSetAside()
    {
        QFETCH(QString, claimed);
        QFETCH(QList<int>, entries);
        QFETCH(int, kept);
        const QString folder = QFileInfo(userIniPath()).path();
        for (const QString &old : QDir(folder).entryList({ QStringLiteral("*.broken-*") }))
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + old));
        {
            QSettings ini(userIniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/selectLanguageIndex"), 3);
            for (const int n : entries) {
                const QString prefix = QStringLiteral("UnfinishedFirmwareUpgrades/%1/").arg(n);
                ini.setValue(prefix + QStringLiteral("model"), kModel);
                ini.setValue(prefix + QStringLiteral("serial"), QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0')));
                ini.setValue(prefix + QStringLiteral("port"), QStringLiteral("1-%1").arg(n));
                ini.setValue(prefix + QStringLiteral("chip"), QStringLiteral("M252"));
            }
            ini.setValue(QStringLiteral("UnfinishedFirmwareUpgrades/size"), claimed);
        }

        m_window = std::make_unique<DMainWidget>();
        QCOMPARE(m_window->upgradeNotes().size(), kept);
        QCOMPARE(m_window->upgradeNotes().first().port, QStringLiteral("1-1"));
        const QStringList copies = QDir(folder).entryList({ QStringLiteral("DulvexConfig.ini.broken-*") });
        QCOMPARE(copies.size(), 1);
        QSettings copy(folder + QLatin1Char('/') + copies.first(), QSettings::IniFormat);
        copy.beginGroup(QStringLiteral("UnfinishedFirmwareUpgrades"));
        QCOMPARE(copy.value(QStringLiteral("size")).toString(), claimed); // the list as it was
        QCOMPARE(copy.childGroups().size(), entries.size());
        copy.endGroup();
        const vuq::UpgradeNotesRead after = vuq::readUpgradeNotesChecked(userIniPath());
        QCOMPARE(after.damage, QString());
        QCOMPARE(after.notes.size(), kept);
        QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat)
                     .value(QStringLiteral("Language/selectLanguageIndex"))
                     .toInt(),
            3);
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(shownOrWaiting(m_window->notices()).contains(copies.first()), kWaitMs);
    }

    // Two rows of one model and a row of another, at the window's size, in every language: each of the two shows its
    // serial number's end, whole, and keeps its model name whole wherever the name and the end alone fit (the words
    // around the end give way first); every name fits its label, and the rows' columns line up.
    void rowsOfOneModelKeepTheirSerialEnds_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void rowsOfOneModelKeepTheirSerialEnds()
    {
        QFETCH(QString, language);
        useLanguage(language);
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({ entry(kModel, QStringLiteral("/dev/hidraw3")),
                                        entry(kModel, QStringLiteral("/dev/hidraw7")),
                                        entry(kOtherModel, QStringLiteral("/dev/hidraw9")) },
            {});
        dialog.rows().at(0)->setNotedSerial(kSerial);
        dialog.rows().at(1)->setNotedSerial(QStringLiteral("00000000000000000000000000ZZ9911"));
        dialog.rows().at(2)->setNotedSerial(kOtherSerial);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The columns start at the same places in every row, and the progress bars are as long.
        const auto place = [&dialog](int row, const char *name) {
            auto *widget = dialog.rows().at(row)->findChild<QWidget *>(QString::fromLatin1(name));
            return QRect(widget->mapTo(&dialog, QPoint()), widget->size());
        };
        // (Once the rows have laid themselves out.)
        for (const char *name : { "label_HidLikeName", "label_3", "progressBar", "label_NewVer" }) {
            for (int row = 1; row < 3; ++row) {
                QTRY_VERIFY2(place(row, name).left() == place(0, name).left(),
                    qPrintable(QStringLiteral("%1 of row %2 at %3, of the first at %4")
                                   .arg(QLatin1String(name))
                                   .arg(row)
                                   .arg(place(row, name).left())
                                   .arg(place(0, name).left())));
            }
        }
        QCOMPARE(place(2, "progressBar").width(), place(0, "progressBar").width());
        const QStringList ends = { QStringLiteral("…ABCDEF"), QStringLiteral("…ZZ9911") };
        const QString model = QStringLiteral("Vuq Strike 104 Pro");
        for (int i = 0; i < 3; ++i) {
            auto *label = dialog.rows().at(i)->findChild<QLabel *>(QStringLiteral("label_HidLikeName"));
            QTRY_VERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                qPrintable(QStringLiteral("%1 in %2 pixels").arg(label->text()).arg(label->contentsRect().width())));
        }
        for (int i = 0; i < 2; ++i) {
            UpdateFirmwareInfoItem *row = dialog.rows().at(i);
            auto *label = row->findChild<QLabel *>(QStringLiteral("label_HidLikeName"));
            const QString shown = withoutIsolates(row->displayedName()).remove(kWordJoiner);
            QVERIFY2(shown.contains(ends.at(i)), qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("Vuq")), qPrintable(shown));
            // The short form, the model name and the end, fits the column (English, German and Polish always): the
            // model name stays whole.
            const bool shortFormFits = label->fontMetrics().horizontalAdvance(model + QStringLiteral(" ") + ends.at(i)
                                           + QStringLiteral(" "))
                <= label->contentsRect().width();
            if (shortFormFits || QStringList({ "English", "German", "Polish" }).contains(language))
                QTRY_VERIFY2(withoutIsolates(row->displayedName()).remove(kWordJoiner).contains(model),
                    qPrintable(withoutIsolates(row->displayedName())));
        }
    }

    // A port or serial number that looks like markup is shown as it is: in the row, the line and the question.
    void deviceTextIsShownAsItIs()
    {
        m_ports[kSecondLoaderPath] = "<b>2-1</b>";
        addBootLoader("bl2", kSecondLoaderPath);
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(),
            { note(kModel, QStringLiteral("<i>0123456789ABCDEF0123456789</i>"), QStringLiteral("1-1"),
                QStringLiteral("/dev/hidraw3")) }));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(m_window->checkUpgradeableDevices(1));
        DUpdateFirmwareDia *dialog = m_window->upgradeDialog();
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->statusText().contains(QStringLiteral("<b>2-1</b>")), kWaitMs);
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text().contains(QLatin1Char('<')))
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + label->text()));
        }
        dialog->rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_questionText.isEmpty(), kWaitMs);
        QVERIFY2(m_questionText.contains(QStringLiteral("<b>2-1</b>")), qPrintable(m_questionText));
        QCOMPARE(m_questionFormat, Qt::PlainText);
    }

    // Two noted keyboards are offered at once, one on its own port, one on another, both found at the start: the
    // line says for each why it is asked about, naming it; in Arabic the lines run from the right, and the names and
    // ports stay left to right.
    void severalRowsOfferedHaveALineEach_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Arabic") << "Arabic";
    }

    void severalRowsOfferedHaveALineEach()
    {
        QFETCH(QString, language);
        useLanguage(language);
        addBootLoader("bl1", kLoaderPath);
        addBootLoader("bl2", kSecondLoaderPath);
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(),
            { note(kModel, kSerial, QStringLiteral("1-1"), QStringLiteral("/dev/hidraw3")),
                note(kOtherModel, kOtherSerial, QStringLiteral("1-2"), QStringLiteral("/dev/hidraw7")) }));
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QVERIFY(m_window->checkUpgradeableDevices(1));
        DUpdateFirmwareDia *dialog = m_window->upgradeDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 2);
        const bool isolated = language == QLatin1String("Arabic");
        // The first keyboard's boot loader was on its port 1-1 at the start: that is the reason its line gives.
        const QString atStart = QCoreApplication::translate("DMainWidget",
            "A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; "
            "it was there before the program started, so it may be another keyboard.")
                                    .arg(isolated ? kIsolate + QStringLiteral("1-1") + kPopIsolate : QStringLiteral("1-1"));
        const QStringList lines = dialog->statusText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(dialog->rows().at(0)->wholeName()) && lines.at(0).contains(atStart),
            qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(dialog->rows().at(1)->wholeName()), qPrintable(lines.at(1)));
        for (const QString &port : { QStringLiteral("2-1"), QStringLiteral("1-2") }) {
            const QString run = isolated ? kIsolate + port + kPopIsolate : port;
            QVERIFY2(lines.at(1).contains(run), qPrintable(lines.at(1)));
        }
        // Each line runs in the interface's direction although it begins with a keyboard's Latin name, which keeps
        // its own order: read from the right, each row's words stand beside its own ports.
        for (int row = 0; row < lines.size(); ++row) {
            QVERIFY2(lines.at(row).isRightToLeft() == isolated, qPrintable(lines.at(row)));
            if (isolated) {
                const QString name = kIsolate + dialog->rows().at(row)->wholeName() + kPopIsolate;
                QVERIFY2(lines.at(row).contains(name), qPrintable(lines.at(row)));
            }
        }
    }

    // A boot loader that shows up while a transfer runs does not begin the count of its restarts again: a boot
    // loader that rejects every block takes five attempts, then the transfer fails.
    void restartsAreCountedWhileBootLoadersArrive()
    {
        addBootLoader("bl1", kLoaderPath);
        hidsim::device("bl1").setBootLoaderReply(1);
        m_window = std::make_unique<DMainWidget>();
        vuq::FirmwareTransfer *transfer = m_window->firmwareTransfer();
        int arrivals = 0;
        // Each failed attempt: a boot loader arrives before the transfer decides on its restart.
        connect(
            transfer, &vuq::FirmwareTransfer::attemptFailed, this,
            [&] {
                if (++arrivals <= 10)
                    m_window->ontheHidIntoFirmwareUpgrade();
            },
            Qt::BlockingQueuedConnection);
        QSignalSpy failed(transfer, &vuq::FirmwareTransfer::failed);
        QVERIFY(transfer->start(job()));
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(int(hidsim::writesTo(kLoaderPath).size()), 1 + vuq::FirmwareTransfer::kMaxRestarts);
    }

    // Last, since the application ends its event loop once: at the end the transfer's thread, which has finished,
    // is joined (the transfer goes).
    void theEndJoinsTheTransfersThread()
    {
        addBootLoader("bl1", kLoaderPath);
        m_window = std::make_unique<DMainWidget>();
        vuq::FirmwareTransfer *transfer = m_window->firmwareTransfer();
        QSignalSpy succeeded(transfer, &vuq::FirmwareTransfer::succeeded);
        QSignalSpy gone(transfer, &QObject::destroyed);
        QVERIFY(transfer->start(job()));
        QVERIFY(succeeded.wait(kWaitMs));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QCOMPARE(gone.size(), 1);
    }

private:
    void useLanguage(const QString &language)
    {
        if (language == QLatin1String("English"))
            return;
        QVERIFY2(
            m_translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(language)), qPrintable(language));
        QCoreApplication::installTranslator(&m_translator);
        m_translated = true;
    }

    static std::shared_ptr<vuq::FirmwareJob> job()
    {
        auto job = std::make_shared<vuq::FirmwareJob>();
        job->image = QByteArray(0x10000, '\0');
        job->imageSize = 0x10000;
        job->bootLoaderPath = QString::fromStdString(kLoaderPath);
        job->bootLoaderPort = QStringLiteral("1-1");
        return job;
    }

    static QString shownOrWaiting(const HeldNotices *notices)
    {
        return notices->waiting().join(QLatin1Char('\n')) + QLatin1Char('\n') + notices->toast()->text();
    }

    std::mutex m_portsLock;
    std::map<std::string, std::string> m_ports;
    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
    QTranslator m_translator;
    bool m_translated = false;
    QString m_questionText;
    Qt::TextFormat m_questionFormat = Qt::AutoText;
};

QTEST_MAIN(TestFirmwareWindow)
#include "tst_firmwarewindow.moc"
