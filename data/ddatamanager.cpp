#include "data/ddatamanager.h"

#include "base/logging.h"
#include "base/resourcefont.h"
#include "data/brokenfile.h"
#include "data/datafolders.h"
#include "data/handwrittenlines.h"
#include "data/inifilereader.h"
#include "data/iniutf8codec.h"
#include "data/logcollectclass.h"
#include "data/usersettings.h"
#include "platform/fileidentity.h"
#include "platform/fontstandin.h"
#include "platform/wholefilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextCodec>

#include <functional>
#include <optional>

namespace {

constexpr QFileDevice::Permissions kPrivateFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The permissions of the entry at path, without those Qt adds for the user running the program.
QFileDevice::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Takes from the entry at path every permission that `kept` does not hold; one is never added (a file the user made
// read-only stays so). False when the permissions had to change and could not.
bool keepOnly(const QString &path, QFileDevice::Permissions kept)
{
    const QFileDevice::Permissions mode = modeOf(path);
    return (mode & kept) == mode || QFile::setPermissions(path, mode & kept);
}

// Profiles, macros (typed text) and the log are the user's alone: the folder is made for the owner only.
// False when the folder does not exist afterwards.
bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    keepOnly(path, kPrivateFolder);
    return true;
}

// Never the shared data folder itself (an application without a name would get that).
bool isSharedDataFolder(const QString &path)
{
    return path.isEmpty() || QDir(path) == QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// An older start left the folders open to every user: the folder and everything in it (links not followed)
// become the owner's alone.
void tightenFolder(const QString &path)
{
    if (isSharedDataFolder(path))
        return;
    keepOnly(path, kPrivateFolder);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!keepOnly(info.filePath(), info.isDir() ? kPrivateFolder : kPrivateFile))
            qCWarning(lcApp) << "cannot make private:" << info.filePath();
    }
}

// Removes the leftovers of writes that a kill, a crash or a power cut stopped before they were finished, in the
// folder and below it (links not followed): only files named as the program's own writer names its temporaries
// (vuq::WholeFileWriter), which no user copy is. Such a write was never told done; the file it was for stays as
// it is. Only one instance of the program runs, and none of its writes has begun yet.
void removeStaleTemporaries(DDataManager &store, const QString &path, bool recursive,
    const std::function<bool(const QString &)> &isLeftover)
{
    if (isSharedDataFolder(path))
        return;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        if (!isLeftover(it.fileName()))
            continue;
        const bool removed = QFile::remove(it.filePath());
        const QString line = (removed ? QStringLiteral("removed the temporary file of a write that was never finished: ")
                                      : QStringLiteral("cannot remove the temporary file of a write that was never finished: "))
            + it.filePath();
        if (removed)
            qCInfo(lcApp).noquote() << line;
        else
            qCWarning(lcApp).noquote() << line;
        store.writeLog(line);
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
QVariant readOrWriteDefault(vuq::UserSettings &ini, const QString &key, const QVariant &defaultValue)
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

// The keyboard's and the mouse's settings command lines (see startDesktopSettings).
const QStringList &commandKeys()
{
    static const QStringList keys = { QStringLiteral("ControlPanel/keyboardSettingsCommand"),
        QStringLiteral("ControlPanel/mouseSettingsCommand") };
    return keys;
}

// What the settings reader reads from the bytes of a user INI, every group of it (through a temporary file of the
// user's temporary folder, removed at once: the reader takes only files).
std::optional<QVariantMap> settingsRead(const QByteArray &data)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vuq-settingsread-XXXXXX"));
    if (!file.open() || file.write(data) != data.size() || !file.flush())
        return std::nullopt;
    QSettings ini(file.fileName(), QSettings::IniFormat);
    vuq::useUserIniCodec(ini);
    QVariantMap values;
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key));
    return values;
}

// The file's bytes with the kept line of key stored back in the settings writer's form, or nothing when the line
// needs none. Nothing either, with the reason, when the line cannot be stored back without the settings reader
// refusing the file or reading it otherwise than meant.
struct StoreBack
{
    QByteArray data;
    QString refusal;
    QByteArray value; // the value as written, when refused
};

StoreBack storedBack(const QByteArray &data, const QString &key)
{
    const vuq::IniFileReader::Occurrence line = vuq::IniFileReader(data, { key }).kept(key);
    if (!line.found())
        return {};
    const QByteArray value = data.mid(line.valueStart, line.valueEnd - line.valueStart);
    if (vuq::readerKeepsMeaning(value))
        return {};
    const auto refused = [&value](const QString &reason) { return StoreBack { {}, reason, value }; };
    const QByteArray meant = vuq::shellLine(value);
    if (meant.contains('\0'))
        return refused(QStringLiteral("it holds a NUL byte, which no command line can pass on"));
    QByteArray changed = data;
    changed.replace(line.valueStart, line.valueEnd - line.valueStart, vuq::writerForm(meant));
    if (changed.size() > vuq::kMaxUserIniBytes)
        return refused(
            QStringLiteral("stored back, the file would be larger than %1 bytes").arg(vuq::kMaxUserIniBytes));
    if (vuq::IniFileReader(changed, {}).readCost() > vuq::kMaxUserIniReadCost)
        return refused(QStringLiteral("stored back, the file would cost too much to read"));
    // The settings reader is asked: every other value as before, and this one as meant.
    const std::optional<QVariantMap> before = settingsRead(data);
    std::optional<QVariantMap> after = settingsRead(changed);
    if (!before || !after)
        return refused(QStringLiteral("no temporary file could be written beside it"));
    const QString meantText = vuq::IniUtf8Codec::instance()->toUnicode(meant);
    const QVariant stored = after->take(key);
    QVariantMap others = *before;
    others.remove(key);
    if (stored.userType() != QMetaType::QString || stored.toString() != meantText || *after != others)
        return refused(QStringLiteral("the settings reader would read it otherwise"));
    return { changed, {}, {} };
}

} // namespace

bool vuq::writeSettingsFileWhole(const QString &path, const QByteArray &data)
{
    QString reason;
    if (WholeFileWriter::write(path, data, &reason))
        return true;
    qCWarning(lcApp).noquote() << "the settings file" << path << "could not be written (the old file stays):" << reason;
    return false;
}

namespace {

// Called after the store-back wrote the file and let go of the writer's lock (see setStoreBackWrittenHook).
std::function<void()> &storeBackWrittenHook()
{
    static std::function<void()> hook;
    return hook;
}

// Writes data over the file the way the settings writer does (a whole new file, under the writer's lock), when the
// file still holds what was read: a file saved meanwhile keeps what was saved. The identity of the file written is
// taken under the lock, so that a save that comes after it is another state of the file.
struct Replaced
{
    enum Outcome { Written, ChangedMeanwhile, Failed } outcome = Failed;
    vuq::FileIdentity identity;
};
Replaced replaceFile(const QString &path, const QByteArray &read, const QByteArray &data)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return {};
    QFile now(path);
    if (!now.open(QIODevice::ReadOnly) || now.read(vuq::kMaxUserIniBytes + 1) != read)
        return { Replaced::ChangedMeanwhile, {} };
    now.close();
    if (!vuq::writeSettingsFileWhole(path, data))
        return {};
    return { Replaced::Written, vuq::fileIdentity(path) };
}

// A command line whose meaning the settings reader would change is stored back in the reader's own form
// (`touch \"a b\"`), which then gives back the line as it was written; the next save of any setting keeps it so.
// Only the line of a key that the reader keeps is looked at; the rest of the file stays byte for byte. The identity
// of the file written, when it was.
std::optional<vuq::FileIdentity> keepHandWrittenCommandLines(const QString &path, const QByteArray &read)
{
    // A file that grew past what the program reads since its size was checked is not written from its start.
    if (read.size() > vuq::kMaxUserIniBytes)
        return std::nullopt;
    QByteArray data = read;
    bool changed = false;
    // A line left as written stays so across the program's writes of the file: it is said once.
    static QSet<QByteArray> said;
    for (const QString &key : commandKeys()) {
        const StoreBack back = storedBack(data, key);
        const QByteArray refusal = (path + key + back.refusal).toUtf8() + back.value;
        if (!back.refusal.isEmpty() && !said.contains(refusal)) {
            said.insert(refusal);
            qCWarning(lcApp).noquote() << "the command line under" << key << "in" << path
                                       << "is left as it was written:" << back.refusal;
        }
        if (!back.data.isEmpty()) {
            data = back.data;
            changed = true;
        }
    }
    if (!changed)
        return std::nullopt;
    const Replaced replaced = replaceFile(path, read, data);
    switch (replaced.outcome) {
    case Replaced::Written:
        if (storeBackWrittenHook())
            storeBackWrittenHook()();
        return replaced.identity;
    case Replaced::ChangedMeanwhile:
        qCInfo(lcApp) << "the command lines written by hand in" << path
                      << "are not stored back now: the file was saved meanwhile";
        return std::nullopt;
    case Replaced::Failed:
        break;
    }
    qCWarning(lcApp) << "the command lines written by hand in" << path << "could not be stored back";
    return std::nullopt;
}

// What was found when the user INI was last looked at, and for which state of the file.
struct LookedAt
{
    vuq::FileIdentity identity;
    // False while a file that costs too much to read could not be set aside.
    bool readable = true;
};

// Looks at the user INI once for each state of it: one that would cost the settings reader too much to read is set
// aside unread, and a command line written by hand is stored back.
LookedAt lookAt(const QString &path)
{
    // Settings are opened often, from more than one thread; a file set aside is announced at once, and whoever hears
    // it may open the settings again.
    static QRecursiveMutex lock;
    static QHash<QString, LookedAt> looked;
    QMutexLocker locker(&lock);
    const vuq::FileIdentity before = vuq::fileIdentity(path);
    const auto known = looked.constFind(path);
    if (known != looked.cend() && known->identity == before)
        return *known;
    const auto read = [&path] {
        QFile file(path);
        return vuq::fileIdentity(path).regular && file.open(QIODevice::ReadOnly) ? file.read(vuq::kMaxUserIniBytes + 1)
                                                                                 : QByteArray();
    };
    QByteArray data = read();
    LookedAt now;
    const qint64 cost = vuq::IniFileReader(data, {}).readCost();
    if (cost > vuq::kMaxUserIniReadCost) {
        now.readable = !vuq::setAsideUnread(path,
            QStringLiteral("reading it would walk %1 bytes, more than %2").arg(cost).arg(vuq::kMaxUserIniReadCost))
                            .isEmpty();
        data.clear();
    }
    // The state looked at: the file as read, or as the store-back wrote it. One saved meanwhile by someone else is
    // another state, looked at the next time.
    now.identity = before;
    if (cost <= vuq::kMaxUserIniReadCost && !data.isEmpty()) {
        if (const std::optional<vuq::FileIdentity> written = keepHandWrittenCommandLines(path, data))
            now.identity = *written;
    }
    looked.insert(path, now);
    return now;
}

} // namespace

// A file that would cost the settings reader too much is set aside, and a command line written by hand whose
// quotes, commas or backslashes the settings reader would drop is first stored back the way the reader keeps it.
QString vuq::userIniToOpen(const QString &path)
{
    const QString toOpen = settingsFilePath(path, kMaxUserIniBytes);
    if (toOpen == path && !lookAt(path).readable)
        return QFileInfo(path).absolutePath();
    return toOpen;
}

namespace {

QStringList &notMadeFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

QStringList vuq::foldersNotMade()
{
    return notMadeFolders();
}

void vuq::noteFolderNotMade(const QString &folder)
{
    notMadeFolders().append(folder);
}

void vuq::setStoreBackWrittenHook(std::function<void()> hook)
{
    storeBackWrittenHook() = std::move(hook);
}

void vuq::useUserIniCodec(QSettings &ini)
{
    ini.setIniCodec(vuq::IniUtf8Codec::instance());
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
    removeStaleTemporaries(*this, appDataPath, true, &vuq::WholeFileWriter::isOwnTemporary);

    const QString userIni = QStringLiteral("%1/%2").arg(userConfigPath, QString::fromLatin1(vuq::UserIniName));
    // A settings file kept elsewhere through a link (a dotfiles folder) is written in its target's folder: a write
    // of it cut off leaves its temporary there.
    const QString target = vuq::WholeFileWriter::replacedFile(userIni);
    if (!target.isEmpty() && target != userIni) {
        const QString name = QFileInfo(target).fileName();
        removeStaleTemporaries(*this, QFileInfo(target).absolutePath(), false,
            [&name](const QString &file) { return vuq::WholeFileWriter::isOwnTemporaryOf(file, name); });
    }

    vuq::provideFontFamily(QString::fromLatin1(vuq::DefaultFontFamily));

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

    if (!user.sync())
        qCWarning(lcApp) << "the user settings" << user.fileName() << "cannot be written";
    tightenFolder(appDataPath);
}

void DDataManager::openFoldersAndLog()
{
    // A fresh account may lack the XDG data folder itself, so the whole path is made.
    appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    userConfigPath = QStringLiteral("%1/UserConfig").arg(appDataPath);
    const QString logFolder = appDataPath + QLatin1Char('/') + QLatin1String(LogCollectClass::FolderName);
    for (const QString &folder : { appDataPath, userConfigPath, logFolder }) {
        if (!makePrivateFolder(folder)) {
            qCWarning(lcApp) << "cannot create the folder" << folder << "; settings and profiles are not kept";
            vuq::noteFolderNotMade(folder);
        }
    }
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

void DDataManager::noteVersion(vuq::UserSettings &user, const QSettings &builtIn)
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
    // The log is UTF-8 whatever the user's locale, so every line of a file reads alike; a text is one line of it,
    // whatever a device put into it.
    logCollect->writeLogLine(vuq::oneLogLine(text).toUtf8().constData());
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
