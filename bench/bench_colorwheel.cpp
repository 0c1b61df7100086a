// A ring drag repaints the colour wheel on every move; the repaint must only copy the disc picture
// and draw the ring and its marker, far cheaper than building the wheel with its disc.
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

static void BM_WheelRepaint(benchmark::State &state)
{
    SVColorArea wheel(nullptr);
    QImage target(wheel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        wheel.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_WheelRepaint);

static void BM_WheelConstruction(benchmark::State &state)
{
    for (auto _ : state) {
        SVColorArea wheel(nullptr);
        benchmark::DoNotOptimize(&wheel);
    }
}
BENCHMARK(BM_WheelConstruction);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
