// Files that no longer parse: set aside under a new name with their bytes, logged with the parser's place, and
// replaced by a fresh file that takes changes again.
#include "data/brokenfile.h"
#include "data/xmlinterface.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestBrokenFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cutOffFileIsSetAside_data();
    void cutOffFileIsSetAside();
    void soundOrMissingFileStays();
    void secondBreakageInOneSecondKeepsBoth();
};

void TestBrokenFile::cutOffFileIsSetAside_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("macro library") << "xml/macros.xml";
    QTest::newRow("profile file") << "xml/profiles.xml";
}

void TestBrokenFile::cutOffFileIsSetAside()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString path = vuqtest::copyFixture(fixture, dir, QStringLiteral("file.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const QByteArray cut = whole.left(whole.size() / 2);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cut);
    file.close();

    // The broken file refuses every change while it stays in the way.
    xmlInterface xml;
    const QByteArray local = QFile::encodeName(path);
    QVERIFY(!xml.setProfileIndex(local.constData(), 2));

    QSignalSpy told(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("file.xml does not parse: .+ at row [1-9]\\d* column \\d+")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    const QString aside = vuq::setAsideIfBroken(path, when);
    QCOMPARE(aside, path + QStringLiteral(".broken-20260304-050607"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().at(0).toString(), path);
    QCOMPARE(told.first().at(1).toString(), aside);
    QVERIFY(!QFileInfo::exists(path));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), cut);

    // A fresh file, as at a first start, takes changes again.
    QVERIFY(xml.createXmlFile(local.constData()));
    QVERIFY(xml.setProfileIndex(local.constData(), 2));
    QCOMPARE(xml.getProfileIndex(local.constData()), 2);
}

void TestBrokenFile::soundOrMissingFileStays()
{
    QTemporaryDir dir;
    const QString path = vuqtest::copyFixture(QStringLiteral("xml/macros.xml"), dir);
    QSignalSpy told(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);
    QVERIFY(vuq::setAsideIfBroken(path).isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(vuq::setAsideIfBroken(dir.filePath(QStringLiteral("missing.xml"))).isEmpty());
    QVERIFY(vuq::setAsideIfBroken(QString()).isEmpty());
    QCOMPARE(told.size(), 0);
}

void TestBrokenFile::secondBreakageInOneSecondKeepsBoth()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dulvexMacro.xml"));
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (const QByteArray &bytes : { QByteArray("<Parameters"), QByteArray("<Parameters><a") }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(!vuq::setAsideIfBroken(path, when).isEmpty());
    }
    QFile first(vuq::brokenFileName(path, when));
    QFile second(vuq::brokenFileName(path, when) + QStringLiteral("-2"));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("<Parameters"));
    QCOMPARE(second.readAll(), QByteArray("<Parameters><a"));
}

QTEST_GUILESS_MAIN(TestBrokenFile)
#include "tst_brokenfile.moc"
