// The autostart entry: its place and the quoting of the program path on its Exec line.
#include "platform/autostart.h"

#include "testsupport.h"

#include <QStandardPaths>
#include <QtTest>

class TestAutoStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entryStartsTheProgram_data();
    void entryStartsTheProgram();
};

void TestAutoStart::entryStartsTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("/opt/vuq/VuqGamingKeyboard")
                           << QStringLiteral("Exec=\"/opt/vuq/VuqGamingKeyboard\" --AutoUp");
    QTest::newRow("space") << QStringLiteral("/home/a b/Vuq") << QStringLiteral("Exec=\"/home/a b/Vuq\" --AutoUp");
    // Quote, dollar and backquote are escaped for the shell-like quoting, the backslash of each
    // escape once more for the string value; a percent sign is doubled.
    QTest::newRow("specials") << QStringLiteral("/x/\"q\"$HOME`id`\\50%")
                              << QStringLiteral("Exec=\"/x/\\\\\"q\\\\\"\\\\$HOME\\\\`id\\\\`\\\\\\\\50%%\" --AutoUp");
}

void TestAutoStart::entryStartsTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    const QString path = vuq::autoStartEntryPath(QStringLiteral("VuqGamingKeyboard"));
    QCOMPARE(path,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/autostart/VuqGamingKeyboard.desktop"));
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));

    QVERIFY(vuq::writeAutoStartEntry(QStringLiteral("VuqGamingKeyboard"), program, QStringLiteral("--AutoUp")));
    const QStringList lines = QString::fromUtf8(vuqtest::readFile(path)).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=VuqGamingKeyboard")));
    QVERIFY2(lines.contains(exec), qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.filter(QStringLiteral("Exec=")).size(), 1);
}

QTEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"
