// A test executable started by hand, without the private home the test runner gives it, makes one of its own:
// what it writes lands there and goes with it, never in the user's folders.
#include "testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The started copy writes a file into its application-data folder and names the file in this file.
const char kReportVariable[] = "VUQ_PRIVATEHOME_REPORT";

} // namespace

class TestPrivateHome : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeAppData();
    void startedByHandKeepsToItsOwnHome_data();
    void startedByHandKeepsToItsOwnHome();
};

// Does its work only in the copy started by the test below.
void TestPrivateHome::writeAppData()
{
    const QString report = qEnvironmentVariable(kReportVariable);
    if (report.isEmpty())
        QSKIP("run by startedByHandKeepsToItsOwnHome");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(folder));
    QFile data(folder + QStringLiteral("/written"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    QFile out(report);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QFile::encodeName(data.fileName()));
}

void TestPrivateHome::startedByHandKeepsToItsOwnHome_data()
{
    QTest::addColumn<bool>("claimsPrivateHome");
    QTest::newRow("no private home named") << false;
    // A private home that HOME does not lie in is no private home.
    QTest::newRow("a private home named elsewhere") << true;
}

void TestPrivateHome::startedByHandKeepsToItsOwnHome()
{
    QFETCH(bool, claimsPrivateHome);
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const QString home = user.filePath(QStringLiteral("home"));
    const QString temp = user.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(temp));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                              "XDG_RUNTIME_DIR", "VUQ_TEST_HOME" })
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), temp);
    if (claimsPrivateHome)
        env.insert(QStringLiteral("VUQ_TEST_HOME"), user.filePath(QStringLiteral("elsewhere")));
    const QString report = user.filePath(QStringLiteral("report"));
    env.insert(QLatin1String(kReportVariable), report);

    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.start(QCoreApplication::applicationFilePath(), { QStringLiteral("writeAppData") });
    QVERIFY(copy.waitForFinished(60000));
    QCOMPARE(copy.exitCode(), 0);
    const QString written = QFile::decodeName(vuqtest::readFile(report));
    QVERIFY2(written.startsWith(temp + QLatin1Char('/')), qPrintable(written));
    QVERIFY2(!QFile::exists(written), "the private home stays after the end");
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestPrivateHome)
#include "tst_privatehome.moc"
