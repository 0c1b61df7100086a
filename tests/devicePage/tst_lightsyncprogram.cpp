// The built program against a simulated keyboard whose stored profile has light synchronisation on: opening the
// keyboard starts the synchronisation and the colour frames without a click.
#include "programrun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

// Sixty seconds, for the program to start, open the simulated keyboard and send its frames.
constexpr int kWaitMs = 60000;
const QString kSerial = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// Counts the reports that begin with head at index from or later; a negative from is clamped to 0,
// so from = -1 counts the whole list.
int countFrom(const QStringList &reports, const QString &head, int from)
{
    int count = 0;
    for (int i = qMax(0, from); i < reports.size(); ++i)
        if (reports.at(i).startsWith(head))
            ++count;
    return count;
}

} // namespace

class tst_LightSyncProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedSynchronisationStartsFramesAtOpening()
    {
        vuqtest::ProgramHome home;
        // The fixture profile is placed under the UserConfig folder of the program's home, in a
        // folder for model Kbx027QQQQ and then one for kSerial.
        const QString profile = home.appDataDir() + QStringLiteral("/UserConfig/Kbx027QQQQ/") + kSerial
            + QStringLiteral("/dulvexProFile.xml");
        QVERIFY(QDir().mkpath(QFileInfo(profile).path()));
        QVERIFY(
            QFile::copy(vuqtest::fixturePath(QStringLiteral("devicePage/profile-keyboard-breath-sync.xml")), profile));
        // The copy gets owner read and write, so the program can write to the profile it finds.
        QVERIFY(QFile::setPermissions(profile, QFile::ReadOwner | QFile::WriteOwner));
        const QString log = home.root() + QStringLiteral("/writes.log");

        vuqtest::ProgramRun run(home);
        run.useSimulator(vuqtest::fixturePath(QStringLiteral("sim/keyboard-serial.json")), QString(), log);
        run.start();

        const QString syncOn = QStringLiteral("0117000000010100");
        const QString frame = QStringLiteral("010f");
        QStringList reports;
        int on = -1;
        // The event loop runs meanwhile, so the process object reads the program's output.
        const bool arrived = QTest::qWaitFor(
            [&] {
                reports = vuqtest::loggedReports(log);
                // Once the first sync-on report is found, on stays fixed, and later polls skip the
                // search.
                for (int i = 0; i < reports.size() && on < 0; ++i)
                    if (reports.at(i).startsWith(syncOn))
                        on = i;
                // Frames are counted only from the sync-on report onward, so at least three frames
                // must follow it.
                return on >= 0 && countFrom(reports, frame, on) >= 3;
            },
            kWaitMs);
        // On timeout, the program's error output is printed with the failure.
        QVERIFY2(arrived && on >= 0, qPrintable(run.errorOutput()));
        QVERIFY(countFrom(reports, frame, on) >= 3);
        QCOMPARE(run.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(tst_LightSyncProgram)
#include "tst_lightsyncprogram.moc"
