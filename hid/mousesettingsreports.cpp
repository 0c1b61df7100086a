// The mouse's DPI, report-rate and reset reports, byte for byte.
#include "hid/mousesettingsreports.h"

#include <algorithm>

namespace vuq {

namespace {

// 0x26 is 38: one byte for the stage in use, six stages of six bytes, and the end mark.
constexpr unsigned char kDpiLength = 0x26;
constexpr int kBytesPerStage = 6;
constexpr unsigned char kDpiEndMark = 0x01;
constexpr int kSensorOffset = 22;
// A code is (DPI - 22) / 43 in integer division: 200 gives 4, and 5000 gives 115.
constexpr int kSensorDivisor = 43;
constexpr unsigned char kRateLength = 1;
constexpr unsigned char kResetFlag = 0x01;

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

const QMap<int, int> &mouseDpiCodeMap()
{
    // The table is built on the first call only and shared by all later calls.
    static const QMap<int, int> codes = [] {
        QMap<int, int> table;
        for (int dpi = kMouseDpiMin; dpi <= kMouseDpiMax; dpi += kMouseDpiStep)
            table.insert(dpi, (dpi - kSensorOffset) / kSensorDivisor);
        return table;
    }();
    return codes;
}

int mouseDpiCode(int dpi)
{
    const QMap<int, int> &codes = mouseDpiCodeMap();
    const auto exact = codes.constFind(dpi);
    if (exact != codes.constEnd())
        return exact.value();
    // Rounds half up to the 100 grid, then clamps: 850 gives 900, 849 gives 800, 7000 gives 5000
    // and 50 gives 200.
    const int nearest
        = std::clamp((dpi + kMouseDpiStep / 2) / kMouseDpiStep * kMouseDpiStep, kMouseDpiMin, kMouseDpiMax);
    return codes.value(nearest);
}

Report buildMouseDpiReport(const QList<DpiInfo> &stages, int usingStage)
{
    Report report = makeReport(cmd::MouseDpi, kDpiLength);
    // The stage in use arrives counted from 1 and is sent counted from 0; a usingStage of 0 comes
    // out as 0xFF.
    report[kOffsetPayload] = lowByte(usingStage - 1);
    const int count = std::min<int>(stages.size(), kMouseDpiStages);
    int offset = kOffsetPayload + 1;
    for (int n = 0; n < count; ++n) {
        const DpiInfo &stage = stages.at(n);
        report[offset] = lowByte(stage.selectStatus);
        report[offset + 1] = lowByte(mouseDpiCode(stage.dpiX));
        report[offset + 2] = lowByte(mouseDpiCode(stage.dpiY));
        report[offset + 3] = lowByte(stage.dpiColorR);
        report[offset + 4] = lowByte(stage.dpiColorG);
        report[offset + 5] = lowByte(stage.dpiColorB);
        offset += kBytesPerStage;
    }
    // The end mark follows the last stage written, so with three stages it lands 19 bytes after
    // the payload start.
    report[offset] = kDpiEndMark;
    return report;
}

Report buildMouseRateReport(int rateIndex)
{
    static constexpr unsigned char kIntervals[] = { 8, 4, 2, 1 };
    Report report = makeReport(cmd::MouseReportRate, kRateLength);
    // Index 3 sends 1 ms; an index outside 0..3 sends 0.
    report[kOffsetPayload] = rateIndex >= 0 && rateIndex < 4 ? kIntervals[rateIndex] : 0;
    return report;
}

Report buildFactoryResetReport()
{
    Report report = makeReport(cmd::RestoreDefaults);
    report[kOffsetPayload] = kResetFlag;
    return report;
}

} // namespace vuq
