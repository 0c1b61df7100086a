// Hex dump of one 64-byte report: the helper every debug line of the device link uses.
#include "base/logging.h"

#include <benchmark/benchmark.h>

static void BM_HexDumpReport(benchmark::State &state)
{
    const QByteArray report(64, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(vuq::hexDump(report));
}
BENCHMARK(BM_HexDumpReport);

BENCHMARK_MAIN();
