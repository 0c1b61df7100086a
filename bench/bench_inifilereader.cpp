// The program's reading of the user settings file: linear in the file, also for one of group headers without their
// `]`, which Qt's own reader reads in the square of its size (and the file check therefore sets aside unread).
#include "data/inifilereader.h"

#include <benchmark/benchmark.h>

namespace {

const QStringList kCommandKeys
    = { QStringLiteral("ControlPanel/keyboardSettingsCommand"), QStringLiteral("ControlPanel/mouseSettingsCommand") };

// A file of the given size made of lines that open a group and never close it.
QByteArray openGroups(qint64 bytes)
{
    QByteArray text = "[Theme]\nselectThemeIndex=2\n";
    while (text.size() < bytes)
        text += "[\n";
    return text;
}

} // namespace

// Time per byte stays flat from 60 KB to 240 KB.
static void BM_ReadOpenGroups(benchmark::State &state)
{
    const QByteArray text = openGroups(state.range(0) * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(vuq::IniFileReader(text, kCommandKeys).readCost());
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadOpenGroups)->Arg(60)->Arg(120)->Arg(240);

BENCHMARK_MAIN();
