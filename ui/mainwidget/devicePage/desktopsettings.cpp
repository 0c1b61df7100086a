// Starts one of the desktop's own settings windows.
#include "ui/mainwidget/devicePage/desktopsettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "platform/launcher.h"

#include <QProcess>
#include <QSettings>
#include <QStringList>

namespace vuq {

DesktopSettingsStart startDesktopSettings(const char *key, const char *defaultCommand)
{
    QSettings ini(
        userIniToOpen(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + QLatin1String(UserIniName)),
        QSettings::IniFormat);
    if (!ini.contains(QLatin1String(key)))
        ini.setValue(QLatin1String(key), QLatin1String(defaultCommand));
    QStringList command = QProcess::splitCommand(ini.value(QLatin1String(key)).toString());
    DesktopSettingsStart result;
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
