// The settings store: first-start defaults, the version check, themes, the alpha rule,
// fonts and the start banner in the daily log.
#include "data/brokenfile.h"
#include "data/ddatamanager.h"
#include "data/logcollectclass.h"
#include "data/usersettings.h"
#include "data/xmlinterface.h"
#include "platform/wholefilewriter.h"
#include "filesizelimit.h"
#include "testsupport.h"

#include <QDir>
#include <QFontInfo>
#include <QResource>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <optional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString appData()
{
    // The per-user data folder. init() removes it before every test, so a store made in a test
    // starts with no user settings, logs or profiles.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString userIni()
{
    // The user settings file the store reads and writes; tests check its keys with QSettings or
    // its raw bytes directly.
    return appData() + QStringLiteral("/UserConfig/DulvexConfig.ini");
}

// A built-in INI of the test's own: the shipped keys the store reads, overridden by `values`.
QString writeBuiltIn(const QTemporaryDir &dir, const QVariantMap &values)
{
    const QString path = dir.filePath(QStringLiteral("builtin.ini"));
    // Removes the previous file first. Otherwise QSettings would merge the new values into keys
    // left by an earlier call in the same test, and an "empty" built-in INI would not be empty.
    QFile::remove(path);
    QSettings ini(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    // Writes the file before its path is handed to DDataManager, which opens the file itself.
    ini.sync();
    return path;
}

QString programDirFixture()
{
    // Given to the store as the program's folder in otherThemeNeedsUserConfig.
    return vuqtest::fixturePath(QStringLiteral("settings/programDir"));
}

} // namespace

class TestDDataManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void firstStartWritesDefaultsAndVersionCheck();
    void oversizedSettingsAreSetAsideUnread();
    void settingsAreOnlyARegularFile_data();
    void settingsAreOnlyARegularFile();
    void builtInValues();
    void shippedBuiltInIni_data();
    void shippedBuiltInIni();
    void otherThemeNeedsUserConfig_data();
    void otherThemeNeedsUserConfig();
    void themeFiles_data();
    void themeFiles();
    void everyThemeFileIsComplete();
    void alphaRule_data();
    void alphaRule();
    void alphaRuleFollowsBackgroundImage();
    void fontKinds();
    void startBannerInLog();
    void unwritableLogFolder();
    void dataFolderIsPrivate();
    void readOnlySettingsStayReadOnly();
    void staleTemporariesGoAtAStart();
    void aStoreKilledAtAnyStepLeavesTheOldOrTheNewFile_data();
    void aStoreKilledAtAnyStepLeavesTheOldOrTheNewFile();
    void aLinkedSettingsFileCutByASizeLimitStaysWhole();
    void elidedText();
};

void TestDDataManager::initTestCase()
{
    // The application font the program sets before the store exists.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void TestDDataManager::init()
{
    // With the folder gone, every store made in a test sees a first start unless the test writes
    // files first.
    QDir(appData()).removeRecursively();
}

void TestDDataManager::firstStartWritesDefaultsAndVersionCheck()
{
    {
        // The first store finds no user INI, so it reports a version change and writes the three
        // keys checked below. The block ends the store before the file is read.
        DDataManager store;
        QVERIFY(store.getVersionChanged());
        QCOMPARE(store.getUserConfigPath(), appData() + QStringLiteral("/UserConfig"));
    }
    {
        const QSettings ini(userIni(), QSettings::IniFormat);
        // Exactly three keys: theme index 0, background image off, and the version taken from the
        // shipped built-in INI.
        QCOMPARE(ini.allKeys().size(), 3);
        QCOMPARE(ini.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("0"));
        QCOMPARE(ini.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(), QStringLiteral("false"));
        QCOMPARE(ini.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.04.03"));
    }
    // A second start against the same built-in version finds the stored version equal, so it
    // reports no change.
    QVERIFY(!DDataManager().getVersionChanged());

    QTemporaryDir dir;
    const QString updated
        = writeBuiltIn(dir, { { QStringLiteral("AppVersion/Version"), QStringLiteral("V_2.00.00") } });
    // A built-in INI with a different version counts as a change once and stores that version. The
    // next start against it sees no change.
    QVERIFY(DDataManager(updated).getVersionChanged());
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("oldVersion/VersionInfo")).toString(),
        QStringLiteral("V_2.00.00"));
    QVERIFY(!DDataManager(updated).getVersionChanged());

    // A built-in INI without a version counts as "V_1.00.00".
    const QString bare = writeBuiltIn(dir, {});
    // Example: V_2.00.00 is stored and the built-in INI has no version, so it reads as V_1.00.00.
    // The two differ, so a change is reported and V_1.00.00 is stored. A lower version also counts
    // as a change.
    QVERIFY(DDataManager(bare).getVersionChanged());
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("oldVersion/VersionInfo")).toString(),
        QStringLiteral("V_1.00.00"));
}

// A settings file far larger than the program writes is not read (reading holds it whole): it is set aside and
// the store starts as at a first start, the user told once the window exists.
void TestDDataManager::oversizedSettingsAreSetAsideUnread()
{
    QVERIFY(QDir().mkpath(QFileInfo(userIni()).path()));
    QByteArray text = "[Theme]\nselectThemeIndex=2\n[Padding]\n";
    // Grows the text until it passes kMaxUserIniBytes. Each line gets its own key, named after the
    // current size, so no two collide. The [Theme] entry of 2 stays at the front, where any
    // reading would find it.
    while (text.size() <= vuq::kMaxUserIniBytes)
        text += "key" + QByteArray::number(text.size()) + "=" + QByteArray(100, 'x') + "\n";
    {
        QFile file(userIni());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(text.size()));
    }
    // Both warnings must appear, or the test fails on a missing expected message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not read: it is larger than")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    // Empties the notifier's queue first, so the count taken after the start belongs to this start
    // alone.
    vuq::BrokenFileNotifier::instance()->takeUnheard();
    {
        DDataManager store;
        QVERIFY(store.getVersionChanged());
    }
    const QStringList aside
        = QDir(QFileInfo(userIni()).path()).entryList({ QStringLiteral("DulvexConfig.ini.broken-*") });
    QCOMPARE(aside.size(), 1);
    // The set-aside copy keeps every byte of the original. The new settings file is small and
    // holds theme index 0, so nothing was taken from the big file.
    QCOMPARE(QFileInfo(QFileInfo(userIni()).path() + QLatin1Char('/') + aside.first()).size(), qint64(text.size()));
    QVERIFY(QFileInfo(userIni()).size() < 1024);
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toString(),
        QStringLiteral("0"));
    const auto unheard = vuq::BrokenFileNotifier::instance()->takeUnheard();
    // Exactly one notice waits for the user, and it names the settings path.
    QCOMPARE(unheard.size(), 1);
    QCOMPARE(unheard.first().first, userIni());

    // One at the limit is read as it is.
    QFile::remove(userIni());
    QFile file(userIni());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Exactly kMaxUserIniBytes bytes: the first limit-1 bytes plus a newline. A file of that size
    // is read, so theme index 2 survives, and the count of set-aside copies stays at the one from
    // before.
    QVERIFY(file.write(text.left(int(vuq::kMaxUserIniBytes - 1)) + "\n") == vuq::kMaxUserIniBytes);
    file.close();
    DDataManager store;
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toString(),
        QStringLiteral("2"));
    QCOMPARE(QDir(QFileInfo(userIni()).path()).entryList({ QStringLiteral("DulvexConfig.ini.broken-*") }).size(), 1);
}

void TestDDataManager::settingsAreOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    // Three rows put something other than a regular file at the settings path. The fourth row is
    // the one case that must be used as it is.
    for (const char *kind : { "fifo", "folder", "link to node" })
        QTest::newRow(kind) << kind;
    QTest::newRow("link to a regular file") << "link to file";
}

// A FIFO in place of the settings would hold the start for ever, and a link to a device node would be read and,
// on the first save, replaced. What is not a regular file is set aside and the store starts as at a first start;
// settings kept in a linked folder are read and written through the link.
void TestDDataManager::settingsAreOnlyARegularFile()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(userIni()).path()));
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    // Only a link to a regular file counts as usable. makeNonRegular creates the other kinds at
    // the settings path and puts into target where a link points. It fails where a device node
    // cannot be created, and that row is then skipped.
    const bool regular = kind == QLatin1String("link to file");
    if (regular) {
        QVERIFY(vuqtest::writeFile(target, "[Theme]\nselectThemeIndex=2\n"));
        QVERIFY(QFile::link(target, userIni()));
    } else if (!vuqtest::makeNonRegular(userIni(), kind, &target)) {
        QSKIP("no right to make a device node");
    }
    vuq::BrokenFileNotifier::instance()->takeUnheard();
    if (!regular)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was set aside as")));
    {
        DDataManager store;
        // Both cases report a change. The linked file holds no stored version, and the other kinds
        // start from nothing.
        QCOMPARE(store.getVersionChanged(), true);
    }
    // The link to a file stays a link. Every other kind has been moved aside and replaced by a
    // plain file holding the defaults, so theme 0.
    QCOMPARE(QFileInfo(userIni()).isSymLink(), regular);
    const QSettings ini(userIni(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QString::fromLatin1(regular ? "2" : "0"));
    QCOMPARE(ini.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.04.03"));
    QCOMPARE(vuq::BrokenFileNotifier::instance()->takeUnheard().size(), regular ? 0 : 1);
    if (regular) {
        // The new version was written into the link's target, not over the link.
        QVERIFY(vuqtest::readFile(target).contains("VersionInfo"));
        return;
    }
    // The entry lies beside under its new name; a link still leads to what it led to, untouched.
    const QString folder = QFileInfo(userIni()).path();
    const QStringList aside = QDir(folder).entryList(
        { QStringLiteral("DulvexConfig.ini.broken-*") }, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    // For the link kinds the set-aside entry is the link itself, so what is checked is its target,
    // unchanged in kind. For the others the moved entry beside the settings is checked.
    const QString moved = kind.startsWith(QLatin1String("link")) ? target : folder + QLatin1Char('/') + aside.first();
    if (kind == QLatin1String("fifo"))
        QVERIFY(vuqtest::isFifo(moved));
    if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(moved).isDir());
    if (kind.endsWith(QLatin1String("node")))
        QVERIFY(vuqtest::isCharDevice(moved));
}

void TestDDataManager::builtInValues()
{
    // With the shipped built-in INI: user config off, synchronisation off, app index 2, background
    // image off.
    const DDataManager shipped;
    QCOMPARE(shipped.getUserConfig(), false);
    QCOMPARE(shipped.getLightSynchronize(), false);
    QCOMPARE(shipped.getCurrentAppIndexNum(), 2);
    QCOMPARE(shipped.getBgImageIsUsing(), false);
    {
        // The texts and links that the about page and the home page show are all there.
        QSettings ini(QString::fromLatin1(vuq::BuiltInIniPath), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        // The build date is read as a list of three items, split where the INI value has commas.
        QCOMPARE(ini.value(QStringLiteral("AppVersion/BuildPackageDate")).toStringList().size(), 3);
        QVERIFY(ini.value(QStringLiteral("Copyright/CopyrightStr")).toString().contains(QChar(0x00A9)));
        for (const char *text : { "CompanyName/ComName", "CompanyLink/ComLink", "MainPageCompanyLink/ComLink",
                 "MainPageCompanyLinkEN/ComLink", "Web/WebUrl", "Jd/JdUrl", "TaoBao/TaoBaoUrl" })
            QVERIFY2(!ini.value(QLatin1String(text)).toString().isEmpty(), text);
    }

    QTemporaryDir dir;
    // A built-in INI with no keys gives false, false and index 0, so these are the getters' own
    // fallbacks.
    const DDataManager bare(writeBuiltIn(dir, {}));
    QCOMPARE(bare.getUserConfig(), false);
    QCOMPARE(bare.getLightSynchronize(), false);
    QCOMPARE(bare.getCurrentAppIndexNum(), 0);

    const DDataManager custom(writeBuiltIn(dir,
        { { QStringLiteral("LightSynchronize/isSynchronize"), true },
            { QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 7 },
            { QStringLiteral("MyselfConfig/userConfig"), true } }));
    QCOMPARE(custom.getUserConfig(), true);
    QCOMPARE(custom.getLightSynchronize(), true);
    QCOMPARE(custom.getCurrentAppIndexNum(), 7);

    // The background flag comes from the user INI, not the built-in one. Set there, a new store
    // reports it.
    QSettings(userIni(), QSettings::IniFormat).setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), true);
    QCOMPARE(DDataManager().getBgImageIsUsing(), true);
}

void TestDDataManager::shippedBuiltInIni_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("version") << "AppVersion/Version" << QVariant(QStringLiteral("V_1.04.03"));
    QTest::newRow("about link frame") << "CompanyLinkFrame/showStatus" << QVariant(true);
    QTest::newRow("home company link frame") << "MainPageCompanyLinkFrame/showStatus" << QVariant(true);
    QTest::newRow("local font") << "UseLocalFont/useFontStatus" << QVariant(true);
    QTest::newRow("home link frame") << "HomeLinkFrame/showStatus" << QVariant(false);
    QTest::newRow("user config") << "MyselfConfig/userConfig" << QVariant(false);
    QTest::newRow("light synchronisation") << "LightSynchronize/isSynchronize" << QVariant(false);
    QTest::newRow("app index") << "AppIndexNum/CurrentAppIndexNum" << QVariant(2);
}

void TestDDataManager::shippedBuiltInIni()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    QSettings ini(QString::fromLatin1(vuq::BuiltInIniPath), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QVERIFY2(ini.contains(key), qPrintable(key));
    // Booleans are compared as bools, because a value read back from a file is text such as
    // "true". Other values compare as text, so 2 matches "2".
    if (value.type() == QVariant::Bool)
        QCOMPARE(ini.value(key).toBool(), value.toBool());
    else
        QCOMPARE(ini.value(key).toString(), value.toString());
}

void TestDDataManager::otherThemeNeedsUserConfig_data()
{
    QTest::addColumn<bool>("userConfig");
    QTest::addColumn<int>("storedTheme");
    QTest::addColumn<int>("themeAfter");
    QTest::addColumn<QString>("textDefault");

    // Theme 4 ("other") is kept only when user config is on. Without it the stored index falls
    // back to 0, dark colours load, and 0 is written back. Theme 1 needs no user config.
    QTest::newRow("other without userConfig") << false << 4 << 0 << "205,205,205";
    QTest::newRow("other with userConfig") << true << 4 << 4 << "1,2,3";
    QTest::newRow("light without userConfig") << false << 1 << 1 << "80,80,80";
}

void TestDDataManager::otherThemeNeedsUserConfig()
{
    QFETCH(bool, userConfig);
    QFETCH(int, storedTheme);
    QFETCH(int, themeAfter);
    QFETCH(QString, textDefault);

    // The folder is made and the stored index written before the store reads the user INI.
    QDir().mkpath(appData() + QStringLiteral("/UserConfig"));
    QSettings(userIni(), QSettings::IniFormat).setValue(QStringLiteral("Theme/selectThemeIndex"), storedTheme);
    QTemporaryDir dir;
    const DDataManager store(
        writeBuiltIn(dir, { { QStringLiteral("MyselfConfig/userConfig"), userConfig } }), programDirFixture());

    // The fallback shows in two places: in the colours loaded and in the index written back to the
    // file.
    QCOMPARE(store.getThemeColors().TextDefaultColor, textDefault);
    QCOMPARE(
        QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt(), themeAfter);
}

void TestDDataManager::themeFiles_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("mainBg");

    // Each row gives a theme index and the expected checked-text and main-background colours.
    // Indices outside 0 to 4, here 7 and -1, load the dark theme.
    QTest::newRow("0 dark") << 0 << "255,82,86"
                            << "30,30,30";
    QTest::newRow("1 light") << 1 << "180,20,25"
                             << "240,240,240";
    QTest::newRow("2 blue") << 2 << "255,200,60"
                            << "45,70,113";
    QTest::newRow("3 pink") << 3 << "90,0,90"
                            << "255,180,255";
    QTest::newRow("4 other built in") << 4 << "33,145,255"
                                      << "30,30,30";
    QTest::newRow("7 is dark") << 7 << "255,82,86"
                               << "30,30,30";
    QTest::newRow("-1 is dark") << -1 << "255,82,86"
                                << "30,30,30";
}

void TestDDataManager::themeFiles()
{
    QFETCH(int, theme);
    QFETCH(QString, checked);
    QFETCH(QString, mainBg);

    DDataManager store;
    // loadThemeConfig replaces the colours the constructor loaded. Every theme keeps the
    // application font's family as TextFont.
    store.loadThemeConfig(theme);
    const ThemeColors colours = store.getThemeColors();
    QCOMPARE(colours.TextCheckedColor, checked);
    QCOMPARE(colours.MainWidgetBgColor, mainBg);
    QCOMPARE(colours.TextFont, QStringLiteral("Microsoft YaHei"));
}

void TestDDataManager::everyThemeFileIsComplete()
{
    const QStringList names = { QStringLiteral("Black"), QStringLiteral("Light"), QStringLiteral("Blue"),
        QStringLiteral("Pink"), QStringLiteral("Other") };
    // Every value except TextFont must be three or four groups of one to three digits, joined by
    // dots.
    const QRegularExpression colour(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){2,3}$"));
    for (const QString &name : names) {
        QSettings file(QStringLiteral(":/images/StyleQss/%1ThemeConfig.ini").arg(name), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        QStringList keys = file.allKeys();
        // Each file holds exactly ThemeColorKeyCount keys, so none is missing and none is extra to
        // the keys the record knows.
        QCOMPARE(keys.size(), vuq::ThemeColorKeyCount);
        for (const vuq::ThemeColorKey &key : vuq::themeColorKeys()) {
            const QString value = file.value(QStringLiteral("ThemeColor/") + QLatin1String(key.name)).toString();
            // TextFont holds a family name, not a colour, so the pattern does not apply to it.
            if (key.field == &ThemeColors::TextFont)
                continue;
            QVERIFY2(colour.match(value).hasMatch(), qPrintable(name + QLatin1Char(' ') + key.name + '=' + value));
        }
    }
    // The record follows the file's key order: first and last.
    QCOMPARE(QLatin1String(vuq::themeColorKeys().front().name), QLatin1String("TextDefaultColor"));
    QCOMPARE(QLatin1String(vuq::themeColorKeys().back().name), QLatin1String("TextFont"));
}

void TestDDataManager::alphaRule_data()
{
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");

    // Without a background image a fourth (alpha) part is dropped; with one it is kept. Three
    // parts stay either way, and five parts or an empty string pass through unchanged. Example:
    // "30,30,30,128" with no image becomes "30,30,30".
    QTest::newRow("alpha dropped") << false << "30,30,30,128"
                                   << "30,30,30";
    QTest::newRow("alpha kept with image") << true << "30,30,30,128"
                                           << "30,30,30,128";
    QTest::newRow("opaque") << false << "205,205,205"
                            << "205,205,205";
    QTest::newRow("opaque with image") << true << "205,205,205"
                                       << "205,205,205";
    QTest::newRow("five parts") << false << "1,2,3,4,5"
                                << "1,2,3,4,5";
    QTest::newRow("empty") << false << ""
                           << "";
}

void TestDDataManager::alphaRule()
{
    QFETCH(bool, bgImage);
    QFETCH(QString, in);
    QFETCH(QString, out);

    DDataManager store;
    // The flag is set just before the call, and toRgbString alone is asked for the result; no
    // theme is reloaded.
    store.setBgImageIsUsing(bgImage);
    QCOMPARE(store.toRgbString(in), out);
}

void TestDDataManager::alphaRuleFollowsBackgroundImage()
{
    DDataManager store;
    // The constructor loads theme 0 with the image off, so the main background has lost its alpha
    // part.
    QCOMPARE(store.getThemeColors().MainWidgetBgColor, QStringLiteral("30,30,30"));
    // The device page's top bar is translucent with or without the image.
    QCOMPARE(store.getThemeColors().DeviceListAreaDefaultBgColor, QStringLiteral("255,49,53,128"));
    const ThemeColors before = store.getThemeColors();

    // The theme is reloaded after the flag is set. Now the main background keeps its alpha, and
    // the three-part text colour is unchanged.
    store.setBgImageIsUsing(true);
    store.loadThemeConfig(0);
    QCOMPARE(store.getThemeColors().MainWidgetBgColor, QStringLiteral("30,30,30,128"));
    QCOMPARE(store.getThemeColors().TextDefaultColor, QStringLiteral("205,205,205"));
    QCOMPARE(store.getThemeColors().DeviceListAreaDefaultBgColor, QStringLiteral("255,49,53,128"));
    // A copy taken earlier does not follow the store.
    QCOMPARE(before.MainWidgetBgColor, QStringLiteral("30,30,30"));
}

void TestDDataManager::fontKinds()
{
    DDataManager store;
    // The local font is off by default. Every kind, including the unknown -1, gives the
    // application family set in initTestCase.
    QCOMPARE(store.getUseLocalFont(), false);
    for (int kind : { 0, 1, 2, -1 })
        QCOMPARE(store.getFont(kind).family(), QStringLiteral("Microsoft YaHei"));

    // With the local font on, kind 0 comes from the built-in font at 12 pixels. Kinds 1 and 2 keep
    // the application family, kind 1 at 10 points and normal weight, kind 2 at 12 pixels.
    store.setUseLocalFont(true);
    QCOMPARE(store.getFont(0).family(), QStringLiteral("DejaVu Sans"));
    // The built-in font is used where it lies in the program, not unpacked into copies.
    QCOMPARE(QResource(QString::fromLatin1(vuq::BuiltInFontPath)).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(store.getFont(0).pixelSize(), 12);
    QCOMPARE(store.getFont(1).family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(store.getFont(1).pointSize(), 10);
    QCOMPARE(store.getFont(1).weight(), int(QFont::Normal));
    QCOMPARE(store.getFont(2).family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(store.getFont(2).pixelSize(), 12);

    // Theme 1 changes kind 0 even with the local font on: now the application family, 10 points,
    // bold. Kind 1 stays normal weight.
    store.loadThemeConfig(1);
    QCOMPARE(store.getFont(0).family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(store.getFont(0).pointSize(), 10);
    QCOMPARE(store.getFont(0).weight(), int(QFont::Bold));
    QCOMPARE(store.getFont(1).weight(), int(QFont::Normal));

    store.setUseLocalFont(false);
    // With the local font off, kinds 0 and 1 under theme 1 equal the font an unknown kind gives.
    QCOMPARE(store.getFont(0), store.getFont(7));
    QCOMPARE(store.getFont(1), store.getFont(7));
}

void TestDDataManager::startBannerInLog()
{
    {
        // Two lines go through the store, and the block ends the store before the log is read.
        DDataManager store;
        store.writeLog(QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        store.writeLog(QStringLiteral("Tastatur Größe"));
    }
    // The log's name comes from today's date through fileNameFor.
    const QString log = appData() + QStringLiteral("/LogCollect/") + LogCollectClass::fileNameFor(QDate::currentDate());
    const QStringList lines = QString::fromUtf8(vuqtest::readFile(log)).split(QLatin1Char('\n'));
    // Three lines, each ending in a newline, so the split leaves an empty fourth part.
    QCOMPARE(lines.size(), 4);
    // The banner: a timestamp, "__", twenty stars and twenty dashes, "Start collect log:", a
    // second timestamp in slash form and one word. Each message line ends with "__" and its text,
    // and the German text must come back unchanged through UTF-8.
    const QRegularExpression banner(
        QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2} \\d\\d:\\d\\d:\\d\\d__\\*{20}-{20}Start collect log:"
                       "\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d \\w+$"));
    QVERIFY2(banner.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY(lines[1].endsWith(QStringLiteral("__Get hid device info start: [Open_path - Unable to open Hid]")));
    QVERIFY(lines[2].endsWith(QStringLiteral("__Tastatur Größe")));
    QCOMPARE(lines[3], QString());
}

void TestDDataManager::unwritableLogFolder()
{
    QDir().mkpath(appData());
    // A plain file takes the log folder's name, so the folder cannot be made. The store must go on
    // regardless: the message is dropped, the file stays empty, and the settings and theme still
    // load.
    QFile blocker(appData() + QStringLiteral("/LogCollect"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    DDataManager store;
    store.writeLog(QStringLiteral("dropped"));
    QCOMPARE(blocker.size(), 0);
    QVERIFY(QFile::exists(userIni()));
    QCOMPARE(store.getThemeColors().TextCheckedColor, QStringLiteral("255,82,86"));
}

void TestDDataManager::dataFolderIsPrivate()
{
    // An older start left everything open to other users.
    const QFileDevice::Permissions open
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString device = appData() + QStringLiteral("/UserConfig/Keyboard/0123");
    QVERIFY(QDir().mkpath(device));
    QFile profile(device + QStringLiteral("/profile.xml"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.close();
    QVERIFY(profile.setPermissions(open));
    // Folders also get owner and group execute, the open mode the older start left.
    for (const QString &folder : { appData(), appData() + QStringLiteral("/UserConfig"), device })
        QVERIFY(QFile::setPermissions(folder, open | QFileDevice::ExeOwner | QFileDevice::ExeGroup));

    DDataManager store;
    store.writeLog(QStringLiteral("typed text"));
    xmlInterface xml;
    const QString library = store.getUserConfigPath() + QStringLiteral("/dulvexMacro.xml");
    // A file made through xmlInterface after the start is checked too.
    QVERIFY(xml.createXmlFile(QFile::encodeName(library).constData()));

    // Compares only the owner, group and other bits. The User flags describe the current user's
    // own access and are masked off.
    const auto mode = [](const QString &path) {
        return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    const QFileDevice::Permissions folder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions file = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QStringList logs = QDir(appData() + QStringLiteral("/LogCollect")).entryList(QDir::Files);
    QCOMPARE(logs.size(), 1);
    // Every folder of the tree, old or new, must end as owner-only rwx, and every file as
    // owner-only rw. This includes the profile that had group and other read, and the macro
    // library made after the start.
    for (const QString &path : { appData(), appData() + QStringLiteral("/UserConfig"),
             appData() + QStringLiteral("/LogCollect"), appData() + QStringLiteral("/UserConfig/Keyboard"), device })
        QCOMPARE(mode(path), folder);
    for (const QString &path :
        { profile.fileName(), userIni(), library, appData() + QStringLiteral("/LogCollect/") + logs.first() })
        QCOMPARE(mode(path), file);
}

// A settings file the user made read-only stays so: the start's tightening takes permissions away, never adds one,
// and a store that the file refused is not written behind the message, neither at the start's end nor by a later
// store. (Root writes a read-only file all the same: there the refusal comes from a size limit the lock file of the
// settings writer cannot get past.)
void TestDDataManager::readOnlySettingsStayReadOnly()
{
    QVERIFY(QDir().mkpath(QFileInfo(userIni()).path()));
    const QByteArray text = "[Theme]\nselectThemeIndex=1\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n"
                            "[oldVersion]\nVersionInfo=V_0.01\n";
    QVERIFY(vuqtest::writeFile(userIni(), text));
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(userIni(), readOnly));
    const bool root = ::geteuid() == 0;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("user settings .* cannot be written")));
    {
        std::optional<vuqtest::FileSizeLimit> limit;
        // The optional holds the one-byte size limit only for the store's life. Once the block
        // ends root can write again, which is why the later sync is expected to succeed only as
        // root.
        if (root)
            limit.emplace(1);
        const DDataManager store;
        QVERIFY(store.getVersionChanged());
    }
    const auto mode = [] {
        return QFileInfo(userIni()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    // Only owner read is left: group and other read were taken away and no write was added. The
    // bytes are unchanged, so the start's own values were not written behind the warning.
    QCOMPARE(mode(), QFileDevice::Permissions(QFileDevice::ReadOwner));
    QCOMPARE(vuqtest::readFile(userIni()), text);

    // A later store (the main window's) writes its own value only, where it may write at all.
    {
        vuq::UserSettings later(userIni());
        later.setValue(QLatin1String(vuq::UserIni::MainWinIdNum), 42);
        // sync reports whether the value reached the file: true only as root.
        QCOMPARE(later.sync(), root);
    }
    QCOMPARE(mode(), QFileDevice::Permissions(QFileDevice::ReadOwner));
    const QByteArray after = vuqtest::readFile(userIni());
    // Either way the old text stays at the front; as root the new value follows it. VersionInfo
    // still reads V_0.01.
    QVERIFY2(after.startsWith(text), after.constData());
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("oldVersion/VersionInfo")).toString(),
        QStringLiteral("V_0.01"));
    QVERIFY(QFile::setPermissions(userIni(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// A write cut off by a kill leaves its temporary beside the program's file; the next start removes it, says so in the
// daily log, and removes nothing else: the user's own copies of the program's files stay, whatever their ending.
void TestDDataManager::staleTemporariesGoAtAStart()
{
    const QString config = appData() + QStringLiteral("/UserConfig");
    const QString device = config + QStringLiteral("/Kbx104/0123");
    QVERIFY(QDir().mkpath(device));
    // The stale names share one form: a leading dot, a program file's name, ".vuq-write-" and
    // twelve letters or digits. This holds in the config folder and in a device folder below it.
    const QStringList stale = { config + QStringLiteral("/.DulvexConfig.ini.vuq-write-Ab12Cd34Ef56"),
        config + QStringLiteral("/.dulvexMacro.xml.vuq-write-q1W2e3R4t5Y6"),
        device + QStringLiteral("/.dulvexProFile.xml.vuq-write-ZZzz00ZZzz00") };
    // Near misses that must stay: other endings, a set-aside copy, a name one character short of
    // the twelve, and the right suffix without the leading dot.
    const QStringList kept = { config + QStringLiteral("/DulvexConfig.ini.broken-20260101-120000"),
        config + QStringLiteral("/DulvexConfig.ini.backup"), config + QStringLiteral("/DulvexConfig.ini.before"),
        config + QStringLiteral("/DulvexConfig.ini.2024v1"), config + QStringLiteral("/DulvexConfig.ini.201512"),
        config + QStringLiteral("/DulvexConfig.ini.Ab12Cd"), config + QStringLiteral("/.storeback-mine01"),
        config + QStringLiteral("/dulvexMacro.xml.backup"), config + QStringLiteral("/dulvexMacro.xml.151226"),
        config + QStringLiteral("/notes.txt.Ab12Cd"), device + QStringLiteral("/dulvexProFile.xml"),
        device + QStringLiteral("/dulvexProFile.xml.before"), device + QStringLiteral("/OnboardFN1ProFile.xml.a1b2c3"),
        config + QStringLiteral("/.DulvexConfig.ini.vuq-write-Ab12Cd34Ef5"),
        config + QStringLiteral("/DulvexConfig.ini.vuq-write-Ab12Cd34Ef56") };
    // Every file gets the same content, so the choice rests on the name alone.
    for (const QString &path : stale + kept)
        QVERIFY(vuqtest::writeFile(path, "<Parameters"));
    {
        // The start alone does the cleanup; nothing is called on the store.
        const DDataManager store;
    }
    for (const QString &path : stale)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    const QString log = appData() + QStringLiteral("/LogCollect/") + LogCollectClass::fileNameFor(QDate::currentDate());
    const QByteArray logText = vuqtest::readFile(log);
    // Each removed path is named in the log, in its encoded form.
    for (const QString &path : stale)
        QVERIFY2(logText.contains(QFile::encodeName(path)), logText.constData());
}

namespace {

// A settings file with lines written by hand: notes, a line without `=`, Latin-1 bytes in a command line, an escape.
const QByteArray kHandWritten = "; r\xe9glages \xe0 la main\n# mine\n[ControlPanel]\nkeyboardSettingsCommand=xdg-open /home/caf\xe9\n"
                                "not a key line\n[Theme]\nselectThemeIndex = 2 ; dark\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n"
                                "[oldVersion]\nVersionInfo=V_1.04.03\n[Mine]\ntab=a\\tb\n";

} // namespace

void TestDDataManager::aStoreKilledAtAnyStepLeavesTheOldOrTheNewFile_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("renamed");
    using Step = vuq::WholeFileWriter::Step;
    // Each row names the writer step at which the child kills itself. Only a kill after the rename
    // leaves the new file and no temporary; every earlier kill leaves the old file and one
    // temporary.
    QTest::newRow("temporary made") << int(Step::TemporaryMade) << false;
    QTest::newRow("half written") << int(Step::HalfWritten) << false;
    QTest::newRow("flushed") << int(Step::Flushed) << false;
    QTest::newRow("read back, before the rename") << int(Step::ReadBack) << false;
    QTest::newRow("after the rename") << int(Step::Renamed) << true;
}

// The program is killed at each step of a store; the next start finds the old file or the whole new one, never a mix,
// with every line written by hand, and removes the store's temporary.
void TestDDataManager::aStoreKilledAtAnyStepLeavesTheOldOrTheNewFile()
{
    QFETCH(int, step);
    QFETCH(bool, renamed);
    QVERIFY(QDir().mkpath(QFileInfo(userIni()).path()));
    // Large enough that the half written is many lines.
    QByteArray text = kHandWritten;
    // The bytes stay exact, Latin-1 values included, since the file is compared byte for byte
    // below.
    for (int i = 0; i < 400; ++i)
        text += "[Hand" + QByteArray::number(i) + "]\n; note " + QByteArray::number(i) + "\nkey=v\xe9" + QByteArray::number(i) + "\n";
    QVERIFY(vuqtest::writeFile(userIni(), text));
    // The stored form is the original bytes with the new [AutoStart] section appended after a
    // blank line: the writer keeps hand-written lines as they are.
    const QByteArray stored = text + "\n[AutoStart]\nisAutoStart=true\n";
    // The store runs in a forked child, so the kill ends only the child. The parent then finds the
    // files as the next start would.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The hook is set only in the child. At the chosen step it sends SIGKILL to its own
        // process, so no destructor or later step runs.
        vuq::WholeFileWriter::setStepHook([step](vuq::WholeFileWriter::Step at) {
            if (int(at) == step)
                ::kill(::getpid(), SIGKILL);
        });
        vuq::UserSettings settings(userIni());
        settings.setValue(QLatin1String(vuq::UserIni::IsAutoStart), true);
        settings.sync();
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
    const QStringList left = QDir(QFileInfo(userIni()).path())
                                 .entryList({ QStringLiteral(".DulvexConfig.ini.vuq-write-*") }, QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), renamed ? 0 : 1);
    QCOMPARE(vuqtest::readFile(userIni()), renamed ? stored : text);
    {
        // The next start must read theme index 2 from the hand-written " = 2 ; dark" line, and it
        // removes any leftover temporary.
        const DDataManager start;
        QCOMPARE(vuq::UserSettings(userIni()).value(QLatin1String(vuq::UserIni::SelectThemeIndex)).toInt(), 2);
    }
    QVERIFY(QDir(QFileInfo(userIni()).path())
                .entryList({ QStringLiteral(".DulvexConfig.ini.vuq-write-*") }, QDir::Files | QDir::Hidden)
                .isEmpty());
    // The start's cleanup did not rewrite the settings: the bytes are still exactly those the kill
    // left.
    QCOMPARE(vuqtest::readFile(userIni()), renamed ? stored : text);
}

// A settings file that is a link to a file elsewhere (a dotfiles folder), and a store cut by the size limit a shell
// leaves in place: the store is told failed, the link's target keeps its bytes and the link stays a link. A store
// that fits is written into the target.
void TestDDataManager::aLinkedSettingsFileCutByASizeLimitStaysWhole()
{
    QTemporaryDir dotfiles;
    const QString target = dotfiles.filePath(QStringLiteral("dulvex.ini"));
    QVERIFY(vuqtest::writeFile(target, kHandWritten));
    QVERIFY(QDir().mkpath(QFileInfo(userIni()).path()));
    QVERIFY(QFile::link(target, userIni()));
    {
        vuq::UserSettings settings(userIni());
        settings.setValue(QLatin1String(vuq::UserIni::IsCloseToTray), false);
        // The limit is a few bytes more than the target holds, so the file with the new section
        // cannot be written and the write fails with "File too large".
        vuqtest::FileSizeLimit limit(kHandWritten.size() + 4);
        QVERIFY(limit.isSet());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written .*File too large")));
        // sync reports failure, and the unsaved value is dropped from the in-memory settings too,
        // so contains is false.
        QVERIFY(!settings.sync());
        QVERIFY(!settings.contains(QLatin1String(vuq::UserIni::IsCloseToTray)));
    }
    QVERIFY(QFileInfo(userIni()).isSymLink());
    QCOMPARE(vuqtest::readFile(target), kHandWritten);
    // No temporary is left in the dotfiles folder; its only entry is the target.
    QCOMPARE(QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("dulvex.ini") });
    {
        // Without the limit the same value is written through the link into the target, after the
        // hand-written bytes.
        vuq::UserSettings settings(userIni());
        settings.setValue(QLatin1String(vuq::UserIni::IsCloseToTray), false);
        QVERIFY(settings.sync());
    }
    QVERIFY(QFileInfo(userIni()).isSymLink());
    QCOMPARE(vuqtest::readFile(target), kHandWritten + "\n[CloseToTray]\nisCloseToTray=false\n");
}

void TestDDataManager::elidedText()
{
    const DDataManager store;
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QString text = QStringLiteral("Gaming Keyboard");
    // The whole text's width is measured in the same font the store is given.
    const int width = QFontMetrics(font).horizontalAdvance(text);

    // One pixel more than the text's width keeps it whole. At exactly its width it is already
    // shortened, so a text counts as fitting only when narrower than the width asked for.
    QCOMPARE(store.elidedText(font, text, width + 1), text);
    const QString atWidth = store.elidedText(font, text, width);
    // Each shortened result ends with U+2026 and measures no more than the width asked for, here w
    // and w/2.
    QVERIFY2(atWidth.endsWith(QChar(0x2026)), qPrintable(atWidth));
    QVERIFY(QFontMetrics(font).horizontalAdvance(atWidth) <= width);
    const QString narrow = store.elidedText(font, text, width / 2);
    QVERIFY(narrow.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(font).horizontalAdvance(narrow) <= width / 2);
}

QTEST_MAIN(TestDDataManager)
#include "tst_ddatamanager.moc"
