// The process-wide settings store: folders, INI flags, fonts, theme colours, device lists, log.
#pragma once

#include "data/hidlistinfo.h"
#include "data/supporthidinfo.h"
#include "data/themecolors.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class LogCollectClass;
class QSettings;

namespace vuq {

class UserSettings;

// The per-user INI in DDataManager::getUserConfigPath().
inline const char UserIniName[] = "DulvexConfig.ini";
// The settings file holds a few dozen short keys (under 4 KB); one larger than this is set aside unread, since
// reading settings holds the whole file.
constexpr qint64 kMaxUserIniBytes = 256 * 1024;
// What reading the settings file may cost the settings reader (IniFileReader::readCost): a file the program writes
// costs it a few times its size, while a few hundred KB of lines opening a group without closing it would hold the
// start for many seconds (the reader looks for each group name's end up to the next `]` of the file).
constexpr qint64 kMaxUserIniReadCost = 16 * kMaxUserIniBytes;
// The path to give QSettings for the user INI at path: the file is set aside first when it is not a regular file,
// is larger than kMaxUserIniBytes or would cost more than kMaxUserIniReadCost to read, and QSettings never opens an
// entry that could not be set aside (see settingsFilePath in data/brokenfile.h). A command line written by hand is
// stored back first (see readerKeepsMeaning in data/handwrittenlines.h). The file is opened through UserSettings
// (data/usersettings.h), which calls this.
QString userIniToOpen(const QString &path);
// Writes the bytes as the settings file at path through vuq::WholeFileWriter (platform/wholefilewriter.h): the old
// file or the whole new one at every instant. False, logged with the system's reason, when it was not written; the
// old file then stays.
bool writeSettingsFileWhole(const QString &path, const QByteArray &data);
// For tests: called after a command line written by hand was stored back and the file's writer lock let go, the
// moment another writer's save can land.
void setStoreBackWrittenHook(std::function<void()> hook);
// Sets the text codec of a settings object on the user INI: UTF-8, with each byte that is not part of a UTF-8
// character read as the character of that number (see IniUtf8Codec in data/iniutf8codec.h).
void useUserIniCodec(QSettings &ini);
// The read-only built-in INI.
inline const char BuiltInIniPath[] = ":/images/configDir/DulvexDefaultConfig.ini";
// The built-in font file whose family is the font of kind 0 until the first theme change.
inline const char BuiltInFontPath[] = ":/images/configDir/EUROPEEXT BOLD.TTF";
// The family asked for wherever the program wants its plain font (Qt falls back when absent).
inline const char DefaultFontFamily[] = "Microsoft YaHei";

// Keys of the user INI, as group/key.
namespace UserIni {
inline const char SelectThemeIndex[] = "Theme/selectThemeIndex";
inline const char BgImageIsUsing[] = "ThemeBgImage/BgImageIsUsing";
inline const char VersionInfo[] = "oldVersion/VersionInfo";
inline const char SelectLanguageIndex[] = "Language/selectLanguageIndex";
inline const char IsAutoStart[] = "AutoStart/isAutoStart";
inline const char IsMinimizeToTray[] = "MinimizeToTray/isMinimizeToTray";
inline const char IsCloseToTray[] = "CloseToTray/isCloseToTray";
inline const char MainWinIdNum[] = "MainWinID/MainWinIdNum";
} // namespace UserIni

// Keys of the built-in INI, as group/key. The texts and links are UTF-8: read them with
// the INI codec set to UTF-8.
namespace BuiltInIni {
inline const char Version[] = "AppVersion/Version";
inline const char BuildPackageDate[] = "AppVersion/BuildPackageDate";
inline const char ComName[] = "CompanyName/ComName";
inline const char CopyrightStr[] = "Copyright/CopyrightStr";
inline const char ComLink[] = "CompanyLink/ComLink";
inline const char ComLinkFrameShow[] = "CompanyLinkFrame/showStatus";
inline const char MainPageComLink[] = "MainPageCompanyLink/ComLink";
inline const char MainPageComLinkEN[] = "MainPageCompanyLinkEN/ComLink";
inline const char MainPageComLinkFrameShow[] = "MainPageCompanyLinkFrame/showStatus";
inline const char UseFontStatus[] = "UseLocalFont/useFontStatus";
inline const char WebUrl[] = "Web/WebUrl";
inline const char JdUrl[] = "Jd/JdUrl";
inline const char TaoBaoUrl[] = "TaoBao/TaoBaoUrl";
inline const char HomeLinkFrameShow[] = "HomeLinkFrame/showStatus";
inline const char UserConfig[] = "MyselfConfig/userConfig";
inline const char IsSynchronize[] = "LightSynchronize/isSynchronize";
inline const char CurrentAppIndexNum[] = "AppIndexNum/CurrentAppIndexNum";
} // namespace BuiltInIni

} // namespace vuq

// Created on first use by getInstance() and kept until the process ends. Everything runs on
// the GUI thread except getSupportHidList() and writeLog(), which a device scan also calls
// from its worker thread once the lists are filled.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    static DDataManager *getInstance();

    // The program uses getInstance(). The built-in INI and the program's folder (where
    // "configDir/" lies; the executable's folder when empty) can be given for a test.
    explicit DDataManager(const QString &builtInIniPath = QString::fromLatin1(vuq::BuiltInIniPath),
        const QString &programDir = QString());

    QString getUserConfigPath() const;

    // Appends a line to the daily log (dropped when the log could not be opened).
    void writeLog(const QString &text);

    // Kind 0 the application font, 1 the theme's text font, any other the default font;
    // the default font for every kind while the local fonts are off.
    QFont getFont(int kind) const;
    void setUseLocalFont(bool use);
    bool getUseLocalFont() const;

    ThemeColors getThemeColors() const;
    // Theme 0 dark, 1 light, 2 blue, 3 pink, 4 other; any other number is the dark theme.
    void loadThemeConfig(int theme);
    // Loads a theme file of the same format from that path (a maker's or a test's theme).
    void loadThemeFile(const QString &path);
    // Drops the alpha of "r,g,b,a" unless the background image is in use.
    QString toRgbString(const QString &colour) const;

    bool getBgImageIsUsing() const;
    void setBgImageIsUsing(bool use);
    bool getUserConfig() const;
    bool getVersionChanged() const;
    bool getLightSynchronize() const;
    int getCurrentAppIndexNum() const;

    void setHidNameList(const QStringList &list);
    void setLikeNameMap(const QMap<QString, QString> &map);
    void setProductNameMap(const QMap<QString, QString> &map);
    void setKeyNumMap(const QMap<QString, int> &map);
    void setHidListInfoMap(const QMap<QString, HidListInfo> &map);
    void setSupportHidList(const QList<SupportHidInfo> &list);
    QStringList getHidNameList() const;
    QMap<QString, QString> getLikeNameMap() const;
    QMap<QString, QString> getProductNameMap() const;
    QMap<QString, int> getKeyNumMap() const;
    QMap<QString, HidListInfo> getHidListInfoMap() const;
    QList<SupportHidInfo> getSupportHidList() const;

    // The text unchanged when narrower than maxWidth pixels in that font, otherwise
    // elided at the right with an ellipsis to fit maxWidth.
    QString elidedText(const QFont &font, const QString &text, int maxWidth) const;

private:
    QString themeFilePath(int theme) const;
    void openFoldersAndLog();
    void setUpFonts();
    void noteVersion(vuq::UserSettings &user, const QSettings &builtIn);

    QString appDataPath;
    QString userConfigPath;
    QStringList hidNameList;
    QMap<QString, QString> likeNameMap;
    QMap<QString, QString> productNameMap;
    QMap<QString, int> keyNumMap;
    QMap<QString, HidListInfo> hidListInfoMap;
    QList<SupportHidInfo> supportHidList;
    LogCollectClass *logCollect = nullptr;
    bool useLocalFont = false;
    QFont appFont;
    QFont textFont;
    QFont localFont;
    QFont defaultFont;
    ThemeColors themeColors;
    bool userConfig = false;
    bool bgImageIsUsing = false;
    bool versionChanged = false;
    bool lightSynchronize = false;
    int currentAppIndexNum = 0;

    QString m_builtInIniPath;
    QString m_programDir;
};
