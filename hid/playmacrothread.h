// Plays the steps of a macro bound in a software profile on a thread of its own, one thread per trigger.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class xmlInterface;

// Made by the device link for one macro trigger, given its source and started through setPlay. Every pass
// reads the profile's bound copy of the macro again, so an edited macro plays its new steps from the next
// pass on. The steps leave the thread as sigPlayMacroKeyDecSend, which the link receives queued and turns
// into key reports (0x04) and mouse reports (0x13) on its own thread.
//
// Modes: 1 one pass, 2 `count` passes, 3 passes until setPlay is called again with a press, 4 passes until
// setPlay is called with a release. A stop ends the playback before its next step, also in the middle of a
// step's delay.
class playMacroThread : public QThread
{
    Q_OBJECT
public:
    // The owner is the device link that made the thread; it is not the thread's parent.
    explicit playMacroThread(QObject *owner, QObject *parent = nullptr);
    // Stops a playback still running and waits for the thread.
    ~playMacroThread() override;

    // The XML store (not owned), the profile file and the profile whose bound macros are played.
    void setMacroSource(xmlInterface *xml, const char *profilePath, int profileIndex);
    // Stores the trigger and starts or stops the playback: a press starts modes 1, 2 and 4 and toggles mode 3
    // (a running toggle is stopped and waited for); a release stops mode 4 and waits for it.
    void setPlay(int mode, int count, int macroIndex, int pressed);
    // Ends the playback before its next step whatever the mode, and waits for the thread (link teardown).
    void stopAndWait();

    QObject *owner() const { return m_owner; }

Q_SIGNALS:
    // sendType 0 a key usage, 1 a mouse button value (1 left, 2 right, 4 middle); keyFlags 1 down, 0 up.
    void sigPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);

protected:
    void run() override;

private:
    // One pass over the steps; false when the playback was stopped during it.
    bool playOnce();
    bool keepsPlaying() const;
    // Sleeps ms unless the playback is stopped first; false when stopped.
    bool waitStep(int ms);
    void stopPlayback();

    QObject *const m_owner;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    // The trigger is stored again by the press or release that stops a playback, while it still runs.
    std::atomic<int> m_mode { 1 };
    std::atomic<int> m_count { 1 };
    std::atomic<int> m_macroIndex { 1 };
    std::atomic<int> m_held { 0 };
    std::atomic<bool> m_toggled { false };
    // Set by a stop; wakes a step's delay at once.
    std::atomic<bool> m_stopRequested { false };
    QMutex m_wakeLock;
    QWaitCondition m_wake;
};
