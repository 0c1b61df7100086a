// Reading back the largest file of each kind that the program's own operations write: the time of one read
// (check and parse), the memory the parsed document holds and the peak of the whole process during the read
// above what it held before (the file's text and the document together).
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "largestfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using vuqtest::LargestFile;

// Kilobytes of a "Vm...:" line of /proc/self/status.
long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::char_traits<char>::length(field));
    }
    return 0;
}

// The process's peak resident size starts again from its present size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void readLargestFile(benchmark::State &state, LargestFile kind)
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QByteArray path = vuqtest::writeLargestFile(kind, dir.path(), xml);
    if (path.isEmpty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    const QString file = QFile::decodeName(path);
    double heldMb = 0;
    double peakMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        resetPeak();
        const long rssBefore = statusKb("VmRSS:");
        const size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
        state.ResumeTiming();
        TiXmlDocument doc;
        if (!vuq::loadXmlFile(file, doc))
            state.SkipWithError("the file was not read");
        state.PauseTiming();
        heldMb = double(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore) / (1 << 20);
        peakMb = double(statusKb("VmHWM:") - rssBefore) / 1024;
        doc.Clear();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(QFile(file).size()) / (1 << 20);
    state.counters["held_MB"] = heldMb;
    state.counters["peak_MB"] = peakMb;
}

} // namespace

BENCHMARK_CAPTURE(readLargestFile, profiles_every_key_a_text, LargestFile::ProfileTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readLargestFile, profiles_every_key_a_macro, LargestFile::ProfileMacros)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readLargestFile, macro_library, LargestFile::MacroLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readLargestFile, onboard_config_list, LargestFile::OnboardList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readLargestFile, onboard_layer, LargestFile::OnboardLayer)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
