#include "data/ddatamanager.h"

#include "base/logging.h"
#include "base/resourcefont.h"
#include "data/brokenfile.h"
#include "data/logcollectclass.h"
#include "data/usersettings.h"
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

// The blanks that the settings reader skips before a line.
bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A key or group name as the settings reader reads it: a backslash is a slash, %XX and %UXXXX a character.
QString iniKeyName(const QByteArray &text)
{
    QString name;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            name += QLatin1Char('/');
            continue;
        }
        if (c == '%' && i + 1 < text.size()) {
            const int first = text.at(i + 1) == 'U' ? i + 2 : i + 1;
            const int digits = first == i + 2 ? 4 : 2;
            bool ok = false;
            const int code = first + digits <= text.size() ? text.mid(first, digits).toInt(&ok, 16) : 0;
            if (ok) {
                name += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        name += QLatin1Char(c);
    }
    return name;
}

// One line of an INI file as the settings reader bounds it, from pos: the bytes from start to end, and the first
// equals sign outside double quotes (-1 when none). A double-quoted part runs over line ends, a backslash joins the
// next line, a semicolon outside quotes ends the line (the rest of it is a comment) and comment lines are skipped.
// Nothing is left when end is not past start.
struct IniSpan
{
    int start = 0;
    int end = 0;
    int equals = -1;
};

IniSpan nextIniSpan(const QByteArray &data, int pos)
{
    const int size = data.size();
    IniSpan line;
    line.start = pos;
    while (line.start < size && isIniSpace(data.at(line.start)))
        ++line.start;
    int i = line.start;
    bool quoted = false;
    while (i < size) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1)
                ++line.start;
            else if (!quoted)
                return { line.start, i - 1, line.equals };
        } else if (c == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size && ((next == '\n' && data.at(i) == '\r') || (next == '\r' && data.at(i) == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isIniSpace(data.at(i)))
                    ++i;
                line.start = i;
            } else if (!quoted) {
                return { line.start, i - 1, line.equals };
            }
        }
    }
    line.end = i;
    return line;
}

// The group of a `[name]` line ("" for General), ending in a slash unless empty.
QString iniGroup(const QByteArray &name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return iniKeyName(name) + QLatin1Char('/');
}

// A `key=value` line of an INI file as the settings reader reads it: the key with its group, and the bytes of the
// value, in the order of the file.
struct IniLine
{
    QString key;
    QByteArray value;
};

QList<IniLine> iniLines(const QByteArray &data)
{
    QList<IniLine> lines;
    QString group;
    int pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    for (;;) {
        const IniSpan line = nextIniSpan(data, pos);
        pos = line.end;
        if (line.end <= line.start)
            return lines;
        if (data.at(line.start) == '[') {
            const int close = data.indexOf(']', line.start);
            const int nameEnd = close < 0 || close >= line.end ? line.end : close;
            group = iniGroup(data.mid(line.start + 1, nameEnd - line.start - 1).trimmed());
            continue;
        }
        if (line.equals < 0)
            continue;
        int keyEnd = line.equals;
        while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        lines.append({ group + iniKeyName(data.mid(line.start, keyEnd - line.start)),
            data.mid(line.equals + 1, line.end - line.equals - 1) });
    }
}

// Whether the settings reader gives back what a value means. A value quoted as a whole is the reader's quoted
// string and means what the reader reads (commas inside and escapes included); so does one in the settings writer's
// own form, without double quotes or commas and with no backslash but the writer's escapes (`touch \"a b\"`). Any
// other value was written by hand as a shell would read it (`touch "a b"`, `xdg-open a,b`, `touch a\ b`), and the
// reader would drop its quotes, read a list at its commas or drop its other backslashes.
bool readerKeepsMeaning(const QByteArray &value)
{
    const int size = value.size();
    int i = 0;
    while (i < size && (value.at(i) == ' ' || value.at(i) == '\t'))
        ++i;
    if (i < size && value.at(i) == '"') {
        int close = i + 1;
        while (close < size && value.at(close) != '"')
            close += value.at(close) == '\\' ? 2 : 1;
        int rest = close + 1;
        while (rest < size && (value.at(rest) == ' ' || value.at(rest) == '\t'))
            ++rest;
        if (close < size && rest >= size)
            return true;
    }
    // A backslash before a line end joins the next line to this one, in the reader as in a shell.
    static const QByteArray writerEscapes = QByteArrayLiteral("0abfnrtv\"\\x\n\r");
    for (i = 0; i < size; ++i) {
        const char c = value.at(i);
        if (c == '"' || c == ',')
            return false;
        if (c == '\\') {
            if (i + 1 >= size || !writerEscapes.contains(value.at(i + 1)))
                return false;
            ++i;
        }
    }
    return true;
}

// A command line whose meaning the settings reader would change is stored back in the reader's own form
// (`touch \"a b\"`), which then gives back the line as it was written; the next save of any setting keeps it so.
// Only the line of a key that the reader keeps is looked at: the last one.
void keepHandWrittenCommandLines(const QString &path)
{
    // The keyboard's and the mouse's settings command lines (see startDesktopSettings).
    static const char *const commandKeys[]
        = { "ControlPanel/keyboardSettingsCommand", "ControlPanel/mouseSettingsCommand" };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    file.close();
    QMap<QString, QByteArray> kept;
    for (const IniLine &line : iniLines(data))
        for (const char *commandKey : commandKeys)
            if (line.key == QLatin1String(commandKey))
                kept.insert(line.key, line.value);
    QMap<QString, QString> handWritten;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        if (!readerKeepsMeaning(it.value()))
            handWritten.insert(it.key(), QString::fromUtf8(it.value().trimmed()));
    if (handWritten.isEmpty())
        return;
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec(vuq::UserIniCodec);
    for (auto it = handWritten.cbegin(); it != handWritten.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qCWarning(lcApp) << "the command lines written by hand in" << path << "could not be stored back";
}

} // namespace

// A command line written by hand whose quotes, commas or backslashes the settings reader would drop is first stored
// back the way the reader keeps it.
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
    vuq::UserSettings user(userIni);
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
