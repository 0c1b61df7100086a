// The instance lock and the per-user socket name: a first instance, a live one, one that was killed.
#include "platform/singleinstance.h"

#include <QDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondWaitsForTheFirst();
    void killedInstanceLeavesNothingBehind();
    void lockIsNotInheritedByStartedPrograms();
    void serverNameIsPrivateToTheUser();
};

void TestSingleInstance::secondWaitsForTheFirst()
{
    const QString key = QStringLiteral("vuq-test-live");
    {
        vuq::SingleInstance first(key);
        QVERIFY(first.create());
        QVERIFY(first.isOwner());
        vuq::SingleInstance second(key);
        QVERIFY(!second.create());
        QVERIFY(!second.reclaim());
        QVERIFY(!second.isOwner());
    }
    vuq::SingleInstance later(key);
    QVERIFY(later.create());
}

void TestSingleInstance::killedInstanceLeavesNothingBehind()
{
    const QString key = QStringLiteral("vuq-test-killed");
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        auto *lock = new vuq::SingleInstance(key);
        const char ok = lock->create() ? '1' : '0';
        (void)::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    QCOMPARE(::read(ready[0], &ok, 1), ssize_t(1));
    QCOMPARE(ok, '1');
    vuq::SingleInstance next(key);
    QVERIFY(!next.create());

    ::kill(child, SIGKILL);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    QVERIFY(next.reclaim());
    ::close(ready[0]);
    ::close(ready[1]);
}

void TestSingleInstance::lockIsNotInheritedByStartedPrograms()
{
    const QString key = QStringLiteral("vuq-test-exec");
    {
        vuq::SingleInstance first(key);
        QVERIFY(first.create());
        // A program the instance starts outlives it without holding its lock.
        QVERIFY(QProcess::startDetached(QStringLiteral("/bin/sleep"), { QStringLiteral("2") }));
    }
    vuq::SingleInstance next(key);
    QVERIFY(next.create());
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
