// A Google Benchmark main() for benchmarks that need a QApplication (widgets, painting).
#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

// The macro expands to a whole main(), so a benchmark source uses it once in place of the
// library's own main. The offscreen platform is set before the QApplication is built because Qt
// chooses its platform plugin at construction, which lets benchmarks create and paint widgets with
// no display. QApplication takes its Qt options from argc/argv before benchmark::Initialize reads
// its flags. It always returns 0.
#define VUQ_BENCHMARK_MAIN_WITH_WIDGETS()                                                                              \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                      \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
