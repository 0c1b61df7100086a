// One key tick, one side tick and one frame encode of a 104-key board with a side strip: what the GUI
// thread does per frame of a running effect.
#include "hid/colourframe.h"
#include "light/lightengine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

colorInfoData setting(int ledType, int brightness, int direction)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledBrightness = brightness;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    c.ledModeG = 64;
    c.ledBgB = 40;
    c.ledDirection = direction;
    return c;
}

// range(0): key effect; range(1): brightness level of 0..4.
void BM_TickAndFrame(benchmark::State &state)
{
    vuq::LightEngine engine;
    engine.setHidName(QStringLiteral("Kbx076Q"));
    engine.setKeyCount(104);
    engine.setSideLightExist(true);
    engine.setSideLeds(std::vector<int>(49, 1));
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setSideLightConfig(setting(2, static_cast<int>(state.range(1)), 0));
    engine.setKeyLightConfig(setting(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0));
    engine.setKeyRunning(true);
    engine.setSideRunning(true);
    for (auto _ : state) {
        engine.keyStep();
        engine.sideStep();
        const std::vector<vuq::Report> frame = engine.colourFrame();
        benchmark::DoNotOptimize(frame.data());
    }
}

} // namespace

// Static, Breath, Wave, Snack, Twinkle at the top brightness and at a darkened level.
BENCHMARK(BM_TickAndFrame)->ArgsProduct({ { 0, 1, 2, 5, 9 }, { 4, 2 } });

BENCHMARK_MAIN();
