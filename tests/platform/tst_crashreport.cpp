// Crash reports: a child process that dies of a fatal signal leaves a report named by the time.
#include "platform/crashreport.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// Each row forks a child that installs the crash report and then dies of the row's signal, so the
// fatal signal never reaches the test runner.
class TestCrashReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reportOfAChildThatCrashed_data();
    void reportOfAChildThatCrashed();
};

void TestCrashReport::reportOfAChildThatCrashed_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<QString>("name");
    QTest::newRow("segmentation fault") << int(SIGSEGV) << QStringLiteral("SIGSEGV");
    QTest::newRow("abort") << int(SIGABRT) << QStringLiteral("SIGABRT");
}

void TestCrashReport::reportOfAChildThatCrashed()
{
    QFETCH(int, sig);
    QFETCH(QString, name);
    QTemporaryDir root;
    // The folders above the dump folder do not exist yet, as on a first start.
    const QString folder = root.filePath(QStringLiteral("data/VuqGamingKeyboard/dump"));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The report is installed only in the child, so the parent keeps its default signal handling.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Exit codes 3 (install failed) and 4 (the signal returned) end the child normally, so the
        // WIFSIGNALED check below fails and prints the status.
        if (!vuq::installCrashReport(folder))
            ::_exit(3);
        // std::abort raises SIGABRT itself, so this row takes the path that real aborts take.
        if (sig == SIGABRT)
            std::abort();
        ::raise(sig);
        ::_exit(4);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // The signal still ends the process as it would have without the report.
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString::number(status)));
    QCOMPARE(WTERMSIG(status), sig);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    // Exactly one report is written per crash; the folder is fresh for each row.
    QCOMPARE(files.size(), 1);
    const QString file = files.first();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}(_\\d\\d){5}\\.dmp$")).match(file).hasMatch(), qPrintable(file));
    const QDateTime when = QDateTime::fromString(file.chopped(4), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY(when.isValid());
    // The file name holds whole seconds, so before's milliseconds are cut off; with before one
    // second early and after one second late, a crash near a second boundary still passes.
    QVERIFY2(when >= before.addMSecs(-before.time().msec()) && when <= after, qPrintable(file));

    QFile report(QDir(folder).filePath(file));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(report.readAll());
    QVERIFY2(text.contains(QStringLiteral("signal: %1 (%2)").arg(sig).arg(name)), qPrintable(text));
    const QString trace = text.section(QStringLiteral("backtrace:\n"), 1);
    // At least two newlines after the header means the trace holds at least two lines.
    QVERIFY2(trace.count(QLatin1Char('\n')) >= 2, qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
