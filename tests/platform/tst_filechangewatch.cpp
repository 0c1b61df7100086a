// The change notices of one file: every kind of change is seen by the very next question, once; other files of
// the folder are not; a file that cannot be watched always counts as changed.
#include "platform/filechangewatch.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFileChangeWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changesAreSeenOnce_data();
    void changesAreSeenOnce();
    void unwatchableFileCountsAsChanged();
};

namespace {

// Opening with WriteOnly empties any old content. Success needs both the open and a write of every
// byte, so a short write counts as failure. The QFile closes when it goes out of scope.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Four kinds of change to the watched file must be reported. A write to a neighbouring file and no
// change at all must not be.
void TestFileChangeWatch::changesAreSeenOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("seen");
    QTest::newRow("written in place") << "write" << true;
    QTest::newRow("replaced by a rename") << "rename" << true;
    QTest::newRow("deleted") << "delete" << true;
    QTest::newRow("modification time set") << "touch" << true;
    QTest::newRow("another file of the folder") << "other" << false;
    QTest::newRow("nothing") << "none" << false;
}

void TestFileChangeWatch::changesAreSeenOnce()
{
    QFETCH(QString, change);
    QFETCH(bool, seen);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.xml"));
    QVERIFY(writeFile(path, "<a/>"));
    vuq::FileChangeWatch watch;
    QVERIFY(watch.watch(path));
    // Starting the watch is not itself a change: the first question right after it answers false.
    QVERIFY(!watch.takeChanged());

    if (change == QLatin1String("write")) {
        QVERIFY(writeFile(path, "<b/>"));
    } else if (change == QLatin1String("rename")) {
        QSaveFile file(path); // written beside and renamed over the old file
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("<b/>"), qint64(4));
        // The rename over the old file happens here, in commit, not at open or write.
        QVERIFY(file.commit());
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("touch")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set five seconds ahead, so it differs from the one the first write left,
        // while the content stays the same.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    } else if (change == QLatin1String("other")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("profile.xml.bak")), "<b/>"));
    }
    // The very next question gives the expected answer. The one after must be false, because
    // takeChanged clears what it reports.
    QCOMPARE(watch.takeChanged(), seen);
    QVERIFY(!watch.takeChanged());
}

void TestFileChangeWatch::unwatchableFileCountsAsChanged()
{
    vuq::FileChangeWatch watch;
    // The folder does not exist, so watch fails and returns false.
    QVERIFY(!watch.watch(QStringLiteral("/nonexistent-folder-of-the-test/profile.xml")));
    QVERIFY(!watch.isWatching());
    // An unwatchable file stays changed: unlike a watched one, asking does not clear it, so every
    // call answers true.
    QVERIFY(watch.takeChanged());
    QVERIFY(watch.takeChanged());
}

QTEST_GUILESS_MAIN(TestFileChangeWatch)
#include "tst_filechangewatch.moc"
