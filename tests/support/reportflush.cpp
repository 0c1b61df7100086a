#include "reportflush.h"

#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"

#include "hidsim.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace vuqtest {

namespace {

int inquiries(const std::string &path)
{
    int count = 0;
    for (const hidsim::WriteRecord &write : hidsim::writesTo(path))
        count += write.command() == vuq::cmd::SerialNumber;
    return count;
}

} // namespace

bool flushReports(MainHidInterFace *hid, const std::string &path, int timeoutMs)
{
    if (!hid)
        return false;
    const int before = inquiries(path);
    // Queued from the event loop, so that work the code under test posted (a deferred send) goes first.
    QPointer<MainHidInterFace> target = hid;
    // Shared with the timer, which may still fire after a wait that gave up.
    struct State
    {
        bool done = false;
        bool queued = false;
    };
    const auto state = std::make_shared<State>();
    QTimer::singleShot(0, hid, [target, state] {
        state->done = true;
        const vuq::Report marker = vuq::buildSerialInquiryReport();
        state->queued = target && target->writeCmdData(marker.data(), vuq::kReportSize) >= 0;
    });
    if (!QTest::qWaitFor([&] { return state->done; }, timeoutMs) || !state->queued)
        return false;
    return hidsim::waitForCommand(path, vuq::cmd::SerialNumber, before + 1, std::chrono::milliseconds(timeoutMs));
}

} // namespace vuqtest
