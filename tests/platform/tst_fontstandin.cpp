// The free fonts standing in for the forms' Windows font: which are taken, and that they draw every
// script the program shows.
#include "platform/fontstandin.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace {

const char FormFamily[] = "Microsoft YaHei";

} // namespace

class TestFontStandIn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void choosesInstalledStandIns_data();
    void choosesInstalledStandIns();
    void formFontHasEveryScript_data();
    void formFontHasEveryScript();
    void arabicIsDrawnWithArabicLetters();
    void installedFamilyStaysItself();

private:
    // The family provideFontFamily chose in initTestCase. Family names are compared with it in
    // lower case, since font libraries may spell them differently.
    QString m_standIn;
};

void TestFontStandIn::initTestCase()
{
    // The build machine installs the stand-in (tools/install-deps.sh); the forms' font itself is never there.
    QVERIFY(!QFontDatabase().families().contains(QString::fromLatin1(FormFamily)));
    // Besides returning the chosen family, this registers it as the form family's substitute,
    // which installedFamilyStaysItself checks later.
    m_standIn = vuq::provideFontFamily(QString::fromLatin1(FormFamily));
    QVERIFY2(QFontDatabase().families().contains(m_standIn),
        qPrintable(QStringLiteral("no stand-in installed: install %1").arg(vuq::StandInFontPackage)));
}

void TestFontStandIn::choosesInstalledStandIns_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("standIns");
    const QString microHei = QStringLiteral("WenQuanYi Micro Hei");
    const QString noto = QStringLiteral("Noto Sans CJK SC");
    const QString zenHei = QStringLiteral("WenQuanYi Zen Hei");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::newRow("all, in order of preference")
        << QStringList { dejaVu, zenHei, noto, microHei } << QStringList { microHei, noto, zenHei, dejaVu };
    QTest::newRow("second choice") << QStringList { noto, dejaVu } << QStringList { noto, dejaVu };
    QTest::newRow("names in another case")
        << QStringList { QStringLiteral("wenquanyi micro hei") } << QStringList { microHei };
    QTest::newRow("only the Arabic font") << QStringList { dejaVu } << QStringList {};
    QTest::newRow("none") << QStringList { QStringLiteral("Liberation Sans") } << QStringList {};
}

void TestFontStandIn::choosesInstalledStandIns()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, standIns);
    QCOMPARE(vuq::installedStandIns(installed), standIns);
}

void TestFontStandIn::formFontHasEveryScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("simplified Chinese") << QString::fromUtf8("简体中文");
    QTest::newRow("traditional Chinese") << QString::fromUtf8("繁體中文");
    QTest::newRow("Japanese") << QString::fromUtf8("日本語");
    QTest::newRow("Korean") << QString::fromUtf8("한국어");
    QTest::newRow("full-width colon") << QString::fromUtf8("App path：");
    QTest::newRow("Latin") << QStringLiteral("Launch application");
}

void TestFontStandIn::formFontHasEveryScript()
{
    QFETCH(QString, text);
    QFont font(QString::fromLatin1(FormFamily));
    font.setPixelSize(12);
    // Fontconfig and Qt's substitution table spell family names in their own case.
    QCOMPARE(QFontInfo(font).family().toLower(), m_standIn.toLower());
    // inFont checks only the first character. The loop below checks every character against the
    // raw font.
    QVERIFY(QFontMetrics(font).inFont(text.at(0)));
    // The stand-in itself has the letters, not some font the system happens to fall back to.
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName().toLower(), m_standIn.toLower());
    for (const QChar c : text)
        QVERIFY2(c.isSpace() || raw.supportsCharacter(c), qPrintable(QStringLiteral("no glyph for %1").arg(c)));
}

void TestFontStandIn::arabicIsDrawnWithArabicLetters()
{
    QFont font(QString::fromLatin1(FormFamily));
    font.setPixelSize(12);
    const QString arabic = QString::fromUtf8("العربية");
    QVERIFY(QFontMetrics(font).inFont(arabic.at(0)));
    // Laying out one line shapes the text, which is what produces the glyph runs inspected below.
    QTextLayout layout(arabic, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        // Every run must come from the family that covers Arabic, compared in lower case.
        QCOMPARE(run.rawFont().familyName().toLower(), QStringLiteral("dejavu sans"));
        // Glyph index 0 is a font's missing-glyph box, so any zero means a letter was not drawn.
        for (const quint32 glyph : run.glyphIndexes())
            QVERIFY(glyph != 0);
    }
}

void TestFontStandIn::installedFamilyStaysItself()
{
    // An installed family is returned unchanged and gets no substitute registered.
    QCOMPARE(vuq::provideFontFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    QVERIFY(QFont::substitutes(QStringLiteral("DejaVu Sans")).isEmpty());
    // An empty family gives an empty result.
    QCOMPARE(vuq::provideFontFamily(QString()), QString());
    // Asking again changes nothing.
    QCOMPARE(vuq::provideFontFamily(QString::fromLatin1(FormFamily)), m_standIn);
    // The substitute registered in initTestCase is still the first one.
    QCOMPARE(QFont::substitutes(QString::fromLatin1(FormFamily)).first().toLower(), m_standIn.toLower());
}

QTEST_MAIN(TestFontStandIn)
#include "tst_fontstandin.moc"
