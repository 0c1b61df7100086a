// The lighting engine hands every key a colour every 30 ms. With the light refresh off a tick
// must cost a colour copy per key; with it on, a deferred repaint request per key on top.
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"

#include <QApplication>
#include <QImage>

#include "benchmain.h"

#include <benchmark/benchmark.h>

static void lightTick(benchmark::State &state, bool refresh)
{
    keyboardPage view;
    view.setKeyboardName(QStringLiteral("Kbx029Q"));
    for (auto &row : view.keyButtons) {
        for (keyboardButCustom *key : row)
            key->setLightRefreshStatus(refresh);
    }
    int tick = 0;
    for (auto _ : state) {
        const QColor colour(tick++ & 0xff, 0, 0);
        for (auto &row : view.keyButtons) {
            for (keyboardButCustom *key : row)
                key->setLightColor(colour);
        }
    }
}

static void BM_LightTickRefreshOff(benchmark::State &state)
{
    lightTick(state, false);
}
BENCHMARK(BM_LightTickRefreshOff);

static void BM_LightTickRefreshOn(benchmark::State &state)
{
    lightTick(state, true);
}
BENCHMARK(BM_LightTickRefreshOn);

// One full repaint of the lit view, as the screen sees it after a tick.
static void BM_LitViewPaint(benchmark::State &state)
{
    keyboardPage view;
    view.resize(720, 260);
    view.setKeyboardName(QStringLiteral("Kbx022QQ"));
    view.setKeysDrawStatus(false, false);
    for (auto &row : view.keyButtons) {
        for (keyboardButCustom *key : row)
            key->setLightColor(QColor(0, 120, 255));
    }
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_LitViewPaint);

VUQ_BENCHMARK_MAIN_WITH_WIDGETS()
