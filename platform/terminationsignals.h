// The system's requests to end the program (a logout, a kill, Ctrl+C, a closed terminal) as one Qt signal on the
// GUI thread, and a write past the process's file-size limit told as a failed write instead of ending the process.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vuq {

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // First thing in main(), before anything is written and before any thread starts. From here on a write past
    // the file-size limit fails with an error that its writer reports, and a request to end is kept until an
    // object of this class takes it, so that one that comes while the program is still starting is not lost.
    static void catchEarly();

    // Needs the application object. Takes the requests kept since catchEarly() and every later one.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    // Emitted once, on the thread of this object, for the first request; the program then ends on its own road,
    // and later requests only wait for it. `what` names the request for the log.
    void terminationAsked(const QString &what);

private:
    void takeRequests();

    QSocketNotifier *m_notifier = nullptr;
    bool m_asked = false;
};

} // namespace vuq
