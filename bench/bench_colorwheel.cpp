// A ring drag repaints the colour wheel on every move; the repaint must only copy the disc picture
// and draw the ring and its marker, far cheaper than building the wheel with its disc.
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"

#include <QApplication>
#include <QImage>

#include "benchmain.h"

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

VUQ_BENCHMARK_MAIN_WITH_WIDGETS()
