#include "platform/autostart.h"

#include "base/logging.h"
#include "base/safepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vuq {

namespace {

// One argument of an Exec line: in double quotes with ", `, $ and \ escaped, and then, because
// the whole value is a desktop-entry string, every backslash doubled once more; a literal %
// is written %%.
QString execArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A desktop-entry string value on one line.
QString singleLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

QString autoStartEntryPath(const QString &name)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QStringLiteral("%1/autostart/%2.desktop").arg(config, name);
}

bool writeAutoStartEntry(const QString &name, const QString &programPath, const QString &argument)
{
    const QString path = autoStartEntryPath(name);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        qCWarning(lcPlatform) << "autostart entry not written: cannot create" << QFileInfo(path).path();
        return false;
    }
    // The entry is renamed over the old one: what stands in place of a regular file is never replaced.
    if (!isRegularOrMissing(path)) {
        qCWarning(lcPlatform) << "autostart entry not written:" << path << "is not a regular file";
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcPlatform) << "autostart entry not written:" << path << file.errorString();
        return false;
    }
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2 %3\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(singleLine(name), execArgument(singleLine(programPath)), argument);
    // A short entry stays in the buffer until commit, which would drop an error of that last write (a full disk)
    // and put an empty entry in place of the old one: flush first and check.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        qCWarning(lcPlatform) << "autostart entry not written (the old one stays as it was):" << path << error;
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcPlatform) << "autostart entry not written:" << path << file.errorString();
        return false;
    }
    return true;
}

bool removeAutoStartEntry(const QString &name)
{
    const QString path = autoStartEntryPath(name);
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    qCWarning(lcPlatform) << "autostart entry not removed:" << path << file.errorString();
    return false;
}

} // namespace vuq
