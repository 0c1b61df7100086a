// The device page's strip of device entries with four devices at the window's smallest size: two keyboards of one
// model beside another keyboard and the mouse, and three keyboards of one model beside the mouse, in English, German
// and Japanese. Every entry lies in the strip, without a scroll bar under it, its texts uncut, and each keyboard of a
// model shared names the end of its serial number.
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/dtipinfodia.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 10000;
// The end of a serial number that tells two keyboards of one model apart.
constexpr int kSerialEndChars = 6;
const char kMousePath[] = "/dev/hidraw46";

struct Keyboard
{
    const char *path;
    const char *model;
    const char *serial;
};

const Keyboard kStrikeOne { "/dev/hidraw30", "Kbx054Q", "0123456789ABCDEF0123456789ABCDEF" };
const Keyboard kStrikeTwo { "/dev/hidraw34", "Kbx054Q", "FEDCBA9876543210FEDCBA9876543210" };
const Keyboard kStrikeThree { "/dev/hidraw38", "Kbx054Q", "00112233445566778899AABBCC001111" };
const Keyboard kForge { "/dev/hidraw42", "Kbx074QQQQ", "0000111122223333444455556666BEEF" };

} // namespace

Q_DECLARE_METATYPE(QList<Keyboard>)

class TestDeviceStrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyEntryInTheStrip_data();
    void everyEntryInTheStrip();
    void cleanup();

private:
    std::unique_ptr<DMainWidget> m_window;
    QTranslator m_translator;
    bool m_translated = false;
};

void TestDeviceStrip::initTestCase()
{
    hometest::freshStore();
    // The upgrade window the first scan may offer is not run.
    DMainWidget::setFirmwareDialogRunner([](QDialog *) { return 0; });
}

void TestDeviceStrip::cleanup()
{
    m_window.reset();
    if (m_translated)
        QCoreApplication::removeTranslator(&m_translator);
    m_translated = false;
}

void TestDeviceStrip::everyEntryInTheStrip_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<Keyboard>>("keyboards");
    for (const char *language : { "English", "German", "Japanese" }) {
        QTest::addRow("%s, two of one model, another keyboard and the mouse", language)
            << QString::fromLatin1(language) << QList<Keyboard>({ kStrikeOne, kStrikeTwo, kForge });
        QTest::addRow("%s, three of one model and the mouse", language)
            << QString::fromLatin1(language) << QList<Keyboard>({ kStrikeOne, kStrikeTwo, kStrikeThree });
    }
}

void TestDeviceStrip::everyEntryInTheStrip()
{
    QFETCH(QString, language);
    QFETCH(QList<Keyboard>, keyboards);
    if (language != QLatin1String("English")) {
        QVERIFY(m_translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&m_translator);
        m_translated = true;
    }
    hidsim::reset();
    for (const Keyboard &keyboard : qAsConst(keyboards)) {
        hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(keyboard.path);
        config.path = keyboard.path;
        config.serial = keyboard.serial;
        config.info = QStringLiteral("M252,A1,B2,C3,%1,V1.00.03").arg(QLatin1String(keyboard.model)).toStdString();
        hidsim::addDevice(config);
    }
    hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
    mouse.path = kMousePath;
    mouse.serial = "00112233445566778899AABBCCDDEEFF";
    hidsim::addDevice(mouse);

    m_window = std::make_unique<DMainWidget>();
    m_window->devicePage()->setPromptRunner([](QDialog *) { return int(DTipInfoDia::AnswerDiscard); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->resize(m_window->minimumSize());
    m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"))->click();
    DDevicePage *page = m_window->devicePage();
    const QString mousePath = QString::fromLatin1(kMousePath);
    QTRY_VERIFY_WITH_TIMEOUT(page->getKeyboardLink(mousePath) != nullptr, kWaitMs);
    page->onHomePageDeviceItemClicked(mousePath);
    QTRY_COMPARE_WITH_TIMEOUT(page->getCurrentHidPath(), mousePath, kWaitMs);

    auto *strip = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(strip);
    const auto notInSight = [&] {
        QStringList problems;
        const QList<DDeviceListItem *> entries = page->getDeviceItems();
        if (entries.size() != keyboards.size() + 1)
            problems << QStringLiteral("%1 entries").arg(entries.size());
        if (strip->horizontalScrollBar()->isVisible())
            problems << QStringLiteral("a scroll bar runs under the entries");
        for (DDeviceListItem *entry : entries) {
            // A keyboard beside another of its model names the end of its serial number.
            for (const Keyboard &keyboard : qAsConst(keyboards)) {
                const bool twin = std::count_if(keyboards.cbegin(), keyboards.cend(), [&](const Keyboard &other) {
                    return !qstrcmp(other.model, keyboard.model);
                }) > 1;
                const QString end = QString::fromLatin1(keyboard.serial).right(kSerialEndChars);
                if (twin && entry->getHidPath() == QLatin1String(keyboard.path)
                    && !entry->shownDeviceName().contains(end))
                    problems << entry->getHidPath() + QStringLiteral(" does not name ") + end;
            }
            problems += hometest::entryNotWhole(strip, entry);
        }
        return problems;
    };
    // The serial numbers are read and the window laid out in its new size; what is still out of sight then is listed.
    const bool inSight = QTest::qWaitFor([&notInSight] { return notInSight().isEmpty(); }, kWaitMs);
    Q_UNUSED(inSight)
    const QStringList problems = notInSight();
    const QString shots = qEnvironmentVariable("VUQ_TEXTS_SHOTS");
    if (!shots.isEmpty())
        m_window->grab().save(QStringLiteral("%1/device strip %2.png").arg(shots, QTest::currentDataTag()));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDeviceStrip)
#include "tst_devicestrip.moc"
