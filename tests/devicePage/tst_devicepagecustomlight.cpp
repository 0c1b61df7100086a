// The device page's custom per-key lighting on a simulated keyboard: the list, the keyboard's two slots, the 0x09
// transfer with its closing 0x07, storing painted keys and the default entries.
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"

#include <QCheckBox>
#include <QLayout>
#include <QtTest>

using vuqtest::DevicePageFixture;

namespace {

constexpr uint8_t kCustomLight = vuq::cmd::CustomKeyColours;
constexpr uint8_t kKeyEffect = vuq::cmd::KeyEffect;

struct Entry
{
    QString name;
    QString state;
    int slot;
};

QList<Entry> entriesOf(xmlInterface *xml, const char *profile = "1")
{
    QList<CustomLightInfo> list;
    xml->getCustomLightList(QFile::encodeName(DevicePageFixture::profileFile()).constData(), profile, list);
    QList<Entry> entries;
    for (const CustomLightInfo &info : qAsConst(list))
        entries << Entry { vuq::fieldString(info.name), vuq::fieldString(info.isUsing), info.usingFlagIndex };
    return entries;
}

QList<CustomLightKeyInfo> keysOf(xmlInterface *xml, const char *entry, const char *profile = "1")
{
    QList<CustomLightKeyInfo> keys;
    xml->getCustomLightItems(QFile::encodeName(DevicePageFixture::profileFile()).constData(), profile, entry, keys);
    return keys;
}

// The 0x09 and 0x07 reports the keyboard received from index `from` of its log on, in order.
QList<QByteArray> lightReportsFrom(int from)
{
    QList<QByteArray> reports;
    for (const QByteArray &report : DevicePageFixture::reportsTo("/dev/hidraw3", from)) {
        const auto command = static_cast<uint8_t>(report.at(vuq::kOffsetCommand));
        if (command == kCustomLight || command == kKeyEffect)
            reports << report;
    }
    return reports;
}

QByteArray header(int slot, int packet)
{
    QByteArray bytes(6, '\0');
    bytes[0] = char(vuq::kReportId);
    bytes[1] = char(kCustomLight);
    bytes[2] = char(slot & 0xFF);
    bytes[4] = char(packet);
    bytes[5] = char(packet < 7 ? 0x36 : 0x12);
    return bytes;
}

} // namespace

class tst_DevicePageCustomLight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listShowsTheProfilesEntries();
    void uncheckingUsingSendsABlankPictureToTheOldSlot();
    void aThirdEntryTakesSlotOne_data();
    void aThirdEntryTakesSlotOne();
    void clickingARowShowsItsKeysAndSendsNothing();
    void keysOutsideTheGridAreSkipped();
    void anEmptyListHasNoCurrentRow();
    void defaultsFollowTheKeyCount_data();
    void defaultsFollowTheKeyCount();

private:
    // Opens the keyboard and builds the list; the number of reports the keyboard had received by then.
    int openWithList();
    QList<DCustomLightListItem *> rows() const;
    DCustomLightListItem *row(const QString &name) const;
    keyboardButCustom *key(int row, int column) const;
    // Waits until the transfer that started after report `from` has ended with its 0x07.
    QList<QByteArray> transferFrom(int from) const;

    std::unique_ptr<DevicePageFixture> m_fixture;
};

void tst_DevicePageCustomLight::init()
{
    m_fixture = std::make_unique<DevicePageFixture>();
}

void tst_DevicePageCustomLight::cleanup()
{
    m_fixture.reset();
}

int tst_DevicePageCustomLight::openWithList()
{
    if (!m_fixture->openKeyboard())
        return -1;
    m_fixture->page()->loadCustomLightList();
    return DevicePageFixture::reportCount();
}

QList<DCustomLightListItem *> tst_DevicePageCustomLight::rows() const
{
    // The layout holds the rows in list order; rows of an earlier list may still wait for their deletion.
    QList<DCustomLightListItem *> list;
    QLayout *layout = m_fixture->widget<QWidget>("scrollAreaWidgetContents_3")->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *item = qobject_cast<DCustomLightListItem *>(layout->itemAt(i)->widget()))
            list << item;
    return list;
}

DCustomLightListItem *tst_DevicePageCustomLight::row(const QString &name) const
{
    for (DCustomLightListItem *item : rows())
        if (item->getCustomLightName() == name)
            return item;
    return nullptr;
}

keyboardButCustom *tst_DevicePageCustomLight::key(int row, int column) const
{
    return m_fixture->page()->getKeyboardView()->keyButtons[row][column];
}

QList<QByteArray> tst_DevicePageCustomLight::transferFrom(int from) const
{
    if (!QTest::qWaitFor([from] { return DevicePageFixture::reportsOf(kKeyEffect, "/dev/hidraw3", from).size() >= 1; }))
        return {};
    return lightReportsFrom(from);
}

void tst_DevicePageCustomLight::listShowsTheProfilesEntries()
{
    QVERIFY(openWithList() >= 0);
    const QList<DCustomLightListItem *> list = rows();
    QStringList names;
    for (const DCustomLightListItem *item : list)
        names << item->getCustomLightName();
    QCOMPARE(names,
        QStringList({ "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" }));
    QCOMPARE(list.at(0)->getUsingFlagIndex(), 0);
    QCOMPARE(list.at(1)->getUsingFlagIndex(), 1);
    QVERIFY(list.at(0)->findChild<QCheckBox *>("checkBox")->isChecked());
    QVERIFY(!list.at(2)->findChild<QCheckBox *>("checkBox")->isChecked());
    // The entry in slot 0 is shown: Q lit blue at alpha 180, Esc blank.
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
    QCOMPARE(key(1, 0)->getLightColor(), QColor(0, 0, 0, 128));

    // A second load replaces the rows instead of adding to them.
    m_fixture->page()->loadCustomLightList();
    QCOMPARE(rows().size(), 5);
}

void tst_DevicePageCustomLight::uncheckingUsingSendsABlankPictureToTheOldSlot()
{
    const int before = openWithList();
    QVERIFY(before >= 0);
    row("Alphabets")->findChild<QCheckBox *>("checkBox")->click();

    const QList<QByteArray> reports = transferFrom(before);
    QCOMPARE(reports.size(), 9);
    for (int packet = 0; packet < 8; ++packet) {
        const QByteArray &report = reports.at(packet);
        QCOMPARE(report.size(), vuq::kReportSize);
        QCOMPARE(report.left(6).toHex(' '), header(0, packet).toHex(' '));
        QCOMPARE(report.mid(6), QByteArray(vuq::kReportSize - 6, '\0'));
    }
    QCOMPARE(static_cast<uint8_t>(reports.at(8).at(vuq::kOffsetCommand)), kKeyEffect);

    const QList<Entry> entries = entriesOf(m_fixture->xml());
    QCOMPARE(entries.at(0).state, QStringLiteral("UnUsing"));
    QCOMPARE(entries.at(0).slot, -1);
    QCOMPARE(entries.at(1).state, QStringLiteral("Using"));
    QCOMPARE(row("Alphabets")->getUsingFlagIndex(), -1);
    // Its keys stay stored; only the slot is given up.
    QCOMPARE(keysOf(m_fixture->xml(), "0").size(), 34);
}

void tst_DevicePageCustomLight::aThirdEntryTakesSlotOne_data()
{
    QTest::addColumn<int>("wasdSlot");
    QTest::addColumn<QString>("released");
    QTest::addColumn<QString>("kept");
    QTest::newRow("slots 0 and 1 taken") << 1 << "WASD+Arrows" << "Alphabets";
    // A hand-edited profile: both entries claim slot 0, neither holds slot 1; the later one goes.
    QTest::newRow("neither in slot 1") << 0 << "WASD+Arrows" << "Alphabets";
}

void tst_DevicePageCustomLight::aThirdEntryTakesSlotOne()
{
    QFETCH(int, wasdSlot);
    QFETCH(QString, released);
    QFETCH(QString, kept);
    QVERIFY(m_fixture->openKeyboard());
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    QVERIFY(m_fixture->xml()->setCustomLightUsing(file.constData(), "1", "1", "Using", wasdSlot));
    m_fixture->page()->loadCustomLightList();
    const int before = DevicePageFixture::reportCount();

    row("Custom 3")->findChild<QCheckBox *>("checkBox")->click();

    const QList<QByteArray> reports = transferFrom(before);
    QCOMPARE(reports.size(), 9);
    for (int packet = 0; packet < 8; ++packet) {
        QCOMPARE(reports.at(packet).left(6).toHex(' '), header(1, packet).toHex(' '));
        // "Custom 3" has no keys: a black picture.
        QCOMPARE(reports.at(packet).mid(6), QByteArray(vuq::kReportSize - 6, '\0'));
    }
    QCOMPARE(static_cast<uint8_t>(reports.at(8).at(vuq::kOffsetCommand)), kKeyEffect);

    QMap<QString, Entry> byName;
    for (const Entry &entry : entriesOf(m_fixture->xml()))
        byName.insert(entry.name, entry);
    QCOMPARE(byName.value(released).state, QStringLiteral("UnUsing"));
    QCOMPARE(byName.value(released).slot, -1);
    QCOMPARE(byName.value(kept).state, QStringLiteral("Using"));
    QCOMPARE(byName.value(kept).slot, 0);
    QCOMPARE(byName.value("Custom 3").state, QStringLiteral("Using"));
    QCOMPARE(byName.value("Custom 3").slot, 1);
    QVERIFY(!row(released)->findChild<QCheckBox *>("checkBox")->isChecked());
    QCOMPARE(row("Custom 3")->getUsingFlagIndex(), 1);
}

void tst_DevicePageCustomLight::clickingARowShowsItsKeysAndSendsNothing()
{
    const int before = openWithList();
    QVERIFY(before >= 0);
    DCustomLightListItem *wasd = row("WASD+Arrows");
    QTest::mousePress(wasd, Qt::LeftButton);
    QCOMPARE(key(2, 2)->getLightColor(), QColor(255, 0, 0, 180)); // W
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 0, 128)); // Q, lit by "Alphabets" before

    // Painting a key changes what is shown; clicking the selected row again changes nothing.
    key(2, 1)->setLightColor(QColor(10, 20, 30, 180));
    QTest::mousePress(wasd, Qt::LeftButton);
    QCOMPARE(key(2, 1)->getLightColor(), QColor(10, 20, 30, 180));

    QTest::qWait(20);
    QVERIFY(lightReportsFrom(before).isEmpty());
}

void tst_DevicePageCustomLight::keysOutsideTheGridAreSkipped()
{
    QVERIFY(m_fixture->openKeyboard());
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    for (const auto &cell : { std::make_pair(6, 0), std::make_pair(0, 22), std::make_pair(-1, 3) }) {
        CustomLightKeyInfo item;
        vuq::setRecordText(item.keyCode, "4");
        vuq::setRecordText(item.codeName, "A");
        item.indexX = cell.first;
        item.indexY = cell.second;
        item.colorR = 255;
        QVERIFY(m_fixture->xml()->addCustomLightItem(file.constData(), "1", "0", item));
    }
    m_fixture->page()->loadCustomLightList();
    // The entry's real keys are shown all the same.
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
}

void tst_DevicePageCustomLight::anEmptyListHasNoCurrentRow()
{
    QVERIFY(m_fixture->openKeyboard());
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    QVERIFY(m_fixture->xml()->addProfileConfig(file.constData(), "2", "Profile2", "", "", 0));
    m_fixture->page()->onCustomEventChangProfile(2);
    m_fixture->page()->loadCustomLightList();
    QVERIFY(rows().isEmpty());
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 0, 128));
}

void tst_DevicePageCustomLight::defaultsFollowTheKeyCount_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("alphabetKeys");
    QTest::addColumn<QString>("firstAlphabetKey");
    QTest::addColumn<QStringList>("wasdKeys");
    const QStringList wasd { "W", "A", "S", "D" };
    QTest::newRow("104") << 104 << 34 << "Q" << (wasd + QStringList { "Up", "Left", "Down", "Right" });
    QTest::newRow("61") << 61 << 34 << "Q" << wasd;
    QTest::newRow("34") << 34 << 11 << "Num 7" << QStringList { "Up", "Left", "Down", "Right" };
}

void tst_DevicePageCustomLight::defaultsFollowTheKeyCount()
{
    QFETCH(int, keyCount);
    QFETCH(int, alphabetKeys);
    QFETCH(QString, firstAlphabetKey);
    QFETCH(QStringList, wasdKeys);
    DDataManager::getInstance()->setKeyNumMap({ { DevicePageFixture::kKeyboardModel, keyCount } });
    QVERIFY(m_fixture->openKeyboard());
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    QVERIFY(m_fixture->xml()->addProfileConfig(file.constData(), "2", "Profile2", "", "", 0));

    m_fixture->page()->createDefaultCustomLights(2);

    const QList<Entry> entries = entriesOf(m_fixture->xml(), "2");
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(0).name, QStringLiteral("Alphabets"));
    QCOMPARE(entries.at(4).name, QStringLiteral("Custom 5"));
    QCOMPARE(entries.at(4).slot, -1);
    // The profile that the opening created got the same defaults.
    for (const char *profile : { "1", "2" }) {
        const QList<CustomLightKeyInfo> alphabet = keysOf(m_fixture->xml(), "0", profile);
        QCOMPARE(alphabet.size(), alphabetKeys);
        QCOMPARE(vuq::fieldString(alphabet.first().codeName), firstAlphabetKey);
        QStringList wasd;
        for (const CustomLightKeyInfo &item : keysOf(m_fixture->xml(), "1", profile))
            wasd << vuq::fieldString(item.codeName);
        QCOMPARE(wasd, wasdKeys);
    }
}

QTEST_MAIN(tst_DevicePageCustomLight)
#include "tst_devicepagecustomlight.moc"
