/*
 * Runs one macro trigger's playback on a thread of its own. setPlay stores the trigger and starts
 * or stops the thread, and run repeats playOnce as the mode asks. Each pass reads the bound steps
 * again from the XML store, waits each step's delay and then emits the step. A stop sets
 * m_stopRequested under m_wakeLock and wakes m_wake, so a pending delay in waitStep ends at once.
 * stopPlayback then blocks until run returns.
 */
#include "hid/playmacrothread.h"

#include "base/logging.h"
#include "data/macroeventinfo.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "hid/macrostep.h"

#include <QDeadlineTimer>
#include <QList>

playMacroThread::playMacroThread(QObject *owner, QObject *parent)
    : QThread(parent)
    , m_owner(owner)
{
}

playMacroThread::~playMacroThread()
{
    stopAndWait();
}

void playMacroThread::setMacroSource(xmlInterface *xml, const char *profilePath, int profileIndex)
{
    m_xml = xml;
    // A null path is stored as empty text, so playOnce always passes a valid string to the store.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_profileIndex = profileIndex;
}

void playMacroThread::setPlay(int mode, int count, int macroIndex, int pressed)
{
    m_mode = mode;
    m_count = count;
    m_macroIndex = macroIndex;
    m_held = pressed;
    if (pressed != 0) {
        switch (mode) {
        case vuq::MacroOnce:
        case vuq::MacroCount:
        case vuq::MacroWhileHeld:
            // The stop flag is cleared before start, so an earlier stop does not end the new run
            // at once. start() does nothing while the thread still runs.
            m_stopRequested = false;
            start();
            break;
        case vuq::MacroToggle:
            if (m_toggled) {
                m_toggled = false;
                // A second press of a running toggle stops it and blocks until the thread has
                // ended.
                stopPlayback();
            } else {
                m_toggled = true;
                m_stopRequested = false;
                start();
            }
            break;
        default:
            break;
        }
    } else if (mode == vuq::MacroWhileHeld) {
        stopPlayback();
    }
}

void playMacroThread::stopAndWait()
{
    m_toggled = false;
    m_held = 0;
    stopPlayback();
}

void playMacroThread::stopPlayback()
{
    {
        // Setting the flag under the lock that waitStep waits on keeps the wake from falling
        // between its flag check and its wait.
        QMutexLocker locker(&m_wakeLock);
        m_stopRequested = true;
        m_wake.wakeAll();
    }
    // Blocks the caller until run returns; it returns at once when the thread is not running.
    wait();
}

void playMacroThread::run()
{
    switch (m_mode) {
    case vuq::MacroOnce:
        playOnce();
        break;
    case vuq::MacroCount:
        // passes is read once, so a later setPlay does not change the count of a running playback;
        // a stopped pass ends the loop.
        for (int pass = 0, passes = m_count; pass < passes && playOnce(); ++pass) { }
        break;
    case vuq::MacroToggle:
    case vuq::MacroWhileHeld:
        while (keepsPlaying() && playOnce()) { }
        break;
    default:
        break;
    }
}

bool playMacroThread::keepsPlaying() const
{
    if (m_stopRequested)
        return false;
    if (m_mode == vuq::MacroToggle)
        return m_toggled;
    if (m_mode == vuq::MacroWhileHeld)
        return m_held != 0;
    return true;
}

bool playMacroThread::playOnce()
{
    QList<MacroEventInfo> steps;
    if (m_xml) {
        m_xml->getBindMacroItems(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(m_macroIndex).constData(), steps);
    }
    if (steps.isEmpty()) {
        // Nothing bound: a toggled or held playback reads the file again after the shortest wait instead
        // of spinning on it.
        const bool repeats = m_mode == vuq::MacroToggle || m_mode == vuq::MacroWhileHeld;
        return !repeats || waitStep(vuq::kShortestStepDelayMs);
    }
    for (const MacroEventInfo &event : qAsConst(steps)) {
        // The delay is waited before the step is emitted, so each event's delay is the pause ahead
        // of it.
        if (!keepsPlaying() || !waitStep(vuq::macroStepDelayMs(event)))
            return false;
        if (const auto step = vuq::macroStep(event))
            emit sigPlayMacroKeyDecSend(step->sendType, step->code, step->pressed);
    }
    return true;
}

bool playMacroThread::waitStep(int ms)
{
    QMutexLocker locker(&m_wakeLock);
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    while (!m_stopRequested) {
        // A timeout gives true unless a stop arrived meanwhile. A wake without a stop loops back
        // and waits for the rest of the same deadline.
        if (!m_wake.wait(&m_wakeLock, deadline))
            return !m_stopRequested;
    }
    return false;
}
