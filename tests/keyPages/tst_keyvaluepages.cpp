// The pages that store a free value: text, launch application and macro binding.
#include "ui/mainwidget/devicePage/keyPages/dkeywithapppage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/keyPages/dmacrocmdpage.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

#include "fakefilechooser.h"
#include "filesizelimit.h"
#include "keypagefixture.h"
#include "xmlrecordformat.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QTextEdit>
#include <QtTest>

using vuqtest::FileSizeLimit;
using vuqtest::KeyPageFixture;
using vuqtest::PageSignalLog;

namespace {

// Tests for the three key pages that store a free value: a text, a program path and a macro
// binding. Each test builds its own KeyPageFixture and points the page at a key with f.target,
// usually followed by loadCustomKeyInfo. It then drives the page's child widgets, looked up by
// object name, and checks two things: the record that f.item reads back from the profile, and the
// page's signals as recorded in PageSignalLog. A record reads key|name|type|count|mode|value. Its
// type field is 6 for text, 8 for a program and 1 for a macro.
QPushButton *button(QWidget &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

// The lookup runs again on each call, so it always returns the page's current text field.
QTextEdit *textEdit(QWidget &page)
{
    return page.findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
}

// The text goes in through the edit's own cursor, as typing would, so the page handles an
// insertion at that position and not a replacement of the whole text; textCap relies on this to
// test the cap and the final cursor position.
void insertAt(QTextEdit *edit, int position, const QString &text)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
    edit->textCursor().insertText(text);
}

// An executable file in the fixture's folder.
QString makeProgram(KeyPageFixture &f, const QString &name)
{
    // The launch page accepts only executable files, so the owner execute bit is what makes this
    // file acceptable; the shebang line only gives it content.
    const QString path = f.dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// Each private slot is a test case; a slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class TestKeyValuePages : public QObject
{
    Q_OBJECT
private slots:
    void textStoredAndLoadedAsPlainText();
    void textCap_data();
    void textCap();
    void textFitsTheFieldInUtf8();
    void sameTextForTwoKeys();
    void failedAppendKeepsTheEarlierAssignment();

    void launchChoosesExecutableFromDesktop();
    void launchStoresTheLoadedKeysOwnProgram();

    void macroFreshKey();
    void macroModes_data();
    void macroModes();
    void macroCopyMadeForTheFirstKeyOnly();
    void macroStoresTheShownMacro();
    void macroEmptyLibraryStoresNothing();
    void macroAutoSaveAndLanguageChange();
    void macroListFollowsTheLibraryWhenShownAgain();
    void macroListReadsInBothThemes_data();
    void macroListReadsInBothThemes();
};

// An empty edit stores nothing. A text is stored verbatim after the fifth '|', and loading puts it
// back into the edit.
void TestKeyValuePages::textStoredAndLoadedAsPlainText()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click(); // empty: nothing
    QVERIFY(log.lines.isEmpty());

    // The markup and the newline check that the text is kept as plain text: not rendered as rich
    // text and not cut at a line break, either when stored or when loaded.
    const QString text = QStringLiteral("<b>bold?</b>\nzweite Zeile äö");
    textEdit(page)->setPlainText(text);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|6|1|1|") + text);
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));

    page.loadCustomKeyInfo();
    QCOMPARE(textEdit(page)->toPlainText(), text);
    QCOMPARE(page.currentText(), text);

    // OK with the edit emptied stores nothing, the old text stays.
    textEdit(page)->clear();
    log.lines.clear();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(f.item(20), QStringLiteral("20|Q|6|1|1|") + text);
}

// Each row gives the starting length, the insertion position, the inserted text, the part of it
// expected to survive and the cursor afterwards; the rows imply a cap of 5000. Example: 4950 plus
// a 100-character paste is 5050, so only the first 50 'p' fit and the cursor ends at 10 + 50 = 60.
void TestKeyValuePages::textCap_data()
{
    QTest::addColumn<int>("before"); // length of the text already there
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // of the 30 characters around the cursor
    QTest::addColumn<int>("cursor");

    const QString paste = QString(50, QLatin1Char('p')) + QString(50, QLatin1Char('q'));
    QTest::newRow("paste 100 at 10 into 4950") << 4950 << 10 << paste << QString(50, QLatin1Char('p')) << 60;
    // At the cap even one typed character is dropped, and the cursor stays where it was.
    QTest::newRow("a key typed at 5000") << 5000 << 2500 << QStringLiteral("k") << QString() << 2500;
    // A character of two code units is kept or cut whole.
    QTest::newRow("pair at 4999") << 4999 << 0 << QStringLiteral("\U0001F600") << QString() << 0;
    // With two units free the whole pair fits, and the cursor moves past both units to 2.
    QTest::newRow("pair at 4998") << 4998 << 0 << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600") << 2;
}

// Besides the cap, the row checks where the kept text lands and that currentText reports exactly
// what the edit shows.
void TestKeyValuePages::textCap()
{
    QFETCH(int, before);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    DKeyWithTextPage page;
    const QString start(before, QLatin1Char('a'));
    textEdit(page)->setPlainText(start);
    insertAt(textEdit(page), position, typed);
    const QString result = textEdit(page)->toPlainText();
    QVERIFY(result.size() <= DKeyWithTextPage::MaxTextLength);
    // The kept part sits at the insertion position and the original text around it is unchanged,
    // so the cut only ever shortens the new text.
    QCOMPARE(result, start.left(position) + expected + start.mid(position));
    QCOMPARE(textEdit(page)->textCursor().position(), cursor);
    QCOMPARE(page.currentText(), result);
}

// 5000 characters of three UTF-8 bytes each would not fit the record: the text is cut to the field, whole
// characters only.
void TestKeyValuePages::textFitsTheFieldInUtf8()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    // 3000 euro signs of three UTF-8 bytes each make 9000 bytes. Integer division by 3 gives the
    // number of whole characters that fit, so any remainder of the byte limit stays unused rather
    // than holding a split character.
    insertAt(textEdit(page), 0, QString(3000, QChar(0x20AC)));
    const QByteArray utf8 = textEdit(page)->toPlainText().toUtf8();
    QVERIFY(utf8.size() <= DKeyWithTextPage::MaxTextBytes);
    QCOMPARE(utf8.size(), DKeyWithTextPage::MaxTextBytes / 3 * 3);
    button(page, "pushButton_OK")->click();
    // The stored value is the cut text, so the record holds as many euro signs as the edit kept.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|6|1|1|") + QString(DKeyWithTextPage::MaxTextBytes / 3, QChar(0x20AC)));
}

// Storing one text for two keys gives two separate updates; key 21's record holds the text under
// its own key and name.
void TestKeyValuePages::sameTextForTwoKeys()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    PageSignalLog log(page);
    for (int key : { 20, 21 }) {
        f.target(page, key, QStringLiteral("K"));
        textEdit(page)->setPlainText(QStringLiteral("hello"));
        button(page, "pushButton_OK")->click();
    }
    QCOMPARE(f.item(21), QStringLiteral("21|K|6|1|1|hello"));
    QCOMPARE(log.lines, (QStringList { "update 20", "success", "update 21", "success" }));
}

// Replacing a record first removes the old item and then appends the new one. When the append
// fails, the page reports failure, and the earlier record is present exactly once: it is neither
// lost nor doubled.
void TestKeyValuePages::failedAppendKeepsTheEarlierAssignment()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    textEdit(page)->setPlainText(QStringLiteral("hi"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|6|1|1|hi"));
    log.lines.clear();

    // The old item is removed, but the longer new one no longer fits on the disk.
    textEdit(page)->setPlainText(QString(300, QLatin1Char('x')));
    {
        // The size limit is the profile's current size, so any write that grows the file fails
        // while this scope lasts; the scope ends before the checks run.
        FileSizeLimit full(QFileInfo(QFile::decodeName(f.profilePath)).size());
        QVERIFY(full.isSet());
        button(page, "pushButton_OK")->click();
    }
    // "update 20" is logged before the failure, so the page announces the attempt before it
    // writes.
    QCOMPARE(log.lines, (QStringList { "update 20", "failed" }));
    QCOMPARE(f.item(20), QStringLiteral("20|Q|6|1|1|hi"));
    // itemCount 1 shows that the old record was not left beside a copy.
    QCOMPARE(f.itemCount(20), 1);
}

// chooser.answer is what the next file dialog returns, and chooser.lastFolder records the folder
// it opened in.
void TestKeyValuePages::launchChoosesExecutableFromDesktop()
{
    KeyPageFixture f;
    vuqtest::FakeFileChooser chooser;
    DKeyWithAppPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click(); // nothing chosen yet
    QVERIFY(log.lines.isEmpty());

    // Cancelled, a missing file and a file that is not executable are all refused.
    const QString plain = f.dir.filePath(QStringLiteral("notes.txt"));
    QFile(plain).open(QIODevice::WriteOnly);
    // The three answers are an empty string for a cancelled dialog, a path that was never created,
    // and an existing file without execute permission.
    for (const QString &answer : { QString(), f.dir.filePath(QStringLiteral("gone")), plain }) {
        chooser.answer = answer;
        button(page, "pushButton_selectAppPath")->click();
        QVERIFY(page.appPath().isEmpty());
    }
    // The test's home has no desktop folder: the dialog starts at home.
    QCOMPARE(chooser.lastFolder, QDir::homePath());

    // The space in the name checks that the path is shown and stored whole.
    chooser.answer = makeProgram(f, QStringLiteral("my tool"));
    button(page, "pushButton_selectAppPath")->click();
    QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("textEdit_appPath"))->toPlainText(), chooser.answer);
    QFile::remove(chooser.answer); // removed after it was chosen: still stored
    button(page, "pushButton_OK")->click();
    // Type 8 marks a program; the path is stored verbatim after the fifth '|'.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|8|1|1|") + chooser.answer);
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));
}

// A path chosen for one key must not leak into another. Loading key 21 shows that key's stored
// program, and loading key 22, which has none, leaves the page with nothing to store.
void TestKeyValuePages::launchStoresTheLoadedKeysOwnProgram()
{
    KeyPageFixture f;
    vuqtest::FakeFileChooser chooser;
    // The arguments follow the record's fields: profile 1, key 21, name R, type 8, count 1, mode
    // 1, then the program path.
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "21", "R", "8", "1", "1", "/usr/bin/stored-tool"));
    DKeyWithAppPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    chooser.answer = makeProgram(f, QStringLiteral("first"));
    button(page, "pushButton_selectAppPath")->click();
    button(page, "pushButton_OK")->click();

    // Key 21 shows its own program, and OK keeps it.
    f.target(page, 21, QStringLiteral("R"));
    page.loadCustomKeyInfo();
    QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("textEdit_appPath"))->toPlainText(),
        QStringLiteral("/usr/bin/stored-tool"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(21), QStringLiteral("21|R|8|1|1|/usr/bin/stored-tool"));

    // A key without a program stores nothing until one is chosen for it.
    PageSignalLog log(page);
    f.target(page, 22, QStringLiteral("S"));
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
}

// The library is listed in numeric order of the macro ids. Added as 10, 2, 1, the macros appear as
// One, Two, Ten, whereas string order of the ids would put Ten before Two.
void TestKeyValuePages::macroFreshKey()
{
    KeyPageFixture f;
    f.addLibraryMacro("10", "Ten", 2);
    f.addLibraryMacro("2", "Two", 2);
    f.addLibraryMacro("1", "One", 2);
    DMacroCmdPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    QCOMPARE(names, (QStringList { "One", "Two", "Ten" }));
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("radioButton_playOne"))->isChecked());
    auto *count = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"));
    QCOMPARE(count->text(), QStringLiteral("1"));
    QVERIFY(!count->isEnabled());
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_5"))->isHidden());
    // In play-once mode the count field is disabled and ignores keys; enabling it lets keyClicks
    // exercise its limit: "1" followed by "99" gives 199.
    count->setEnabled(true);
    QTest::keyClicks(count, QStringLiteral("99"));
    QCOMPARE(count->text(), QStringLiteral("199"));
    QTest::keyClicks(count, QStringLiteral("9"));
    QCOMPARE(count->text(), QStringLiteral("199")); // above 255 is refused
}

void TestKeyValuePages::macroModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("stored");

    QTest::newRow("once") << "radioButton_playOne"
                          << ""
                          << "20|Q|1|1|1|4";
    QTest::newRow("seven times") << "radioButton_playMany"
                                 << "7"
                                 << "20|Q|1|7|2|4";
    // In mode 2 an empty count or a count of 0 is stored as 1, and the other modes store 1
    // whatever the field holds.
    QTest::newRow("count empty") << "radioButton_playMany"
                                 << ""
                                 << "20|Q|1|1|2|4";
    QTest::newRow("count 0") << "radioButton_playMany"
                             << "0"
                             << "20|Q|1|1|2|4";
    QTest::newRow("toggle") << "radioButton_playKeyPressRelStop"
                            << "7"
                            << "20|Q|1|1|3|4";
    QTest::newRow("while held") << "radioButton_playWhellKeyPress"
                                << "7"
                                << "20|Q|1|1|4|4";
}

// Choosing a mode and typing a count send nothing before OK. After a reload, the stored mode's
// button is checked, frame_5 is shown only in mode 2, and the field shows the stored count.
void TestKeyValuePages::macroModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, count);
    QFETCH(QString, stored);

    KeyPageFixture f;
    f.addLibraryMacro("4", "Jump", 2);
    DMacroCmdPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    page.findChild<QRadioButton *>(mode)->click();
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"));
    // Only mode 2 enables the count field.
    QCOMPARE(field->isEnabled(), mode == QLatin1String("radioButton_playMany"));
    field->setText(count);
    QVERIFY(log.lines.isEmpty());
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), stored);
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));

    // Loading shows the stored mode, and the count only in mode 2.
    page.loadCustomKeyInfo();
    QVERIFY(page.findChild<QRadioButton *>(mode)->isChecked());
    QCOMPARE(
        page.findChild<QFrame *>(QStringLiteral("frame_5"))->isHidden(), mode != QLatin1String("radioButton_playMany"));
    // section(3, 3) is the fourth '|' field, the stored count: "1" for the rows "count empty" and
    // "count 0".
    QCOMPARE(field->text(), stored.section(QLatin1Char('|'), 3, 3));
}

// Binding a macro copies its library events into the profile once. Later keys bound to the same
// macro reuse that copy, and a key moved to another macro adds a copy of that macro while the old
// copy stays.
void TestKeyValuePages::macroCopyMadeForTheFirstKeyOnly()
{
    KeyPageFixture f;
    f.addLibraryMacro("2", "Walk", 4);
    f.addLibraryMacro("4", "Jump", 2);
    // An old copy of macro 4 that no key plays is replaced by the library's current events.
    QVERIFY(f.xml.addBindMacro(f.profilePath.constData(), "1", {}, "4", "Old"));
    DMacroCmdPage page;
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    list->setCurrentIndex(1);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|1|1|4"));
    // The copy is renamed Macro4, and its event count of 2 matches the library's, so the stale
    // entry was replaced rather than reused.
    QCOMPARE(f.boundMacros(), (QStringList { "4:Macro4:2" }));
    QList<MacroEventInfo> copy;
    f.xml.getBindMacroItems(f.profilePath.constData(), "1", "4", copy);
    QList<MacroEventInfo> library;
    f.xml.getMacroItems(f.macroPath.constData(), "4", library);
    QCOMPARE(vuqtest::format(copy), vuqtest::format(library));

    // A second key of macro 4 leaves the copy as it is, even when the library changed since.
    QVERIFY(f.xml.deleteMacroItems(f.macroPath.constData(), "4", "down"));
    f.target(page, 21, QStringLiteral("R"));
    page.loadCustomKeyInfo();
    list->setCurrentIndex(1);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.boundMacros(), (QStringList { "4:Macro4:2" }));

    // A key moved from macro 4 to macro 2 leaves the copy of 4 and adds one of 2.
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    // On load, the list selects the macro whose id the key's record holds.
    QCOMPARE(list->currentText(), QStringLiteral("Jump"));
    list->setCurrentIndex(0);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.boundMacros(), (QStringList { "4:Macro4:2", "2:Macro2:4" }));
    // Two records, keys 20 and 21: moving key 20 to another macro replaced its record.
    QCOMPARE(f.totalItems(), 2);
}

// The macro stored is the one the list shows, also on a page loaded for a fresh key.
void TestKeyValuePages::macroStoresTheShownMacro()
{
    KeyPageFixture f;
    f.addLibraryMacro("2", "Walk", 2);
    f.addLibraryMacro("5", "Run", 2);
    DMacroCmdPage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    // On a fresh key the first entry is shown, and OK without touching the list stores that
    // entry's id, 2.
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"))->currentText(), QStringLiteral("Walk"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|1|1|2"));
}

// With no macros to choose, OK sends nothing and writes neither a record nor a copy.
void TestKeyValuePages::macroEmptyLibraryStoresNothing()
{
    KeyPageFixture f;
    DMacroCmdPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(f.totalItems(), 0);
    QVERIFY(f.boundMacros().isEmpty());
}

// The record is preloaded with count 9, mode 2 and macro 3. In auto save mode 1 every edit is
// stored at once, but loading and updataAllUI must neither save nor reset the shown count.
void TestKeyValuePages::macroAutoSaveAndLanguageChange()
{
    KeyPageFixture f;
    f.addLibraryMacro("1", "One", 2);
    f.addLibraryMacro("3", "Three", 2);
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "20", "Q", "1", "9", "2", "3"));
    DMacroCmdPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.setAutoSaveMode(1);
    page.loadCustomKeyInfo(); // loading saves nothing
    QVERIFY(log.lines.isEmpty());
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    auto *count = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"));
    QCOMPARE(count->text(), QStringLiteral("9"));

    page.updataAllUI();
    QCOMPARE(count->text(), QStringLiteral("9"));
    QVERIFY(log.lines.isEmpty());

    page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"))->setCurrentIndex(0);
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|9|2|1"));
    count->setText(QStringLiteral("12"));
    // Each change rewrites the whole record at once, with no OK click.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|12|2|1"));
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_playWhellKeyPress"))->click();
    // Switching to mode 4 stores count 1 even though the field still shows 12, because the count
    // is kept only in mode 2.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|1|4|1"));
    // Six lines come from three changes, each logged as "update 20" followed by "success".
    QCOMPARE(log.lines.size(), 6);
    // Each auto save replaces the record rather than appending one.
    QCOMPARE(f.itemCount(20), 1);
}

// The library changes on the macro tab while the device tab, and with it the page, is hidden: shown again, the page
// lists the macros as they are now, so a deleted macro can no longer be bound.
void TestKeyValuePages::macroListFollowsTheLibraryWhenShownAgain()
{
    KeyPageFixture f;
    f.addLibraryMacro("2", "Walk", 2);
    f.addLibraryMacro("4", "Jump", 2);
    DMacroCmdPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    page.show();
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    // The list is read again on every call, so each check sees the entries as they are after the
    // last show.
    const auto entries = [list] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    };

    // The chosen macro stays chosen while the library still holds it.
    list->setCurrentIndex(1);
    page.hide();
    QVERIFY(f.xml.addMacroNode(f.macroPath.constData(), "5", "Run"));
    page.show();
    QCOMPARE(entries(), (QStringList { "Walk", "Jump", "Run" }));
    // The selection follows the macro, not the row.
    QCOMPARE(list->currentText(), QStringLiteral("Jump"));

    // A chosen macro deleted meanwhile gives way to the first one; OK binds what the list shows.
    page.hide();
    QVERIFY(f.xml.deleteNodeByValue(f.macroPath.constData(), "4"));
    QVERIFY(f.xml.setNodeName(f.macroPath.constData(), "2", "Stroll"));
    page.show();
    QCOMPARE(entries(), (QStringList { "Stroll", "Run" }));
    // The renamed macro appears under its new name and takes the place of the deleted one; showing
    // the page stores nothing.
    QCOMPARE(list->currentText(), QStringLiteral("Stroll"));
    QVERIFY(log.lines.isEmpty());
    button(page, "pushButton_OK")->click();
    // The record holds the id 2, not the name, so the rename does not affect what is stored.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|1|1|1|2"));
    QCOMPARE(f.boundMacros(), (QStringList { "2:Macro2:2" }));
}

void TestKeyValuePages::macroListReadsInBothThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
}

// The open list draws its entries' names as readable text on its own background, as the closed box does.
void TestKeyValuePages::macroListReadsInBothThemes()
{
    QFETCH(int, theme);
    // The theme is shared DDataManager state, so it is set before the page is built, and
    // changAppTheme then applies it to the page. The background image is turned off.
    DDataManager *store = DDataManager::getInstance();
    store->setBgImageIsUsing(false);
    store->loadThemeConfig(theme);
    KeyPageFixture f;
    f.addLibraryMacro("1", "One", 2);
    f.addLibraryMacro("2", "Walking", 2);
    DMacroCmdPage page;
    page.changAppTheme();
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());

    // The entry that is not the current one, away from the selection's colour.
    const QRect entry = view->visualRect(list->model()->index(1, 0));
    QVERIFY(!entry.isEmpty());
    const QImage drawn = view->viewport()->grab(entry).toImage();
    // The background is sampled two pixels in from the entry's right edge at mid-height; the test
    // relies on the name not being drawn there.
    const QColor background = drawn.pixelColor(drawn.width() - 2, drawn.height() / 2);
    // Starting at 1, the ratio of a colour to itself, means an entry with no visible text scores 1
    // and fails.
    double strongest = 1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            strongest = std::max(strongest, vuq::contrastRatio(drawn.pixelColor(x, y), background));
    list->hidePopup();
    // The most contrasting pixel must reach body-text contrast against the background; on failure
    // the value is printed.
    QVERIFY2(strongest >= vuq::kBodyTextContrast, qPrintable(QString::number(strongest)));
}

QTEST_MAIN(TestKeyValuePages)
#include "tst_keyvaluepages.moc"
