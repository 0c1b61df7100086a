// The built program against a simulated mouse whose stored profile runs Around Breath with light synchronisation
// on: opening the mouse streams the breathing colour frames without a click, unless the stored lights are off.
#include "programrun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
const QString kSerial = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kSyncOn = QStringLiteral("0117000000010100");
const QString kFrame = QStringLiteral("0148");
const QString kZoneSetting = QStringLiteral("0142");
const QString kHandshake = QStringLiteral("0101");
// The profile's three zones and the two links at the end of opening.
constexpr int kOpeningZoneReports = 5;

QStringList startingWith(const QStringList &reports, const QString &head, int from = 0)
{
    QStringList found;
    for (int i = qMax(0, from); i < reports.size(); ++i)
        if (reports.at(i).startsWith(head))
            found << reports.at(i);
    return found;
}

int indexOf(const QStringList &reports, const QString &head, int nth = 1)
{
    for (int i = 0; i < reports.size(); ++i)
        if (reports.at(i).startsWith(head) && --nth == 0)
            return i;
    return -1;
}

} // namespace

class tst_MouseLightProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedBreathStreamsFromOpening_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("streams");
        QTest::newRow("lights on") << QStringLiteral("devicePage/profile-mouse-breath-sync.xml") << true;
        QTest::newRow("lights off") << QStringLiteral("devicePage/profile-mouse-breath-sync-lights-off.xml") << false;
    }

    void storedBreathStreamsFromOpening()
    {
        QFETCH(QString, profile);
        QFETCH(bool, streams);
        vuqtest::ProgramHome home;
        const QString file
            = home.appDataDir() + QStringLiteral("/UserConfig/Kq9/") + kSerial + QStringLiteral("/dulvexProFile.xml");
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::copy(vuqtest::fixturePath(profile), file));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        const QString log = home.root() + QStringLiteral("/writes.log");

        vuqtest::ProgramRun run(home);
        run.useSimulator(vuqtest::fixturePath(QStringLiteral("sim/mouse-serial.json")), QString(), log);
        run.start();

        // Streaming: the breath shows as LED 1 taking several shades of green. Lights off: the mouse is open (its
        // links told) and two handshakes later, each 700 ms apart, nothing has streamed.
        QStringList reports;
        QSet<QString> shades;
        auto done = [&] {
            if (streams) {
                const int on = indexOf(reports, kSyncOn);
                shades.clear();
                for (const QString &frame : startingWith(reports, kFrame, on))
                    shades.insert(frame.mid(12, 6));
                return on >= 0 && shades.size() >= 3;
            }
            const int opened = indexOf(reports, kZoneSetting, kOpeningZoneReports);
            return opened >= 0 && startingWith(reports, kHandshake, opened).size() >= 2;
        };
        // The wait runs the event loop, so the process object reads the program's output meanwhile.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (reports = vuqtest::loggedReports(log), done()), qPrintable(run.errorOutput()), kWaitMs);
        if (streams) {
            for (const QString &shade : qAsConst(shades))
                QVERIFY2(
                    shade.startsWith(QLatin1String("00")) && shade.endsWith(QLatin1String("00")), qPrintable(shade));
        } else {
            QVERIFY(startingWith(reports, kFrame).isEmpty());
            QVERIFY(startingWith(reports, kSyncOn).isEmpty());
        }
        QCOMPARE(run.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(tst_MouseLightProgram)
#include "tst_mouselightprogram.moc"
