// The user settings file as every part of the program opens it: read as UTF-8 beside the bytes of another encoding,
// with what the settings writer wrote before reading as it did, a value stored only when it differs from the one in
// the file, and a store that leaves the lines written by hand as they are and drops no value it held.
#include "data/usersettings.h"

#include "data/brokenfile.h"
#include "data/ddatamanager.h"
#include "data/inifilereader.h"
#include "platform/fileidentity.h"
#include "ui/firmware/upgradenotes.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestUserSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oldAndNewWritesReadAlike();
    void onlyAChangedValueIsWritten_data();
    void onlyAChangedValueIsWritten();
    void oddLinesAreLeftAsWritten_data();
    void oddLinesAreLeftAsWritten();
    void bytesOfAnotherEncodingSurvive_data();
    void bytesOfAnotherEncodingSurvive();
    void aLoneHalfOfACharacterIsKept_data();
    void aLoneHalfOfACharacterIsKept();
    void costlyFileIsSetAsideUnread();
    void aSaveRightAfterTheStoreBackIsLookedAt();
    void aValueSetIsStoredWhateverWasFirstRead();
    void aListWrittenAnewLeavesTheOtherLines();
    void largestFileTheProgramWritesIsRead();
};

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The warnings that contain a text, counted while the object lives.
class WarningCount
{
public:
    explicit WarningCount(const char *text)
    {
        s_text = text;
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCount::handle);
    }
    ~WarningCount() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String(s_text)))
            ++s_count;
        s_previous(type, context, message);
    }
    static inline const char *s_text = nullptr;
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// The settings writer without a text codec (as the program wrote until now) escapes every character outside ASCII;
// read as UTF-8 such a value is the same text, and so is one the program writes now.
void TestUserSettings::oldAndNewWritesReadAlike()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    const QString text = QStringLiteral("Clavier \u00e9 \u952e \"q\", r\\s; t");
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("Upgrade/model"), text);
    }
    {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Upgrade/model")).toString(), text);
        ini.setValue(QStringLiteral("Upgrade/chip"), text);
    }
    QCOMPARE(vuq::UserSettings(path).value(QStringLiteral("Upgrade/chip")).toString(), text);
}

void TestUserSettings::onlyAChangedValueIsWritten_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");

    QTest::newRow("same number") << QByteArray("n=3") << QVariant(3) << false;
    QTest::newRow("same flag") << QByteArray("n=true") << QVariant(true) << false;
    QTest::newRow("same text") << QByteArray("n=V_1.04.03") << QVariant(QStringLiteral("V_1.04.03")) << false;
    QTest::newRow("same large number") << QByteArray("n=18446744073709551615")
                                       << QVariant(qulonglong(18446744073709551615ULL)) << false;
    QTest::newRow("same text, escaped") << QByteArray("n=\\xe9 \\\"a\\\"") << QVariant(QStringLiteral("\u00e9 \"a\""))
                                        << false;
    QTest::newRow("same text, quoted") << QByteArray("n=\"a, b\"") << QVariant(QStringLiteral("a, b")) << false;
    QTest::newRow("other number") << QByteArray("n=3") << QVariant(4) << true;
    QTest::newRow("other flag") << QByteArray("n=true") << QVariant(false) << true;
    QTest::newRow("absent") << QByteArray("m=3") << QVariant(3) << true;
}

void TestUserSettings::onlyAChangedValueIsWritten()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Group]\n" + stored + '\n');
    file.close();
    const vuq::FileIdentity before = vuq::fileIdentity(path);
    {
        vuq::UserSettings ini(path);
        ini.setValueIfChanged(QStringLiteral("Group/n"), value);
        // A second store of the same value within one settings object changes nothing either.
        ini.setValueIfChanged(QStringLiteral("Group/n"), value);
        ini.sync();
        QCOMPARE(ini.status(), QSettings::NoError);
    }
    QCOMPARE(vuq::fileIdentity(path) != before, written);
    QCOMPARE(vuq::UserSettings(path).value(QStringLiteral("Group/n")).toString(), value.toString());
}

void TestUserSettings::oddLinesAreLeftAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("warnings");

    // Qt's reader takes the mark for a part of the first key's name, so this is not the command line.
    QTest::newRow("byte-order mark before the key")
        << QByteArray("\xef\xbb\xbf"
                      "ControlPanel\\keyboardSettingsCommand=touch \"a b\"\n[Theme]\nselectThemeIndex=2\n")
        << 0;
    QByteArray nul = "[Theme]\nselectThemeIndex=2\n[ControlPanel]\nkeyboardSettingsCommand=touch \"a";
    nul += '\0';
    QTest::newRow("NUL") << nul + "b\" c\n" << 1;
    QByteArray quoted = "[Theme]\nselectThemeIndex=2\n[ControlPanel]\nmouseSettingsCommand=echo";
    while (quoted.size() < vuq::kMaxUserIniBytes - 1024)
        quoted += " \"a\"";
    QTest::newRow("quoted line too long once stored back") << quoted + '\n' << 1;
}

// A command line that cannot be stored back so that the settings reader reads it as meant is left as written
// (and said once in the log); the rest of the file is never touched, also when the program stores a setting.
void TestUserSettings::oddLinesAreLeftAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(int, warnings);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    writeFile(path, text);
    const WarningCount said("is left as it was written");
    for (int opening = 0; opening < 2; ++opening) {
        const vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("2"));
    }
    QCOMPARE(fileBytes(path), text);
    for (const int id : { 42, 43 }) {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("2"));
        ini.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), id);
        ini.sync();
        QCOMPARE(fileBytes(path), text + "\n[MainWinID]\nMainWinIdNum=" + QByteArray::number(id) + '\n');
    }
    QCOMPARE(said.count(), warnings);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("DulvexConfig.ini") });
}

void TestUserSettings::bytesOfAnotherEncodingSurvive_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("command");

    QTest::newRow("Latin-1") << QByteArray("caf\xe9 cr\xe8me") << QString::fromLatin1("caf\xe9 cr\xe8me")
                             << QByteArray("/tmp/caf\xe9 x") << QString::fromLatin1("touch \"/tmp/caf\xe9 x\"");
    QTest::newRow("UTF-8 beyond U+FFFF") << QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80")
                                         << QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80")
                                         << QByteArray("/tmp/\xf0\x9f\x98\x80 x")
                                         << QString::fromUtf8("touch \"/tmp/\xf0\x9f\x98\x80 x\"");
    QTest::newRow("UTF-8 beside Latin-1") << QByteArray("caf\xe9") << QString::fromLatin1("caf\xe9")
                                          << QByteArray("/tmp/T\xc3\xa9l\xc3\xa9"
                                                        "chargements/x")
                                          << QString::fromUtf8("touch \"/tmp/T\xc3\xa9l\xc3\xa9"
                                                               "chargements/x\"");
}

// The bytes of a file written by hand in Latin-1 are read one character per byte, and what the settings writer writes
// back reads as the same characters; a character beyond U+FFFF in a UTF-8 file is written back whole; a file that
// mixes both (a Latin-1 comment is enough) reads each line as written. Every value survives a write, also one the
// program does not use, and so does the command line stored back.
void TestUserSettings::bytesOfAnotherEncodingSurvive()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    QFETCH(QByteArray, word);
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    const QByteArray unused = "; r\xe9glages \xe0 la main\n[Foo]\nbar=" + value + '\n';
    writeFile(path, unused + "[ControlPanel]\nkeyboardSettingsCommand=touch \"" + word + "\"\n");
    {
        vuq::UserSettings ini(path);
        // The command line stored back keeps its bytes, and so does the rest.
        QCOMPARE(fileBytes(path), unused + "[ControlPanel]\nkeyboardSettingsCommand=touch \\\"" + word + "\\\"\n");
        QCOMPARE(ini.value(QStringLiteral("Foo/bar")).toString(), text);
        QCOMPARE(ini.value(QStringLiteral("ControlPanel/keyboardSettingsCommand")).toString(), command);
        ini.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 42);
    }
    QVERIFY(!fileBytes(path).contains("\xef\xbf\xbd"));
    for (int opening = 0; opening < 2; ++opening) {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Foo/bar")).toString(), text);
        QCOMPARE(ini.value(QStringLiteral("ControlPanel/keyboardSettingsCommand")).toString(), command);
        ini.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 43 + opening);
    }
}

void TestUserSettings::aLoneHalfOfACharacterIsKept_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");
    const QChar high(0xd800);
    const QChar low(0xdc00);
    QTest::newRow("low half") << QByteArray("k=\\xdc00") << QString(low);
    QTest::newRow("high half between letters")
        << QByteArray("k=a\\xd800z") << QStringLiteral("a") + high + QLatin1Char('z');
    QTest::newRow("high half at the end, upper case") << QByteArray("k=x\\xD800") << QStringLiteral("x") + high;
    QTest::newRow("quoted, beside a comma") << QByteArray("k=\"\\xdc00, y\"") << QString(low) + QStringLiteral(", y");
}

// Half of a character beyond U+FFFF written by hand as an escape reads as that half; a store of another setting
// leaves its line as written, and a value the program stores with such a half (a hexadecimal digit after it)
// reads back as stored.
void TestUserSettings::aLoneHalfOfACharacterIsKept()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    const QByteArray text = "[Foo]\n" + line + "\n[Theme]\nselectThemeIndex=2\n";
    writeFile(path, text);
    {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Foo/k")).toString(), value);
        ini.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 42);
        QVERIFY(ini.sync());
    }
    // The line stays as written; the line added reads as stored.
    QVERIFY2(fileBytes(path).startsWith(text + "\n[MainWinID]\nMainWinIdNum="), fileBytes(path).constData());
    QCOMPARE(vuq::UserSettings(path).value(QLatin1String(vuq::UserIni::MainWinIdNum)).toString(), QStringLiteral("42"));
    {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Foo/k")).toString(), value);
        ini.setValue(QStringLiteral("Foo/m"), value + QStringLiteral("1f"));
    }
    const vuq::UserSettings ini(path);
    QCOMPARE(ini.value(QStringLiteral("Foo/k")).toString(), value);
    QCOMPARE(ini.value(QStringLiteral("Foo/m")).toString(), value + QStringLiteral("1f"));
}

// A file of group headers without their `]` costs Qt's reader the square of its size (a 240 KB one holds the start
// for many seconds): it is set aside unread, like one too large.
void TestUserSettings::costlyFileIsSetAsideUnread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    QByteArray text = "[Theme]\nselectThemeIndex=2\n";
    while (text.size() < 240 * 1024)
        text += "[\n";
    writeFile(path, text);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not read: reading it would walk")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    vuq::BrokenFileNotifier::instance()->takeUnheard();
    QVERIFY(vuq::IniFileReader(text, {}).readCost() > vuq::kMaxUserIniReadCost);
    {
        const vuq::UserSettings ini(path);
        QVERIFY(!ini.contains(QStringLiteral("Theme/selectThemeIndex")));
    }
    const QStringList aside = QDir(dir.path()).entryList({ QStringLiteral("DulvexConfig.ini.broken-*") });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(dir.filePath(aside.first())), text);
    QCOMPARE(vuq::BrokenFileNotifier::instance()->takeUnheard().size(), 1);
}

// Another writer's save that lands right after the store-back let go of the writer's lock is a state of the file not
// yet looked at: its own hand-written line is stored back at the next opening.
void TestUserSettings::aSaveRightAfterTheStoreBackIsLookedAt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    writeFile(path, "[ControlPanel]\nkeyboardSettingsCommand=touch \"a b\"\n");
    const QByteArray saved = "[ControlPanel]\nkeyboardSettingsCommand=touch \"c d\"\n";
    int saves = 0;
    vuq::setStoreBackWrittenHook([&] {
        if (saves++ > 0)
            return;
        QLockFile lock(path + QStringLiteral(".lock"));
        QVERIFY(lock.lock());
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
        QVERIFY(file.commit());
    });
    {
        const vuq::UserSettings ini(path);
    }
    QCOMPARE(fileBytes(path), saved);
    {
        const vuq::UserSettings ini(path);
    }
    vuq::setStoreBackWrittenHook({});
    QCOMPARE(saves, 2);
    QCOMPARE(fileBytes(path), QByteArray("[ControlPanel]\nkeyboardSettingsCommand=touch \\\"c d\\\"\n"));
}

// What a store sets is what the file holds after it: a value set back to the one the object first read is written
// too, over what another store wrote meanwhile. The store takes the file as it is then, with its own key changed.
void TestUserSettings::aValueSetIsStoredWhateverWasFirstRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    writeFile(path, "; mine\n[G]\nk=1\nother=x\n");
    vuq::UserSettings a(path);
    QCOMPARE(a.value(QStringLiteral("G/k")).toInt(), 1);
    {
        vuq::UserSettings b(path);
        b.setValue(QStringLiteral("G/k"), 2);
        QVERIFY(b.sync());
    }
    QCOMPARE(fileBytes(path), QByteArray("; mine\n[G]\nk=2\nother=x\n"));
    a.setValue(QStringLiteral("G/k"), 1);
    QVERIFY(a.sync());
    QCOMPARE(fileBytes(path), QByteArray("; mine\n[G]\nk=1\nother=x\n"));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("G/k")).toInt(), 1);
}

// The program writes its list of notes anew: the lines of the old list change or go, and the lines written by hand
// around it stay as written.
void TestUserSettings::aListWrittenAnewLeavesTheOtherLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    const QByteArray mine = "; r\xe9glages\n";
    const QByteArray theme = "[Theme]\nselectThemeIndex = 2 ; dark\n";
    writeFile(path, mine + "[UnfinishedFirmwareUpgrades]\n1\\model=K1\n1\\serial=S1\nsize=1\n" + theme);
    vuq::UpgradeNote note;
    note.model = QStringLiteral("K2");
    note.serial = QStringLiteral("S2");
    QVERIFY(vuq::writeUpgradeNotes(path, { note }));
    QByteArray text = fileBytes(path);
    QVERIFY2(text.startsWith(mine + "[UnfinishedFirmwareUpgrades]\n1\\model=K2\n1\\serial=S2\n"), text.constData());
    QVERIFY2(text.endsWith(theme), text.constData());
    QCOMPARE(vuq::readUpgradeNotes(path).size(), 1);
    QCOMPARE(vuq::readUpgradeNotes(path).first().model, note.model);
    QVERIFY(vuq::writeUpgradeNotes(path, {}));
    QCOMPARE(fileBytes(path), mine + "[UnfinishedFirmwareUpgrades]\n" + theme);
}

// The largest file the program's own writers make (the most firmware notes it keeps, each with the longest values a
// device gives, beside a command line stored back) is read as it is, however its size and its cost to read are limited.
void TestUserSettings::largestFileTheProgramWritesIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    writeFile(path, "[ControlPanel]\nkeyboardSettingsCommand=touch \"/tmp/a b\" c,d\n");
    QList<vuq::UpgradeNote> notes;
    for (int i = 0; i < vuq::kMaxUpgradeNotes; ++i) {
        vuq::UpgradeNote note;
        note.model = QString(128, QLatin1Char('M'));
        note.serial = QString::number(i).rightJustified(32, QLatin1Char('0'));
        note.port = QStringLiteral("1-1.2.3.4.5.6.7");
        note.chip = QString(64, QLatin1Char('C'));
        note.path = QString(256, QLatin1Char('p'));
        note.version = QString(64, QLatin1Char('v'));
        note.newVersion = QString(64, QLatin1Char('w'));
        note.askOnPort = true;
        notes.append(note);
    }
    QVERIFY(vuq::writeUpgradeNotes(path, notes));
    const QByteArray text = fileBytes(path);
    QVERIFY(text.size() <= vuq::kMaxUserIniBytes);
    qInfo() << "largest file:" << text.size() << "bytes," << notes.size() << "notes; read cost"
            << vuq::IniFileReader(text, {}).readCost() << "of" << vuq::kMaxUserIniReadCost;
    QVERIFY(vuq::IniFileReader(text, {}).readCost() <= vuq::kMaxUserIniReadCost);
    QCOMPARE(vuq::readUpgradeNotes(path).size(), notes.size());
    QCOMPARE(vuq::UserSettings(path).value(QStringLiteral("ControlPanel/keyboardSettingsCommand")).toString(),
        QStringLiteral("touch \"/tmp/a b\" c,d"));
    QCOMPARE(fileBytes(path), text);
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
