// The device threads against simulated keyboards: their CPU time and wake-ups idle (1, 2 and 4 devices) and while
// a 33 frames-per-second lighting stream is queued, and the delay from queuing a command to the device receiving
// it.
#include "hid/hidreport.h"
#include "hid/lightframe.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

using namespace vuq;

namespace {

// threadCost compares this prefix with the comm names under /proc; names such as benchdevice0 stay
// within the 15 characters Linux keeps in comm.
const QString kThreadName = QStringLiteral("benchdevice");
constexpr int kMeasureSeconds = 10;
// Tick of the stream timer: one frame of kKeyboardFramePackets packets every 30 ms, about 33
// frames per second.
constexpr int kFramePeriodMs = 30;

struct ThreadCost
{
    qint64 cpuNs = 0;
    qint64 switches = 0; // voluntary and involuntary context switches: every wake-up is one
    // Number of matching threads read; measureCpu discards a window whose count differs between
    // its two readings.
    int threads = 0;
};

// Summed over the threads of this process whose name starts with prefix (a device's writer and its reader).
ThreadCost threadCost(const QString &prefix)
{
    ThreadCost cost;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        // Threads whose comm cannot be read, or does not start with prefix, are left out, the main
        // thread among them.
        if (!comm.open(QIODevice::ReadOnly) || !QString::fromLatin1(comm.readAll()).trimmed().startsWith(prefix))
            continue;
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!schedstat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        // First schedstat field: nanoseconds the thread spent running on a CPU.
        cost.cpuNs += schedstat.readAll().split(' ').value(0).toLongLong();
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                cost.switches += line.split(':').value(1).trimmed().toLongLong();
        }
        ++cost.threads;
    }
    return cost;
}

struct Link
{
    // Adds a simulated keyboard kb<index+1> at /dev/hidraw<3 + 3 * index>, then opens and starts a
    // transport on it. For example, index 1 gives kb2 at /dev/hidraw6.
    explicit Link(int index = 0)
    {
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb" + std::to_string(index + 1));
        keyboard.path = "/dev/hidraw" + std::to_string(3 + 3 * index);
        path = keyboard.path;
        hidsim::addDevice(keyboard);
        transport = std::make_unique<MainHidInterFace>(1 + index, QStringLiteral("Kbx027QQQQ"));
        // Set before start(), with the index appended, so each device's name carries the prefix
        // that threadCost matches.
        transport->setObjectName(kThreadName + QString::number(index));
        transport->setLightSendEnabled(true);
        transport->hidOpenPath(0x0416, 0xB23C, QString::fromStdString(path));
        transport->start();
    }
    // Closes the device when the Link is destroyed, at the end of each iteration of measureCpu.
    ~Link() { transport->hidClose(); }

    std::string path;
    std::unique_ptr<MainHidInterFace> transport;
};

void runEventLoopFor(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void measureCpu(benchmark::State &state, int devices, bool stream)
{
    for (auto _ : state) {
        hidsim::reset();
        // Links live for one iteration; destroying the vector closes every device.
        std::vector<std::unique_ptr<Link>> links;
        for (int i = 0; i < devices; ++i)
            links.push_back(std::make_unique<Link>(i));
        QTimer frames;
        frames.setTimerType(Qt::PreciseTimer);
        int framesOffered = 0;
        // Each tick queues a full frame to the first device only, with its packets numbered 0 to
        // kKeyboardFramePackets - 1 at kOffsetIndex.
        QObject::connect(&frames, &QTimer::timeout, [&] {
            for (int i = 0; i < kKeyboardFramePackets; ++i) {
                Report packet = makeReport(cmd::ColourFrame, 54);
                packet[kOffsetIndex] = static_cast<unsigned char>(i);
                links.front()->transport->writeLightData(packet.data(), kReportSize);
            }
            ++framesOffered;
        });
        // Idle runs leave the timer stopped, so the counters show the device threads with nothing
        // queued.
        if (stream)
            frames.start(kFramePeriodMs);
        // The write log and the frame count are reset after this second, so start-up traffic stays
        // out of the counters.
        runEventLoopFor(1); // let the start-up reports go out
        hidsim::clearWrites();
        framesOffered = 0;
        const ThreadCost before = threadCost(kThreadName);
        const auto start = std::chrono::steady_clock::now();
        runEventLoopFor(kMeasureSeconds);
        const ThreadCost after = threadCost(kThreadName);
        const double wallNs
            = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        frames.stop();
        // Zero threads, or a count that changed, means the two readings do not cover the same
        // threads.
        if (before.threads == 0 || after.threads != before.threads) {
            state.SkipWithError("the device threads cannot be read");
            return;
        }
        int packets = 0;
        // ColourFrame packets that reached the first device; they can be compared with
        // framesOffered times kKeyboardFramePackets.
        for (const hidsim::WriteRecord &record : hidsim::writesTo(links.front()->path))
            packets += record.command() == cmd::ColourFrame ? 1 : 0;
        state.SetIterationTime(wallNs / 1e9);
        state.counters["threads"] = after.threads;
        state.counters["thread_cpu_ms"] = (after.cpuNs - before.cpuNs) / 1e6;
        state.counters["thread_cpu_percent"] = 100.0 * (after.cpuNs - before.cpuNs) / wallNs;
        // For example, 2000 switches over 10 s give 200 wake-ups per second.
        state.counters["wakeups_per_s"] = (after.switches - before.switches) / (wallNs / 1e9);
        state.counters["packets_written_per_s"] = packets / (wallNs / 1e9);
        state.counters["frames_offered_per_s"] = framesOffered * 1e9 / wallNs;
    }
}

void BM_DeviceThreadCpuIdle(benchmark::State &state)
{
    measureCpu(state, static_cast<int>(state.range(0)), false);
}
// Idle runs with 1, 2 and 4 devices, one 10 s run each.
BENCHMARK(BM_DeviceThreadCpuIdle)->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_DeviceThreadCpuLightingStream(benchmark::State &state)
{
    measureCpu(state, 1, true);
}
BENCHMARK(BM_DeviceThreadCpuLightingStream)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// From writeCmdData to the simulated device receiving the report, with the thread idle and the command landing
// at a random moment of its read wait.
void BM_CommandDelay(benchmark::State &state)
{
    // One device for all 2000 iterations; the one-second loop lets its start-up reports go out
    // before the first command.
    hidsim::reset();
    Link link;
    runEventLoopFor(1);
    // Seeded with 42 so every run uses the same pause sequence.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pauseUs(0, 2000);
    std::vector<double> delays;
    // The tag in the payload identifies this iteration's command. It wraps after 255, but the
    // write log is cleared before each command, so an older report with the same tag is never
    // matched.
    unsigned char tag = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        Report report = makeReport(cmd::KeyEffect, 8);
        report[kOffsetPayload] = ++tag;
        hidsim::clearWrites();
        const int64_t queuedUs
            = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
        link.transport->writeCmdData(report.data(), kReportSize);
        int64_t receivedUs = -1;
        hidsim::waitForWrites(
            [&](const std::vector<hidsim::WriteRecord> &log) {
                for (const hidsim::WriteRecord &record : log) {
                    if (record.command() == cmd::KeyEffect && record.at(kOffsetPayload) == tag) {
                        receivedUs = record.timeUs;
                        return true;
                    }
                }
                return false;
            },
            std::chrono::milliseconds(100));
        // A command not seen within 100 ms skips the benchmark, and the percentiles are not
        // reported.
        if (receivedUs < 0) {
            state.SkipWithError("a command was not written within 100 ms");
            return;
        }
        const double delay = (receivedUs - queuedUs) / 1e6;
        delays.push_back(delay);
        state.SetIterationTime(delay);
    }
    std::sort(delays.begin(), delays.end());
    // With 2000 delays, p50 is index 1000 and p99 is index 1980 of the sorted list.
    state.counters["p50_us"] = delays[delays.size() / 2] * 1e6;
    state.counters["p99_us"] = delays[delays.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = delays.back() * 1e6;
}
// 2000 commands, each timed manually from queuing to the simulated device receiving it.
BENCHMARK(BM_CommandDelay)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Turns off app.hid debug messages, keeping logging out of the device threads' measured cost.
    QLoggingCategory::setFilterRules(QStringLiteral("app.hid.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
