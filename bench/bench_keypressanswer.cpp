// A key press answered: from the keyboard's key report (0x04) reaching the program to the program's 0x04 answer
// reaching the keyboard, through the device link, with a ten-profile file of about 100 KB behind it.
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hidsim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

using namespace vuq;

namespace {

// Each iteration writes this many profiles into the file, and each profile remaps this many keys,
// so the file's size grows with both.
constexpr int kProfiles = 10;
constexpr int kKeysPerProfile = 104;
// Even-numbered presses send key 4 down and odd ones send the release, so 2000 gives 1000 press
// and release pairs and up to 2000 measured delays.
constexpr int kPresses = 2000;
constexpr int kPressedKey = 4; // remapped to 5 in profile 1
// Passed to hidsim::report as the report length, alongside the eight payload bytes of each key
// report.
constexpr uint8_t kKeyReportLength = 9;

int64_t nowUs()
{
    // Microseconds on the steady clock; the delay is a write record's timeUs minus this value.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ten profiles of 104 remapped keys each, about 100 KB.
QByteArray profileFile()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    for (int profile = 1; profile <= kProfiles; ++profile) {
        text += QStringLiteral("    <config index=\"%1\" name=\"Profile %1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
                               "        <macro>\n")
                    .arg(profile)
                    .toUtf8();
        // Keys 4 to 107 in each profile. Key 4 maps to 5 in every profile, and each other key maps
        // to 4 + (key + profile) % 26. For example, key 5 in profile 1 maps to 4 + 6 = 10, so
        // every value stays within 4 to 29.
        for (int key = kPressedKey; key < kPressedKey + kKeysPerProfile; ++key) {
            text += QStringLiteral("            <item keyCode=\"%1\" keyChar=\"Key %1\" operateType=\"0\" "
                                   "repeatNum=\"1\" mode=\"1\" Value=\"%2\" />\n")
                        .arg(key)
                        .arg(key == kPressedKey ? 5 : 4 + (key + profile) % 26)
                        .toUtf8();
        }
        text += "        </macro>\n    </config>\n";
    }
    return text + "</Parameters>\n";
}

void BM_KeyPressAnswered(benchmark::State &state)
{
    for (auto _ : state) {
        // Clears the simulator so that the devices and write log of an earlier iteration are gone
        // before this one adds its own.
        hidsim::reset();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keyboardProFile.xml"));
        QFile file(path);
        // A failed open or write skips the benchmark; the file is closed before the link is given
        // its path.
        if (!file.open(QIODevice::WriteOnly) || file.write(profileFile()) < 0) {
            state.SkipWithError("the profile file cannot be written");
            return;
        }
        file.close();
        hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard();
        config.serial = "0123456789abcdef0123456789abcdef";
        hidsim::Device keyboard = hidsim::addDevice(config);
        xmlInterface xml;
        DDeviceKeyboardLink link(1);
        hidStructInfo info;
        setFixedText(info.hidPath, QString::fromStdString(keyboard.path()));
        setFixedText(info.hidName, QStringLiteral("Kbx027QQQQ"));
        info.type = 0;
        link.connectHid(info);
        QElapsedTimer ready;
        ready.start();
        // Polls the event loop, at most 50 ms per pass, until the link reports its light info
        // ready or 5 s pass.
        while (!link.isLightInfoReady() && ready.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!link.isLightInfoReady()) {
            state.SkipWithError("the link did not get ready");
            return;
        }
        const QByteArray profilePath = QFile::encodeName(path);
        link.setProfileXml(&xml, profilePath.constData());

        // The presses come from another thread, as from the device; the event loop here carries them out.
        std::vector<double> delays;
        // Only the presser sets this, when an answer is missing; it ends the press loop early and
        // makes the iteration skip.
        std::atomic<bool> failed { false };
        const std::string devicePath = keyboard.path();
        std::thread presser([&] {
            std::mt19937 random(42);
            std::uniform_int_distribution<int> pauseUs(500, 3000);
            for (int i = 0; i < kPresses && !failed; ++i) {
                // Pauses of 0.5 to 3 ms, seeded with 42 so every run uses the same pause sequence.
                std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
                const bool press = i % 2 == 0;
                const hidsim::Bytes report = hidsim::report(
                    cmd::KeyState, { 0, 0, uint8_t(press ? kPressedKey : 0), 0, 0, 0, 0, 0 }, kKeyReportLength);
                // Counts this device's earlier writes, so the check below ignores any KeyState
                // write that was already in the log.
                const size_t before = hidsim::writesTo(devicePath).size();
                const int64_t injectedUs = nowUs();
                keyboard.inject(report);
                int64_t answeredUs = -1;
                hidsim::waitForWrites(
                    [&](const std::vector<hidsim::WriteRecord> &log) {
                        size_t seen = 0;
                        for (const hidsim::WriteRecord &record : log) {
                            // Runs under the simulator's lock: nothing here may call into it.
                            if (record.path != devicePath)
                                continue;
                            // Only a KeyState write past the first `before` writes to this path
                            // counts. With before = 7, the eighth write to the path is the first
                            // candidate.
                            if (seen++ >= before && record.command() == cmd::KeyState) {
                                answeredUs = record.timeUs;
                                return true;
                            }
                        }
                        return false;
                    },
                    std::chrono::milliseconds(500));
                if (answeredUs < 0) {
                    failed = true;
                    break;
                }
                // The delay is stored in seconds, for SetIterationTime below.
                delays.push_back((answeredUs - injectedUs) / 1e6);
            }
            // Queued into the main thread, so exec() below returns only after the presser's last
            // press, also after a failure.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        // The main thread runs the event loop that carries out the link's work until the presser's
        // queued quit arrives.
        QCoreApplication::exec();
        // Joining before delays is read means the presser no longer writes to it.
        presser.join();
        if (failed || delays.empty()) {
            state.SkipWithError("a key press was not answered within 500 ms");
            return;
        }
        // Sorted for the percentiles: with 2000 delays, p50 is index 1000 and p99 is index 1980.
        std::sort(delays.begin(), delays.end());
        double total = 0;
        for (double d : delays)
            total += d;
        // Under UseManualTime, the sum of all delays in seconds is the reported time of the single
        // iteration.
        state.SetIterationTime(total);
        state.counters["presses"] = delays.size();
        // Recomputed from the same deterministic text, so it equals the size of the file that was
        // written.
        state.counters["file_kb"] = profileFile().size() / 1024.0;
        state.counters["p50_us"] = delays[delays.size() / 2] * 1e6;
        state.counters["p99_us"] = delays[delays.size() * 99 / 100] * 1e6;
        state.counters["max_us"] = delays.back() * 1e6;
    }
}
BENCHMARK(BM_KeyPressAnswered)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Turns off debug messages of every app.* category, so that logging stays out of the measured
    // delays.
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
