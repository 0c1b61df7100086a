// The command lines of the desktop's keyboard and mouse settings, as written by hand in the user INI: split like a
// shell splits them, never run through one, and kept as written when the program saves its other settings.
#include "platform/launcher_fake.h"
#include "ui/mainwidget/devicePage/desktopsettings.h"

#include "data/ddatamanager.h"
#include "ui/mainwidget/devicePage/keyPages/dperformancepage.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

QString userIni()
{
    return DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + QLatin1String(vuq::UserIniName);
}

// What every start does: it stores a setting of its own, and the settings writer then rewrites the whole file.
void saveAnotherSetting()
{
    QSettings ini(vuq::userIniToOpen(userIni()), QSettings::IniFormat);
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
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("started");

    const QString mouse = QString::fromLatin1(DMousePerformanceView::kMouseSettingsKey);
    const QString keyboard = QString::fromLatin1(DPerformancePage::kKeyboardSettingsKey);
    QTest::newRow("plain") << mouse << QByteArray("gnome-control-center mouse")
                           << QStringList { "gnome-control-center", "mouse" };
    QTest::newRow("double quotes") << mouse << QByteArray("touch \"a b\"") << QStringList { "touch", "a b" };
    QTest::newRow("double quotes, keyboard")
        << keyboard << QByteArray("touch \"a b\"") << QStringList { "touch", "a b" };
    QTest::newRow("single quotes") << mouse << QByteArray("touch 'a b' \"it's\"")
                                   << QStringList { "touch", "a b", "it's" };
    QTest::newRow("quoted program") << mouse << QByteArray("\"/opt/my settings/kcm\" mouse")
                                    << QStringList { "/opt/my settings/kcm", "mouse" };
    QTest::newRow("whole line quoted") << mouse << QByteArray("\"/opt/my settings/kcm\"")
                                       << QStringList { "/opt/my settings/kcm" };
    QTest::newRow("comma") << mouse << QByteArray("xdg-open file:///a,b") << QStringList { "xdg-open", "file:///a,b" };
    QTest::newRow("comment after the line")
        << mouse << QByteArray("touch \"a b\" ; the note") << QStringList { "touch", "a b" };
    QTest::newRow("no shell") << mouse << QByteArray("touch \"a;b\" && reboot")
                              << QStringList { "touch", "a;b", "&&", "reboot" };
    // The settings writer's own form of `sh -c "x; y"`.
    QTest::newRow("as the settings writer stores it")
        << mouse << QByteArray("\"sh -c \\\"x; y\\\"\"") << QStringList { "sh", "-c", "x; y" };
    QTest::newRow("quote left open") << mouse << QByteArray("touch \"a b") << QStringList();
}

// Each line is read at the click, and again after the program has saved another setting (as every start does).
void TestDesktopSettings::handWrittenLinesAreSplitLikeAShell()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, started);
    const int slash = key.indexOf(QLatin1Char('/'));
    QFile file(userIni());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Theme]\nselectThemeIndex=0\n\n[" + key.left(slash).toLatin1() + "]\n" + key.mid(slash + 1).toLatin1()
        + '=' + line + "\n\n[MainWinID]\nMainWinIdNum=1\n");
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
