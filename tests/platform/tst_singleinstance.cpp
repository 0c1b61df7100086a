// The instance marker and the per-user socket name: a first instance, a live one, one that was killed.
#include "platform/singleinstance.h"

#include <QDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondMarkerWaitsForTheFirst();
    void markerOfKilledInstanceIsReclaimed();
    void serverNameIsPrivateToTheUser();
};

void TestSingleInstance::secondMarkerWaitsForTheFirst()
{
    const QString key = QStringLiteral("vuq-test-live");
    {
        vuq::SingleInstance first(key);
        QVERIFY(first.create());
        vuq::SingleInstance second(key);
        QVERIFY(!second.create());
        // A live holder is never taken over.
        QVERIFY(!second.reclaim());
        QVERIFY(!second.isOwner());
    }
    vuq::SingleInstance later(key);
    QVERIFY(later.create());
}

void TestSingleInstance::markerOfKilledInstanceIsReclaimed()
{
    const QString key = QStringLiteral("vuq-test-stale");
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Ends without any clean-up, as a killed process does.
        auto *marker = new vuq::SingleInstance(key);
        ::_exit(marker->create() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    vuq::SingleInstance next(key);
    QVERIFY(!next.create());
    QVERIFY(next.reclaim());
    QVERIFY(next.isOwner());
    vuq::SingleInstance another(key);
    QVERIFY(!another.create());
}

void TestSingleInstance::serverNameIsPrivateToTheUser()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY(!runtime.isEmpty());
    QCOMPARE(vuq::SingleInstance::localServerName(QStringLiteral("Vuq")),
        QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("Vuq")));

    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = vuq::SingleInstance::localServerName(QStringLiteral("Vuq"));
    qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(fallback, QDir(QDir::tempPath()).filePath(QStringLiteral("Vuq-%1").arg(::getuid())));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
