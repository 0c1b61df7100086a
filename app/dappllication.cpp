#include "app/dappllication.h"

#include "app/dloginwidget.h"
#include "app/logrouting.h"
#include "app/qtlinguist.h"
#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/usersettings.h"
#include "platform/fontstandin.h"
#include "platform/singleinstance.h"
#include "platform/terminationsignals.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/modalgate.h"
#include "ui/settings/dsettingsdia.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kConnectWaitMs = 500;
constexpr int kWriteWaitMs = 30000;
// A later start says its word at once; a connection silent this long is dropped.
constexpr int kReadWaitMs = 1000;
// A start that finds the instance lock held by a process that does not answer yet knocks again
// this often, this far apart, before it gives up.
constexpr int kStartingInstanceRetries = 20;
constexpr unsigned long kRetryPauseMs = 300;
constexpr int kApplicationFontPixels = 12;
const char kApplicationVersion[] = "1.0.0.0";
const char kAutoUpArgument[] = "AutoUp";

} // namespace

DAppllication::DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning, vuq::SingleInstance *lock)
    : QApplication(argc, argv)
    , m_lockHeldElsewhere(alreadyRunning)
    , m_lock(lock)
{
    // The id names the instance for a single-application base; the lock and the socket do that here.
    Q_UNUSED(id)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
    QT_WARNING_POP

    // Before the first text is drawn: the forms' font is not installed here, free fonts stand in for it.
    vuq::provideFontFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    font.setPixelSize(kApplicationFontPixels);
    QApplication::setFont(font);

    if (!alreadyRunning)
        initApp();
    initLocalConnection();
    // A start that took the lock of an instance that ended goes on as the first instance.
    if (alreadyRunning && !m_lockHeldElsewhere && !isRunning)
        initApp();
    if (!m_lockHeldElsewhere && !isRunning) {
        showLoginWidget();
        endOnTerminationRequests();
    }
}

bool DAppllication::isAlreadyRunning() const
{
    return isRunning || m_lockHeldElsewhere;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

bool DAppllication::setLanguage(int language)
{
    return getLinguist()->loadLanguage(language);
}

QtLinguist *DAppllication::getLinguist()
{
    if (!linguist)
        linguist = new QtLinguist(this);
    return linguist;
}

void DAppllication::initApp()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    setQuitOnLastWindowClosed(true);
    // From here on the terminal shows warnings and errors only; every line is kept in the daily log.
    DDataManager *store = DDataManager::getInstance();
    vuq::installLogRouting([store](const QString &line) { store->writeLog(line); });

    const QString userConfig
        = QStringLiteral("%1/UserConfig").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    vuq::applyStartLanguage(*getLinguist(), userConfig);
    DSettingsDia::setLanguageInstaller([this](int language) { return setLanguage(language); });
    DSettingsDia::setLanguageInUse([this] { return getLinguist()->languageInUse(); });
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initLocalConnection()
{
    isRunning = false;
    localServer = nullptr;
    activeWidget = nullptr;
    serverName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    qCDebug(lcApp) << serverName;

    if (connectToRunningInstance())
        return;
    if (m_lockHeldElsewhere) {
        // The lock is held but nobody answers: an instance that is still starting, or one that
        // ended a moment ago. Knock again until it answers or the lock is free.
        for (int attempt = 0; attempt < kStartingInstanceRetries; ++attempt) {
            if (m_lock && m_lock->reclaim()) {
                m_lockHeldElsewhere = false;
                break;
            }
            if (connectToRunningInstance())
                return;
            QThread::msleep(kRetryPauseMs);
        }
        if (m_lockHeldElsewhere) {
            qCWarning(lcApp) << "another instance holds the instance lock but does not answer; ending";
            return;
        }
    }
    startLocalServer();
}

bool DAppllication::connectToRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(vuq::SingleInstance::localServerName(serverName), QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    isRunning = true;
    const QStringList args = QCoreApplication::arguments();
    const QString message = args.size() >= 2 ? args.last() : QString();
    // The running instance is there either way; a message that did not reach it is only logged.
    const QByteArray bytes = message.toUtf8();
    if (socket.write(bytes) != bytes.size() || (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(kWriteWaitMs)))
        qCWarning(lcApp) << "the running instance did not receive the message:" << socket.errorString();
    return true;
}

void DAppllication::startLocalServer()
{
    localServer = new QLocalServer(this);
    localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    const QString name = vuq::SingleInstance::localServerName(serverName);
    if (!localServer->listen(name) && localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        localServer->listen(name);
    }
    if (!localServer->isListening())
        qCWarning(lcApp) << "later starts cannot reach this instance:" << localServer->errorString();
}

void DAppllication::newLocalConnection()
{
    // Each connection is watched on its own, so one that never speaks holds up neither the window nor the others.
    while (QLocalSocket *socket = localServer->nextPendingConnection())
        watchLaterStart(socket);
}

void DAppllication::watchLaterStart(QLocalSocket *socket)
{
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    // What a later start sends has no meaning here; only that it spoke counts. A start without an argument sends
    // an empty text, which arrives as the end of the connection.
    auto finish = [this, socket, deadline](bool spoke) {
        disconnect(socket, nullptr, this, nullptr);
        deadline->stop();
        socket->abort();
        socket->deleteLater();
        if (spoke)
            bringToFront();
        else
            qCDebug(lcApp) << "a connection that sent nothing was dropped";
    };
    connect(socket, &QLocalSocket::readyRead, this, [finish] { finish(true); });
    connect(socket, &QLocalSocket::disconnected, this, [finish] { finish(true); });
    connect(deadline, &QTimer::timeout, this, [finish] { finish(false); });
    if (socket->bytesAvailable() > 0 || socket->state() != QLocalSocket::ConnectedState) {
        finish(true);
        return;
    }
    deadline->start(kReadWaitMs);
}

void DAppllication::bringToFront()
{
    if (!activeWidget)
        return;
    activeWidget->raise();
    activeWidget->activateWindow();
    activeWidget->setWindowState((activeWidget->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    activeWidget->show();
    qCInfo(lcApp) << "a later start brought the main window to the front";
}

void DAppllication::endOnTerminationRequests()
{
    // A logout, a kill, Ctrl+C or a closed terminal ends the program as the tray's Quit does: the stop line in the
    // log, the window closed, the device links closed, exit code 0. A request that came while the window was being
    // built waits until the event loop runs. The request is an event of the GUI thread, and a store of the settings
    // or of a profile runs on that thread without giving way to events, so a store under way always finishes
    // before the program ends. Later requests find the program ending already and change nothing.
    auto *requests = new vuq::TerminationSignals(this);
    connect(requests, &vuq::TerminationSignals::terminationAsked, this, &DAppllication::endAsQuitDoes);
}

void DAppllication::endAsQuitDoes()
{
    // Not from inside a scan's handler or a wait for a device's answer (they run the event loop while they hold a
    // device link, which the end closes): the end then comes as soon as they are over.
    if (!vuq::ModalGate::isOpen()) {
        vuq::ModalGate::whenOpen(this, [this] { endAsQuitDoes(); });
        return;
    }
    if (mainWidget)
        mainWidget->onQuitApp();
    else
        QCoreApplication::exit(0);
}

void DAppllication::showLoginWidget()
{
    loginWidget = new DLoginWidget();
    connect(loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished, Qt::DirectConnection);
    loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    loginWidget->fadeOut();
    mainWidget = new DMainWidget(nullptr);
    mainWidget->activateWindow();
    mainWidget->show();
    activeWidget = mainWidget;

    const vuq::UserSettings user(QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName)));
    const bool autoStart = user.value(QLatin1String(vuq::UserIni::IsAutoStart), false).toBool();
    const QString commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    if (autoStart && commandLine.contains(QLatin1String(kAutoUpArgument))) {
        mainWidget->hide();
        qCInfo(lcApp) << "started at login: the main window stays in the tray";
    }
}
