// One tick of each mouse zone, the preview's picture and the colour report: what the GUI thread does per
// 30 ms of a running mouse effect.
#include "light/mouselightengine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

colorInfoData setting(int ledType, int brightness)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledBrightness = brightness;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    c.ledModeG = 64;
    c.ledBgB = 40;
    return c;
}

// range(0): ring effect; range(1): brightness level of 0..4.
void BM_MouseTickAndReport(benchmark::State &state)
{
    vuq::MouseLightEngine engine;
    std::vector<int> markers(vuq::MouseLightEngine::kLeds, 0);
    std::fill(markers.begin(), markers.begin() + 8, 1);
    engine.setMarkers(markers);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setDpiColorList({ Qt::red, Qt::green, Qt::blue }, 2);
    const int brightness = static_cast<int>(state.range(1));
    engine.setZoneConfig(vuq::MouseZoneScroll, setting(0, brightness));
    engine.setZoneConfig(vuq::MouseZoneLogo, setting(3, brightness));
    engine.setZoneConfig(vuq::MouseZoneAround, setting(static_cast<int>(state.range(0)), brightness));
    for (auto _ : state) {
        engine.stepZone(vuq::MouseZoneAround);
        engine.stepZone(vuq::MouseZoneScroll);
        engine.stepZone(vuq::MouseZoneLogo);
        engine.preview();
        const vuq::Report report = engine.colourReport();
        benchmark::DoNotOptimize(report.data());
    }
}

} // namespace

// Static and DPI at the top brightness and at a darkened level.
BENCHMARK(BM_MouseTickAndReport)->ArgsProduct({ { 0, 7 }, { 4, 0 } });

BENCHMARK_MAIN();
