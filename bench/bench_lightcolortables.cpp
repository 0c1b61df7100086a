// Starting a picture effect reads one colour per key of the 6 x 22 grid; the read must stay a plain index.
#include "light/lightcolortables.h"

#include <benchmark/benchmark.h>

static void BM_StartPictureEffect(benchmark::State &state)
{
    const lightColorTables::Table &wave = *lightColorTables::layoutGroup(104).wave;
    for (auto _ : state) {
        int sum = 0;
        for (int row = 0; row < lightColorTables::pictureRows; ++row) {
            for (int column = 0; column < lightColorTables::gridColumns; ++column)
                sum += wave.cell(row, column)->red();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StartPictureEffect);

static void BM_LayoutGroupAndSideStripLookup(benchmark::State &state)
{
    const QString model = QStringLiteral("Kbx093QQQQQQ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(lightColorTables::layoutGroup(98));
        benchmark::DoNotOptimize(lightColorTables::sideStripTable(model));
    }
}
BENCHMARK(BM_LayoutGroupAndSideStripLookup);

BENCHMARK_MAIN();
