// The whole program's cost of streaming a lighting effect to a simulated keyboard, per frame: the lighting
// engine's ticks on the GUI thread, the colour frames, the device's writer and reader threads and every other
// thread of the process together. Wave runs with light synchronisation on, the key view hidden or shown.
// The mouse's streaming is measured alone and beside the keyboard's, with the GUI thread's own share.
#include "hid/hidreport.h"
#include "hid/lightframe.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include "benchmain.h"
#include "hidsim.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

namespace {

// Length of each run's measured window, which follows a 500 ms warm-up.
constexpr int kMeasureSeconds = 5;
// Paths given to the simulated devices and opened by the transports; packets are counted per path.
constexpr char kKeyboardPath[] = "/dev/hidraw3";
constexpr char kMousePath[] = "/dev/hidraw41";
const QString kModel = QStringLiteral("Kbx027QQQQ");

struct ProcessCost
{
    // Sum over threads of the first schedstat field, the time spent running on a CPU, in
    // nanoseconds.
    qint64 cpuNs = 0;
    qint64 switches = 0; // voluntary and involuntary context switches of every thread: each wake-up is one
    qint64 sleeps = 0; // the voluntary ones alone: each is a wait that a wake-up ends, on a loaded machine too
};

// Of every thread, or of the GUI thread (whose id is the process's) alone.
ProcessCost processCost(bool guiThreadOnly = false)
{
    ProcessCost cost;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // The main thread's task id equals the process id, which singles out the GUI thread.
    const QString guiThread = QString::number(QCoreApplication::applicationPid());
    // Threads that exit between the listing and the reads fail the opens below and are skipped, so
    // the sum covers only the threads still readable at that moment.
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (guiThreadOnly && tid != guiThread)
            continue;
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!schedstat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        cost.cpuNs += schedstat.readAll().split(' ').value(0).toLongLong();
        // Each line's number is parsed, but only the two context-switch lines are added: voluntary
        // ones to sleeps, and both kinds to switches.
        for (const QByteArray &line : status.readAll().split('\n')) {
            const qint64 count = line.split(':').value(1).trimmed().toLongLong();
            if (line.startsWith("voluntary_ctxt_switches:"))
                cost.sleeps += count;
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                cost.switches += count;
        }
    }
    return cost;
}

void runEventLoopFor(int ms)
{
    // A nested event loop keeps the GUI thread's timers and queued work running during the wait;
    // the precise timer keeps the window close to the requested milliseconds.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

colorInfoData wave()
{
    // Light setting used by both benchmarks; fields not set here keep colorInfoData's defaults.
    colorInfoData c;
    c.ledType = 2;
    c.ledBrightness = 4;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    return c;
}

// Colour frame packets written to the keyboard since the last clearWrites.
int framePackets()
{
    int packets = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath))
        packets += record.command() == vuq::cmd::ColourFrame ? 1 : 0;
    return packets;
}

// Argument 0: the key view hidden, 1: shown.
void BM_LightStreamingWholeProgram(benchmark::State &state)
{
    const bool shown = state.range(0) != 0;
    for (auto _ : state) {
        hidsim::reset();
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
        keyboard.path = kKeyboardPath;
        hidsim::addDevice(keyboard);
        MainHidInterFace transport(1, kModel);
        transport.setDeviceType(vuq::kDeviceTypeKeyboard);
        // A nonzero result skips the run before any device thread is started.
        if (transport.hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath)) != 0) {
            state.SkipWithError("the simulated keyboard did not open");
            return;
        }
        // Starts the transport's device threads, whose CPU time enters the process total.
        transport.start();

        QWidget view;
        // A full 6 x 22 grid of key buttons owned by view, which deletes them. Each button sits on
        // a 20-pixel pitch and is 18 pixels square.
        keyboardButCustom *keys[6][22] = {};
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 22; ++column) {
                keys[row][column] = new keyboardButCustom(&view);
                keys[row][column]->setRowColumn(row, column);
                keys[row][column]->setGeometry(column * 20, row * 20, 18, 18);
            }
        }
        // Shown only with argument 1, so only then do the view's repaints add to the measured
        // cost.
        if (shown)
            view.show();
        lightDealMain engine;
        engine.setKeyButtons(keys);
        engine.setHidInterface(&transport);
        engine.setHidName(kModel);
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.setKeyLightConfig(wave());
        // Light synchronisation on, as the page turns it on.
        transport.setLightSendEnabled(true);
        engine.setLightSynchronize(true);
        engine.setSendThreadRunning(true);
        // The 500 ms warm-up lets the stream settle before counting starts.
        runEventLoopFor(500);

        // Clears the write log so that framePackets counts only packets of the measured window.
        hidsim::clearWrites();
        const ProcessCost before = processCost();
        const auto start = std::chrono::steady_clock::now();
        runEventLoopFor(kMeasureSeconds * 1000);
        const ProcessCost after = processCost();
        const double wallNs
            = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // Whole frames: packets divided by the number of packets per keyboard frame.
        const double frames = double(framePackets()) / vuq::kKeyboardFramePackets;
        // Threads are stopped and the device closed before the check below, so a skipped run
        // leaves nothing running.
        engine.setSendThreadRunning(false);
        engine.setLightSynchronize(false);
        engine.stopAllThreads();
        transport.hidClose();
        if (frames < 1) {
            state.SkipWithError("no frame reached the keyboard");
            return;
        }
        const double cpuNs = after.cpuNs - before.cpuNs;
        const double switches = after.switches - before.switches;
        // For example, 250 ms of CPU over a 5 s window with 150 frames gives 250e6 / 150 ns, about
        // 1.67 ms per frame, and a cpu_percent of 5.
        state.SetIterationTime(cpuNs / frames / 1e9); // CPU time of the whole process per frame
        state.counters["frames_per_s"] = frames * 1e9 / wallNs;
        state.counters["cpu_percent"] = 100.0 * cpuNs / wallNs;
        state.counters["cpu_us_per_frame"] = cpuNs / frames / 1e3;
        state.counters["wakeups_per_s"] = switches * 1e9 / wallNs;
        state.counters["wakeups_per_frame"] = switches / frames;
    }
}
// Two single runs, hidden then shown; the reported time is the manual CPU time per frame.
BENCHMARK(BM_LightStreamingWholeProgram)
    ->ArgName("shown")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Counts one device's write records that carry the given command byte; framePackets is the
// keyboard ColourFrame case of the same count.
int packetsOf(const char *path, unsigned char command)
{
    int packets = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        packets += record.command() == command ? 1 : 0;
    return packets;
}

// Argument 0: the mouse alone; 1: beside the keyboard, whose lighting runs on the same beat. Both hidden, with
// light synchronisation on.
void BM_MouseLightStreaming(benchmark::State &state)
{
    const bool withKeyboard = state.range(0) != 0;
    for (auto _ : state) {
        hidsim::reset();
        // Both simulated devices are added in every run, but the keyboard is opened and started
        // only with argument 1.
        hidsim::DeviceConfig keyboardConfig = hidsim::DeviceConfig::keyboard("kb1");
        keyboardConfig.path = kKeyboardPath;
        hidsim::addDevice(keyboardConfig);
        hidsim::DeviceConfig mouseConfig = hidsim::DeviceConfig::mouse("m1");
        mouseConfig.path = kMousePath;
        hidsim::addDevice(mouseConfig);
        MainHidInterFace keyboardLink(1, kModel);
        keyboardLink.setDeviceType(vuq::kDeviceTypeKeyboard);
        MainHidInterFace mouseLink(3, QStringLiteral("Kq9"));
        mouseLink.setDeviceType(vuq::kDeviceTypeMouse);
        if (mouseLink.hidOpenPath(mouseConfig.vid, mouseConfig.pid, QString::fromLatin1(kMousePath)) != 0
            || (withKeyboard && keyboardLink.hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath)) != 0)) {
            state.SkipWithError("the simulated devices did not open");
            return;
        }
        mouseLink.start();
        if (withKeyboard)
            keyboardLink.start();

        // Constructed even without the keyboard, because the mouse engine below is built on its
        // beat().
        lightDealMain keyboard;
        if (withKeyboard) {
            keyboard.setHidInterface(&keyboardLink);
            keyboard.setHidName(kModel);
            keyboard.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
            keyboard.setKeyLightConfig(wave());
            keyboardLink.setLightSendEnabled(true);
            keyboard.setLightSynchronize(true);
            keyboard.setSendThreadRunning(true);
        }
        QWidget page; // the mouse's light page, hidden
        QList<mouseLightButtonCustom *> markers;
        // Eighteen light markers with indices 1 to 18; the second argument is 1 for the first
        // eight and 0 for the rest.
        for (int led = 1; led <= 18; ++led) {
            auto *marker = new mouseLightButtonCustom(&page);
            marker->setLedIndex(led, led <= 8 ? 1 : 0);
            markers << marker;
        }
        // The mouse engine takes the keyboard engine's beat, so with the keyboard running both
        // engines tick on it.
        mouseLightDealMain mouse(nullptr, keyboard.beat());
        mouse.setHidInterface(&mouseLink);
        mouse.setLightButtonList(markers);
        mouse.setSpeedAndBrightnessMaxNum(9, 4, 9, 4, 9, 4);
        mouse.setScrollLightConfig(wave());
        mouse.setLogoLightConfig(wave());
        mouse.setAroundLightConfig(wave());
        mouseLink.setLightSendEnabled(true);
        mouse.setLightSynchronize(true);
        mouse.setSendThreadRunning(true);
        // 500 ms warm-up before the write log is cleared and counting starts.
        runEventLoopFor(500);

        hidsim::clearWrites();
        const ProcessCost before = processCost();
        // The GUI-thread reading is taken right after the whole-process one, so both windows
        // nearly coincide.
        const ProcessCost guiBefore = processCost(true);
        const auto start = std::chrono::steady_clock::now();
        runEventLoopFor(kMeasureSeconds * 1000);
        const ProcessCost after = processCost();
        const ProcessCost guiAfter = processCost(true);
        const double wallNs
            = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // The mouse's transport may drop a report while one waits; the frames are the sender's ticks.
        const double frames = wallNs / 1e6 / mouseLightDealMain::kSenderPeriodMs;
        // Only mouse colour-frame reports count; other writes to the mouse are left out.
        const int reports = packetsOf(kMousePath, vuq::cmd::MouseColourFrame);
        // Mouse, then keyboard, are stopped and both transports closed before the check, so a
        // skipped run leaves no thread running.
        mouse.setSendThreadRunning(false);
        mouse.setLightSynchronize(false);
        mouse.stopAllThreads();
        keyboard.setSendThreadRunning(false);
        keyboard.setLightSynchronize(false);
        keyboard.stopAllThreads();
        mouseLink.hidClose();
        keyboardLink.hidClose();
        if (reports < 1) {
            state.SkipWithError("no report reached the mouse");
            return;
        }
        const double guiNs = guiAfter.cpuNs - guiBefore.cpuNs;
        // For example, 40 ms of GUI-thread CPU over 250 frames gives 160 us per frame.
        state.SetIterationTime(guiNs / frames / 1e9); // CPU time of the GUI thread per mouse frame
        state.counters["mouse_reports_per_s"] = reports * 1e9 / wallNs;
        state.counters["gui_cpu_percent"] = 100.0 * guiNs / wallNs;
        // Uses sleeps rather than switches, so only the GUI thread's waits count, not its
        // preemptions.
        state.counters["gui_wakeups_per_frame"] = (guiAfter.sleeps - guiBefore.sleeps) / frames;
        state.counters["cpu_percent"] = 100.0 * (after.cpuNs - before.cpuNs) / wallNs;
        state.counters["wakeups_per_s"] = (after.switches - before.switches) * 1e9 / wallNs;
    }
}
BENCHMARK(BM_MouseLightStreaming)
    ->ArgName("withKeyboard")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin; it lets
    // widgets exist and paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication rather than a QCoreApplication, because both benchmarks create widgets.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.hid.debug=false\napp.light.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Ends the benchmark library's run after all benchmarks have reported.
    benchmark::Shutdown();
    return 0;
}
