// The command lines of the desktop's keyboard and mouse settings, as written by hand in the user INI: a value quoted
// as a whole means what the settings reader reads, any other line is split like a shell splits it (never run through
// one), and both are kept as they were meant when the program saves its other settings.
#include "platform/launcher_fake.h"
#include "ui/mainwidget/devicePage/desktopsettings.h"

#include "data/ddatamanager.h"
#include "data/usersettings.h"
#include "ui/mainwidget/devicePage/keyPages/dperformancepage.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString userIni()
{
    return DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + QLatin1String(vuq::UserIniName);
}

// What every start does: it stores a setting of its own, and the settings writer then rewrites the whole file.
void saveAnotherSetting()
{
    vuq::UserSettings ini(userIni());
    ini.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 42);
}

} // namespace

class TestDesktopSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handWrittenLinesAreSplitLikeAShell_data();
    void handWrittenLinesAreSplitLikeAShell();
    void randomFilesStartTheLineTheReaderKeeps();
};

void TestDesktopSettings::handWrittenLinesAreSplitLikeAShell_data()
{
    QTest::addColumn<QString>("key");
    // The lines of the key in the group [ControlPanel], as written by hand.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("started");

    const QString mouse = QString::fromLatin1(DMousePerformanceView::kMouseSettingsKey);
    const QString keyboard = QString::fromLatin1(DPerformancePage::kKeyboardSettingsKey);
    const QByteArray m = "mouseSettingsCommand=";
    const QByteArray k = "keyboardSettingsCommand=";
    QTest::newRow("plain") << mouse << m + "gnome-control-center mouse"
                           << QStringList { "gnome-control-center", "mouse" };
    QTest::newRow("double quotes") << mouse << m + "touch \"a b\"" << QStringList { "touch", "a b" };
    QTest::newRow("double quotes, keyboard") << keyboard << k + "touch \"a b\"" << QStringList { "touch", "a b" };
    QTest::newRow("single quotes") << mouse << m + "touch 'a b' \"it's\"" << QStringList { "touch", "a b", "it's" };
    QTest::newRow("quoted program") << mouse << m + "\"/opt/my settings/kcm\" mouse"
                                    << QStringList { "/opt/my settings/kcm", "mouse" };
    // Quoted as a whole, the value is the settings reader's quoted string.
    QTest::newRow("whole value quoted") << mouse << m + "\"gnome-control-center mouse\""
                                        << QStringList { "gnome-control-center", "mouse" };
    QTest::newRow("whole value quoted, spaces around")
        << mouse << m + "  \"/opt/my settings/kcm\"  ; the note" << QStringList { "/opt/my", "settings/kcm" };
    QTest::newRow("whole value quoted, comma inside")
        << mouse << m + "\"xdg-open file:///a,b\"" << QStringList { "xdg-open", "file:///a,b" };
    // The settings writer's own form of `sh -c "x; y"`.
    QTest::newRow("whole value quoted, escapes inside")
        << mouse << m + "\"sh -c \\\"x; y\\\"\"" << QStringList { "sh", "-c", "x; y" };
    QTest::newRow("quoted at both ends and inside")
        << mouse << m + "\"/opt/my settings/kcm\" \"mouse pad\"" << QStringList { "/opt/my settings/kcm", "mouse pad" };
    QTest::newRow("comma") << mouse << m + "xdg-open file:///a,b" << QStringList { "xdg-open", "file:///a,b" };
    QTest::newRow("comment after the line")
        << mouse << m + "touch \"a b\" ; the note" << QStringList { "touch", "a b" };
    QTest::newRow("no shell") << mouse << m + "touch \"a;b\" && reboot"
                              << QStringList { "touch", "a;b", "&&", "reboot" };
    QTest::newRow("escapes of the settings writer")
        << mouse << m + "touch \\\"a b\\\"" << QStringList { "touch", "a b" };
    QTest::newRow("backslash of a shell") << mouse << m + "touch a\\ b c\\,d" << QStringList { "touch", "a b", "c,d" };
    QTest::newRow("quotes and backslashes")
        << mouse << m + "sh -c \"echo \\\"a b\\\"\"" << QStringList { "sh", "-c", "echo \"a b\"" };
    // The reader keeps the last line of a key.
    QTest::newRow("line joined to the next")
        << keyboard << k + "touch /tmp/a\\\nb" << QStringList { "touch", "/tmp/ab" };
    QTest::newRow("two lines, the first by hand")
        << mouse << m + "touch \"a b\"\n" + m + "touch c" << QStringList { "touch", "c" };
    QTest::newRow("two lines, the last by hand")
        << mouse << m + "touch c\n" + m + "touch \"a b\"" << QStringList { "touch", "a b" };
    QTest::newRow("two lines in two groups")
        << keyboard << k + "touch \"a b\"\n[Theme]\nselectThemeIndex=0\n[ControlPanel]\n" + k + "touch 'c d'"
        << QStringList { "touch", "c d" };
    QTest::newRow("UTF-8") << keyboard << k + "touch /tmp/plain_\xc3\xa9"
                           << QStringList { "touch", "/tmp/plain_\u00e9" };
    QTest::newRow("UTF-8 in quotes") << keyboard << k + "touch \"plain \xc3\xa9\""
                                     << QStringList { "touch", "plain \u00e9" };
    // Without a text codec the settings writer wrote other characters as escapes.
    QTest::newRow("as the settings writer wrote UTF-8")
        << keyboard << k + "touch /tmp/plain_\\xe9" << QStringList { "touch", "/tmp/plain_\u00e9" };
    QTest::newRow("quote left open") << mouse << m + "touch \"a b" << QStringList();
    // A shell joins a line ending in a backslash to the next, also after a quoted word; not between single quotes.
    QTest::newRow("quoted line joined to the next")
        << keyboard << k + "touch \"/tmp/a b\" /tmp/c\\\nd" << QStringList { "touch", "/tmp/a b", "/tmp/cd" };
    QTest::newRow("quoted line joined to the next, CRLF")
        << keyboard << k + "touch \"/tmp/a b\" /tmp/c\\\r\nd" << QStringList { "touch", "/tmp/a b", "/tmp/cd" };
    QTest::newRow("line end between single quotes")
        << keyboard << k + "touch '/tmp/a\\\nb' \"c d\"" << QStringList { "touch", "/tmp/a\\\nb", "c d" };
    // The settings reader reads the general group first and the others after it, by name.
    QTest::newRow("in its group, then in the general group")
        << keyboard << k + "touch \"x y\"\n[General]\nControlPanel\\" + k + "touch z" << QStringList { "touch", "x y" };
    QTest::newRow("in the general group, then in its group")
        << keyboard << "[General]\nControlPanel/" + k + "touch z\n[ControlPanel]\n" + k + "touch \"x y\""
        << QStringList { "touch", "x y" };
    QTest::newRow("only in the general group")
        << keyboard << "[General]\nControlPanel\\" + k + "touch \"x y\"" << QStringList { "touch", "x y" };
    QTest::newRow("in a group of another case")
        << keyboard << k + "touch \"x y\"\n[controlpanel]\n" + k + "touch z" << QStringList { "touch", "x y" };
    // A program's arguments end at a NUL, so such a line starts nothing.
    QTest::newRow("NUL") << keyboard << k + QByteArray("touch \"a\0b\"", 11) << QStringList();
    QTest::newRow("NUL, settings writer's form") << keyboard << k + QByteArray("touch a\0b", 10) << QStringList();
}

// Each line is read at the click, and again after the program has saved another setting (as every start does).
void TestDesktopSettings::handWrittenLinesAreSplitLikeAShell()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, started);
    QFile file(userIni());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Theme]\nselectThemeIndex=0\n\n[ControlPanel]\n" + lines + "\n\n[MainWinID]\nMainWinIdNum=1\n");
    file.close();

    vuq::FakeLauncher launcher;
    for (int start = 0; start < 2; ++start) {
        const vuq::DesktopSettingsStart result
            = vuq::startDesktopSettings(key.toLatin1().constData(), "gnome-control-center mouse");
        QCOMPARE(result.started(), !started.isEmpty());
        if (!started.isEmpty())
            QCOMPARE(launcher.started.value(start), started);
        saveAnotherSetting();
    }
    QCOMPARE(launcher.started.size(), started.isEmpty() ? 0 : 2);
}

namespace {

// One line of the keyboard's key as written by hand, and the words a shell makes of it.
struct HandWritten
{
    QByteArray value;
    QStringList words;
};

HandWritten handWritten(int shape, int id)
{
    const QByteArray n = QByteArray::number(id);
    const QString s = QString::number(id);
    switch (shape) {
    case 0:
        return { "touch \"/tmp/x y" + n + '"', { "touch", "/tmp/x y" + s } };
    case 1:
        return { "touch /tmp/p" + n, { "touch", "/tmp/p" + s } };
    case 2:
        return { "\"touch /tmp/q" + n + '"', { "touch", "/tmp/q" + s } };
    case 3:
        return { "touch \\\"/tmp/r " + n + "\\\"", { "touch", "/tmp/r " + s } };
    case 4:
        return { "touch \"/tmp/a b" + n + "\" /tmp/c\\\nd" + n, { "touch", "/tmp/a b" + s, "/tmp/cd" + s } };
    case 5:
        return { "touch '/tmp/s t" + n + "'", { "touch", "/tmp/s t" + s } };
    case 6:
        return { "touch /tmp/u" + n + ",v", { "touch", "/tmp/u" + s + ",v" } };
    default:
        return { "touch /tmp/w" + n + "\\\nz", { "touch", "/tmp/w" + s + "z" } };
    }
}

const int kShapes = 8;

} // namespace

// Files mixing the key's two spellings (in its group, and as a line of the general group), groups of both in any
// order, and lines written by hand in every shape: the line started is always the one Qt's own reader keeps. Which
// one that is, Qt tells from the same file with a mark in place of each line.
void TestDesktopSettings::randomFilesStartTheLineTheReaderKeeps()
{
    const QByteArray key = DPerformancePage::kKeyboardSettingsKey;
    const QByteArray shortKey = key.mid(key.indexOf('/') + 1);
    const QStringList defaultWords { "gnome-control-center", "keyboard" };
    QTemporaryDir marks;
    QRandomGenerator random(20261214);
    vuq::FakeLauncher launcher;
    for (int round = 0; round < 200; ++round) {
        QByteArray text;
        QByteArray marked;
        QList<QStringList> words;
        const int groups = 1 + random.bounded(5);
        for (int g = 0; g < groups; ++g) {
            static const char *const headers[] = { "", "[ControlPanel]\n", "[General]\n", "[general]\n", "[Theme]\n",
                "[controlpanel]\n", "[ControlPanel] ; hand\n" };
            const int header = g == 0 && random.bounded(2) ? 0 : 1 + random.bounded(6);
            text += headers[header];
            marked += headers[header];
            const bool inGeneral = header == 0 || header == 2 || header == 3;
            const bool inGroup = header == 1 || header == 5 || header == 6;
            for (int lines = random.bounded(3); lines > 0; --lines) {
                QByteArray name = "selectThemeIndex";
                if (inGroup)
                    name = shortKey;
                else if (inGeneral)
                    name = random.bounded(2) ? "ControlPanel\\" + shortKey : key;
                const HandWritten line = handWritten(random.bounded(kShapes), words.size());
                text += name + '=' + line.value + '\n';
                marked += name + "=mark" + QByteArray::number(words.size()) + '\n';
                words << line.words;
            }
        }
        const QString markedPath = marks.filePath(QStringLiteral("m%1.ini").arg(round));
        QFile markedFile(markedPath);
        QVERIFY(markedFile.open(QIODevice::WriteOnly));
        markedFile.write(marked);
        markedFile.close();
        QSettings qtReader(markedPath, QSettings::IniFormat);
        qtReader.allKeys();
        const QString mark = qtReader.value(QLatin1String(key)).toString();
        const QStringList expected
            = mark.startsWith(QLatin1String("mark")) ? words.value(mark.mid(4).toInt()) : defaultWords;

        QFile file(userIni());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        launcher.started.clear();
        for (int start = 0; start < 2; ++start) {
            QVERIFY(vuq::startDesktopSettings(key.constData(), "gnome-control-center keyboard").started());
            QVERIFY2(launcher.started.value(start) == expected,
                qPrintable(QStringLiteral("%1\n%2\nstarted: %3")
                               .arg(QString::fromUtf8(text), QString::number(start),
                                   launcher.started.value(start).join(QLatin1Char('|')))));
            saveAnotherSetting();
        }
    }
}

QTEST_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
