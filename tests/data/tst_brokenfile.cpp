// Files that no longer parse, and things that are no regular file in place of one: set aside under a new name
// with their bytes, logged, and replaced by a fresh file that takes changes again.
#include "data/brokenfile.h"
#include "data/xmlinterface.h"

#include "testsupport.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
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
    void nonRegularEntryIsSetAside_data();
    void nonRegularEntryIsSetAside();
    void entryThatCannotBeMovedIsNeverOpened();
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
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("file.xml does not parse: .+ at row [1-9]\\d* column \\d+")));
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

void TestBrokenFile::nonRegularEntryIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "fifo", "folder", "node", "link to fifo", "link to node", "link to nothing" })
        QTest::newRow(kind) << kind;
}

// Opening a FIFO in place of a file would hold the program for ever, and a save would replace a device node: the
// entry itself is moved out of the way (a link, never its target) and a fresh file takes its place.
void TestBrokenFile::nonRegularEntryIsSetAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dulvexProFile.xml"));
    QString target;
    if (!vuqtest::makeNonRegular(path, kind, &target))
        QSKIP("no right to make a device node");

    QSignalSpy told(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("dulvexProFile.xml is not read: it is not a regular file but")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    const QString aside = vuq::setAsideIfBroken(path, when);
    QCOMPARE(aside, vuq::brokenFileName(path, when));
    QCOMPARE(told.size(), 1);
    QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path));
    // A link is moved, and what it leads to stays as it was.
    const bool linked = kind.startsWith(QLatin1String("link"));
    QCOMPARE(QFileInfo(aside).isSymLink(), linked);
    if (linked)
        QCOMPARE(QFileInfo(aside).symLinkTarget(), target);
    const QString moved = linked ? target : aside;
    if (kind.endsWith(QLatin1String("fifo")))
        QVERIFY(vuqtest::isFifo(moved));
    if (kind.endsWith(QLatin1String("node")))
        QVERIFY(vuqtest::isCharDevice(moved));
    if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(moved).isDir());

    xmlInterface xml;
    const QByteArray local = QFile::encodeName(path);
    QVERIFY(xml.createXmlFile(local.constData()));
    QVERIFY(xml.setProfileIndex(local.constData(), 2));
    QCOMPARE(xml.getProfileIndex(local.constData()), 2);
    // The fresh file is made where the entry was, never where a link to nothing pointed.
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    if (kind == QLatin1String("link to nothing"))
        QVERIFY(!QFileInfo::exists(target) && !QFileInfo(target).isSymLink());
}

// When the entry cannot be moved (here a folder that nobody, root included, may change), it stays as it is and
// nothing opens it: settings read nothing and store nothing, a save is refused.
void TestBrokenFile::entryThatCannotBeMovedIsNeverOpened()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("UserConfig"));
    const QString ini = folder + QStringLiteral("/DulvexConfig.ini");
    const QString xmlFile = folder + QStringLiteral("/dulvexMacro.xml");
    QVERIFY(vuqtest::makeNonRegular(ini, QStringLiteral("fifo")));
    QVERIFY(vuqtest::makeNonRegular(xmlFile, QStringLiteral("fifo")));
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), folder }) != 0)
        QSKIP("no immutable folder here (chattr needs root and a file system that has the flag)");
    const auto unlock = qScopeGuard([folder] {
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), folder });
    });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be set aside")));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("does not use .*DulvexConfig.ini while it stays")));
    const QString settingsPath = vuq::settingsFilePath(ini, 1024);
    QVERIFY(settingsPath != ini);
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        QVERIFY(settings.allKeys().isEmpty());
        settings.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::AccessError);
    }
    QVERIFY(vuqtest::isFifo(ini));

    xmlInterface xml;
    QVERIFY(vuq::setAsideIfBroken(xmlFile).isEmpty());
    QVERIFY(!xml.createXmlFile(QFile::encodeName(xmlFile).constData()));
    QVERIFY(vuqtest::isFifo(xmlFile));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}

QTEST_GUILESS_MAIN(TestBrokenFile)
#include "tst_brokenfile.moc"
