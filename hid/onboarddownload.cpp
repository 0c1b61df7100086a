// The onboard download: key tables, macro slots and their confirmations.
#include "hid/onboarddownload.h"

#include "base/logging.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"

namespace {

// Layer indexes 0 and 1 also select the names used in the layer-over log lines.
constexpr int kLayers = 2;
constexpr const char *kLayerNames[kLayers] = { "Default", "FN1" };
constexpr const char *kKeyWriteFailed = "USB serial port [Write keyboard Onboard-data] Failed ...";
constexpr const char *kMacroWriteFailed = "USB serial port [Write keyboard Macro-data list Failed ...";

// check and buildSteps both use this test, so the number of slots that check counts matches the
// number that buildSteps assigns.
bool isMacroKey(const OnboardKeyItem &item)
{
    return item.usage != 0 && item.kind == vuq::KindMacro;
}

} // namespace

OnboardDownload::OnboardDownload(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // The pause and the confirmation waits keep their length: a coarse timer may end them 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &OnboardDownload::onTimeout);
}

OnboardDownload::~OnboardDownload() = default;

void OnboardDownload::setTimings(int confirmTimeoutMs, int pauseMs)
{
    m_confirmTimeoutMs = confirmTimeoutMs;
    m_pauseMs = pauseMs;
}

// Counts macro keys over all layers in key order and returns at the first failure:
// TooManyMacroKeys once the count passes kOnboardMacroSlots, and MacroTooLong when one macro's
// event data is larger than the maximum events times the event size.
OnboardDownload::Start OnboardDownload::check(const OnboardDownloadPlan &plan)
{
    int macroKeys = 0;
    for (const QList<OnboardKeyItem> &layer : plan.layers) {
        for (const OnboardKeyItem &item : layer) {
            if (!isMacroKey(item))
                continue;
            if (++macroKeys > vuq::kOnboardMacroSlots)
                return TooManyMacroKeys;
            if (vuq::onboardMacroEventData(item.macroEvents).size()
                > vuq::kOnboardMacroMaxEvents * vuq::kOnboardEventSize)
                return MacroTooLong;
        }
    }
    return Started;
}

OnboardDownload::Start OnboardDownload::start(const OnboardDownloadPlan &plan, DDeviceKeyboardLink *link)
{
    // A second start while one is running returns Busy and leaves the first download untouched.
    if (m_running)
        return Busy;
    const Start verdict = check(plan);
    if (verdict != Started)
        return verdict;

    qCDebug(lcHid) << "-------------------------- *** Start Onboard Download *** --------------------------";
    m_link = link;
    if (link) {
        // Both connections live only for this run; finish drops them. Write failures are queued,
        // so they arrive after the failing write call has returned.
        m_confirmations
            = connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &OnboardDownload::onMacroConfirmed);
        if (MainHidInterFace *hid = link->getHidInterface())
            m_writeFailures = connect(hid, &MainHidInterFace::commandWriteFailed, this,
                &OnboardDownload::onCommandWriteFailed, Qt::QueuedConnection);
    }
    m_steps = buildSteps(plan);
    m_next = 0;
    m_running = true;
    // m_confirmed starts true so the first macro report is written without waiting.
    m_confirmed = true;
    m_waitingForConfirmation = false;
    m_timeouts = 0;
    m_macroCount = 0;
    m_lastMacroReport = vuq::Report {};
    advance();
    return Started;
}

// Expects plan.layers to hold at least kLayers lists. Slot numbers keep counting across layers, so
// FN1's macro keys follow Default's. Cleared-slot reports are added for every slot left over: with
// three macro keys, slots 3 up to kOnboardMacroSlots - 1 are cleared after the pause.
QVector<OnboardDownload::Step> OnboardDownload::buildSteps(const OnboardDownloadPlan &plan)
{
    constexpr int kFullReport = vuq::kOnboardActionsPerReport * vuq::kOnboardActionSize;
    QVector<Step> steps;
    int slot = -1;
    for (int layer = 0; layer < kLayers; ++layer) {
        const QList<OnboardKeyItem> &keys = plan.layers[layer];
        QByteArray actions;
        int packet = 0;
        for (int position = 0; position < keys.size(); ++position) {
            const OnboardKeyItem &item = keys.at(position);
            int keySlot = -1;
            // A macro key's slot is written before the key table that names it.
            if (isMacroKey(item)) {
                keySlot = ++slot;
                const QByteArray data = vuq::onboardMacroEventData(item.macroEvents);
                for (const vuq::Report &report : vuq::onboardMacroSlotReports(keySlot, item.mode, item.repeat, data))
                    steps.append({ Step::Macro, report, -1 });
            }
            actions += vuq::onboardKeyAction(item, keySlot);
            // A key report is written whenever the actions fill a whole report, or at the layer's
            // last key. An empty layer writes no key report but still gets its layer-over step.
            if (actions.size() == kFullReport || position == keys.size() - 1) {
                steps.append({ Step::Key, vuq::onboardKeyReport(layer, packet++, actions), -1 });
                actions.clear();
            }
        }
        steps.append({ Step::LayerOver, vuq::Report {}, layer });
    }
    steps.append({ Step::Pause, vuq::Report {}, -1 });
    for (int unused = slot + 1; unused < vuq::kOnboardMacroSlots; ++unused) {
        for (const vuq::Report &report : vuq::onboardClearedSlotReports(unused))
            steps.append({ Step::Macro, report, -1 });
    }
    return steps;
}

void OnboardDownload::advance()
{
    // Key reports go out back to back. Each macro report waits for the confirmation of the macro
    // report before it. A pause stops the loop until the timer fires.
    while (m_running && m_next < m_steps.size()) {
        const Step &step = m_steps.at(m_next);
        switch (step.kind) {
        case Step::Key:
            if (!write(step.report, kKeyWriteFailed))
                return finish(false);
            break;
        case Step::Macro:
            if (!m_confirmed)
                return waitForConfirmation();
            m_lastMacroReport = step.report;
            // The next macro report now waits for this report's confirmation. The timeout count
            // starts over for each report.
            m_confirmed = false;
            m_timeouts = 0;
            ++m_macroCount;
            qCDebug(lcHid).noquote() << "-------------------------- *** Onboard Download [Write 0x19 Send data] *** "
                                        "--------------------------"
                                     << m_macroCount;
            if (!write(step.report, kMacroWriteFailed))
                return finish(false);
            break;
        case Step::LayerOver:
            qCDebug(lcHid).noquote() << QStringLiteral(
                "-------------------- ****** Download Over [ %1 ] ****** --------------------")
                                            .arg(QLatin1String(kLayerNames[step.layer]));
            break;
        case Step::Pause:
            // m_next moves past the pause before returning, so the timer resumes at the following
            // step instead of pausing again.
            ++m_next;
            m_timer.start(m_pauseMs);
            return;
        }
        ++m_next;
    }
    if (!m_running)
        return;
    // Success is reported only once the keyboard confirmed the last macro report as well.
    if (!m_confirmed)
        return waitForConfirmation();
    finish(true);
}

void OnboardDownload::waitForConfirmation()
{
    m_waitingForConfirmation = true;
    m_timer.start(m_confirmTimeoutMs);
}

// A confirmation that arrives while no wait is running only sets the flag, so advance writes the
// next macro report at once when it gets there.
void OnboardDownload::onMacroConfirmed()
{
    if (!m_running)
        return;
    // Confirmations carry no slot or packet number: one counts for the report that waits, whichever copy it answers.
    m_confirmed = true;
    if (m_waitingForConfirmation) {
        m_waitingForConfirmation = false;
        m_timer.stop();
        advance();
    }
}

void OnboardDownload::onTimeout()
{
    if (!m_running)
        return;
    // When no confirmation is awaited, this timeout can only be the end of the pause.
    if (!m_waitingForConfirmation) {
        advance(); // the pause is over
        return;
    }
    // The last macro report is resent up to kResends times; the next timeout after the final
    // resend ends the download as failed.
    if (++m_timeouts > kResends) {
        qCWarning(lcHid) << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
        finish(false);
        return;
    }
    qCDebug(lcHid).noquote() << QStringLiteral(
        "-------------------------- *** Onboard Download [Retry] *** -------------------------- "
        "PkgNum:%1  index:%2")
                                    .arg(m_lastMacroReport[vuq::kOffsetArea])
                                    .arg(m_lastMacroReport[vuq::kOffsetIndex]);
    if (!write(m_lastMacroReport, kMacroWriteFailed)) {
        finish(false);
        return;
    }
    m_timer.start(m_confirmTimeoutMs);
}

// Failures of other commands, or any failure while no download is running, are ignored.
void OnboardDownload::onCommandWriteFailed(int command)
{
    if (!m_running || (command != vuq::cmd::OnboardKeyTable && command != vuq::cmd::OnboardMacro))
        return;
    qCWarning(lcHid).noquote() << QStringLiteral("-------------------------- *** Onboard Download [Failed] *** "
                                                 "-------------------------- a 0x%1 report was not written")
                                      .arg(command, 2, 16, QLatin1Char('0'));
    finish(false);
}

bool OnboardDownload::write(const vuq::Report &report, const char *failure)
{
    // A missing link or missing HID interface counts as a failed write.
    MainHidInterFace *hid = m_link ? m_link->getHidInterface() : nullptr;
    // A device that cannot take the report cannot confirm it either: the download ends here instead of waiting.
    if (!hid || hid->writeCmdData(report.data()) < 0) {
        qCWarning(lcHid) << failure;
        return false;
    }
    return true;
}

// Clears the run's state and connections before emitting, so a slot for downloadFinished can start
// a new download.
void OnboardDownload::finish(bool ok)
{
    m_running = false;
    m_waitingForConfirmation = false;
    m_timer.stop();
    disconnect(m_confirmations);
    disconnect(m_writeFailures);
    m_link.clear();
    m_steps.clear();
    qCDebug(lcHid) << "-------------------------- *** End Onboard Download *** --------------------------";
    emit downloadFinished(ok);
}
