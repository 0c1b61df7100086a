// The key assignment tip: kind and detail texts, and the tip reading a key's assignment from a profile.
#include "ui/mainwidget/devicePage/keyboard/keyassignmenttip.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardkeytool.h"

#include "data/xmlinterface.h"
#include "testsupport.h"

#include <QLabel>
#include <QtTest>

namespace {

// Key codes the tip can name. Any other code, such as 99 in the rows below, counts as unknown: a
// remap to it yields an empty detail, and it drops out of a combination.
const QMap<int, QString> kKeyNames { { 4, QStringLiteral("A") }, { 5, QStringLiteral("B") },
    { 41, QStringLiteral("Esc") } };

// Profile-name callback for keyAssignmentTip. It answers every id with an empty string, so no
// texts row depends on a stored profile.
QString noProfile(const QByteArray &)
{
    return QString();
}

} // namespace

// Qt Test case for the free functions keyAssignmentTip and leadingNumber, and for keyboardKeyTool,
// which reads a key's assignment from a profile file and shows it in its labels.
class TestKeyAssignmentTip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void leadingNumbers_data();
    void leadingNumbers();
    void toolReadsTheProfile_data();
    void toolReadsTheProfile();
    void toolWithoutStoreShowsDefault();
    void longDetailIsElided();
    void userTextIsPlain();
};

// Each row gives the three stored fields of an assignment (kind, mode and value) and the kind and
// detail texts the tip must produce. A kind of -1 means nothing is stored, so the tip falls back
// to Default with the key's own caption, Q, as detail.
void TestKeyAssignmentTip::texts_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("kindText");
    QTest::addColumn<QString>("detail");

    QTest::newRow("nothing stored") << QByteArray("-1") << QByteArray("-1") << QByteArray("-1") << "Default"
                                    << "Q";
    QTest::newRow("remap") << QByteArray("0") << QByteArray() << QByteArray("5") << "Remap key"
                           << "B";
    QTest::newRow("remap to an unknown key") << QByteArray("0") << QByteArray() << QByteArray("99") << "Remap key"
                                             << "";
    QTest::newRow("macro played once") << QByteArray("1") << QByteArray("1") << QByteArray("3") << "Macro"
                                       << "Play once";
    QTest::newRow("macro while pressed") << QByteArray("1") << QByteArray("4") << QByteArray() << "Macro"
                                         << "Play while assigned key is pressed";
    QTest::newRow("macro of unknown mode") << QByteArray("1") << QByteArray("9") << QByteArray() << "Macro"
                                           << "";
    // A combination value is modifiers, a comma, then a key code: 3 gives L_CTRL+L_SHIFT and 4
    // gives A, joined with plus signs. A modifier of 0 leaves only the key, an unknown key leaves
    // only the modifiers, and a value with no comma names no key.
    QTest::newRow("combination") << QByteArray("2") << QByteArray() << QByteArray("3,4") << "key combination"
                                 << "L_CTRL+L_SHIFT+A";
    QTest::newRow("combination without modifiers")
        << QByteArray("2") << QByteArray() << QByteArray("0,4") << "key combination"
        << "A";
    QTest::newRow("combination of an unknown key")
        << QByteArray("2") << QByteArray() << QByteArray("136,99") << "key combination"
        << "L_WIN+R_WIN";
    QTest::newRow("combination without a key")
        << QByteArray("2") << QByteArray() << QByteArray("64") << "key combination"
        << "R_ALT";
    // Only the low eight bits of the modifier count: 257 is 256 plus 1, so it shows as L_CTRL
    // alone before the key B.
    QTest::newRow("combination beyond eight bits")
        << QByteArray("2") << QByteArray() << QByteArray("257,5") << "key combination"
        << "L_CTRL+B";
    QTest::newRow("multimedia") << QByteArray("3") << QByteArray() << QByteArray("12") << "Multimedia"
                                << "Email";
    QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray() << QByteArray("7") << "Multimedia"
                                  << "";
    QTest::newRow("mouse") << QByteArray("4") << QByteArray() << QByteArray("5") << "Mouse"
                           << "Mouse left side key-Go";
    QTest::newRow("mouse 7") << QByteArray("4") << QByteArray() << QByteArray("7") << "Mouse"
                             << "";
    QTest::newRow("disable") << QByteArray("5") << QByteArray() << QByteArray("0") << "Disable"
                             << "Disable";
    // The text value is stored as UTF-8 bytes and must come back decoded, here as héllo.
    QTest::newRow("text") << QByteArray("6") << QByteArray() << QByteArray("h\xc3\xa9llo") << "Text"
                          << QStringLiteral("héllo");
    QTest::newRow("launch") << QByteArray("8") << QByteArray() << QByteArray("/usr/bin/xterm") << "Launch application"
                            << "/usr/bin/xterm";
    QTest::newRow("shortcut 7") << QByteArray("9") << QByteArray() << QByteArray("7") << "Shortcuts"
                                << "Stick";
    QTest::newRow("shortcut 1") << QByteArray("9") << QByteArray() << QByteArray("1") << "Shortcuts"
                                << "";
    // Kind 10 is reported as Unknow with the caption as detail, while kind 11 falls back to
    // Default like an empty store.
    QTest::newRow("unknown kind 10") << QByteArray("10") << QByteArray() << QByteArray() << "Unknow"
                                     << "Q";
    QTest::newRow("kind 11") << QByteArray("11") << QByteArray() << QByteArray() << "Default"
                             << "Q";
    // The kind is read with leadingNumber, so x2 parses as 0 and the row behaves as a remap to key
    // 5, which is B.
    QTest::newRow("kind not a number") << QByteArray("x2") << QByteArray() << QByteArray("5") << "Remap key"
                                       << "B";
}

// Model, caption and the other arguments are the same for every row, so only the stored fields
// vary between cases.
void TestKeyAssignmentTip::texts()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, kindText);
    QFETCH(QString, detail);
    const vuq::KeyAssignmentTip tip = vuq::keyAssignmentTip(
        { kind, mode, value }, QStringLiteral("Kbx029Q"), 20, QStringLiteral("Q"), kKeyNames, noProfile);
    QCOMPARE(tip.kind, kindText);
    QCOMPARE(tip.detail, detail);
}

// leadingNumber reads a minus sign and the digits at the start of a byte array and stops at the
// first other character. With no digits, or with an empty array, it gives 0, and a value too large
// for an int is clamped to INT_MAX.
void TestKeyAssignmentTip::leadingNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("plain") << QByteArray("12") << 12;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("followed by text") << QByteArray("3,4") << 3;
    QTest::newRow("not a number") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << INT_MAX;
}

void TestKeyAssignmentTip::leadingNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QCOMPARE(vuq::leadingNumber(text), number);
}

// Rows look up a key by its dec code in a copy of the tip-profile fixture. Dec 30 has no stored
// entry, so the tool shows Default with the caption passed to setKeyInfo. Escape shows Disable on
// Kbx029Q, but on Kbx005QQQQ the detail becomes Cannot be remapped while the kind stays Disable.
// Dec -10 gets the same detail under Remap key.
void TestKeyAssignmentTip::toolReadsTheProfile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    const QString other = QStringLiteral("Kbx029Q");
    QTest::newRow("combination") << other << 4 << "key combination"
                                 << "L_CTRL+L_SHIFT+A";
    QTest::newRow("remap") << other << 5 << "Remap key"
                           << "A";
    QTest::newRow("macro") << other << 6 << "Macro"
                           << "Continous playback on/off";
    QTest::newRow("multimedia") << other << 7 << "Multimedia"
                                << "Play/Pause";
    QTest::newRow("mouse") << other << 8 << "Mouse"
                           << "Mouse left side key-Back";
    QTest::newRow("disable") << other << 9 << "Disable"
                             << "Disable";
    QTest::newRow("text") << other << 10 << "Text" << QStringLiteral("héllo");
    QTest::newRow("switch profile") << other << 11 << "Switch profile"
                                    << "Profile:Gaming";
    QTest::newRow("launch") << other << 12 << "Launch application"
                            << "/usr/bin/xterm";
    QTest::newRow("shortcut") << other << 13 << "Shortcuts"
                              << "Stick";
    QTest::newRow("unknown") << other << 14 << "Unknow"
                             << "key";
    QTest::newRow("no assignment") << other << 30 << "Default"
                                   << "key";
    QTest::newRow("Escape elsewhere") << other << 41 << "Disable"
                                      << "Disable";
    QTest::newRow("Escape on Kbx005QQQQ") << QStringLiteral("Kbx005QQQQ") << 41 << "Disable"
                                          << "Cannot be remapped";
    QTest::newRow("Fn") << other << -10 << "Remap key"
                        << "Cannot be remapped";
}

void TestKeyAssignmentTip::toolReadsTheProfile()
{
    QFETCH(QString, model);
    QFETCH(int, dec);
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    // The fixture is copied into a temporary directory so each run reads a file of its own. The
    // directory and the copy are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("keyboard/tip-profile.xml"), dir));
    xmlInterface xml;
    keyboardKeyTool tool;
    // Entries stored under 1 are the ones read. userTextIsPlain adds its key 30 under the same 1
    // and the tool then finds it.
    tool.setXmlInfo(path.constData(), "", &xml, 1, kKeyNames);
    // Small enough that every detail of the table fits the 140-pixel line.
    tool.setLabelStyle(QStringLiteral("font: 6pt;"));
    // setKeyInfo comes after setXmlInfo and setLabelStyle, so the lookup has the file and the font
    // in place. The caption passed here is echoed unchanged by keyNameText.
    tool.setKeyInfo(model, dec, QStringLiteral("key"));
    QCOMPARE(tool.keyNameText(), QStringLiteral("key"));
    QCOMPARE(tool.kindText(), kind);
    QCOMPARE(tool.detailText(), detail);
}

// With no setXmlInfo call the tool has no file to read. It reports Default with the caption as
// detail and records the same -1 kind that the texts rows use for an empty store.
void TestKeyAssignmentTip::toolWithoutStoreShowsDefault()
{
    keyboardKeyTool tool;
    tool.setKeyInfo(QStringLiteral("Kbx029Q"), 4, QStringLiteral("A"));
    QCOMPARE(tool.kindText(), QStringLiteral("Default"));
    QCOMPARE(tool.detailText(), QStringLiteral("A"));
    QCOMPARE(QByteArray(tool.lastAssignment().operateType), QByteArray("-1"));
}

// At 12pt the stored text for dec 15 is wider than the 140-pixel detail line. The tool shortens it
// to a prefix of the full text plus an ellipsis (U+2026) that still fits that width.
void TestKeyAssignmentTip::longDetailIsElided()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("keyboard/tip-profile.xml"), dir));
    xmlInterface xml;
    keyboardKeyTool tool;
    tool.setXmlInfo(path.constData(), "", &xml, 1, kKeyNames);
    tool.setLabelStyle(QStringLiteral("font: 12pt;"));
    tool.setKeyInfo(QStringLiteral("Kbx029Q"), 15, QStringLiteral("L"));
    const QString detail = tool.detailText();
    QVERIFY(detail.endsWith(QChar(0x2026)));
    QVERIFY(QStringLiteral("A text far too long to fit in the tip's detail line").startsWith(detail.chopped(1)));
    // The third label the tool owns is the one showing the detail, and its own font is used for
    // the width check.
    QLabel *label = tool.findChildren<QLabel *>().at(2);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(detail) <= 140);
}

void TestKeyAssignmentTip::userTextIsPlain()
{
    // A text assignment and a key caption that look like markup are shown as they are, never as rich text.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("keyboard/tip-profile.xml"), dir));
    xmlInterface xml;
    // The entry is written to the copied file before the tool is set up, under the same 1 and dec
    // 30 that the tool then reads. Its value <b>x</b> must come back as literal text.
    QVERIFY(xml.addCustomKey(path.constData(), "1", "30", "<i>K</i>", "6", "-1", "-1", "<b>x</b>"));
    keyboardKeyTool tool;
    tool.setXmlInfo(path.constData(), "", &xml, 1, kKeyNames);
    tool.setKeyInfo(QStringLiteral("Kbx029Q"), 30, QStringLiteral("<img src=\"/tmp/x.png\">"));
    QCOMPARE(tool.detailText(), QStringLiteral("<b>x</b>"));
    const QList<QLabel *> labels = tool.findChildren<QLabel *>();
    // The tool owns exactly three labels, and each is set to plain text, so tags in the caption or
    // the value are shown as characters rather than rendered.
    QCOMPARE(labels.size(), 3);
    for (QLabel *label : labels)
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

// QTEST_MAIN builds the application object and runs every private slot, calling each _data
// function before its test.
QTEST_MAIN(TestKeyAssignmentTip)
#include "tst_keyassignmenttip.moc"
