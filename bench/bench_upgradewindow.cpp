// The firmware upgrade window with as many rows as the notes list holds: built at once, and row by row as the
// noted keyboards are offered. Both grow in step with the rows.
#include "benchmain.h"
#include "data/ddatamanager.h"
#include "hid/fixedtext.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradenotes.h"

#include <QCoreApplication>

namespace {

HidFirmwareInfo row(int n)
{
    HidFirmwareInfo info;
    vuq::setFixedText(info.chipName, QStringLiteral("M252"));
    vuq::setFixedText(info.hidName, QStringLiteral("Kbx054Q")); // one model: every row shows its serial's end
    vuq::setFixedText(info.hidPath, QStringLiteral("/dev/hidraw%1").arg(n));
    vuq::setFixedText(info.version, QStringLiteral("V1.00.01"));
    vuq::setFixedText(info.newVersion, QStringLiteral("V1.00.03"));
    return info;
}

} // namespace

static void BM_UpgradeWindowBuiltAtOnce(benchmark::State &state)
{
    QList<HidFirmwareInfo> rows;
    for (int n = 0; n < state.range(0); ++n)
        rows.append(row(n));
    for (auto _ : state) {
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList(rows, {});
        dialog.show();
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpgradeWindowBuiltAtOnce)
    ->Arg(10)
    ->Arg(vuq::kMaxUpgradeNotes / 2)
    ->Arg(vuq::kMaxUpgradeNotes)
    ->Complexity();

static void BM_UpgradeWindowOfferedRowByRow(benchmark::State &state)
{
    for (auto _ : state) {
        DUpdateFirmwareDia dialog;
        dialog.show();
        for (int n = 0; n < state.range(0); ++n) {
            UpdateFirmwareInfoItem *added = dialog.addUpgradeDevice(row(n), nullptr);
            added->setNotedSerial(QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0')));
            dialog.offerUpgrade(added, QStringLiteral("The keyboard waits in update mode."));
        }
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpgradeWindowOfferedRowByRow)
    ->Arg(10)
    ->Arg(vuq::kMaxUpgradeNotes / 2)
    ->Arg(vuq::kMaxUpgradeNotes)
    ->Complexity();

VUQ_BENCHMARK_MAIN_WITH_WIDGETS()
