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

QTEST_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
