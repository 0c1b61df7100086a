// Writes an onboard configuration into the keyboard: both layers' key tables (0x18), the macros their keys carry
// (0x19, one slot each) and the clearing of the slots no key uses, on the GUI thread without blocking it.
#pragma once

#include "hid/hidreport.h"
#include "hid/onboardreports.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

class DDeviceKeyboardLink;

// What a download writes: the key positions of layer 0 (Default) and layer 1 (FN1), each in layout order.
struct OnboardDownloadPlan
{
    QList<OnboardKeyItem> layers[2];
};

// Key-table reports leave at once. Each macro report leaves only once the keyboard confirmed the one before;
// a report left unconfirmed is sent again after each wait of confirmTimeoutMs, three times, and the fourth
// timeout ends the download as failed. The last macro report must be confirmed too. Between the key tables and
// the clearing of unused slots the keyboard gets a pause to take the queued reports. A key-table or macro report
// the device thread could not write ends the download as failed as soon as the thread says so.
class OnboardDownload : public QObject
{
    Q_OBJECT
public:
    enum Start { Started, Busy, TooManyMacroKeys, MacroTooLong };

    static constexpr int kConfirmTimeoutMs = 100;
    static constexpr int kResends = 3;
    static constexpr int kPauseMs = 400;

    explicit OnboardDownload(QObject *parent = nullptr);
    ~OnboardDownload() override;

    // Tests shorten or lengthen the waits.
    void setTimings(int confirmTimeoutMs, int pauseMs);

    // Whether the plan fits the keyboard: at most ten macro keys, at most 41 events a macro.
    static Start check(const OnboardDownloadPlan &plan);
    // Starts writing the plan to the link's device; downloadFinished follows unless the result is not Started.
    Start start(const OnboardDownloadPlan &plan, DDeviceKeyboardLink *link);
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // True when every report went out and every macro report was confirmed.
    void downloadFinished(bool ok);

private Q_SLOTS:
    void onMacroConfirmed();
    void onTimeout();
    void onCommandWriteFailed(int command);

private:
    struct Step
    {
        enum Kind { Key, Macro, LayerOver, Pause } kind;
        vuq::Report report;
        int layer; // of LayerOver
    };

    static QVector<Step> buildSteps(const OnboardDownloadPlan &plan);
    void advance();
    void waitForConfirmation();
    // Queues the report on the link's device; false (with the failure logged) when the device cannot take it.
    bool write(const vuq::Report &report, const char *failure);
    void finish(bool ok);

    QPointer<DDeviceKeyboardLink> m_link;
    QMetaObject::Connection m_confirmations;
    QMetaObject::Connection m_writeFailures;
    QVector<Step> m_steps;
    int m_next = 0;
    bool m_running = false;
    bool m_confirmed = true;
    bool m_waitingForConfirmation = false;
    int m_timeouts = 0;
    // Macro reports sent in the current download, resends not counted (for the log).
    int m_macroCount = 0;
    vuq::Report m_lastMacroReport {};
    QTimer m_timer;
    int m_confirmTimeoutMs = kConfirmTimeoutMs;
    int m_pauseMs = kPauseMs;
};
