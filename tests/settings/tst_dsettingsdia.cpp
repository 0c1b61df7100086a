// The settings dialog: what each control writes, what opening writes (nothing), the languages and themes the
// main window follows, the autostart entry, the About page and the failure toast.
#include "../mainwidget/homedevices.h"
#include "app/qtlinguist.h"
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "data/usersettings.h"
#include "filesizelimit.h"
#include "platform/autostart.h"
#include "testsupport.h"
#include "ui/firmware/dfirwareinfoshow.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/settings/aboutinfo.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/themetemplate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace {

QString userIniPath()
{
    return DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/DulvexConfig.ini");
}

template <typename T> T *child(QWidget &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QLatin1String(name));
    vuqtest::require(found != nullptr, name);
    return found;
}

// What the settings file holds under key, read from a copy of its bytes: a settings object on the file itself would
// share the dialog's parse, with what it could not write.
QString storedValue(const QString &key)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    vuqtest::require(vuqtest::writeFile(copy, vuqtest::readFile(userIniPath())), "copy of the settings file");
    return QSettings(copy, QSettings::IniFormat).value(key).toString();
}

// The roads that store into the settings file.
enum class Road { DialogBox, StartLanguage, StartStore, UpgradeNotes };

// A settings file of 600 lines as the settings writer writes it (so that its rewrite is no shorter), each road's
// key with a value that the road changes, and a note of an unfinished firmware upgrade at the end.
QByteArray sixHundredLines(const QString &folder)
{
    const QString path = folder + QStringLiteral("/written.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/selectLanguageIndex"), -1);
        ini.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
        ini.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);
        ini.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("V_0.01"));
        for (int line = 0; line < 577; ++line)
            ini.setValue(QStringLiteral("Padding/key%1").arg(line, 3, 10, QLatin1Char('0')),
                QStringLiteral("a value written by hand, line %1").arg(line));
    }
    QByteArray text = vuqtest::readFile(path);
    QFile::remove(path);
    return text;
}

QString toastText(QWidget &dialog)
{
    return dialog.findChild<CbNotice *>()->text();
}

// Marks every text it translates, so a retranslated widget shows it.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
};

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestDSettingsDia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void builtAsTheFormSays();
    void openingAndClosingWritesNothing();
    void languageWritesItsNumber_data();
    void languageWritesItsNumber();
    void languageChangesTheMainWindowAtOnce();
    void languageThatDoesNotLoadKeepsTheTexts();
    void checkBoxesWriteTheirKeys();
    void autoStartWritesAndRemovesTheEntry();
    void themeListRepaintsTheMainWindow();
    void openLanguageListReads_data();
    void openLanguageListReads();
    void listArrowsRead_data();
    void listArrowsRead();
    void aboutInfoFromTheBuiltInSettings_data();
    void aboutInfoFromTheBuiltInSettings();
    void aboutPageAndLink();
    void unwritableSettingsShowTheFailure();
    void withoutADataFolderTheListShowsTheLanguageInUse_data();
    void withoutADataFolderTheListShowsTheLanguageInUse();
    void aLineTheReaderRefusesTakesNoStoreBack_data();
    void aLineTheReaderRefusesTakesNoStoreBack();
    void eachStoreIsJudgedByItsOwnWrite();
    void aCutWriteIsToldAndLeavesTheFile_data();
    void aCutWriteIsToldAndLeavesTheFile();
    void aRefusedStoreIsNotWrittenOnceTheFileMayBe();
    void twoStoresKeepTheLinesWrittenByHand_data();
    void twoStoresKeepTheLinesWrittenByHand();
    void escapeLiftsTheOverlay();
    void titleLogoOpensTheFirmwarePanelOnceArmed();
    void toastCoversNoButtonOfTheDialog();

private:
    QTemporaryDir m_dir;
};

void TestDSettingsDia::initTestCase()
{
    hometest::freshStore();
}

void TestDSettingsDia::init()
{
    QFile::remove(userIniPath());
    QDir(userIniPath()).removeRecursively();
    static_cast<void>(vuq::removeAutoStartEntry(QCoreApplication::applicationName()));
    DSettingsDia::setLanguageInstaller([](int) { return true; });
    DSettingsDia::setLanguageInUse({});
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestDSettingsDia::builtAsTheFormSays()
{
    DSettingsDia dialog;
    QCOMPARE(dialog.size(), QSize(700, 460));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();

    auto *languages = child<QComboBox>(dialog, "comboBox_Language");
    QCOMPARE(languages->count(), 13);
    QCOMPARE(languages->itemText(1), QStringLiteral("English"));
    QCOMPARE(languages->itemText(12), QString::fromUtf8("\u00a0عربي ،"));
    // Nothing stored: the first row.
    QCOMPARE(languages->currentIndex(), 0);

    for (const char *shown : { "comboBox_Language", "checkBox_AutoStart", "checkBox_Close", "pushButton_UpgradeCheck",
             "pushButton_General", "pushButton_About", "pushButton_Close" })
        QVERIFY2(child<QWidget>(dialog, shown)->isVisible(), shown);
    for (const char *hidden : { "checkBox_Minimize", "frame_6", "frame_18", "frame_19", "checkBox_UsingBgImage" })
        QVERIFY2(child<QWidget>(dialog, hidden)->isHidden(), hidden);
    QCOMPARE(
        child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Settings"));
    QVERIFY(child<QPushButton>(dialog, "pushButton_General")->isChecked());
}

void TestDSettingsDia::openingAndClosingWritesNothing()
{
    {
        QSettings ini(userIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/selectLanguageIndex"), 6);
        ini.setValue(QStringLiteral("Theme/selectThemeIndex"), 3);
        ini.setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    }
    const QByteArray before = vuqtest::readFile(userIniPath());
    QVERIFY(!before.isEmpty());

    auto *dialog = new DSettingsDia;
    QSignalSpy themes(dialog, &DSettingsDia::sigChangAppTheme);
    QSignalSpy languages(dialog, &DSettingsDia::sigUpdataAllUI);
    QCOMPARE(child<QComboBox>(*dialog, "comboBox_Language")->currentText(), QString::fromUtf8("Русский"));
    // Pink is not offered: the list stays on its first entry.
    QCOMPARE(child<QComboBox>(*dialog, "comboBox_Theme")->currentIndex(), 0);
    QVERIFY(child<QCheckBox>(*dialog, "checkBox_Close")->isChecked());
    QVERIFY(!child<QCheckBox>(*dialog, "checkBox_AutoStart")->isChecked());
    dialog->show();
    QPointer<DSettingsDia> alive(dialog);
    child<QPushButton>(*dialog, "pushButton_Close")->click();
    QTRY_VERIFY(alive.isNull());

    QCOMPARE(vuqtest::readFile(userIniPath()), before);
    QCOMPARE(themes.count(), 0);
    QCOMPARE(languages.count(), 0);
}

void TestDSettingsDia::languageWritesItsNumber_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1 << 3;
    QTest::newRow("Japanese") << 5 << 4;
    QTest::newRow("Arabic") << 12 << 7;
    QTest::newRow("German") << 8 << 10;
    QTest::newRow("Simplified Chinese") << 0 << 1;
}

void TestDSettingsDia::languageWritesItsNumber()
{
    QFETCH(int, row);
    QFETCH(int, language);
    QList<int> installed;
    DSettingsDia::setLanguageInstaller([&installed](int number) {
        installed << number;
        return true;
    });
    {
        QSettings ini(userIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/selectLanguageIndex"), row == 1 ? 6 : 3);
    }
    DSettingsDia dialog;
    QSignalSpy retranslate(&dialog, &DSettingsDia::sigUpdataAllUI);
    child<QComboBox>(dialog, "comboBox_Language")->setCurrentIndex(row);

    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(),
        language);
    QCOMPARE(installed, QList<int> { language });
    QCOMPARE(retranslate.count(), 1);
    QCOMPARE(DSettingsDia::languageNumber(DSettingsDia::languageNames().at(row)), language);
}

void TestDSettingsDia::languageChangesTheMainWindowAtOnce()
{
    MarkingTranslator marking;
    DSettingsDia::setLanguageInstaller([&marking](int) { return QCoreApplication::installTranslator(&marking); });
    DMainWidget window;
    auto *home = window.findChild<QPushButton *>(QStringLiteral("pushButton_Home"));
    QVERIFY(!home->text().startsWith(QLatin1Char('~')));

    auto *dialog = new DSettingsDia(&window);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, &window, &DMainWidget::omUpdataAllUI);
    child<QComboBox>(*dialog, "comboBox_Language")->setCurrentIndex(9);
    QCoreApplication::removeTranslator(&marking);

    QVERIFY2(home->text().startsWith(QLatin1Char('~')), qPrintable(home->text()));
    // The dialog's own form and its theme list follow too.
    QCOMPARE(child<QPushButton>(*dialog, "pushButton_About")->text(), QStringLiteral("~About"));
    QCOMPARE(child<QComboBox>(*dialog, "comboBox_Theme")->itemText(0), QStringLiteral("~Dark"));
    delete dialog;
}

void TestDSettingsDia::languageThatDoesNotLoadKeepsTheTexts()
{
    DSettingsDia::setLanguageInstaller([](int language) { return language != 9; });
    {
        QSettings ini(userIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/selectLanguageIndex"), 10);
    }
    DSettingsDia dialog;
    dialog.show();
    QSignalSpy retranslate(&dialog, &DSettingsDia::sigUpdataAllUI);
    auto *languages = child<QComboBox>(dialog, "comboBox_Language");
    QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
    languages->setCurrentIndex(7); // Português, whose translation does not load
    // Said, and neither stored nor shown as chosen: the next start reads the language in use.
    QCOMPARE(toastText(dialog), QStringLiteral("This language cannot be loaded"));
    QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(),
        10);
    QCOMPARE(retranslate.count(), 0);

    // A language that loads afterwards is taken as before.
    languages->setCurrentIndex(1);
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(),
        3);
    QCOMPARE(retranslate.count(), 1);
}

void TestDSettingsDia::checkBoxesWriteTheirKeys()
{
    DSettingsDia dialog;
    dialog.show();
    child<QCheckBox>(dialog, "checkBox_Close")->click();
    QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
    child<QCheckBox>(dialog, "checkBox_Minimize")->setVisible(true);
    child<QCheckBox>(dialog, "checkBox_Minimize")->click();
    const QSettings ini(userIniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("CloseToTray/isCloseToTray")), QVariant(true));
    QCOMPARE(ini.value(QStringLiteral("MinimizeToTray/isMinimizeToTray")), QVariant(true));
}

void TestDSettingsDia::autoStartWritesAndRemovesTheEntry()
{
    const QString entry = vuq::autoStartEntryPath(QCoreApplication::applicationName());
    DSettingsDia dialog;
    dialog.show();
    auto *autoStart = child<QCheckBox>(dialog, "checkBox_AutoStart");

    autoStart->click();
    QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
    const QString text = QString::fromUtf8(vuqtest::readFile(entry));
    QVERIFY2(text.contains(QStringLiteral("Exec=\"%1\" --AutoUp").arg(QCoreApplication::applicationFilePath())),
        qPrintable(text));
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart")), QVariant(true));

    autoStart->click();
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart")), QVariant(false));
}

void TestDSettingsDia::themeListRepaintsTheMainWindow()
{
    DMainWidget window;
    const QString darkTabs = window.findChild<QWidget *>(QStringLiteral("frame_ChangPage"))->styleSheet();
    DSettingsDia dialog(&window);
    auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
    // Dark and Light; Other only for a build with its own configuration folder.
    QCOMPARE(themes->count(), DDataManager::getInstance()->getUserConfig() ? 3 : 2);
    connect(&dialog, &DSettingsDia::sigChangAppTheme, &window, &DMainWidget::onChangAppTheme);
    QSignalSpy changed(&dialog, &DSettingsDia::sigChangAppTheme);

    themes->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
    const QString lightTabs = window.findChild<QWidget *>(QStringLiteral("frame_ChangPage"))->styleSheet();
    QVERIFY(lightTabs != darkTabs);
    const ThemeColors light = DDataManager::getInstance()->getThemeColors();
    QVERIFY(lightTabs.contains(light.TextDefaultColor));
    QVERIFY(child<QWidget>(dialog, "frame_Bg")->styleSheet().contains(light.SettingsBgColor));
}

void TestDSettingsDia::openLanguageListReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
}

void TestDSettingsDia::openLanguageListReads()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    DSettingsDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    auto *languages = child<QComboBox>(dialog, "comboBox_Language");
    languages->setCurrentIndex(0);
    languages->showPopup();
    QAbstractItemView *list = languages->view();
    QTRY_VERIFY(list->isVisible());

    const QImage shown = list->viewport()->grab().toImage();
    // Each name that is not the current one, against the row's own background at its far end: its darkest or
    // lightest pixel (the glyphs' stems) reads as ordinary text, with a little room for their smoothing.
    for (int row = 1; row < languages->count(); ++row) {
        const QRect rect = list->visualRect(languages->model()->index(row, 0)) & shown.rect();
        QVERIFY2(!rect.isEmpty(), qPrintable(languages->itemText(row)));
        const QColor background = shown.pixelColor(rect.right() - 2, rect.center().y());
        double best = 1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x < rect.right() - 4; ++x)
                best = std::max(best, vuq::contrastRatio(shown.pixelColor(x, y), background));
        QVERIFY2(best >= vuq::kBodyTextContrast - 0.3,
            qPrintable(QStringLiteral("%1: %2 on %3").arg(languages->itemText(row)).arg(best).arg(background.name())));
    }
    languages->hidePopup();
}

void TestDSettingsDia::listArrowsRead_data()
{
    vuqtest::addAllThemeRows();
}

// The language list's arrow is a picture on the list's face: it reads at 3:1 in every theme.
void TestDSettingsDia::listArrowsRead()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    DSettingsDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The theme list is hidden: the theme is chosen in the program's settings file.
    auto *list = child<QComboBox>(dialog, "comboBox_Language");
    QVERIFY(list->isVisible());
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QVERIFY(!arrow.isEmpty());
    const vuqtest::Reading reading
        = vuqtest::readArea(shown, arrow.translated(list->mapTo(&dialog, QPoint())), list->objectName());
    QVERIFY2(reading.contrast >= vuq::kLargeTextContrast, qPrintable(reading.describe()));
}

void TestDSettingsDia::aboutInfoFromTheBuiltInSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<bool>("showLink");
    QTest::newRow("asterisks") << QByteArray("[Copyright]\nCopyrightStr=A*B*C\n[CompanyLinkFrame]\nshowStatus=true\n")
                               << QStringLiteral("A,B,C") << true;
    QTest::newRow("link hidden") << QByteArray("[CompanyLinkFrame]\nshowStatus=false\n") << QStringLiteral("Copyright")
                                 << false;
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("Copyright") << false;
}

void TestDSettingsDia::aboutInfoFromTheBuiltInSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, copyright);
    QFETCH(bool, showLink);
    const QString path = m_dir.filePath(QStringLiteral("about.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
    file.close();
    const vuq::AboutInfo about = vuq::readAboutInfo(path);
    QCOMPARE(about.copyright, copyright);
    QCOMPARE(about.showLink, showLink);
    if (ini.isEmpty()) {
        QCOMPARE(about.version, QStringLiteral("V_1.00.00"));
        QCOMPARE(about.companyName, QStringLiteral("CompanyName"));
    }
}

void TestDSettingsDia::aboutPageAndLink()
{
    UrlCatcher handler;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "open");

    DSettingsDia dialog;
    dialog.show();
    child<QPushButton>(dialog, "pushButton_About")->click();
    QCOMPARE(
        child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_TipInfo"));
    const vuq::AboutInfo about = vuq::readAboutInfo(QString::fromLatin1(vuq::BuiltInIniPath));
    QCOMPARE(child<QLabel>(dialog, "label_AppVersion")->text(), about.version);
    QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), about.companyName);
    auto *link = child<QLabel>(dialog, "label_Link");
    QCOMPARE(link->isVisible(), about.showLink);
    QVERIFY(link->text().contains(QStringLiteral(">%1</span>").arg(about.companyName.toHtmlEscaped())));

    emit link->linkActivated(QStringLiteral("Company|whatever|"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(handler.urls, QList<QUrl> { QUrl::fromUserInput(about.companyLink) });
}

void TestDSettingsDia::unwritableSettingsShowTheFailure()
{
    // A file where the settings folder should be: no write can succeed, for root neither. (A folder in place of the
    // settings file itself would be set aside, and a fresh file written.)
    const QString folder = QFileInfo(userIniPath()).path();
    const QString kept = folder + QStringLiteral(".kept");
    QVERIFY(QDir().rename(folder, kept));
    QVERIFY(vuqtest::writeFile(folder, QByteArray()));
    {
        DSettingsDia dialog;
        dialog.show();
        // Each control shows again what is stored (nothing: the defaults), not the value that was refused.
        for (const char *name : { "checkBox_Close", "checkBox_AutoStart" }) {
            auto *box = child<QCheckBox>(dialog, name);
            QVERIFY(!box->isChecked());
            box->click();
            QCOMPARE(toastText(dialog), QStringLiteral("Set config failed"));
            QVERIFY2(!box->isChecked(), name);
        }
        // The autostart entry follows the setting that was not stored.
        QVERIFY(!QFile::exists(vuq::autoStartEntryPath(QCoreApplication::applicationName())));
        auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
        const QString shown = themes->currentText();
        themes->setCurrentIndex(themes->findText(QStringLiteral("Light")));
        QCOMPARE(toastText(dialog), QStringLiteral("Set config failed"));
        QCOMPARE(themes->currentText(), shown);
    }
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(kept, folder));
}

void TestDSettingsDia::withoutADataFolderTheListShowsTheLanguageInUse_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("number");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("English") << 3;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("日本語") << 4;
}

// With the settings folder unusable the start takes the system's language, which the list shows; a language chosen
// then cannot be stored, and the interface and the list go back to the one in use.
void TestDSettingsDia::withoutADataFolderTheListShowsTheLanguageInUse()
{
    QFETCH(QLocale, system);
    QFETCH(QString, shown);
    QFETCH(int, number);
    const QString folder = QFileInfo(userIniPath()).path();
    const QString kept = folder + QStringLiteral(".kept");
    QVERIFY(QDir().rename(folder, kept));
    QVERIFY(vuqtest::writeFile(folder, QByteArray()));
    const auto restore = qScopeGuard([&] {
        QFile::remove(folder);
        QDir().rename(kept, folder);
    });
    {
        // The program's languages, as the application object hands them to the dialog.
        QtLinguist linguist;
        QCOMPARE(vuq::applyStartLanguage(linguist, folder, system), number);
        DSettingsDia::setLanguageInstaller([&linguist](int language) { return linguist.loadLanguage(language); });
        DSettingsDia::setLanguageInUse([&linguist] { return linguist.languageInUse(); });
        DSettingsDia dialog;
        dialog.show();
        auto *languages = child<QComboBox>(dialog, "comboBox_Language");
        QCOMPARE(languages->currentText(), shown);

        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
        QCOMPARE(languages->currentText(), shown);
        QCOMPARE(linguist.languageInUse(), number);
        DSettingsDia::setLanguageInstaller([](int) { return true; });
        DSettingsDia::setLanguageInUse({});
    }
}

void TestDSettingsDia::aLineTheReaderRefusesTakesNoStoreBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("line");
    const QByteArray theme = "[Theme]\nselectThemeIndex=0\n";
    QTest::newRow("note") << theme + "# a note\n" << QByteArray("# a note\n");
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + theme << QByteArray("\xef\xbb\xbf[Theme]\n");
    QTest::newRow("no equals sign") << theme + "just words\n" << QByteArray("just words\n");
}

// A line that Qt's reader refuses stays the reader's error for the life of the dialog's settings object; it is no
// failure of any store: all three stores say so, stay chosen and reach the file, which keeps the line.
void TestDSettingsDia::aLineTheReaderRefusesTakesNoStoreBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line);
    QVERIFY(vuqtest::writeFile(userIniPath(), text));
    {
        DSettingsDia dialog;
        dialog.show();
        QSignalSpy retranslated(&dialog, &DSettingsDia::sigUpdataAllUI);
        for (const char *name : { "checkBox_AutoStart", "checkBox_Close" }) {
            auto *box = child<QCheckBox>(dialog, name);
            box->click();
            QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
            QVERIFY2(box->isChecked(), name);
        }
        auto *languages = child<QComboBox>(dialog, "comboBox_Language");
        languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
        QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
        QCOMPARE(languages->currentText(), QStringLiteral("English"));
        QCOMPARE(retranslated.count(), 1);
        QVERIFY2(vuqtest::readFile(userIniPath()).contains(line), vuqtest::readFile(userIniPath()).constData());
    }
    const QByteArray after = vuqtest::readFile(userIniPath());
    QVERIFY2(after.contains(line), after.constData());
    QCOMPARE(storedValue(QStringLiteral("AutoStart/isAutoStart")), QStringLiteral("true"));
    QCOMPARE(storedValue(QStringLiteral("CloseToTray/isCloseToTray")), QStringLiteral("true"));
    QCOMPARE(storedValue(QStringLiteral("Language/selectLanguageIndex")), QStringLiteral("3"));
    QCOMPARE(storedValue(QStringLiteral("Theme/selectThemeIndex")), QStringLiteral("0"));
}

// A store the disk refused is told and taken back; once there is room again the next store is told by its own
// write, and so is the one after it.
void TestDSettingsDia::eachStoreIsJudgedByItsOwnWrite()
{
    QVERIFY(vuqtest::writeFile(userIniPath(), "[Theme]\nselectThemeIndex=0\n"));
    DSettingsDia dialog;
    dialog.show();
    auto *close = child<QCheckBox>(dialog, "checkBox_Close");
    {
        vuqtest::FileSizeLimit full(8);
        QVERIFY(full.isSet());
        close->click();
    }
    QCOMPARE(toastText(dialog), QStringLiteral("Set config failed"));
    QVERIFY(!close->isChecked());
    QCOMPARE(storedValue(QStringLiteral("CloseToTray/isCloseToTray")), QString());

    close->click();
    QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
    QVERIFY(close->isChecked());
    QCOMPARE(storedValue(QStringLiteral("CloseToTray/isCloseToTray")), QStringLiteral("true"));
    auto *autoStart = child<QCheckBox>(dialog, "checkBox_AutoStart");
    autoStart->click();
    QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
    QVERIFY(autoStart->isChecked());
    QCOMPARE(storedValue(QStringLiteral("AutoStart/isAutoStart")), QStringLiteral("true"));
}

void TestDSettingsDia::aCutWriteIsToldAndLeavesTheFile_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the dialog's box") << int(Road::DialogBox) << QStringLiteral("CloseToTray/isCloseToTray")
                                      << QString();
    QTest::newRow("the start language") << int(Road::StartLanguage)
                                        << QStringLiteral("Language/selectLanguageIndex") << QStringLiteral("-1");
    QTest::newRow("the start's store") << int(Road::StartStore) << QStringLiteral("oldVersion/VersionInfo")
                                       << QStringLiteral("V_0.01");
    QTest::newRow("the upgrade notes") << int(Road::UpgradeNotes)
                                       << QStringLiteral("UnfinishedFirmwareUpgrades/1/serial") << QStringLiteral("S1");
}

// The system allows a file one byte less than the settings file holds: a store's new file would be cut short. Each
// road that stores tells the failure, the file stays byte for byte, and no later write stores what was refused.
void TestDSettingsDia::aCutWriteIsToldAndLeavesTheFile()
{
    QFETCH(int, road);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    const QString folder = QFileInfo(userIniPath()).path();
    QByteArray text = sixHundredLines(m_dir.path());
    // A firmware-upgrade note at the file's end, as the program writes it.
    text += "\n[UnfinishedFirmwareUpgrades]\n1\\model=Kbx104\n1\\serial=S1\n1\\port=1-2\n1\\chip=C\n"
            "1\\path=/dev/hidraw3\n1\\version=V1\n1\\newVersion=V2\nsize=1\n";
    QCOMPARE(text.count('\n'), 600);
    QVERIFY(vuqtest::writeFile(userIniPath(), text));
    {
        DSettingsDia dialog;
        dialog.show();
        auto *close = child<QCheckBox>(dialog, "checkBox_Close");
        {
            vuqtest::FileSizeLimit limit(text.size() - 1);
            QVERIFY(limit.isSet());
            switch (Road(road)) {
            case Road::DialogBox:
                close->click();
                QCOMPARE(toastText(dialog), QStringLiteral("Set config failed"));
                QVERIFY(!close->isChecked());
                break;
            case Road::StartLanguage: {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("chosen language cannot be stored")));
                QtLinguist linguist;
                vuq::applyStartLanguage(linguist, folder, QLocale(QLocale::German));
                break;
            }
            case Road::StartStore: {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("user settings .* cannot be written")));
                const DDataManager start;
                break;
            }
            case Road::UpgradeNotes: {
                vuq::UpgradeNote note;
                note.model = QStringLiteral("Kbx104");
                note.serial = QStringLiteral("S1 of another keyboard");
                note.port = QStringLiteral("1-2");
                note.chip = QStringLiteral("C");
                note.path = QStringLiteral("/dev/hidraw3");
                note.version = QStringLiteral("V1");
                note.newVersion = QStringLiteral("V2");
                QVERIFY(!vuq::writeUpgradeNotes(userIniPath(), { note }));
                break;
            }
            }
            QCOMPARE(vuqtest::readFile(userIniPath()), text);
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(vuqtest::readFile(userIniPath()), text);
    const QStringList left = QDir(folder).entryList(
        { QStringLiteral("*.vuq-write-*") }, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));

    // The next store that reaches the file stores its own value only.
    vuq::UserSettings later(userIniPath());
    later.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 42);
    QVERIFY(later.sync());
    const QByteArray after = vuqtest::readFile(userIniPath());
    QVERIFY2(after.startsWith(text), after.right(300).constData());
    QCOMPARE(storedValue(key), stored);
    QCOMPARE(storedValue(QLatin1String(vuq::UserIni::MainWinIdNum)), QStringLiteral("42"));
}

// A store the file refused (a read-only file; for root, who writes one all the same, the size limit), then the cause
// gone while the program runs: opening the dialog again, and the events that follow, write nothing. The file keeps
// its lines written by hand byte for byte.
void TestDSettingsDia::aRefusedStoreIsNotWrittenOnceTheFileMayBe()
{
    QByteArray text = sixHundredLines(m_dir.path());
    text.prepend("; r\xe9glages\nno equals sign here\n");
    QVERIFY(vuqtest::writeFile(userIniPath(), text));
    const bool root = ::geteuid() == 0;
    {
        DSettingsDia dialog;
        dialog.show();
        auto *close = child<QCheckBox>(dialog, "checkBox_Close");
        const bool wasChecked = close->isChecked();
        {
            std::optional<vuqtest::FileSizeLimit> limit;
            if (root)
                limit.emplace(text.size() - 1);
            else
                QVERIFY(QFile::setPermissions(userIniPath(), QFileDevice::ReadOwner));
            close->click();
            QCOMPARE(toastText(dialog), QStringLiteral("Set config failed"));
            QCOMPARE(close->isChecked(), wasChecked);
            QCOMPARE(vuqtest::readFile(userIniPath()), text);
        }
        QVERIFY(QFile::setPermissions(userIniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    {
        DSettingsDia again;
        again.show();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(vuqtest::readFile(userIniPath()), text);
}

void TestDSettingsDia::twoStoresKeepTheLinesWrittenByHand_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf");
    QTest::newRow("no mark") << QByteArray();
}

// Lines written by hand that no store changes keep their bytes over two stores through the dialog, with a
// byte-order mark too: a Latin-1 letter in a command line (read otherwise the button would work on another folder),
// an escape, a typed value and an escaped character beyond U+FFFF.
void TestDSettingsDia::twoStoresKeepTheLinesWrittenByHand()
{
    QFETCH(QByteArray, mark);
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const QByteArray text = mark + "[ControlPanel]\nkeyboardSettingsCommand=touch " + folder
        + "/T\xe9l\xe9"
          "chargements/x\nmouseSettingsCommand=touch "
        + folder
        + "/\\x41\n[Foo]\ntyped=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\nemoji=\\xd83d\\xde00\n"
          "[Theme]\nselectThemeIndex=0\n";
    QVERIFY(vuqtest::writeFile(userIniPath(), text));
    {
        DSettingsDia dialog;
        dialog.show();
        auto *close = child<QCheckBox>(dialog, "checkBox_Close");
        for (const bool checked : { true, false }) {
            close->click();
            QCOMPARE(toastText(dialog), QStringLiteral("Set config success"));
            QCOMPARE(close->isChecked(), checked);
            const QByteArray after = vuqtest::readFile(userIniPath());
            QVERIFY2(after.startsWith(text), after.constData());
        }
    }
    const QByteArray after = vuqtest::readFile(userIniPath());
    QVERIFY2(after.startsWith(text), after.constData());
    QCOMPARE(storedValue(QStringLiteral("CloseToTray/isCloseToTray")), QStringLiteral("false"));
}

void TestDSettingsDia::escapeLiftsTheOverlay()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *overlay = nullptr;
    bool closedByEscape = false;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<DSettingsDia *>();
        overlay = window.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
        QVERIFY(dialog && overlay && overlay->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
        closedByEscape = true;
    });
    // Never hangs: whatever happens above, the dialog is closed after a while.
    QTimer::singleShot(5000, &window, [&] {
        if (auto *dialog = window.findChild<DSettingsDia *>())
            dialog->done(0);
    });
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    QVERIFY(closedByEscape);
    QVERIFY(overlay && overlay->isHidden());
}

void TestDSettingsDia::titleLogoOpensTheFirmwarePanelOnceArmed()
{
    QList<int> rowsShown;
    DSettingsDia::setPanelRunner([&rowsShown](QDialog &panel) {
        rowsShown << static_cast<DFirwareInfoShow &>(panel).rows().size();
        panel.close();
    });
    DSettingsDia dialog;
    dialog.setFirmwareInfoMap({ { QStringLiteral("2-M252A1B2C3,Kbx054Q"), QStringLiteral("2021-03-12") },
        { QStringLiteral("10-NUCX,Kbx074QQQQ"), QStringLiteral("2021-06-30") } });
    dialog.show();
    auto *logo = child<QWidget>(dialog, "frame_LogoSet");
    auto *aboutLogo = child<QWidget>(dialog, "frame_CompanyLogo");
    // Not armed yet: the double click reaches the frame as usual.
    QTest::mouseDClick(logo, Qt::LeftButton);
    QVERIFY(rowsShown.isEmpty());
    // Armed after half a second; a single click and the About logo never open it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (rowsShown.isEmpty()) {
                QTest::mouseClick(logo, Qt::LeftButton);
                QTest::mouseDClick(aboutLogo, Qt::LeftButton);
                QTest::mouseDClick(logo, Qt::LeftButton);
            }
            return !rowsShown.isEmpty();
        }(),
        5000);
    QCOMPARE(rowsShown, QList<int> { 2 });
    DSettingsDia::setPanelRunner({});
}

// The answer to the firmware check leaves the button free to be pressed again, and every other button too.
void TestDSettingsDia::toastCoversNoButtonOfTheDialog()
{
    DSettingsDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.showNoUpgradeableDevice();
    auto *toast = dialog.findChild<CbNotice *>();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->text(), QStringLiteral("No upgradeable devices found"));
    QVERIFY(dialog.rect().contains(toast->geometry()));
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        QVERIFY2(!area.intersects(toast->geometry()), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(TestDSettingsDia)
#include "tst_dsettingsdia.moc"
