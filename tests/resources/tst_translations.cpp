// The thirteen language files: every text the program shows is translated in the context it is looked up in, the
// placeholders and accelerators survive, and a switch of language at run time reaches the home page, the device
// page's effect captions and the settings dialog.
#include "../mainwidget/homedevices.h"
#include "app/qtlinguist.h"
#include "data/ddatamanager.h"
#include "data/onboardfiles.h"
#include "data/xmldocument.h"
#include "data/xmlsavenotice.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/custombutton.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The other tests load a language by its list position plus one, so English loads as 3; reordering
// this list changes which file each row loads.
const QStringList kLanguageFiles = { "Zh_SM", "Zh_TR", "English", "Japanese", "Korean", "Russian", "Arabic", "Spanish",
    "Portugal", "German", "Italian", "Polish", "French" };

// finished is true only for a translation that has text and no type attribute, so unfinished or
// obsolete entries count as untranslated.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a Qt language file, in file order.
QList<Message> readTs(const QString &path)
{
    // A file that cannot be opened gives an empty list, just as a parse error does at the end,
    // which everyShownTextIsTranslated reports as an empty file.
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The most recent <name> sets the context that every following message copies, and each
        // <translation> element adds its message to the list.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message { context, QString(), QString(), false };
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages << message;
        }
    }
    return xml.hasError() ? QList<Message>() : messages;
}

QString languageFile(const QString &language)
{
    return QStringLiteral(VUQ_SOURCE_DIR "/resources/translations/%1.ts").arg(language);
}

// %1..%99 and %n, sorted, so that a translation may reorder them.
QStringList placeholders(const QString &text)
{
    // "%L1" is captured whole, so it differs from "%1"; sorting lets "%2 of %1" match a
    // translation that reads "%1 … %2".
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

bool hasAccelerator(const QString &text)
{
    // An accelerator is an ampersand followed by a word character, with Unicode word characters
    // included, so "&Datei" and "&Файл" both count.
    static const QRegularExpression pattern(QStringLiteral("&\\w"), QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(pattern);
}

template <typename T> T *child(QObject *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    // require fails the test with the object name when the widget is not found, instead of the
    // test going on with a null pointer.
    vuqtest::require(found != nullptr, name);
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void placeholdersAndAcceleratorsAreKept_data();
    void placeholdersAndAcceleratorsAreKept();
    void switchingLanguageRetranslatesThePages_data();
    void switchingLanguageRetranslatesThePages();
    void saveFailureReasonsAreTranslated_data();
    void saveFailureReasonsAreTranslated();
    void sentencesQuoteTheButtonsOwnWord_data();
    void sentencesQuoteTheButtonsOwnWord();
    void quotationMarksAreDrawnAtALettersWidth_data();
    void quotationMarksAreDrawnAtALettersWidth();

private:
    // Every (context, source) lupdate finds in the program's code and forms.
    QList<Message> m_programTexts;
    // The language installer set in initTestCase loads through this object, so the dialog's
    // language switch and the direct loadLanguage calls share one translator.
    QtLinguist m_linguist;
    // The dialog is created as a child of the window, so resetting m_window also deletes the
    // object m_dialog points to.
    std::unique_ptr<DMainWidget> m_window;
    DSettingsDia *m_dialog = nullptr;
};

void TestTranslations::initTestCase()
{
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VUQ_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // lupdate scans the listed source folders into a throwaway .ts file; -no-obsolete and
    // "-locations none" keep the probe to the current texts, without source positions.
    lupdate.start(QStringLiteral(VUQ_LUPDATE),
        { "-no-obsolete", "-locations", "none", "base", "app", "data", "hid", "light", "ui", "platform", "-ts",
            probe });
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    // The merged output channels put lupdate's error text into the failure message.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    m_programTexts = readTs(probe);
    // More than 300 texts guards against a run that scanned the wrong folders and found almost
    // nothing.
    QVERIFY(m_programTexts.size() > 300);

    hometest::freshStore();
    // The lambda captures this, which is why cleanupTestCase clears the installer after the window
    // is gone.
    DSettingsDia::setLanguageInstaller([this](int language) { return m_linguist.loadLanguage(language); });
    m_window = std::make_unique<DMainWidget>();
    m_dialog = new DSettingsDia(m_window.get());
    // Without this connection, a language change in the dialog would not reach the main window's
    // pages, and switchingLanguageRetranslatesThePages would see old text.
    connect(m_dialog, &DSettingsDia::sigUpdataAllUI, m_window.get(), &DMainWidget::omUpdataAllUI);
}

void TestTranslations::cleanupTestCase()
{
    m_window.reset();
    DSettingsDia::setLanguageInstaller({});
}

void TestTranslations::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguageFiles)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyShownTextIsTranslated()
{
    QFETCH(QString, language);
    std::map<std::pair<QString, QString>, Message> file;
    for (const Message &message : readTs(languageFile(language)))
        file[{ message.context, message.source }] = message;
    QVERIFY2(!file.empty(), qPrintable(languageFile(language)));

    QStringList untranslated;
    for (const Message &text : qAsConst(m_programTexts)) {
        const auto found = file.find({ text.context, text.source });
        if (found == file.end() || !found->second.finished)
            untranslated << text.context + QLatin1Char('|') + text.source;
    }
    // The failure message gives the total and at most the first eight context|source pairs.
    QVERIFY2(untranslated.isEmpty(),
        qPrintable(QStringLiteral("%1 untranslated, first: %2")
                       .arg(untranslated.size())
                       .arg(untranslated.mid(0, 8).join(QStringLiteral("; ")))));
}

void TestTranslations::placeholdersAndAcceleratorsAreKept_data()
{
    everyShownTextIsTranslated_data();
}

void TestTranslations::placeholdersAndAcceleratorsAreKept()
{
    QFETCH(QString, language);
    // The check uses QCoreApplication::translate, so it tests the loaded compiled translation, not
    // the .ts text.
    QVERIFY(m_linguist.loadLanguage(kLanguageFiles.indexOf(language) + 1));

    // What the program gets from the built file, not what the source file says.
    int checked = 0;
    for (const Message &text : qAsConst(m_programTexts)) {
        const QString shown
            = QCoreApplication::translate(text.context.toUtf8().constData(), text.source.toUtf8().constData());
        const QString where = text.context + QLatin1Char('|') + text.source + QStringLiteral(" -> ") + shown;
        if (!placeholders(text.source).isEmpty()) {
            ++checked;
            QVERIFY2(placeholders(shown) == placeholders(text.source), qPrintable(where));
        }
        if (hasAccelerator(text.source))
            QVERIFY2(hasAccelerator(shown), qPrintable(where));
    }
    // At least five texts with placeholders must have been checked, so a broken pattern or source
    // list cannot pass with nothing checked.
    QVERIFY(checked >= 5);
}

void TestTranslations::switchingLanguageRetranslatesThePages_data()
{
    QTest::addColumn<int>("row"); // of the settings dialog's language list
    QTest::addColumn<QString>("settingsTitle");

    QTest::newRow("Simplified Chinese") << 0 << QStringLiteral("设置");
    QTest::newRow("English") << 1 << QStringLiteral("Settings");
    QTest::newRow("Traditional Chinese") << 2 << QStringLiteral("設定");
    QTest::newRow("Korean") << 3 << QStringLiteral("설정");
    QTest::newRow("Russian") << 4 << QStringLiteral("Настройки");
    QTest::newRow("Japanese") << 5 << QStringLiteral("設定");
    QTest::newRow("Spanish") << 6 << QStringLiteral("Ajustes");
    QTest::newRow("Portuguese") << 7 << QStringLiteral("Definições");
    QTest::newRow("German") << 8 << QStringLiteral("Einstellungen");
    QTest::newRow("Italian") << 9 << QStringLiteral("Impostazioni");
    QTest::newRow("Polish") << 10 << QStringLiteral("Ustawienia");
    QTest::newRow("French") << 11 << QStringLiteral("Paramètres");
    QTest::newRow("Arabic") << 12 << QStringLiteral("الإعدادات");
}

void TestTranslations::switchingLanguageRetranslatesThePages()
{
    QFETCH(int, row);
    QFETCH(QString, settingsTitle);
    constexpr int kEnglishRow = 1;
    constexpr int kGermanRow = 8;
    const bool english = row == kEnglishRow;

    auto *combo = child<QComboBox>(m_dialog, "comboBox_Language");
    auto *homeTip = child<QLabel>(m_window->findChild<DHomePage *>(), "label_Tip");
    auto *title = child<QLabel>(m_dialog, "label_Title");
    QList<CustomButton *> effects;
    for (const vuq::EffectButtonInfo &info : vuq::keyEffectButtons())
        effects << child<CustomButton>(m_window->devicePage(), info.objectName);

    // From another language into the row's, as a user does in the dialog.
    combo->setCurrentIndex(english ? kGermanRow : kEnglishRow);
    combo->setCurrentIndex(row);

    // The rows follow the dialog's language list, whose order differs from kLanguageFiles: German
    // is row 8 here.
    QCOMPARE(title->text(), settingsTitle);
    const QString tip = homeTip->text();
    QCOMPARE(tip, QCoreApplication::translate("DHomePage", "Device not connected"));
    QCOMPARE(tip == QLatin1String("Device not connected"), english);
    for (int i = 0; i < effects.size(); ++i) {
        const char *source = vuq::keyEffectButtons().at(i).caption;
        // Each effect button's caption must equal its source text translated in the DDevicePage
        // context, the same order as keyEffectButtons.
        QCOMPARE(effects[i]->caption(), QCoreApplication::translate("DDevicePage", source));
    }
    // Effect names are translated where the language has its own word; "Wave" has one in every language.
    QCOMPARE(effects[3]->caption() == QLatin1String("Wave"), english);
}

void TestTranslations::saveFailureReasonsAreTranslated_data()
{
    everyShownTextIsTranslated_data();
}

// The reasons fill the translated toast "%1 could not be saved: %2": they are in the user's language too.
void TestTranslations::saveFailureReasonsAreTranslated()
{
    QFETCH(QString, language);
    QVERIFY(m_linguist.loadLanguage(kLanguageFiles.indexOf(language) + 1));
    QTemporaryDir dir;
    TiXmlDocument small;
    small.LinkEndChild(new TiXmlElement("Parameters"));
    // The onboard config list has the smallest limit of the program's files.
    TiXmlDocument large;
    auto *root = new TiXmlElement("Parameters");
    // The root's name attribute alone is as long as the onboard list limit in bytes, so the
    // written document must exceed that limit.
    root->SetAttribute("name", std::string(size_t(vuq::kOnboardListLimits.bytes), 'x'));
    large.LinkEndChild(root);
    const QString fifo = dir.filePath(QStringLiteral("dulvexMacro.xml"));
    // The fifo stands where a regular file is expected, which gives the first failure reason.
    QVERIFY(vuqtest::makeNonRegular(fifo, QStringLiteral("fifo")));
    const struct
    {
        const TiXmlDocument &doc;
        QString path;
        QString english;
    } saves[] = {
        { small, fifo, QStringLiteral("it is not a regular file") },
        { large, dir.filePath(QLatin1String(vuq::OnboardListFileName)),
            QStringLiteral("the file would be larger than") },
        { small, dir.filePath(QStringLiteral("missing/dulvexProFile.xml")),
            QStringLiteral("No such file or directory") },
    };

    // Each failed save must emit saveFailed exactly once; takeFirst empties the spy so the next
    // save again expects a count of 1, and argument 1 is the reason text.
    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    for (const auto &save : saves) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not save ")));
        QVERIFY(!vuq::XmlDocument::saveTo(save.doc, QFile::encodeName(save.path).constData()));
        QCOMPARE(failed.size(), 1);
        const QString reason = failed.takeFirst().at(1).toString();
        // The reason starts with the English phrase in the English run only; in every other
        // language it must be translated.
        QVERIFY2(reason.startsWith(save.english) == (language == QLatin1String("English")), qPrintable(reason));
    }
}

void TestTranslations::sentencesQuoteTheButtonsOwnWord_data()
{
    everyShownTextIsTranslated_data();
}

// A sentence that tells the user to press the upgrade window's button names it by the word the button shows, and
// quotes no other word for it.
void TestTranslations::sentencesQuoteTheButtonsOwnWord()
{
    QFETCH(QString, language);
    QVERIFY(m_linguist.loadLanguage(kLanguageFiles.indexOf(language) + 1));
    const QString button = QCoreApplication::translate("UpdateFirmwareInfoItem", "Upgrade");
    // Only source texts containing "press Upgrade" as whole words are checked, in any letter case.
    static const QRegularExpression pressButton(
        QStringLiteral("\\bpress Upgrade\\b"), QRegularExpression::CaseInsensitiveOption);
    // The quotation marks of the languages, each pair around what it quotes.
    static const QRegularExpression quoted(QStringLiteral("「(.*?)」|«\\s*(.*?)\\s*»|»(.*?)«|“(.*?)”|„(.*?)“|\"(.*?)\""));
    int checked = 0;
    for (const Message &text : qAsConst(m_programTexts)) {
        if (!text.source.contains(pressButton))
            continue;
        ++checked;
        const QString shown
            = QCoreApplication::translate(text.context.toUtf8().constData(), text.source.toUtf8().constData());
        QVERIFY2(shown.contains(button), qPrintable(button + QStringLiteral(" missing: ") + shown));
        for (auto it = quoted.globalMatch(shown); it.hasNext();) {
            // One pair matches: its group is the last that took anything.
            const QRegularExpressionMatch match = it.next();
            // Only the matching alternative's group captures, so the last captured group holds the
            // quoted text: in «Actualizar» that is group 2, and it must equal the translated
            // button word.
            QVERIFY2(match.captured(match.lastCapturedIndex()) == button,
                qPrintable(match.captured(0) + QStringLiteral(" in ") + shown));
        }
    }
    // At least eight sentences must mention the button, so a change of wording in the sources
    // cannot leave the check with nothing to test.
    QVERIFY(checked >= 8);
}

void TestTranslations::quotationMarksAreDrawnAtALettersWidth_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguageFiles) {
        // The Chinese, Japanese and Korean files are left out, since their text is meant to use
        // the full-width marks.
        if (!QStringList { "Zh_SM", "Zh_TR", "Japanese", "Korean" }.contains(language))
            QTest::newRow(qPrintable(language)) << language;
    }
}

// The interface font is drawn by a Chinese font, which sets some quotation marks and the apostrophe a full em wide,
// as Chinese text wants them; beside Latin, Cyrillic or Arabic letters that reads as a space inside the quotes
// ("„Aktualisieren  “") or the word ("l’  appareil"). The other languages use marks it draws no wider than a letter.
void TestTranslations::quotationMarksAreDrawnAtALettersWidth()
{
    QFETCH(QString, language);
    QFont font(QString::fromLatin1(vuq::DefaultFontFamily));
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    // A mark counts as too wide when it advances further than the letter n at 12 pixels in the
    // interface font.
    const qreal letter = metrics.horizontalAdvance(QLatin1Char('n'));
    static const QString marks = QStringLiteral("“”„‚‘’‹›«»");
    QStringList wide;
    for (const Message &message : readTs(languageFile(language))) {
        for (const QChar mark : message.translation) {
            if (marks.contains(mark) && metrics.horizontalAdvance(mark) > letter)
                wide << QStringLiteral("%1 (%2 px, a letter %3 px) in: %4")
                            .arg(mark)
                            .arg(metrics.horizontalAdvance(mark))
                            .arg(letter)
                            .arg(message.translation);
        }
    }
    // Every wide mark found is listed, but the failure shows only the count and the first case.
    QVERIFY2(wide.isEmpty(), qPrintable(QStringLiteral("%1 wide marks, first: %2").arg(wide.size()).arg(wide.value(0))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
