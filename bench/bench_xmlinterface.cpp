// Reading one key's assignment from a full profile file: the device link does it on every key report.
#include "data/xmlinterface.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int profileCount = 10;
constexpr int keysPerProfile = 100;

// A file the benchmark cannot build makes every figure meaningless.
void must(bool done)
{
    if (!done)
        std::abort();
}

// A profile file as the device page leaves it after heavy use: ten keyboard
// profiles with three light items and 100 assigned keys each.
QByteArray writeFullProfileFile(xmlInterface &xml, const QTemporaryDir &dir)
{
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("dulvexProFile.xml")));
    must(xml.createXmlFile(path));
    for (int p = 1; p <= profileCount; ++p) {
        const QByteArray profile = QByteArray::number(p);
        must(xml.addProfileConfig(path, profile, "Profile" + profile, "", "", 0));
        for (int area = 0; area < 3; ++area) {
            colorInfoData light;
            light.ledKeyboardOrSide = area;
            light.ledType = 2;
            must(xml.addLightItem(path, profile, light));
        }
        for (int k = 0; k < keysPerProfile; ++k) {
            const QByteArray code = QByteArray::number(4 + k);
            must(xml.addCustomKey(path, profile, code, "Key" + code, "0", "1", "0", QByteArray::number(100 + k)));
        }
    }
    return path;
}

} // namespace

// The worst case: the last key of the last profile.
static void BM_GetCustomKey(benchmark::State &state)
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QByteArray path = writeFullProfileFile(xml, dir);
    const QByteArray profile = QByteArray::number(profileCount);
    const QByteArray lastKey = QByteArray::number(4 + keysPerProfile - 1);
    for (auto _ : state) {
        CustomKeyInfo key;
        xml.getCustomKey(path, profile, lastKey, key);
        benchmark::DoNotOptimize(key);
    }
    state.counters["fileBytes"] = static_cast<double>(QFile(QFile::decodeName(path)).size());
}
BENCHMARK(BM_GetCustomKey)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
