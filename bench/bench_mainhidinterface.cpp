// The device thread against a simulated keyboard: its CPU time idle and while a 33 frames-per-second lighting
// stream is queued, and the delay from queuing a command to the device receiving it.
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

const char *const kKeyboardPath = "/dev/hidraw3";
const QString kThreadName = QStringLiteral("benchdevice");
constexpr int kMeasureSeconds = 10;
constexpr int kFramePeriodMs = 30;

// CPU time in nanoseconds of the thread of this process with the given name, -1 when there is none.
qint64 threadCpuNs(const QString &name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || QString::fromLatin1(comm.readAll()).trimmed() != name)
            continue;
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!schedstat.open(QIODevice::ReadOnly))
            return -1;
        return schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Link
{
    Link()
    {
        hidsim::reset();
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
        keyboard.path = kKeyboardPath;
        hidsim::addDevice(keyboard);
        transport = std::make_unique<MainHidInterFace>(1, QStringLiteral("Kbx027QQQQ"));
        transport->setObjectName(kThreadName);
        transport->setLightSendEnabled(true);
        transport->hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath));
        transport->start();
    }
    ~Link() { transport->hidClose(); }

    std::unique_ptr<MainHidInterFace> transport;
};

void runEventLoopFor(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void measureCpu(benchmark::State &state, bool stream)
{
    for (auto _ : state) {
        Link link;
        QTimer frames;
        frames.setTimerType(Qt::PreciseTimer);
        int framesOffered = 0;
        QObject::connect(&frames, &QTimer::timeout, [&] {
            for (int i = 0; i < kKeyboardFramePackets; ++i) {
                Report packet = makeReport(cmd::ColourFrame, 54);
                packet[kOffsetIndex] = static_cast<unsigned char>(i);
                link.transport->writeLightData(packet.data(), kReportSize);
            }
            ++framesOffered;
        });
        if (stream)
            frames.start(kFramePeriodMs);
        runEventLoopFor(1); // let the start-up reports go out
        hidsim::clearWrites();
        framesOffered = 0;
        const qint64 before = threadCpuNs(kThreadName);
        const auto start = std::chrono::steady_clock::now();
        runEventLoopFor(kMeasureSeconds);
        const qint64 after = threadCpuNs(kThreadName);
        const double wallNs
            = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        frames.stop();
        if (before < 0 || after < 0) {
            state.SkipWithError("the device thread's CPU time cannot be read");
            return;
        }
        int packets = 0;
        for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath))
            packets += record.command() == cmd::ColourFrame ? 1 : 0;
        state.SetIterationTime(wallNs / 1e9);
        state.counters["thread_cpu_ms"] = (after - before) / 1e6;
        state.counters["thread_cpu_percent"] = 100.0 * (after - before) / wallNs;
        state.counters["packets_written_per_s"] = packets / (wallNs / 1e9);
        state.counters["frames_offered_per_s"] = framesOffered * 1e9 / wallNs;
    }
}

void BM_DeviceThreadCpuIdle(benchmark::State &state)
{
    measureCpu(state, false);
}
BENCHMARK(BM_DeviceThreadCpuIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_DeviceThreadCpuLightingStream(benchmark::State &state)
{
    measureCpu(state, true);
}
BENCHMARK(BM_DeviceThreadCpuLightingStream)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// From writeCmdData to the simulated device receiving the report, with the thread idle and the command landing
// at a random moment of its read wait.
void BM_CommandDelay(benchmark::State &state)
{
    Link link;
    runEventLoopFor(1);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pauseUs(0, 2000);
    std::vector<double> delays;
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
        if (receivedUs < 0) {
            state.SkipWithError("a command was not written within 100 ms");
            return;
        }
        const double delay = (receivedUs - queuedUs) / 1e6;
        delays.push_back(delay);
        state.SetIterationTime(delay);
    }
    std::sort(delays.begin(), delays.end());
    state.counters["p50_us"] = delays[delays.size() / 2] * 1e6;
    state.counters["p99_us"] = delays[delays.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = delays.back() * 1e6;
}
BENCHMARK(BM_CommandDelay)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.hid.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
