// The application object: application font, first language, the handshake with a running instance, the main window.
#pragma once

#include <QApplication>
#include <QString>

class DLoginWidget;
class DMainWidget;
class QtLinguist;
class QLocalServer;
class QLocalSocket;
class QWidget;

namespace vuq {
class SingleInstance;
}

// Built once by main(). The main window is built and shown inside the constructor, so the first
// device scan has run before the event loop starts. A later start of the program finds this
// instance on a local socket named after the executable (private to the user), makes it bring
// its window to the front and ends.
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    // alreadyRunning: the instance lock was held at start. lock, when given, is the lock
    // main() keeps; it is taken when the instance that held it ends without answering.
    DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning, vuq::SingleInstance *lock = nullptr);

    // True when this process is not the instance: another one answered (and got this start's
    // last argument), or one holds the lock without ever answering. main() then ends with 1.
    bool isAlreadyRunning() const;
    static DAppllication *instance();
    // Loads and installs the translation of a QtLinguist::Language number.
    bool setLanguage(int language);

private Q_SLOTS:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initApp();
    void initLocalConnection();
    bool connectToRunningInstance();
    void startLocalServer();
    // Waits for the connection's message without blocking: a message or the end of the connection brings the
    // window to the front; a connection silent for the whole wait is dropped.
    void watchLaterStart(QLocalSocket *socket);
    void bringToFront();
    void showLoginWidget();
    // The system's requests to end the program take the road of the tray's Quit.
    void endOnTerminationRequests();
    void endAsQuitDoes();
    QtLinguist *getLinguist();

    DLoginWidget *loginWidget = nullptr;
    DMainWidget *mainWidget = nullptr;
    QtLinguist *linguist = nullptr;
    bool isRunning = false;
    QLocalServer *localServer = nullptr;
    QString serverName;
    QWidget *activeWidget = nullptr;

    bool m_lockHeldElsewhere = false;
    vuq::SingleInstance *m_lock = nullptr;
};
