// The macro editor's key tables from the built-in layout file and the translation of ambiguous hook events.
#include "ui/mainwidget/macro/macrokeytable.h"

#include <QtTest>

using vuq::MacroKeyTable;

// Every tableEntries row reads the same MacroKeyTable, which initTestCase loads once from the
// built-in layout file; translate is static, so the translation rows do not use it.
class TestMacroKeyTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A failed load fails initTestCase, and QtTest then skips the other test functions, so no row
    // runs against empty tables.
    void initTestCase() { QVERIFY(m_table.loadBuiltIn()); }

    void translation_data();
    void translation();
    void tableEntries_data();
    void tableEntries();
    void brokenFileLeavesTablesEmpty();

private:
    MacroKeyTable m_table;
};

void TestMacroKeyTable::translation_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("scCode");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlag");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("newFlag");
    // Each row gives the hook's virtual key, scan code, flag (1 on a press, 0 on a release) and
    // hook flag, then the expected code and flag. Enter with hook flag 0 becomes 999 and with bit
    // 1 set becomes 998; the release rows add 128, so 129 still maps to the keypad code 998.
    QTest::newRow("Enter down") << 13 << 0x1C << 1 << 0 << 999 << 1;
    QTest::newRow("keypad Enter down") << 13 << 0x1C << 1 << 1 << 998 << 1;
    QTest::newRow("Enter up") << 13 << 0x1C << 0 << 128 << 999 << 0;
    QTest::newRow("keypad Enter up") << 13 << 0x1C << 0 << 129 << 998 << 0;
    // With hook flag 0x20, Enter keeps its virtual key 13, while the Muhenkan row below keeps its
    // translated 986 under the same flag.
    QTest::newRow("Enter with Alt held") << 13 << 0x1C << 1 << 0x20 << 13 << 1;
    QTest::newRow("Yen") << 255 << 0x7D << 1 << 0 << 981 << 1;
    QTest::newRow("Yen up") << 255 << 0x7D << 0 << 128 << 981 << 0;
    QTest::newRow("Henkan") << 255 << 0x79 << 1 << 0 << 987 << 1;
    QTest::newRow("Katakana/Hiragana") << 255 << 0x70 << 0 << 128 << 988 << 0;
    // Scan code 0 has no entry for key 255, so translate returns the key code 255 unchanged with
    // the flag as given.
    QTest::newRow("unmapped key") << 255 << 0 << 1 << 0 << 255 << 1;
    QTest::newRow("Ro") << 193 << 0x73 << 1 << 0 << 984 << 1;
    QTest::newRow("Muhenkan up") << 235 << 0x7B << 0 << 128 << 986 << 0;
    QTest::newRow("Muhenkan with Alt keeps the flag") << 235 << 0x7B << 1 << 0x20 << 986 << 1;
    QTest::newRow("A") << 0x41 << 0x1E << 1 << 0 << 0x41 << 1;
}

void TestMacroKeyTable::translation()
{
    QFETCH(int, keyCode);
    QFETCH(int, scCode);
    QFETCH(int, flag);
    QFETCH(int, hookFlag);
    QFETCH(int, code);
    QFETCH(int, newFlag);
    const vuq::MacroHookKey key = MacroKeyTable::translate(keyCode, scCode, flag, hookFlag);
    QCOMPARE(key.code, code);
    QCOMPARE(key.flag, newFlag);
}

void TestMacroKeyTable::tableEntries_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("caption");
    // usage is the number the table stores for an editor code, and caption is its shown text; the
    // F24 row expects -1 and an empty caption because code 135 is in neither table.
    QTest::newRow("A") << 0x41 << 4 << "A";
    QTest::newRow("Enter") << 999 << 40 << "Enter";
    QTest::newRow("keypad Enter") << 998 << 88 << "Num Enter";
    QTest::newRow("Num Lock") << 144 << 83 << "Num Lock";
    // Code 220 and the ISO key 226 end up with the same caption "\|", but they keep different
    // usages, 49 and 100.
    QTest::newRow("backslash: the quote of the file becomes the backslash") << 220 << 49 << "\\|";
    QTest::newRow("quote") << 222 << 52 << "' \"";
    QTest::newRow("ISO key left of Z") << 226 << 100 << "\\|";
    QTest::newRow("Yen") << 981 << 137 << QString::fromUtf8("￥|-");
    QTest::newRow("Ro") << 984 << 135 << "\\-";
    QTest::newRow("Muhenkan") << 986 << 139 << QString::fromUtf8("無変換");
    QTest::newRow("Henkan") << 987 << 138 << QString::fromUtf8("変換");
    QTest::newRow("Katakana/Hiragana") << 988 << 136 << QString::fromUtf8("カタカナ/ひらかな");
    QTest::newRow("unknown: F24") << 135 << -1 << "";
}

void TestMacroKeyTable::tableEntries()
{
    QFETCH(int, code);
    QFETCH(int, usage);
    QFETCH(QString, caption);
    QCOMPARE(m_table.usage(code), usage);
    QCOMPARE(m_table.caption(code), caption);
}

void TestMacroKeyTable::brokenFileLeavesTablesEmpty()
{
    MacroKeyTable table;
    // A malformed text makes parse return false and leaves both tables empty, so a lookup of a
    // common code such as 0x41 falls back to -1, as it does for unknown codes.
    QVERIFY(!table.parse("{ not json"));
    QVERIFY(table.isEmpty());
    QCOMPARE(table.usage(0x41), -1);
}

// A QCoreApplication is enough here, because these tests create no widgets.
QTEST_GUILESS_MAIN(TestMacroKeyTable)
#include "tst_macrokeytable.moc"
