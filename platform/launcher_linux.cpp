// Starting a file: executables as a detached process without a shell, other files through the desktop.
#include "platform/launcher.h"

#include "base/logging.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vuq {

namespace {

class DesktopLauncher final : public Launcher
{
public:
    bool launch(const QString &path) override
    {
        // An empty path fails quietly, without the warning a missing file gets.
        if (path.isEmpty())
            return false;
        const QFileInfo file(path);
        if (!file.exists()) {
            qCWarning(lcPlatform) << "cannot launch a missing file" << path;
            return false;
        }
        // QUrl::fromLocalFile needs an absolute path, so relative paths are resolved against the
        // current folder here.
        const QString absolute = file.absoluteFilePath();
        // A folder, or a file without execute permission, goes to the desktop's handler instead.
        if (file.isFile() && file.isExecutable()) {
            // The argument list is empty, so nothing in the path is split into arguments.
            if (QProcess::startDetached(absolute, QStringList()))
                return true;
            qCWarning(lcPlatform) << "program did not start" << absolute;
            return false;
        }
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(absolute)))
            return true;
        qCWarning(lcPlatform) << "no handler opened" << absolute;
        return false;
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        // An empty program name fails without a log line.
        if (program.isEmpty())
            return false;
        if (QProcess::startDetached(program, arguments))
            return true;
        qCWarning(lcPlatform) << "program did not start" << program << arguments;
        return false;
    }
};

// This is not owned. setLauncher sets it, and launcher() reads it without a lock.
Launcher *g_replacement = nullptr;

} // namespace

Launcher &launcher()
{
    if (g_replacement)
        return *g_replacement;
    // The platform launcher is built on first use, and only if no replacement was set before.
    static DesktopLauncher desktop;
    return desktop;
}

void setLauncher(Launcher *replacement)
{
    g_replacement = replacement;
}

} // namespace vuq
