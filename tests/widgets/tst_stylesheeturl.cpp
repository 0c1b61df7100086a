// Picture paths in style sheets survive blanks, brackets, quotes and backslashes.
#include "ui/widgets/stylesheeturl.h"

#include <QFrame>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestStyleSheetUrl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escaping_data();
    void escaping();
    void pictureInAFolderWithBlanksIsDrawn();
};

// The path goes inside double quotes, where blanks and brackets need nothing. A double quote or a
// backslash in the path gets a backslash of its own, e.g. /tmp/a"b.png gives url("/tmp/a\"b.png").
void TestStyleSheetUrl::escaping_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    QTest::newRow("resource") << ":/images/a.png" << "url(\":/images/a.png\")";
    QTest::newRow("blank and brackets") << "/opt/My Tools (x86)/a.png" << "url(\"/opt/My Tools (x86)/a.png\")";
    QTest::newRow("quote") << "/tmp/a\"b.png" << "url(\"/tmp/a\\\"b.png\")";
    QTest::newRow("backslash") << "/tmp/a\\b.png" << "url(\"/tmp/a\\\\b.png\")";
}

void TestStyleSheetUrl::escaping()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(vuq::styleSheetUrl(path), url);
}

// An 8 by 8 red picture is saved in a folder with a blank and brackets in its name and used as the
// frame's border image. A red centre pixel shows that Qt parsed the url and loaded the file.
// QTemporaryDir removes the folder at the end.
void TestStyleSheetUrl::pictureInAFolderWithBlanksIsDrawn()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("My Tools (x86)")));
    const QString picture = dir.filePath(QStringLiteral("My Tools (x86)/red.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));

    QFrame frame;
    frame.resize(8, 8);
    frame.setStyleSheet(QStringLiteral("QFrame{border-image: %1;}").arg(vuq::styleSheetUrl(picture)));
    QCOMPARE(frame.grab().toImage().pixelColor(4, 4), QColor(Qt::red));
}

QTEST_MAIN(TestStyleSheetUrl)
#include "tst_stylesheeturl.moc"
