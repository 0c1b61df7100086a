// A start of the built program that changes no setting leaves the user settings file as it is: not written anew,
// not replaced. It runs offscreen, where the main window gets the same id at every start; under X the id differs
// from one start to the next, and the file is written once for it (MainWinID/MainWinIdNum).
#include "platform/fileidentity.h"
#include "programrun.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kInitEnd = QStringLiteral("END DMainWidget INIT:");
const QString kRaised = QStringLiteral("a later start brought the main window to the front");

} // namespace

class TestUnchangedStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondStartLeavesTheSettingsFile();
};

void TestUnchangedStart::secondStartLeavesTheSettingsFile()
{
    vuqtest::ProgramHome home;
    {
        vuqtest::ProgramRun first(home);
        first.start();
        QVERIFY(home.waitForLog(kInitEnd));
        first.kill();
    }
    // Command lines as a user writes them: quoted as a whole, and in UTF-8.
    QFile file(home.userIniPath());
    QVERIFY(file.open(QIODevice::Append));
    file.write("\n[ControlPanel]\nmouseSettingsCommand=\"gnome-control-center mouse\"\n"
               "keyboardSettingsCommand=touch /tmp/plain_\xc3\xa9\n");
    file.close();
    const vuq::FileIdentity before = vuq::fileIdentity(home.userIniPath());
    QVERIFY(before.regular);

    vuqtest::ProgramRun second(home);
    second.start();
    QVERIFY2(home.waitForLog(kInitEnd, 2), qPrintable(second.errorOutput()));
    // A later start is answered from the event loop, so the whole start has been run by then.
    vuqtest::ProgramRun third(home);
    third.start();
    QCOMPARE(third.waitForExit(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(second.errorOutput().contains(kRaised), 30000);

    const vuq::FileIdentity after = vuq::fileIdentity(home.userIniPath());
    QCOMPARE(after.inode, before.inode);
    QCOMPARE(after.changedNs, before.changedNs);
    QVERIFY(after == before);
}

QTEST_GUILESS_MAIN(TestUnchangedStart)
#include "tst_unchangedstart.moc"
