// Interface languages: the thirteen translation files, the system's language and the
// start-up choice with its write-back to the user INI.
#include "app/qtlinguist.h"
#include "testsupport.h"

#include <QSettings>
#include <QtTest>

namespace {

// The INI key the start-up choice is read from and written back to; startLanguage reads it again
// after the call to check that the chosen number was stored.
const QString LanguageKey = QStringLiteral("Language/selectLanguageIndex");

// Counts the language-change events that reach the application.
class LanguageChangeCounter : public QObject
{
public:
    // Incremented once per LanguageChange event the filter sees; the filter is installed on qApp,
    // so it counts the events sent to the application object.
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // The base filter returns false, so each event still reaches its target and the counter
        // only observes.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestQtLinguist : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyLanguageHasItsFile();
    void unknownNumbers();
    void everyLoadSendsOneLanguageChange();
    void systemLanguage_data();
    void systemLanguage();
    void startLanguage_data();
    void startLanguage();
};

void TestQtLinguist::everyLanguageHasItsFile()
{
    QtLinguist linguist;
    // Names in language-number order: number n maps to names[n - 1], so 10 gives German.qm and 12
    // gives Polish.qm.
    const QStringList names = { "Zh_SM", "Zh_TR", "English", "Japanese", "Korean", "Russian", "Arabic", "Spanish",
        "Portugal", "German", "Italian", "Polish", "French" };
    for (int language = 1; language <= 13; ++language) {
        const QString expected = vuqtest::binDir() + QStringLiteral("/translation/") + names[language - 1] + ".qm";
        QCOMPARE(linguist.translationPath(language), expected);
        // Built by lrelease from the language file beside the program.
        QVERIFY2(linguist.loadLanguage(language), qPrintable(expected));
    }
    // After the loop the last file loaded is number 13, and this lookup must still return its
    // source text unchanged.
    QCOMPARE(QCoreApplication::translate("DMainWidget", "Operate successful"), QStringLiteral("Operate successful"));
}

void TestQtLinguist::unknownNumbers()
{
    QtLinguist linguist;
    // 0 and 14 lie just outside 1 to 13, and -1 is negative; each gives an empty path and a failed
    // load.
    for (int language : { 0, 14, -1 }) {
        QCOMPARE(linguist.translationPath(language), QString());
        QVERIFY(!linguist.loadLanguage(language));
    }
}

void TestQtLinguist::everyLoadSendsOneLanguageChange()
{
    QtLinguist linguist;
    LanguageChangeCounter counter;
    qApp->installEventFilter(&counter);
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QVERIFY(linguist.loadLanguage(QtLinguist::French));
    // 99 has no file, so the load returns false, and the count below shows it sent no event.
    QVERIFY(!linguist.loadLanguage(99));
    qApp->removeEventFilter(&counter);
    // Every successful load tells the widgets to retranslate; an unknown number changes nothing.
    QCOMPARE(counter.count, 2);
}

void TestQtLinguist::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");

    // The region picks the Chinese variant: zh_CN is simplified, zh_TW and zh_HK are traditional.
    QTest::newRow("Chinese in China") << "zh_CN" << int(QtLinguist::Zh_SM);
    QTest::newRow("Chinese in Taiwan") << "zh_TW" << int(QtLinguist::Zh_TR);
    QTest::newRow("Chinese in Hong Kong") << "zh_HK" << int(QtLinguist::Zh_TR);
    QTest::newRow("English") << "en_GB" << int(QtLinguist::English);
    QTest::newRow("Japanese") << "ja_JP" << int(QtLinguist::Japanese);
    QTest::newRow("Korean") << "ko_KR" << int(QtLinguist::Korean);
    QTest::newRow("Russian") << "ru_RU" << int(QtLinguist::Russian);
    QTest::newRow("Arabic") << "ar_EG" << int(QtLinguist::Arabic);
    QTest::newRow("Spanish") << "es_MX" << int(QtLinguist::Spanish);
    QTest::newRow("Portuguese") << "pt_BR" << int(QtLinguist::Portugal);
    // For every other language only the language counts, not the region, as de_AT, pt_BR, es_MX
    // and fr_CA show.
    QTest::newRow("German") << "de_AT" << int(QtLinguist::German);
    QTest::newRow("Italian") << "it_IT" << int(QtLinguist::Italian);
    QTest::newRow("Polish") << "pl_PL" << int(QtLinguist::Polish);
    QTest::newRow("French") << "fr_CA" << int(QtLinguist::French);
    // A language without a file, such as Dutch, and the C locale both fall back to English.
    QTest::newRow("Dutch is English") << "nl_NL" << int(QtLinguist::English);
    QTest::newRow("C is English") << "C" << int(QtLinguist::English);
}

void TestQtLinguist::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    // The locale is passed in, so the result does not depend on the machine the test runs on.
    QCOMPARE(QtLinguist().systemLanguage(QLocale(locale)), language);
}

void TestQtLinguist::startLanguage_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("warning"); // the warning a load that fails must log, empty when it loads

    // The system is German throughout.
    const QString noFile = QStringLiteral("no language file for the language number %1;");
    // With no folder and no key, the system language German is chosen, and the read-back still
    // expects 10 in the INI.
    QTest::newRow("no folder") << false << QVariant() << int(QtLinguist::German) << QString();
    QTest::newRow("no key") << true << QVariant() << int(QtLinguist::German) << QString();
    QTest::newRow("stored Polish") << true << QVariant(12) << int(QtLinguist::Polish) << QString();
    // -1 is handled like a missing key, so German is chosen.
    QTest::newRow("-1 counts as absent") << true << QVariant(-1) << int(QtLinguist::German) << QString();
    // An unknown stored number is kept as the choice and written back; only its load fails, with
    // the warning.
    QTest::newRow("unknown number kept") << true << QVariant(14) << 14 << noFile.arg(14);
    QTest::newRow("zero kept") << true << QVariant(0) << 0 << noFile.arg(0);
    // QSettings::value().toInt() on "abc" gives 0, which is then handled like a stored 0.
    QTest::newRow("not a number reads 0") << true << QVariant(QStringLiteral("abc")) << 0 << noFile.arg(0);
}

void TestQtLinguist::startLanguage()
{
    QFETCH(bool, folderExists);
    QFETCH(QVariant, stored);
    QFETCH(int, chosen);
    QFETCH(QString, warning);

    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("UserConfig"));
    const QString ini = folder + QStringLiteral("/DulvexConfig.ini");
    if (folderExists) {
        QVERIFY(QDir().mkpath(folder));
        // The QSettings temporary is destroyed at the end of the statement, which writes the value
        // to disk before applyStartLanguage reads it.
        if (stored.isValid())
            QSettings(ini, QSettings::IniFormat).setValue(LanguageKey, stored);
    }

    QtLinguist linguist;
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QCOMPARE(vuq::applyStartLanguage(linguist, folder, QLocale(QStringLiteral("de_DE"))), chosen);
    // Reading with a fresh QSettings shows what reached the file: for the "abc" row, 0 replaces
    // the text.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(LanguageKey).toInt(), chosen);
}

QTEST_MAIN(TestQtLinguist)
#include "tst_qtlinguist.moc"
