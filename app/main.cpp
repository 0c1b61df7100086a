// Program entry point.
#include "app/dappllication.h"
#include "base/logging.h"
#include "platform/crashreport.h"
#include "platform/singleinstance.h"
#include "platform/terminationsignals.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    // Before anything is written (the log, the settings) and before any thread starts.
    vuq::TerminationSignals::catchEarly();

    // The application-data folder is known before the application object exists.
    if (argc > 0)
        QCoreApplication::setApplicationName(QFileInfo(QFile::decodeName(argv[0])).fileName());
    vuq::installCrashReport(
        QStringLiteral("%1/dump").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

    // Lives until main() returns, so the lock is held exactly as long as this instance runs.
    vuq::SingleInstance lock(QStringLiteral("VuqGamingKeyboard1.0"));
    const bool alreadyRunning = !lock.create();
    if (alreadyRunning)
        qCDebug(lcApp) << "--------------- EXE already runing -----------------";

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Every window is drawn by the raster engine. Without this, each top-level widget asks the X server for an
    // OpenGL visual, in case an OpenGL child widget comes later (none ever does here), which loads the OpenGL
    // driver: about 10 MiB of memory and seconds of start-up with a software driver.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    DAppllication app(QStringLiteral("VuqGamingKeyboard1.0.0.0"), argc, argv, alreadyRunning, &lock);
    if (app.isAlreadyRunning())
        return 1;
    return app.exec();
}
