// The device page's custom per-key lighting on a simulated keyboard: the list, the keyboard's two slots, the 0x09
// transfer with its closing 0x07, storing painted keys and the default entries.
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "devicepagefixture.h"
#include "filesizelimit.h"
#include "hid/hidreport.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/widgets/cbnotice.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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
    void fiveEntriesShowWithoutScrollingAtTheDefaultSize();
    void uncheckingUsingSendsABlankPictureToTheOldSlot();
    void aThirdEntryTakesSlotOne_data();
    void aThirdEntryTakesSlotOne();
    void clickingARowShowsItsKeysAndSendsNothing();
    void okStoresThePaintedKeysAndSendsThem_data();
    void okStoresThePaintedKeysAndSendsThem();
    void okAfterUsingStoresTheEntryItShows();
    void aFailedStoreOnOkIsToldAndKeepsThePaintedKeys_data();
    void aFailedStoreOnOkIsToldAndKeepsThePaintedKeys();
    void aProfileLoadSendsTheShownEntry();
    void renamingShowsItsOutcome();
    void keysOutsideTheGridAreSkipped();
    void anEmptyListHasNoCurrentRow();
    void withoutASlotOrEntryZeroTheFirstRowIsShown();
    void defaultsFollowTheKeyCount_data();
    void defaultsFollowTheKeyCount();

private:
    // Opens the keyboard and builds the list; the number of reports the keyboard had received by then.
    int openWithList();
    QList<DCustomLightListItem *> rows() const;
    DCustomLightListItem *row(const QString &name) const;
    keyboardButCustom *key(int row, int column) const;
    // The editor holds a key-area setting of the Custom effect, as OK or a profile load finds it.
    void customEffectInEditor();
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
    QCOMPARE(names, QStringList({ "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" }));
    QCOMPARE(list.at(0)->getUsingFlagIndex(), 0);
    QCOMPARE(list.at(1)->getUsingFlagIndex(), 1);
    QVERIFY(list.at(0)->findChild<QCheckBox *>("checkBox")->isChecked());
    QVERIFY(!list.at(2)->findChild<QCheckBox *>("checkBox")->isChecked());
    // The entry in slot 0 is shown: Q lit blue at alpha 180, Esc blank.
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
    QCOMPARE(key(0, 0)->getLightColor(), QColor(0, 0, 0, 128));

    // A second load replaces the rows instead of adding to them.
    m_fixture->page()->loadCustomLightList();
    QCOMPARE(rows().size(), 5);
}

void tst_DevicePageCustomLight::fiveEntriesShowWithoutScrollingAtTheDefaultSize()
{
    // The device page's share of the main window at its smallest (1280 x 715): below the title bar. The window's
    // own minimum size holds there, not the one the page's layout would ask for.
    DDevicePage *page = m_fixture->page();
    page->setMinimumSize(1, 1);
    page->resize(1280, 662);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(m_fixture->openKeyboard());
    m_fixture->widget<QAbstractButton>("pushButton_Led")->click();
    m_fixture->widget<QAbstractButton>("toolButton_CustomLed")->click();
    QVERIFY(m_fixture->widget<QWidget>("frame_CustomLight")->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(page->height(), 662);

    auto *area = m_fixture->widget<QScrollArea>("scrollArea_3");
    const QList<DCustomLightListItem *> list = rows();
    QCOMPARE(list.size(), 5);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    const QRect shown = area->viewport()->rect();
    for (DCustomLightListItem *item : list) {
        const QRect inViewport(item->mapTo(area->viewport(), QPoint(0, 0)), item->size());
        QVERIFY2(shown.contains(inViewport), qPrintable(item->getCustomLightName()));
    }
    // The effect buttons are still all there to reach, above the list.
    QVERIFY(m_fixture->widget<QWidget>("toolButton_Static")->isVisibleTo(page));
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
    // The slot "WASD+Arrows" holds; "Alphabets" holds slot 0. With both in slot 0 (a hand-edited profile) neither
    // holds slot 1, and the later one goes all the same.
    QTest::addColumn<int>("wasdSlot");
    QTest::newRow("slots 0 and 1 taken") << 1;
    QTest::newRow("neither in slot 1") << 0;
}

void tst_DevicePageCustomLight::aThirdEntryTakesSlotOne()
{
    QFETCH(int, wasdSlot);
    const QString released = QStringLiteral("WASD+Arrows");
    const QString kept = QStringLiteral("Alphabets");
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

    QVERIFY(m_fixture->flush());
    QVERIFY(lightReportsFrom(before).isEmpty());
}

void tst_DevicePageCustomLight::okStoresThePaintedKeysAndSendsThem_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("slot");
    QTest::newRow("in use, slot 0") << "Alphabets" << QByteArray("0") << 0;
    // An entry not in use goes to the spare slot 2.
    QTest::newRow("not in use") << "Custom 3" << QByteArray("2") << 2;
}

void tst_DevicePageCustomLight::okStoresThePaintedKeysAndSendsThem()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, index);
    QFETCH(int, slot);
    QVERIFY(m_fixture->openKeyboard());
    DDevicePage *page = m_fixture->page();
    // The lighting view, then the Custom effect: the list appears with the entry in slot 0 shown.
    m_fixture->widget<QAbstractButton>("pushButton_Led")->click();
    m_fixture->widget<QAbstractButton>("toolButton_CustomLed")->click();
    QVERIFY(row("Alphabets"));
    QTest::mousePress(row(entry), Qt::LeftButton);

    // Esc is picked and painted through the editor; Q is painted black; the Fn key and the quote key are lit.
    keyboardButCustom *esc = page->getKeyboardView()->getKeyButtonMap().value(41);
    QVERIFY(esc);
    QTest::mouseClick(esc, Qt::LeftButton);
    auto *editor = page->findChild<ColorWheelTool *>();
    editor->findChild<QLineEdit *>("lineEdit_R")->setText("200");
    editor->findChild<QLineEdit *>("lineEdit_G")->setText("10");
    editor->findChild<QLineEdit *>("lineEdit_B")->setText("20");
    QCOMPARE(esc->getLightColor(), QColor(200, 10, 20, 180));
    key(2, 1)->setLightColor(QColor(0, 0, 0, 180));
    keyboardButCustom *fn = page->getKeyboardView()->getKeyButtonMap().value(-10);
    keyboardButCustom *quote = page->getKeyboardView()->getKeyButtonMap().value(52);
    QVERIFY(fn && quote);
    fn->setLightColor(QColor(0, 255, 0, 180));
    quote->setLightColor(QColor(1, 2, 3, 180));
    const int before = DevicePageFixture::reportCount();

    editor->triggerOk();

    QMap<int, CustomLightKeyInfo> stored;
    for (const CustomLightKeyInfo &item : keysOf(m_fixture->xml(), index.constData()))
        stored.insert(QByteArray(item.keyCode).toInt(), item);
    QVERIFY(!stored.contains(20)); // Q, black
    QCOMPARE(stored.value(41).colorR, 200);
    QCOMPARE(stored.value(41).indexX, esc->getRowIndex());
    QCOMPARE(stored.value(41).indexY, esc->getColumnIndex());
    QCOMPARE(stored.value(41).transparentNum, 128);
    QCOMPARE(vuq::fieldString(stored.value(-10).codeName), QStringLiteral("Fn"));
    QCOMPARE(vuq::fieldString(stored.value(52).codeName), QStringLiteral("' \""));
    QCOMPARE(stored.value(52).colorB, 3);
    for (const CustomLightKeyInfo &item : qAsConst(stored))
        QVERIFY(!QByteArray(item.codeName).contains('"') || QByteArray(item.keyCode) == "52");

    const QList<QByteArray> reports = transferFrom(before);
    QCOMPARE(reports.size(), 9);
    for (int packet = 0; packet < 8; ++packet)
        QCOMPARE(reports.at(packet).left(6).toHex(' '), header(slot, packet).toHex(' '));
    // Cell number row * 22 + column: packet cell / 18, place cell % 18.
    const auto cellColour = [&reports](const keyboardButCustom *lit) {
        const int cell = lit->getRowIndex() * 22 + lit->getColumnIndex();
        return reports.at(cell / 18).mid(6 + (cell % 18) * 3, 3).toHex();
    };
    QCOMPARE(cellColour(esc), QByteArray("c80a14"));
    QCOMPARE(cellColour(quote), QByteArray("010203"));
    QCOMPARE(cellColour(fn), QByteArray("00ff00"));
    QCOMPARE(static_cast<uint8_t>(reports.at(8).at(vuq::kOffsetPayload)), 10);
}

void tst_DevicePageCustomLight::okAfterUsingStoresTheEntryItShows()
{
    // "Alphabets" is shown; "Custom 3" takes slot 1 and becomes the entry OK stores into.
    QVERIFY(m_fixture->openKeyboard());
    m_fixture->widget<QAbstractButton>("pushButton_Led")->click();
    m_fixture->widget<QAbstractButton>("toolButton_CustomLed")->click();
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
    row("Custom 3")->findChild<QCheckBox *>("checkBox")->click();
    QVERIFY(DevicePageFixture::waitForReports(kKeyEffect, 1));
    // The lighting preview runs meanwhile and paints the keys from its own picture.
    QTRY_COMPARE(key(2, 1)->getLightColor().rgb(), QColor(Qt::black).rgb());

    m_fixture->page()->findChild<ColorWheelTool *>()->triggerOk();
    QVERIFY(keysOf(m_fixture->xml(), "2").isEmpty());
    QCOMPARE(keysOf(m_fixture->xml(), "0").size(), 34);
}

void tst_DevicePageCustomLight::aFailedStoreOnOkIsToldAndKeepsThePaintedKeys_data()
{
    // The disk's room: -1 as much as the file holds now (room for the entry without its keys, not for one key more).
    QTest::addColumn<qint64>("room");
    QTest::newRow("less than the file without the entry's keys") << qint64(1024);
    QTest::newRow("the file's size") << qint64(-1);
}

// The painted keys are stored apart from the effect's record: a disk that refuses them makes OK say it failed, even
// when the record itself needed no save, and the keys stay painted so that OK can store them again. The entry is
// stored whole or not at all.
void tst_DevicePageCustomLight::aFailedStoreOnOkIsToldAndKeepsThePaintedKeys()
{
    QFETCH(qint64, room);
    QVERIFY(m_fixture->openKeyboard());
    DDevicePage *page = m_fixture->page();
    m_fixture->widget<QAbstractButton>("pushButton_Led")->click();
    m_fixture->widget<QAbstractButton>("toolButton_CustomLed")->click();
    auto *editor = page->findChild<ColorWheelTool *>();
    // Custom becomes the key area's effect, its record stored.
    editor->triggerOk();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Set light effect successfully"));

    // Esc is painted with a swatch of the colour the record already holds: the record does not change.
    keyboardButCustom *esc = page->getKeyboardView()->getKeyButtonMap().value(41);
    QVERIFY(esc);
    QTest::mouseClick(esc, Qt::LeftButton);
    const colorInfoData record = editor->getColorInfoData();
    const QColor painted(record.ledModeR, record.ledModeG, record.ledModeB);
    QVERIFY(painted != QColor(Qt::black));
    emit editor->findChild<BasicColorArea *>()->colorItemSelcSignal(painted);
    QCOMPARE(esc->getLightColor().rgb(), painted.rgb());

    const QString profile = DevicePageFixture::profileFile();
    const QByteArray before = vuqtest::readFile(profile);
    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    {
        vuqtest::FileSizeLimit full(room < 0 ? before.size() : room);
        QVERIFY(full.isSet());
        editor->triggerOk();
    }
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Set light effect failed"));
    // One failure to tell, with the system's reason, and the file as it was: the entry keeps its keys.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("File too large"));
    QCOMPARE(vuqtest::readFile(profile), before);
    QCOMPARE(esc->getLightColor().rgb(), painted.rgb());

    // OK again, with room on the disk: the painted key is stored.
    editor->triggerOk();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Set light effect successfully"));
    QList<int> codes;
    for (const CustomLightKeyInfo &item : keysOf(m_fixture->xml(), "0"))
        codes << QByteArray(item.keyCode).toInt();
    QVERIFY(codes.contains(41));
    QCOMPARE(codes.size(), 35);
}

void tst_DevicePageCustomLight::aProfileLoadSendsTheShownEntry()
{
    // Outside the lighting view, a profile whose key effect is Custom and whose entries are all unused.
    QVERIFY(m_fixture->openKeyboard());
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    for (const char *index : { "0", "1" })
        QVERIFY(m_fixture->xml()->setCustomLightUsing(file.constData(), "1", index, "UnUsing", -1));
    customEffectInEditor();
    const int before = DevicePageFixture::reportCount();

    m_fixture->page()->onSendSetKeyboardColorData();

    QCOMPARE(rows().first()->getCustomLightName(), QStringLiteral("Alphabets"));
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
    const QList<QByteArray> reports = transferFrom(before);
    QCOMPARE(reports.size(), 9);
    // Its slot number -1 goes out as 0xFF; the stored keys are sent unchanged.
    for (int packet = 0; packet < 8; ++packet)
        QCOMPARE(reports.at(packet).left(6).toHex(' '), header(-1, packet).toHex(' '));
    QCOMPARE(reports.at(2).mid(6 + (2 * 22 + 1 - 36) * 3, 3).toHex(), QByteArray("0000ff"));
    QCOMPARE(keysOf(m_fixture->xml(), "0").size(), 34);
}

void tst_DevicePageCustomLight::customEffectInEditor()
{
    auto *editor = m_fixture->page()->findChild<ColorWheelTool *>();
    colorInfoData setting = editor->getColorInfoData();
    setting.ledKeyboardOrSide = 0;
    setting.ledType = 10;
    editor->setColorInfoData(setting);
}

void tst_DevicePageCustomLight::renamingShowsItsOutcome()
{
    QVERIFY(openWithList() >= 0);
    DCustomLightListItem *entry = row("Custom 4");
    auto *edit = entry->findChild<QLineEdit *>("lineEdit_CustomItemName");
    auto *save = entry->findChild<QPushButton *>("pushButton_Save");
    auto *notice = m_fixture->page()->findChild<CbNotice *>();
    edit->setText(QString());
    save->click();
    QCOMPARE(notice->text(), QStringLiteral("Custom light name can't be empty"));
    edit->setText(QStringLiteral("Night"));
    save->click();
    QCOMPARE(notice->text(), QStringLiteral("Modify custom light name successful"));
    QCOMPARE(entriesOf(m_fixture->xml()).at(3).name, QStringLiteral("Night"));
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

    // OK and the profile load have no entry to store into or send.
    customEffectInEditor();
    const int before = DevicePageFixture::reportCount();
    m_fixture->page()->onSendSetKeyboardColorData();
    QVERIFY(m_fixture->flush());
    QVERIFY(lightReportsFrom(before).isEmpty());
}

void tst_DevicePageCustomLight::withoutASlotOrEntryZeroTheFirstRowIsShown()
{
    // A hand-edited profile: no entry holds a slot and none has index 0.
    QVERIFY(m_fixture->openKeyboard());
    QFile file(DevicePageFixture::profileFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("customLed index=\"0\"", "customLed index=\"7\"")
        .replace("isUsing=\"Using\" usingFlagIndex=\"0\"", "isUsing=\"UnUsing\" usingFlagIndex=\"-1\"")
        .replace("isUsing=\"Using\" usingFlagIndex=\"1\"", "isUsing=\"UnUsing\" usingFlagIndex=\"-1\"");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    m_fixture->page()->loadCustomLightList();
    // The first row is current, and its keys are what the keyboard view shows (and what OK would store).
    QCOMPARE(rows().first()->getCustomLightIndex(), QStringLiteral("7"));
    QCOMPARE(key(2, 1)->getLightColor(), QColor(0, 0, 255, 180));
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

    QVERIFY(m_fixture->page()->createDefaultCustomLights(2));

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
