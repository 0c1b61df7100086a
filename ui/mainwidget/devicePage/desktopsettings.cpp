// Starts one of the desktop's own settings windows.
#include "ui/mainwidget/devicePage/desktopsettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/usersettings.h"
#include "platform/launcher.h"

#include <QStringList>

#include <optional>

namespace vuq {

namespace {

// The words of a command line as a shell splits them, without expanding anything: blanks part words; single quotes
// keep everything up to the next one; double quotes keep everything up to the next one but a backslash before a
// double quote, a backslash, a dollar sign or a backquote; a backslash outside quotes keeps the next character; a
// backslash before a line end joins the two lines, outside single quotes. Nothing when a quote is left open.
std::optional<QStringList> shellWords(const QString &line)
{
    // The length of the line end at i (\r\n and \n\r count as one, as in the settings file), or 0.
    const auto lineEnd = [&line](int i) {
        if (i >= line.size() || (line.at(i) != QLatin1Char('\n') && line.at(i) != QLatin1Char('\r')))
            return 0;
        const bool pair = i + 1 < line.size() && line.at(i + 1) != line.at(i)
            && (line.at(i + 1) == QLatin1Char('\n') || line.at(i + 1) == QLatin1Char('\r'));
        return pair ? 2 : 1;
    };
    enum class Quote { None, Single, Double };
    Quote quote = Quote::None;
    QStringList words;
    QString word;
    bool inWord = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quote == Quote::Single) {
            if (c == QLatin1Char('\''))
                quote = Quote::None;
            else
                word += c;
        } else if (quote == Quote::Double) {
            if (c == QLatin1Char('"'))
                quote = Quote::None;
            else if (c == QLatin1Char('\\') && lineEnd(i + 1) > 0)
                i += lineEnd(i + 1);
            else if (c == QLatin1Char('\\') && i + 1 < line.size() && QStringLiteral("\"\\$`").contains(line.at(i + 1)))
                word += line.at(++i);
            else
                word += c;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('\\') && lineEnd(i + 1) > 0) {
            i += lineEnd(i + 1);
        } else {
            inWord = true;
            if (c == QLatin1Char('\''))
                quote = Quote::Single;
            else if (c == QLatin1Char('"'))
                quote = Quote::Double;
            else if (c == QLatin1Char('\\') && i + 1 < line.size())
                word += line.at(++i);
            else
                word += c;
        }
    }
    if (quote != Quote::None)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

} // namespace

DesktopSettingsStart startDesktopSettings(const char *key, const char *defaultCommand)
{
    UserSettings ini(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + QLatin1String(UserIniName));
    if (!ini.contains(QLatin1String(key)))
        ini.setValue(QLatin1String(key), QLatin1String(defaultCommand));
    const QString line = ini.value(QLatin1String(key)).toString();
    // A program's arguments end at a NUL: the line would start another command than it reads.
    const std::optional<QStringList> words = line.contains(QChar::Null) ? std::nullopt : shellWords(line);
    DesktopSettingsStart result;
    if (!words) {
        qCWarning(lcUi) << "the desktop settings command under" << key << "leaves a quote open or holds a NUL:" << line;
        result.outcome = DesktopSettingsStart::NotStarted;
        result.program = line.trimmed();
        return result;
    }
    QStringList command = *words;
    if (command.isEmpty()) {
        qCWarning(lcUi) << "no desktop settings command set under" << key;
        return result;
    }
    const QString program = command.takeFirst();
    if (!launcher().startProgram(program, command)) {
        qCWarning(lcUi) << "desktop settings did not start:" << program;
        result.outcome = DesktopSettingsStart::NotStarted;
        result.program = program;
        return result;
    }
    result.outcome = DesktopSettingsStart::Started;
    return result;
}

} // namespace vuq
