// Fonts built into the program: added once, used where they lie.
#include "base/resourcefont.h"
#include "data/ddatamanager.h"

#include <QFontDatabase>
#include <QResource>
#include <QtTest>

class TestResourceFont : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addedOnceFromWhereTheyLie_data();
    void addedOnceFromWhereTheyLie();
    void missingFontHasNoFamily();
};

void TestResourceFont::addedOnceFromWhereTheyLie_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    QTest::newRow("built-in") << QString::fromLatin1(vuq::BuiltInFontPath) << QStringLiteral("DejaVu Sans");
    QTest::newRow("icons") << QStringLiteral(":/images/fontawesome-webfont.ttf") << QStringLiteral("FontAwesome");
}

void TestResourceFont::addedOnceFromWhereTheyLie()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    // Stored uncompressed, the font database and the text engine share the program's own bytes.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(vuq::resourceFontFamily(path), family);
    // Every page that asks again gets the same family, and the font database no further copy: the next
    // font id was never given out.
    static int added = 0;
    const int nextId = ++added;
    QCOMPARE(vuq::resourceFontFamily(path), family);
    QVERIFY(QFontDatabase::applicationFontFamilies(nextId).isEmpty());
}

void TestResourceFont::missingFontHasNoFamily()
{
    QCOMPARE(vuq::resourceFontFamily(QStringLiteral(":/images/no-such-font.ttf")), QString());
}

QTEST_MAIN(TestResourceFont)
#include "tst_resourcefont.moc"
