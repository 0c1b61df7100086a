// The daily log: file name, line format, appending, the enable flag, failures, what may stand in place of the
// file, the size at which a file stops growing, and milestones.
#include "data/brokenfile.h"
#include "data/logcollectclass.h"
#include "filesizelimit.h"
#include "testsupport.h"

#include <QtTest>

namespace {

const QDateTime FixedTime(QDate(2022, 1, 5), QTime(9, 5, 7));

} // namespace

class TestLogCollectClass : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileNameAndLineFormat();
    void secondStartAppends();
    void disabledLogDropsLines();
    void unopenableFolder();
    void longLineWrittenWhole();
    void onlyARegularFileIsTheLog_data();
    void onlyARegularFileIsTheLog();
    void fileStopsGrowingAtItsCap();
    void fullFileOfAnEarlierStartTakesNoMore();
    void aLineCutShortLeavesNoPartOfIt();
    void milestoneLines_data();
    void milestoneLines();
    void textStaysOnOneLine_data();
    void textStaysOnOneLine();
};

void TestLogCollectClass::fileNameAndLineFormat()
{
    QTemporaryDir dir;
    LogCollectClass log;
    log.setClock([] { return FixedTime; });
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLogLine("first");
    log.setClock([] { return QDateTime(QDate(2022, 12, 25), QTime(23, 59, 0)); });
    log.writeLogLine("after midnight");

    // The file keeps the name of the day it was opened; it is complete without closing.
    QCOMPARE(vuqtest::readFile(dir.filePath(QStringLiteral("2022-1-5_Log.txt"))),
        QByteArray("2022-1-5 09:05:07__first\n2022-12-25 23:59:00__after midnight\n"));
}

void TestLogCollectClass::secondStartAppends()
{
    QTemporaryDir dir;
    for (const char *text : { "one", "two" }) {
        LogCollectClass log;
        log.setClock([] { return FixedTime; });
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        log.writeLogLine(text);
    }
    QCOMPARE(vuqtest::readFile(dir.filePath(QStringLiteral("2022-1-5_Log.txt"))),
        QByteArray("2022-1-5 09:05:07__one\n2022-1-5 09:05:07__two\n"));
}

void TestLogCollectClass::disabledLogDropsLines()
{
    QTemporaryDir dir;
    for (int enable : { 0, 2 }) {
        LogCollectClass log;
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), enable), 0);
        log.writeLogLine("dropped");
    }
    LogCollectClass neverOpened;
    neverOpened.writeLogLine("dropped");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestLogCollectClass::unopenableFolder()
{
    QTemporaryDir dir;
    // A plain file where the folder should be defeats every user, root included.
    const QString notAFolder = dir.filePath(QStringLiteral("LogCollect"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCollectClass log;
    QCOMPARE(log.openLogFile(QFile::encodeName(notAFolder).constData(), 1), LogCollectClass::OpenFailed);
    log.writeLogLine("dropped");
    QCOMPARE(blocker.size(), 0);
    QCOMPARE(log.openLogFile(nullptr, 1), LogCollectClass::OpenFailed);
    QCOMPARE(log.openLogFile("", 1), LogCollectClass::OpenFailed);
}

void TestLogCollectClass::longLineWrittenWhole()
{
    QTemporaryDir dir;
    LogCollectClass log;
    log.setClock([] { return FixedTime; });
    const QByteArray longFolder = QFile::encodeName(dir.filePath(QString(200, QLatin1Char('d'))));
    QVERIFY(QDir().mkpath(QFile::decodeName(longFolder)));
    QCOMPARE(log.openLogFile(longFolder.constData(), 1), 0);

    const QByteArray text(5000, 'x');
    log.writeLogLine(text.constData());
    QCOMPARE(vuqtest::readFile(QFile::decodeName(longFolder) + QStringLiteral("/2022-1-5_Log.txt")),
        "2022-1-5 09:05:07__" + text + '\n');
}

void TestLogCollectClass::onlyARegularFileIsTheLog_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "fifo", "link to fifo", "link to node" })
        QTest::newRow(kind) << kind;
    QTest::newRow("link to a regular file") << "link to file";
}

// A FIFO in place of the day's file would hold every line once its buffer is full: what is not a regular file is
// set aside and a fresh file takes the lines. A link to a regular file is written through.
void TestLogCollectClass::onlyARegularFileIsTheLog()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2022-1-5_Log.txt"));
    QString target = dir.filePath(QStringLiteral("elsewhere/2022-1-5_Log.txt"));
    const bool regular = kind == QLatin1String("link to file");
    if (regular) {
        QVERIFY(QDir().mkpath(QFileInfo(target).path()) && vuqtest::writeFile(target, "earlier\n"));
        QVERIFY(QFile::link(target, path));
    } else if (!vuqtest::makeNonRegular(path, kind, &target)) {
        QSKIP("no right to make a device node");
    }
    if (!regular)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    LogCollectClass log;
    log.setClock([] { return FixedTime; });
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    // More than a pipe holds.
    const QByteArray text(1000, 'x');
    for (int i = 0; i < 100; ++i)
        log.writeLogLine(text.constData());

    const QByteArray lines = vuqtest::readFile(regular ? target : path);
    QCOMPARE(lines.count('\n'), regular ? 101 : 100);
    QCOMPARE(QFileInfo(path).isSymLink(), regular);
    if (!regular) {
        const bool linked = kind.startsWith(QLatin1String("link"));
        const QString aside = vuq::brokenFileName(path, FixedTime);
        QCOMPARE(QFileInfo(aside).isSymLink(), linked);
        const QString moved = linked ? target : aside;
        QVERIFY(kind.endsWith(QLatin1String("fifo")) ? vuqtest::isFifo(moved) : vuqtest::isCharDevice(moved));
    }
}

// Lines of every length, from one thread and several, until far past the cap: the file ends at the cap with the line
// that says so, and the program's log reports itself full.
void TestLogCollectClass::fileStopsGrowingAtItsCap()
{
    constexpr qint64 kCap = 64 * 1024;
    constexpr int kThreads = 4;
    QTemporaryDir dir;
    LogCollectClass log;
    log.setClock([] { return FixedTime; });
    log.setMostBytes(kCap);
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    const QString path = dir.filePath(QStringLiteral("2022-1-5_Log.txt"));
    QCOMPARE(LogCollectClass::openedFilePath(), path);
    QCOMPARE(LogCollectClass::state(), LogCollectClass::State::Writing);

    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads << QThread::create([&log, t] {
            for (int i = 0; i < 2000; ++i)
                log.writeLogLine(QByteArray((i * 37 + t) % 300, char('a' + t)).constData());
        });
        threads.last()->start();
    }
    for (QThread *thread : qAsConst(threads)) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    log.writeLogLine(QByteArray(10 * kCap, 'x').constData());

    const QByteArray content = vuqtest::readFile(path);
    QVERIFY2(content.size() <= kCap, QByteArray::number(content.size()));
    QVERIFY2(content.size() > kCap - 400, QByteArray::number(content.size()));
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.at(lines.size() - 2), "2022-1-5 09:05:07__" + LogCollectClass::fullLineText(kCap));
    // Every line before it is whole: one writer's letter, as long as it was written.
    for (int i = 0; i < lines.size() - 2; ++i) {
        const QByteArray text = lines.at(i).mid(19);
        QVERIFY(lines.at(i).startsWith("2022-1-5 09:05:07__"));
        QVERIFY2(text.isEmpty() || text.count(text.at(0)) == text.size(), lines.at(i).constData());
    }
    QCOMPARE(LogCollectClass::state(), LogCollectClass::State::Full);
    QCOMPARE(LogCollectClass::openedFilePath(), path);
}

// A later start of the same day finds the file full and writes nothing more; a file filled by an older version, which
// did not say so, is told once.
void TestLogCollectClass::fullFileOfAnEarlierStartTakesNoMore()
{
    constexpr qint64 kCap = 4096;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2022-1-5_Log.txt"));
    {
        LogCollectClass log;
        log.setClock([] { return FixedTime; });
        log.setMostBytes(kCap);
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        for (int i = 0; i < 1000; ++i)
            log.writeLogLine("a line of the first start");
    }
    const QByteArray full = vuqtest::readFile(path);
    QVERIFY(full.endsWith(LogCollectClass::fullLineText(kCap) + '\n'));
    {
        LogCollectClass log;
        log.setClock([] { return FixedTime; });
        log.setMostBytes(kCap);
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        QCOMPARE(LogCollectClass::state(), LogCollectClass::State::Full);
        log.writeLogLine("a line of the second start");
    }
    QCOMPARE(vuqtest::readFile(path), full);

    const QByteArray older = QByteArray(kCap + 10, 'o') + '\n';
    QVERIFY(vuqtest::writeFile(path, older));
    for (int start = 0; start < 2; ++start) {
        LogCollectClass log;
        log.setClock([] { return FixedTime; });
        log.setMostBytes(kCap);
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        log.writeLogLine("dropped");
    }
    QCOMPARE(vuqtest::readFile(path), older + "2022-1-5 09:05:07__" + LogCollectClass::fullLineText(kCap) + '\n');
}

// A line that the system lets only part of reach the file (a full disk, the size it allows a file) is told as not
// written and leaves nothing of itself in the file; a line written once there is room again is whole.
void TestLogCollectClass::aLineCutShortLeavesNoPartOfIt()
{
    QTemporaryDir dir;
    LogCollectClass log;
    log.setClock([] { return FixedTime; });
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLogLine("before");
    const QString path = dir.filePath(QStringLiteral("2022-1-5_Log.txt"));
    const QByteArray before = vuqtest::readFile(path);
    {
        vuqtest::FileSizeLimit limit(before.size() + 10);
        QVERIFY(limit.isSet());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("daily log could not be written")));
        log.writeLogLine("a line longer than the room left");
        QCOMPARE(LogCollectClass::state(), LogCollectClass::State::Failing);
        QCOMPARE(vuqtest::readFile(path), before);
    }
    log.writeLogLine("after");
    QCOMPARE(LogCollectClass::state(), LogCollectClass::State::Writing);
    QCOMPARE(vuqtest::readFile(path), before + "2022-1-5 09:05:07__after\n");
}

void TestLogCollectClass::milestoneLines_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("line");

    // The tests run in the C locale: English short day names. 5 January 2022 is a Wednesday.
    QTest::newRow("start") << QString::fromLatin1(vuq::MilestoneStartLog)
                           << "********************--------------------Start collect log:2022/01/05 09:05:07 Wed";
    QTest::newRow("into main window") << QString::fromLatin1(vuq::MilestoneMainInit)
                                      << "********************--------------------Into DMainWidget INIT:2022/01/05 "
                                         "09:05:07 Wed";
    QTest::newRow("main window built") << QString::fromLatin1(vuq::MilestoneMainInitEnd)
                                       << "********************--------------------END DMainWidget INIT:2022/01/05 "
                                          "09:05:07 Wed";
    QTest::newRow("stop") << QString::fromLatin1(vuq::MilestoneStopLog)
                          << "********************--------------------*** Stop collect log:2022/01/05 09:05:07 Wed";
}

void TestLogCollectClass::milestoneLines()
{
    QFETCH(QString, event);
    QFETCH(QString, line);
    QCOMPARE(vuq::milestoneText(event, FixedTime), line);
}

// A text meant for one line of the log (a device's model name, say) holds no character that a reader of the file
// takes for a line end or a terminal's command.
void TestLogCollectClass::textStaysOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringLiteral("Kbx027QQQQ caf\u00e9 \u5272") << QStringLiteral("Kbx027QQQQ caf\u00e9 \u5272");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a\\nb");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("a\\rb");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    QTest::newRow("escape") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("a\\x1b[2Jb");
    QTest::newRow("delete and next line") << QStringLiteral("a\x7f\u0085b") << QStringLiteral("a\\x7f\\x85b");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b\u2029") << QStringLiteral("a\\u2028b\\u2029");
}

void TestLogCollectClass::textStaysOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(vuq::oneLogLine(text), line);
}

QTEST_GUILESS_MAIN(TestLogCollectClass)
#include "tst_logcollectclass.moc"
