// The instance lock and the per-user socket name: a first instance, a live one, one that was killed.
#include "platform/singleinstance.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>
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

    // Without a runtime folder: a folder of the program's own, 0700 and the user's, never a shared name.
    const auto privateFolder = [](const QString &serverName) {
        struct stat info = {};
        const QString folder = QFileInfo(serverName).path();
        return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700 && folder != QDir::tempPath();
    };
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = vuq::SingleInstance::localServerName(QStringLiteral("Vuq"));
    QVERIFY2(privateFolder(fallback), qPrintable(fallback));
    QCOMPARE(QFileInfo(fallback).fileName(), QStringLiteral("Vuq"));

    // Another user who took the folder's name first (here a link to a folder of theirs, or a folder with wider
    // rights that is not ours) does not get the socket: the program goes elsewhere.
    const QString taken = QFileInfo(fallback).path();
    QVERIFY(QDir(taken).removeRecursively());
    QTemporaryDir theirs;
    QVERIFY(QFile::link(theirs.path(), taken));
    const QString elsewhere = vuq::SingleInstance::localServerName(QStringLiteral("Vuq"));
    QVERIFY2(privateFolder(elsewhere), qPrintable(elsewhere));
    QVERIFY(!elsewhere.startsWith(taken));
    QVERIFY(!elsewhere.startsWith(theirs.path()));
    {
        vuq::SingleInstance lock(QStringLiteral("vuq-test-fallback"));
        QVERIFY(lock.create());
        QVERIFY(QFile::exists(QFileInfo(elsewhere).path() + QStringLiteral("/vuq-test-fallback.lock")));
    }
    QVERIFY(QDir(theirs.path()).isEmpty());
    QFile::remove(taken);
    qputenv("XDG_RUNTIME_DIR", runtime);

    // A runtime folder that is not the user's own is not used either.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(theirs.path() + QStringLiteral("/link")));
    QVERIFY(QFile::link(QDir::tempPath(), theirs.path() + QStringLiteral("/link")));
    QVERIFY(!vuq::SingleInstance::localServerName(QStringLiteral("Vuq")).startsWith(theirs.path()));
    qputenv("XDG_RUNTIME_DIR", runtime);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
