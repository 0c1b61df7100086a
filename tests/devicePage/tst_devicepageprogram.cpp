// The built program against a simulated keyboard and mouse: the first scan opens both, and each gets its profile
// file in the user folder.
#include "programrun.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;

// The profile files below the user folder, as "<model>/<serial folder>".
QStringList profileFiles(const QString &userConfig)
{
    QStringList found;
    QDirIterator it(userConfig, { QStringLiteral("dulvexProFile.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        found << QDir(userConfig).relativeFilePath(QFileInfo(file).path());
    }
    found.sort();
    return found;
}

} // namespace

class tst_DevicePageProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstScanOpensKeyboardAndMouse()
    {
        vuqtest::ProgramHome home;
        vuqtest::ProgramRun run(home);
        run.useSimulator(vuqtest::fixturePath(QStringLiteral("sim/keyboard-and-mouse.json")));
        run.start();
        const QString userConfig = home.appDataDir() + QStringLiteral("/UserConfig");
        QStringList files;
        // The event loop runs meanwhile, so the process object reads the program's output.
        QVERIFY(QTest::qWaitFor([&] { return (files = profileFiles(userConfig)).size() >= 2; }, kWaitMs));
        QCOMPARE(files.size(), 2);
        QVERIFY(files.at(0).startsWith(QStringLiteral("Kbx027QQQQ/")));
        QVERIFY(files.at(1).startsWith(QStringLiteral("Kq9/")));
        QCOMPARE(run.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(tst_DevicePageProgram)
#include "tst_devicepageprogram.moc"
