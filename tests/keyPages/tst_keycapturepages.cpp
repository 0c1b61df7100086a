// The remap and key combination pages: loading, capturing, storing, and the capture started by their key field.
#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeycombinationpage.h"

#include "keypagefixture.h"
#include "platform/inputcapture_fake.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using vuqtest::KeyPageFixture;
using vuqtest::PageSignalLog;

namespace {

const QMap<int, QString> kKeyNames { { 4, QStringLiteral("A") }, { 5, QStringLiteral("B") },
    { 20, QStringLiteral("Q") }, { 41, QStringLiteral("Esc") } };

// The template keyword is required because findChild is a member template called through the
// dependent type Page; without it the call would not parse inside this function template.
template <typename Page> QPushButton *button(Page &page, const char *name)
{
    return page.template findChild<QPushButton *>(QLatin1String(name));
}

// Combination signals on top of the common ones.
void logCombination(DKeyCombinationPage &page, QStringList &lines)
{
    // Writes into the same list that PageSignalLog fills, so an expected sequence mixes the common
    // signals and the combination signals in the order they were emitted.
    QObject::connect(
        &page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, &page, [&lines] { lines << "reset"; });
    // A refused key is logged with its code; for example, a third modifier 226 gives "refuse 226".
    QObject::connect(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, &page,
        [&lines](int key) { lines << QStringLiteral("refuse %1").arg(key); });
}

} // namespace

// Every slot builds its own KeyPageFixture and page, so no stored item or page state carries over
// from one case to the next.
class TestKeyCapturePages : public QObject
{
    Q_OBJECT
private slots:
    void remapFreshKeyLoadsEmptyAndOkWritesNothing();
    void remapStoresOneItem();
    void remapLoadShowsTargetButStoresNothing();
    void remapRefusesUnknownAndRepeatedTargets();
    void remapAutoSave();
    void failedWriteIsNoSuccess();
    void keyFieldFocusStartsAndStopsCapture();

    void combinationCapture_data();
    void combinationCapture();
    void combinationStoredAndReloadedInBitOrder();
    void combinationThirdModifierRefused();
    void combinationAutoSaveAndCancel();
};

void TestKeyCapturePages::remapFreshKeyLoadsEmptyAndOkWritesNothing()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    PageSignalLog log(page);
    // Targets key 20, captioned Q, on the page; loading then finds no stored item for it.
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"))->text().isEmpty());
    // With no key chosen through setKey, OK has nothing to save: the item count stays 0 and no
    // update or success signal is emitted.
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.totalItems(), 0);
    QVERIFY(log.lines.isEmpty());
}

void TestKeyCapturePages::remapStoresOneItem()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    page.setKey(5);
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"))->text(), QStringLiteral("B"));
    button(page, "pushButton_OK")->click();
    // The stored item reads: key 20, caption Q, kind 0 for a remap, two fields of 1, and the
    // chosen code 5 (B).
    QCOMPARE(f.item(20), QStringLiteral("20|Q|0|1|1|5"));
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));

    // The target is used up by the save: OK alone stores nothing more, the same key chosen again does.
    log.lines.clear();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
    page.setKey(5);
    button(page, "pushButton_OK")->click();
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));
    // The second save replaces the item for key 20 rather than adding one, so key 20 still holds
    // exactly one item.
    QCOMPARE(f.itemCount(20), 1);
    QCOMPARE(f.totalItems(), 1);
}

void TestKeyCapturePages::remapLoadShowsTargetButStoresNothing()
{
    KeyPageFixture f;
    // Key 20 gets a remap (kind 0) to 41, and key 21 gets an item of kind 5 with value -1; loading
    // must show Esc for the first and nothing for the second.
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "20", "Q", "0", "1", "1", "41"));
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "21", "R", "5", "1", "1", "-1"));
    DChangeKeyPage page;
    PageSignalLog log(page);
    page.setKeyNameMap(kKeyNames);
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    QCOMPARE(field->text(), QStringLiteral("Esc"));
    // Loading only displays the stored target; only a key passed through setKey counts as chosen,
    // so OK emits nothing here.
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());

    // A key assigned to another kind shows empty.
    f.target(page, 21, QStringLiteral("R"));
    page.loadCustomKeyInfo();
    QVERIFY(field->text().isEmpty());
}

void TestKeyCapturePages::remapRefusesUnknownAndRepeatedTargets()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    page.setKeyNameMap(kKeyNames);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    // Codes -1 and 99 have no caption in kKeyNames and leave the field empty. Of 41 and then 4,
    // the later choice replaces the earlier one, so A is shown and code 4 is stored.
    page.setKey(-1);
    page.setKey(99);
    QVERIFY(field->text().isEmpty());
    page.setKey(41);
    page.setKey(4);
    QCOMPARE(field->text(), QStringLiteral("A"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|0|1|1|4"));
}

void TestKeyCapturePages::remapAutoSave()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    PageSignalLog log(page);
    page.setKeyNameMap(kKeyNames);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    // Mode 1 hides the frame and stores each accepted key as soon as setKey receives it, with no
    // OK. Mode 0 shows the frame again.
    page.setAutoSaveMode(1);
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    page.setKey(4);
    QCOMPARE(f.item(20), QStringLiteral("20|Q|0|1|1|4"));
    page.setKey(20); // a key may act as itself
    QCOMPARE(f.item(20), QStringLiteral("20|Q|0|1|1|20"));
    // Each auto-saved key emits its own update and success pair, so two keys give four lines.
    QCOMPARE(log.lines, (QStringList { "update 20", "success", "update 20", "success" }));
    page.setAutoSaveMode(0);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
}

// The key's display is refreshed, but no success is claimed for a write that did not happen.
void TestKeyCapturePages::failedWriteIsNoSuccess()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    PageSignalLog log(page);
    page.setKeyNameMap(kKeyNames);
    // The fourth argument selects profile 7, which the fixture's file does not hold; the write
    // fails, the log ends in "failed", and no item is stored.
    f.target(page, 20, QStringLiteral("Q"), 7); // no such profile
    page.setKey(4);
    button(page, "pushButton_OK")->click();
    QCOMPARE(log.lines, (QStringList { "update 20", "failed" }));
    QCOMPARE(f.totalItems(), 0);
}

void TestKeyCapturePages::keyFieldFocusStartsAndStopsCapture()
{
    // The keyboard and mouse install states that the pages set are read back from this object
    // throughout the test.
    vuq::FakeInputCapture capture;
    KeyPageFixture f;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *remap = new DChangeKeyPage;
    auto *combination = new DKeyCombinationPage;
    auto *elsewhere = new QLineEdit;
    layout->addWidget(remap);
    layout->addWidget(combination);
    layout->addWidget(elsewhere);
    QStringList focus;
    connect(remap, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
        [&focus](bool in) { focus << (in ? "remap in" : "remap out"); });
    connect(combination, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
        [&focus](bool in) { focus << (in ? "combination in" : "combination out"); });
    window.show();
    // Qt sends focus events only to an active window; without activation, setFocus would only
    // record the focus widget, and the key fields would never see a focus-in.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    elsewhere->setFocus();
    QVERIFY(!capture.isInstalled(vuq::InputCapture::Keyboard));
    // The QTRY forms poll while processing events, because capture starts and stops in response to
    // focus events rather than during the call itself.
    remap->setInterface(nullptr, &f.xml); // the device page shows the page: its key field takes the focus
    QTRY_VERIFY(capture.isInstalled(vuq::InputCapture::Keyboard));
    // Focus on a key field installs both keyboard and mouse capture, and losing that focus removes
    // both.
    QVERIFY(capture.isInstalled(vuq::InputCapture::Mouse));
    elsewhere->setFocus();
    QTRY_VERIFY(!capture.isInstalled(vuq::InputCapture::Keyboard));
    QVERIFY(!capture.isInstalled(vuq::InputCapture::Mouse));
    combination->setInterface(nullptr, &f.xml);
    QTRY_VERIFY(capture.isInstalled(vuq::InputCapture::Keyboard));
    elsewhere->setFocus();
    QTRY_VERIFY(!capture.isInstalled(vuq::InputCapture::Keyboard));
    // Each page reports exactly one focus-in and one focus-out, and the remap page's pair comes
    // before the combination page's pair.
    QCOMPARE(focus, (QStringList { "remap in", "remap out", "combination in", "combination out" }));
}

void TestKeyCapturePages::combinationCapture_data()
{
    // A row gives the keys typed, the expected field text, the signals emitted while typing, and
    // the stored suffix, which is empty when OK must store nothing. Modifiers are HID codes 224
    // upwards, stored as the mask 1 << (code − 224): 224 L_CTRL is 1, 225 L_SHIFT is 2, 226 L_ALT
    // is 4, and 230 R_ALT is 64. The mask is joined to the final key with a comma.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<QString>("stored");

    QTest::newRow("ctrl a") << QList<int> { 224, 4 } << "L_CTRL+A" << QStringList { "reset" } << "1,4";
    // Typing shift then ctrl shows the modifiers in typing order, while the mask is 2 | 1 = 3.
    QTest::newRow("shift ctrl a") << QList<int> { 225, 224, 4 } << "L_SHIFT+L_CTRL+A" << QStringList { "reset" }
                                  << "3,4";
    // A repeated modifier is counted once: the mask stays 1 and the text shows L_CTRL only once.
    QTest::newRow("ctrl twice") << QList<int> { 224, 224, 4 } << "L_CTRL+A" << QStringList { "reset" } << "1,4";
    QTest::newRow("right alt esc") << QList<int> { 230, 41 } << "R_ALT+Esc" << QStringList { "reset" } << "64,41";
    // A plain key with no modifier before it is not taken as a chord: a reset is emitted, and the
    // field stays empty.
    QTest::newRow("ordinary key first") << QList<int> { 4 } << "" << QStringList { "reset" } << "";
    // Modifiers with no final key are displayed, but they emit nothing and store nothing.
    QTest::newRow("two modifiers alone") << QList<int> { 224, 225 } << "L_CTRL+L_SHIFT" << QStringList() << "";
    // Code 99 has no caption, so the chord ends without a reset, and the field keeps L_CTRL.
    QTest::newRow("key without caption ends the chord") << QList<int> { 224, 99 } << "L_CTRL" << QStringList() << "";
    QTest::newRow("untranslated key after two modifiers")
        << QList<int> { 224, 225, -1 } << "L_CTRL+L_SHIFT" << QStringList { "refuse -1" } << "";
    // After 99 ends the first chord, 226 starts a new one: mask 4 plus B (5) gives "4,5", and the
    // earlier L_CTRL is dropped.
    QTest::newRow("the next key starts a new chord")
        << QList<int> { 224, 99, 226, 5 } << "L_ALT+B" << QStringList { "reset" } << "4,5";
}

void TestKeyCapturePages::combinationCapture()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(QStringList, signalsSeen);
    QFETCH(QString, stored);

    KeyPageFixture f;
    DKeyCombinationPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    // The log is created after loading so that any reset emitted by the load stays out of
    // signalsSeen.
    PageSignalLog log(page);
    logCombination(page, log.lines);
    for (int key : keys)
        page.setKey(key);
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_keyCombination"))->text(), shown);
    QCOMPARE(log.lines, signalsSeen);

    log.lines.clear();
    button(page, "pushButton_OK")->click();
    if (stored.isEmpty()) {
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(f.totalItems(), 0);
    } else {
        // Kind 2 marks a combination. A successful save also emits a reset after success.
        QCOMPARE(f.item(20), QStringLiteral("20|Q|2|1|1|") + stored);
        QCOMPARE(log.lines, (QStringList { "update 20", "success", "reset" }));
        // The saved chord is used up: OK again stores nothing, and the field keeps its text.
        log.lines.clear();
        button(page, "pushButton_OK")->click();
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_keyCombination"))->text(), shown);
    }
}

void TestKeyCapturePages::combinationStoredAndReloadedInBitOrder()
{
    KeyPageFixture f;
    DKeyCombinationPage page;
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_keyCombination"));
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    // Typed shift first, the field shows the typing order, while the stored mask is 2 | 1 = 3 with
    // key 4.
    for (int key : { 225, 224, 4 })
        page.setKey(key);
    QCOMPARE(field->text(), QStringLiteral("L_SHIFT+L_CTRL+A"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|2|1|1|3,4"));

    // A shorter chord captured later does not cut a longer stored one on the next load.
    f.target(page, 21, QStringLiteral("R"));
    page.loadCustomKeyInfo();
    page.setKey(224);
    page.setKey(5);
    QCOMPARE(field->text(), QStringLiteral("L_CTRL+B"));
    f.target(page, 20, QStringLiteral("Q"));
    PageSignalLog log(page);
    logCombination(page, log.lines);
    page.loadCustomKeyInfo();
    QCOMPARE(field->text(), QStringLiteral("L_CTRL+L_SHIFT+A"));
    QCOMPARE(log.lines, (QStringList { "reset" }));
    // Shown, not captured: OK stores nothing.
    log.lines.clear();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
}

void TestKeyCapturePages::combinationThirdModifierRefused()
{
    KeyPageFixture f;
    DKeyCombinationPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    // With two modifiers already held, 226 is refused with one signal carrying its code. The field
    // keeps the first two modifiers, and OK stores nothing.
    QSignalSpy refused(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
    PageSignalLog log(page);
    for (int key : { 224, 225, 226 })
        page.setKey(key);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toInt(), 226);
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_keyCombination"))->text(),
        QStringLiteral("L_CTRL+L_SHIFT"));
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(f.totalItems(), 0);
}

void TestKeyCapturePages::combinationAutoSaveAndCancel()
{
    KeyPageFixture f;
    DKeyCombinationPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.setKeyNameMap(kKeyNames);
    page.loadCustomKeyInfo();
    page.setAutoSaveMode(1);
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    PageSignalLog log(page);
    logCombination(page, log.lines);
    // R_CTRL 228 gives mask 1 << 4 = 16. With Esc (41) the chord completes and is stored at once
    // as "16,41". The log holds one reset before the write and one after success.
    page.setKey(228);
    page.setKey(41);
    QCOMPARE(f.item(20), QStringLiteral("20|Q|2|1|1|16,41"));
    QCOMPARE(log.lines, (QStringList { "reset", "update 20", "success", "reset" }));

    page.setAutoSaveMode(0);
    // Back in manual mode, a pending L_CTRL is discarded by Cancel, which emits reset and then
    // cancel, empties the field, and leaves the stored item as it was.
    page.setKey(224);
    log.lines.clear();
    button(page, "pushButton_Cancel")->click();
    QCOMPARE(log.lines, (QStringList { "reset", "cancel" }));
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_keyCombination"))->text().isEmpty());
    QCOMPARE(f.item(20), QStringLiteral("20|Q|2|1|1|16,41"));
}

QTEST_MAIN(TestKeyCapturePages)
#include "tst_keycapturepages.moc"
