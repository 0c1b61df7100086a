// What the stored texts of key assignments stand for: kinds, combination and shortcut chords, multimedia bytes.
#include "data/customkeyinfo.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"

#include <QtTest>

using Usages = QVector<int>;

// QtTest runs each test slot once per row of its _data slot, and QFETCH reads the current row's
// columns by name.
class TestKeyAssignment : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kind_data()
    {
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<int>("kind");
        // The operateType text is read as a number. -1, text that is no number, and empty text all
        // give KindDefault, while 10, past the named kinds, comes back as 10 unchanged.
        QTest::newRow("not in the profile") << QByteArray("-1") << int(vuq::KindDefault);
        QTest::newRow("remap") << QByteArray("0") << int(vuq::KindRemap);
        QTest::newRow("shortcut") << QByteArray("9") << int(vuq::KindShortcut);
        QTest::newRow("beyond the table") << QByteArray("10") << 10;
        QTest::newRow("not a number") << QByteArray("remap") << int(vuq::KindDefault);
        QTest::newRow("empty") << QByteArray() << int(vuq::KindDefault);
    }

    void kind()
    {
        QFETCH(QByteArray, operateType);
        QFETCH(int, kind);
        CustomKeyInfo info;
        // The row's text goes into operateType of an otherwise default CustomKeyInfo before the
        // kind is read from the whole record.
        vuq::setRecordText(info.operateType, operateType);
        QCOMPARE(vuq::assignmentKind(info), kind);
    }

    void combination_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Usages>("usages");
        // Values read "mask,key". Each set mask bit i adds usage 0xE0 + i in rising bit order, and
        // the key usage follows. For example, "5,4" has bits 0 and 2, giving 0xE0, 0xE2 and then
        // 0x04.
        QTest::newRow("ctrl+alt, A") << QByteArray("5,4") << Usages { 0xE0, 0xE2, 0x04 };
        QTest::newRow("ctrl+shift, A") << QByteArray("3,4") << Usages { 0xE0, 0xE1, 0x04 };
        // A key of 0 adds no usage, so "128,0" (bit 7 only) gives just 0xE7.
        QTest::newRow("right GUI alone") << QByteArray("128,0") << Usages { 0xE7 };
        QTest::newRow("all modifiers") << QByteArray("255,41")
                                       << Usages { 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 41 };
        QTest::newRow("no modifiers") << QByteArray("0,30") << Usages { 30 };
        // A lone number counts as the mask with no key, so "4" is bit 2, 0xE2. A part that is no
        // number adds nothing, while the other part still counts.
        QTest::newRow("no comma") << QByteArray("4") << Usages { 0xE2 };
        QTest::newRow("key not a number") << QByteArray("1,x") << Usages { 0xE0 };
        QTest::newRow("mask not a number") << QByteArray("x,4") << Usages { 0x04 };
        // Negative parts, a key of 300 that one byte cannot hold, and empty text each give an
        // empty list; "-1,-4" yields no modifiers either.
        QTest::newRow("negative parts") << QByteArray("-1,-4") << Usages {};
        QTest::newRow("key beyond a usage") << QByteArray("0,300") << Usages {};
        QTest::newRow("empty") << QByteArray() << Usages {};
    }

    void combination()
    {
        QFETCH(QByteArray, value);
        QFETCH(Usages, usages);
        QCOMPARE(vuq::combinationUsages(value), usages);
    }

    void shortcut_data()
    {
        QTest::addColumn<int>("shortcut");
        QTest::addColumn<Usages>("usages");
        // Entries 0 to 11 are two-usage chords, modifier first; -1 and 12 fall outside the table
        // and give an empty list.
        const Usages table[]
            = { { 0xE2, 0x3D }, { 0xE2, 0x2B }, { 0xE3, 0x07 }, { 0xE3, 0x08 }, { 0xE3, 0x0F }, { 0xE0, 0x06 },
                  { 0xE0, 0x1B }, { 0xE0, 0x19 }, { 0xE0, 0x09 }, { 0xE0, 0x11 }, { 0xE0, 0x13 }, { 0xE0, 0x16 } };
        for (int i = 0; i < 12; ++i)
            QTest::addRow("shortcut %d", i) << i << table[i];
        QTest::newRow("negative") << -1 << Usages {};
        QTest::newRow("beyond the table") << 12 << Usages {};
    }

    void shortcut()
    {
        QFETCH(int, shortcut);
        QFETCH(Usages, usages);
        QCOMPARE(vuq::shortcutUsages(shortcut), usages);
    }

    void multimedia_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        // Functions 0 to 7 are bit i of byte 0 with value 1 << i, so function 3 gives 0x08. From 8
        // on, each function sets one bit of byte 1 or byte 2.
        const int media[] = { 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80 };
        for (int i = 0; i < 8; ++i)
            QTest::addRow("media %d", i) << i << 0 << media[i];
        QTest::newRow("player") << 8 << 2 << 0x01;
        QTest::newRow("calculator") << 9 << 2 << 0x04;
        QTest::newRow("computer") << 10 << 2 << 0x10;
        QTest::newRow("browser") << 11 << 1 << 0x08;
        QTest::newRow("e-mail") << 12 << 1 << 0x01;
        // Numbers above or below the table give byte 1 with value 0, so no bit is set.
        QTest::newRow("beyond the table") << 13 << 1 << 0;
        QTest::newRow("negative") << -1 << 1 << 0;
    }

    void multimedia()
    {
        QFETCH(int, function);
        QFETCH(int, byte);
        QFETCH(int, value);
        const vuq::MultimediaFunction f = vuq::multimediaFunction(function);
        QCOMPARE(f.byte, byte);
        QCOMPARE(int(f.value), value);
    }
};

QTEST_GUILESS_MAIN(TestKeyAssignment)
#include "tst_keyassignment.moc"
