#include "data/ddatamanager.h"

#include "base/logging.h"
#include "base/resourcefont.h"
#include "data/brokenfile.h"
#include "data/logcollectclass.h"
#include "platform/fileidentity.h"
#include "platform/fontstandin.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr QFileDevice::Permissions kPrivateFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Profiles, macros (typed text) and the log are the user's alone: the folder is made for the owner only.
// False when the folder does not exist afterwards.
bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, kPrivateFolder);
    return true;
}

// An older start left the folders open to every user: the folder and everything in it (links not followed)
// become the owner's alone.
void tightenFolder(const QString &path)
{
    // Never the shared data folder itself (an application without a name would get that).
    if (path.isEmpty() || QDir(path) == QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return;
    QFile::setPermissions(path, kPrivateFolder);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QFileDevice::Permissions wanted = info.isDir() ? kPrivateFolder : kPrivateFile;
        if ((info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)) != wanted
            && !QFile::setPermissions(info.filePath(), wanted))
            qCWarning(lcApp) << "cannot make private:" << info.filePath();
    }
}

const char DefaultVersion[] = "V_1.00.00";
const int ThemeOther = 4;
const int ThemeFontPointSize = 10;

const char *const ThemeFiles[] = {
    ":/images/StyleQss/BlackThemeConfig.ini",
    ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini",
    ":/images/StyleQss/PinkThemeConfig.ini",
    ":/images/StyleQss/OtherThemeConfig.ini",
};

// A key's value; a missing key is written with its default, which is then the value.
QVariant readOrWriteDefault(QSettings &ini, const QString &key, const QVariant &defaultValue)
{
    if (ini.contains(key))
        return ini.value(key);
    ini.setValue(key, defaultValue);
    return defaultValue;
}

// The family of the built-in font.
QString builtInFontFamily()
{
    static const QString family = [] {
        const QString added = vuq::resourceFontFamily(QString::fromLatin1(vuq::BuiltInFontPath));
        if (added.isEmpty())
            qCWarning(lcApp) << "Failed to load font.";
        return added;
    }();
    return family;
}

// The settings reader takes double quotes, commas and semicolons for its own: a command line written by hand as
// `touch "a b"` reaches the program as `touch a b`, and the next save of any setting stores it so. Such a line is
// stored back, before any reader sees it, in the reader's own form (`touch \"a b\"`), which gives back the line as
// it was written. What the reader writes itself (quotes escaped by backslashes, or the whole line in quotes when it
// holds a comma, a semicolon or an equals sign) is left as it is; a semicolon outside quotes still begins a comment.
// A quote left open is kept too, so that the line is refused as written rather than run without its quotes.
bool isHandWrittenCommandLine(const QByteArray &value)
{
    if (value.contains('\\'))
        return false;
    if (!value.contains('"'))
        return value.contains(',');
    if (value.count('"') == 2 && value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        const QByteArray inner = value.mid(1, value.size() - 2);
        const bool readerQuotes = inner.contains(';') || inner.contains(',') || inner.contains('=')
            || inner.startsWith(' ') || inner.endsWith(' ');
        return !readerQuotes;
    }
    return true;
}

// The value of an INI line as the reader bounds it: up to a semicolon outside double quotes, spaces trimmed.
QByteArray iniLineValue(const QByteArray &text)
{
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '"')
            quoted = !quoted;
        else if (text.at(i) == ';' && !quoted)
            return text.left(i).trimmed();
    }
    return text.trimmed();
}

void keepHandWrittenCommandLines(const QString &path)
{
    // The keyboard's and the mouse's settings command lines (see startDesktopSettings).
    static const char *const commandKeys[]
        = { "ControlPanel/keyboardSettingsCommand", "ControlPanel/mouseSettingsCommand" };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QList<QPair<QString, QString>> handWritten;
    QByteArray group;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.contains(']')) {
            group = line.mid(1, line.indexOf(']') - 1).trimmed();
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals <= 0 || line.startsWith(';'))
            continue;
        const QByteArray key = group + '/' + line.left(equals).trimmed();
        const QByteArray value = iniLineValue(line.mid(equals + 1));
        for (const char *commandKey : commandKeys)
            if (key == commandKey && isHandWrittenCommandLine(value))
                // The reader takes bytes as Latin-1; the characters stay what they were.
                handWritten << qMakePair(QString::fromLatin1(commandKey), QString::fromLatin1(value));
    }
    if (handWritten.isEmpty())
        return;
    QSettings ini(path, QSettings::IniFormat);
    for (const auto &command : handWritten)
        ini.setValue(command.first, command.second);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qCWarning(lcApp) << "the command lines written by hand in" << path << "could not be stored back";
}

} // namespace

// A command line written by hand with quotes or commas that the settings reader would drop is first stored back the
// way the reader keeps it.
QString vuq::userIniToOpen(const QString &path)
{
    const QString toOpen = settingsFilePath(path, kMaxUserIniBytes);
    // The file is read for this only when it changed since it was last looked at (settings are opened often).
    static QMutex lock;
    static QHash<QString, vuq::FileIdentity> looked;
    if (toOpen == path) {
        QMutexLocker locker(&lock);
        const vuq::FileIdentity before = vuq::fileIdentity(path);
        if (!looked.contains(path) || looked.value(path) != before) {
            keepHandWrittenCommandLines(path);
            looked.insert(path, vuq::fileIdentity(path));
        }
    }
    return toOpen;
}

DDataManager *DDataManager::getInstance()
{
    static DDataManager *instance = new DDataManager();
    return instance;
}

DDataManager::DDataManager(const QString &builtInIniPath, const QString &programDir)
    : m_builtInIniPath(builtInIniPath)
    , m_programDir(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
    openFoldersAndLog();

    vuq::provideFontFamily(QString::fromLatin1(vuq::DefaultFontFamily));

    const QString userIni = QStringLiteral("%1/%2").arg(userConfigPath, QString::fromLatin1(vuq::UserIniName));
    // Reading settings holds the whole file; one far larger than the program writes is set aside unread, and so is
    // anything but a regular file (a FIFO would hold the start for ever).
    QSettings user(vuq::userIniToOpen(userIni), QSettings::IniFormat);
    int theme = readOrWriteDefault(user, QLatin1String(vuq::UserIni::SelectThemeIndex), 0).toInt();
    bgImageIsUsing = readOrWriteDefault(user, QLatin1String(vuq::UserIni::BgImageIsUsing), false).toBool();

    const QSettings builtIn(m_builtInIniPath, QSettings::IniFormat);
    userConfig = builtIn.value(QLatin1String(vuq::BuiltInIni::UserConfig), false).toBool();

    // The "other" theme is the maker's own and exists only with the folder beside the program.
    if (!userConfig && theme == ThemeOther) {
        theme = 0;
        user.setValue(QLatin1String(vuq::UserIni::SelectThemeIndex), 0);
    }

    loadThemeConfig(theme);

    setUpFonts();

    noteVersion(user, builtIn);

    lightSynchronize = builtIn.value(QLatin1String(vuq::BuiltInIni::IsSynchronize), false).toBool();
    currentAppIndexNum = builtIn.value(QLatin1String(vuq::BuiltInIni::CurrentAppIndexNum), 0).toInt();

    user.sync();
    if (user.status() != QSettings::NoError)
        qCWarning(lcApp) << "the user settings" << user.fileName() << "cannot be written";
    tightenFolder(appDataPath);
}

void DDataManager::openFoldersAndLog()
{
    // A fresh account may lack the XDG data folder itself, so the whole path is made.
    appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    userConfigPath = QStringLiteral("%1/UserConfig").arg(appDataPath);
    const QString logFolder = appDataPath + QLatin1Char('/') + QLatin1String(LogCollectClass::FolderName);
    for (const QString &folder : { appDataPath, userConfigPath, logFolder })
        if (!makePrivateFolder(folder))
            qCWarning(lcApp) << "cannot create the folder" << folder << "; settings and profiles are not kept";
    logCollect = new LogCollectClass();
    if (logCollect->openLogFile(QFile::encodeName(logFolder).constData(), 1) != 0)
        qCWarning(lcApp) << "the daily log cannot be opened in" << logFolder;
    writeLog(vuq::milestoneText(QString::fromLatin1(vuq::MilestoneStartLog)));
}

void DDataManager::setUpFonts()
{
    localFont.setFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    const QString family = builtInFontFamily();
    if (!family.isEmpty())
        localFont.setFamily(family);
    appFont = localFont;

    textFont = QFont(themeColors.TextFont, ThemeFontPointSize, QFont::Normal);

    defaultFont.setFamily(QString::fromLatin1(vuq::DefaultFontFamily));
}

void DDataManager::noteVersion(QSettings &user, const QSettings &builtIn)
{
    const QString version
        = builtIn.value(QLatin1String(vuq::BuiltInIni::Version), QString::fromLatin1(DefaultVersion)).toString();
    // The very first start has seen no version yet, so it counts as a change too.
    QString seen;
    if (user.contains(QLatin1String(vuq::UserIni::VersionInfo)))
        seen = user.value(QLatin1String(vuq::UserIni::VersionInfo)).toString();
    else
        user.setValue(QLatin1String(vuq::UserIni::VersionInfo), version);
    versionChanged = seen != version;
    if (versionChanged)
        user.setValue(QLatin1String(vuq::UserIni::VersionInfo), version);
}

QString DDataManager::getUserConfigPath() const
{
    return userConfigPath;
}

void DDataManager::writeLog(const QString &text)
{
    // The log is UTF-8 whatever the user's locale, so every line of a file reads alike.
    logCollect->writeLogLine(text.toUtf8().constData());
}

QFont DDataManager::getFont(int kind) const
{
    if (!useLocalFont)
        return defaultFont;
    switch (kind) {
    case 0:
        return appFont;
    case 1:
        return textFont;
    default:
        return defaultFont;
    }
}

void DDataManager::setUseLocalFont(bool use)
{
    useLocalFont = use;
}

bool DDataManager::getUseLocalFont() const
{
    return useLocalFont;
}

ThemeColors DDataManager::getThemeColors() const
{
    return themeColors;
}

QString DDataManager::themeFilePath(int theme) const
{
    if (theme == ThemeOther && userConfig)
        return m_programDir + QStringLiteral("/configDir/OtherThemeConfig.ini");
    if (theme < 0 || theme > ThemeOther)
        theme = 0;
    return QString::fromLatin1(ThemeFiles[theme]);
}

void DDataManager::loadThemeConfig(int theme)
{
    loadThemeFile(themeFilePath(theme));
}

void DDataManager::loadThemeFile(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");

    ThemeColors loaded;
    for (const vuq::ThemeColorKey &key : vuq::themeColorKeys()) {
        QString text = file.value(QStringLiteral("ThemeColor/") + QLatin1String(key.name)).toString();
        if (key.field != &ThemeColors::TextFont) {
            text.replace(QLatin1Char('.'), QLatin1Char(','));
            if (!key.keepsAlpha)
                text = toRgbString(text);
        }
        loaded.*key.field = text;
    }
    themeColors = loaded;
    // A theme may name a font this system lacks; it then gets the same stand-ins as the forms' font.
    vuq::provideFontFamily(themeColors.TextFont);

    appFont = QFont(themeColors.TextFont, ThemeFontPointSize, QFont::Bold, false);
    textFont = QFont(themeColors.TextFont, ThemeFontPointSize, QFont::Normal, false);
}

QString DDataManager::toRgbString(const QString &colour) const
{
    if (bgImageIsUsing)
        return colour;
    if (colour.count(QLatin1Char(',')) == 3)
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

bool DDataManager::getBgImageIsUsing() const
{
    return bgImageIsUsing;
}

void DDataManager::setBgImageIsUsing(bool use)
{
    bgImageIsUsing = use;
}

bool DDataManager::getUserConfig() const
{
    return userConfig;
}

bool DDataManager::getVersionChanged() const
{
    return versionChanged;
}

bool DDataManager::getLightSynchronize() const
{
    return lightSynchronize;
}

int DDataManager::getCurrentAppIndexNum() const
{
    return currentAppIndexNum;
}

void DDataManager::setHidNameList(const QStringList &list)
{
    hidNameList = list;
}

void DDataManager::setLikeNameMap(const QMap<QString, QString> &map)
{
    likeNameMap = map;
}

void DDataManager::setProductNameMap(const QMap<QString, QString> &map)
{
    productNameMap = map;
}

void DDataManager::setKeyNumMap(const QMap<QString, int> &map)
{
    keyNumMap = map;
}

void DDataManager::setHidListInfoMap(const QMap<QString, HidListInfo> &map)
{
    hidListInfoMap = map;
}

void DDataManager::setSupportHidList(const QList<SupportHidInfo> &list)
{
    supportHidList = list;
}

QStringList DDataManager::getHidNameList() const
{
    return hidNameList;
}

QMap<QString, QString> DDataManager::getLikeNameMap() const
{
    return likeNameMap;
}

QMap<QString, QString> DDataManager::getProductNameMap() const
{
    return productNameMap;
}

QMap<QString, int> DDataManager::getKeyNumMap() const
{
    return keyNumMap;
}

QMap<QString, HidListInfo> DDataManager::getHidListInfoMap() const
{
    return hidListInfoMap;
}

QList<SupportHidInfo> DDataManager::getSupportHidList() const
{
    return supportHidList;
}

QString DDataManager::elidedText(const QFont &font, const QString &text, int maxWidth) const
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    const QString elided = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    // Qt keeps a text that exactly fits; here a text as wide as the limit is elided too.
    if (elided == text)
        return metrics.elidedText(text, Qt::ElideRight, maxWidth - 1);
    return elided;
}
