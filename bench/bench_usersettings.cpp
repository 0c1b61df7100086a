// A store of one setting in a settings file at the size the program reads at most (256 KB, about 28,000 keys): the
// store re-reads the file, changes the key's line and writes the whole file anew, in time linear in the file.
#include "data/ddatamanager.h"
#include "data/usersettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Lines of hand-written keys up to just under the size cap, the program's keys among them.
QByteArray largestSettings(int *keys)
{
    QByteArray text = "[Theme]\nselectThemeIndex=0\n";
    *keys = 1;
    for (int group = 0; text.size() < vuq::kMaxUserIniBytes - 1200; ++group) {
        text += "[g" + QByteArray::number(group) + "]\n";
        for (int key = 0; key < 100 && text.size() < vuq::kMaxUserIniBytes - 1200; ++key, ++*keys)
            text += 'k' + QByteArray::number(key) + "=1\n";
    }
    return text;
}

} // namespace

static void BM_StoreOneKeyIn256KB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    int keys = 0;
    const QByteArray text = largestSettings(&keys);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        state.SkipWithError("cannot write the settings file");
    file.close();
    vuq::UserSettings settings(path);
    int theme = 0;
    for (auto _ : state) {
        settings.setValue(QStringLiteral("Theme/selectThemeIndex"), ++theme % 5);
        if (!settings.sync())
            state.SkipWithError("the store failed");
    }
    state.counters["keys"] = keys;
    state.counters["bytes"] = double(text.size());
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_StoreOneKeyIn256KB)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
