// The desktop launcher: executables start without a shell, other files open through the desktop.
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Registered as the handler for file URLs, so the test records which paths the launcher hands to
// the desktop instead of having them opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // The name must match the "open" given to setUrlHandler, because Qt invokes the slot by name.
    void open(const QUrl &url) { urls.append(url); }
};

class TestLauncher : public QObject
{
    Q_OBJECT
private:
    // Lives for the whole test case; every script, folder and marker file is created inside it.
    QTemporaryDir m_dir;
    UrlCatcher m_catcher;

    // A script that leaves a file named marker beside itself when it runs.
    QString writeScript(const QString &name, bool executable)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // On failure the empty path returned makes the later launch fail.
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The script writes its arguments and a newline into marker in its own folder, so a run
        // with no arguments leaves a one-byte file.
        file.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/marker\"\n");
        file.close();
        // Permissions are for the owner only. Leaving out ExeOwner gives the non-executable case.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Non-executables reach this handler instead of the desktop's.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    }

    // Removing the handler keeps Qt from calling m_catcher after the test object is gone.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        m_catcher.urls.clear();
        // A marker left by an earlier test function would let the QTRY checks pass without a new
        // run.
        QFile::remove(m_dir.filePath(QStringLiteral("marker")));
    }

    void executableStartsWithoutShell()
    {
        // Shell syntax in the name is part of the name: the file itself runs, with no arguments.
        const QString path = writeScript(QStringLiteral("run me; touch pwned $(id).sh"), true);
        QVERIFY(vuq::launcher().launch(path));
        // QTRY polls until a timeout, since the started process runs on its own.
        QTRY_VERIFY(QFile::exists(m_dir.filePath(QStringLiteral("marker"))));
        QCOMPARE(QFile(m_dir.filePath(QStringLiteral("marker"))).size(), qint64(1)); // "\n": no arguments
        // No file was made by the command written into the script's name.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void otherFilesOpenThroughDesktop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDirectory");
        QTest::newRow("not executable") << QStringLiteral("notes $(id).sh") << false;
        QTest::newRow("directory") << QStringLiteral("folder") << true;
    }

    void otherFilesOpenThroughDesktop()
    {
        QFETCH(QString, name);
        QFETCH(bool, isDirectory);
        // A directory gets its path here and is created just below; only a plain file goes through
        // writeScript.
        const QString path = isDirectory ? m_dir.filePath(name) : writeScript(name, false);
        if (isDirectory)
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        QVERIFY(vuq::launcher().launch(path));
        // Exactly one URL, for the path itself, went to the desktop handler.
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl::fromLocalFile(path) }));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("marker"))));
    }

    void programGetsItsArgumentsWithoutShell()
    {
        const QString path = writeScript(QStringLiteral("settings.sh"), true);
        QVERIFY(vuq::launcher().startProgram(path, { QStringLiteral("keyboard"), QStringLiteral("; touch pwned") }));
        QTRY_VERIFY(QFile::exists(m_dir.filePath(QStringLiteral("marker"))));
        QFile marker(m_dir.filePath(QStringLiteral("marker")));
        // The marker can exist before its content is written, so the test waits for more than the
        // newline.
        QTRY_VERIFY(marker.size() > 1);
        QVERIFY(marker.open(QIODevice::ReadOnly));
        // The argument holding a semicolon arrives whole; the script's echo joins both arguments
        // with a space.
        QCOMPARE(marker.readAll(), QByteArray("keyboard ; touch pwned\n"));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));
        // An empty program path and a missing program are both refused.
        QVERIFY(!vuq::launcher().startProgram(QString(), {}));
        QVERIFY(!vuq::launcher().startProgram(QStringLiteral("/nonexistent/settings"), {}));
    }

    void missingFileStartsNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("/nonexistent/program");
    }

    void missingFileStartsNothing()
    {
        QFETCH(QString, path);
        QVERIFY(!vuq::launcher().launch(path));
        // A missing or empty path neither runs anything nor reaches the desktop handler.
        QVERIFY(m_catcher.urls.isEmpty());
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
