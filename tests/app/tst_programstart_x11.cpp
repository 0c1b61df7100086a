// The built program on a real X server: its windows are drawn without OpenGL, so no OpenGL driver is loaded
// (a software driver alone costs about 10 MiB and seconds of start-up). On a server without the GLX extension
// nothing would load a driver anyway.
#include "programrun.h"
#include "testsupport.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kInitEnd = QStringLiteral("END DMainWidget INIT:");

QStringList openglDriversMapped(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList drivers;
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("unreadable maps") };
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && (path.contains(QLatin1String("_dri.so")) || path.contains(QLatin1String("libGLX_"))))
            drivers.append(path);
    }
    drivers.removeDuplicates();
    return drivers;
}

} // namespace

class TestProgramStartX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsLoadNoOpenGlDriver();
};

void TestProgramStartX11::windowsLoadNoOpenGlDriver()
{
    vuqtest::ProgramHome home;
    const QString writeLog = home.root() + QStringLiteral("/writes.log");
    vuqtest::ProgramRun run(home);
    run.useSimulator(vuqtest::fixturePath(QStringLiteral("app/two-keyboards.json")), QString(), writeLog);
    run.useX11();
    run.start();
    QVERIFY2(home.waitForLog(kInitEnd), qPrintable(run.errorOutput()));
    // The main window is shown once its construction ended; the second handshake of a link comes well after.
    QTRY_VERIFY_WITH_TIMEOUT(
        QString::fromLatin1(vuqtest::readFile(writeLog)).count(QStringLiteral(" 0101")) >= 4, 30000);
    QCOMPARE(run.process.state(), QProcess::Running);
    const QStringList drivers = openglDriversMapped(run.process.processId());
    QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestProgramStartX11)
#include "tst_programstart_x11.moc"
