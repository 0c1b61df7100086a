// Built into every test executable: a test started without the private home that tests/run-test.sh gives it
// (by hand, from a debugger, in a loop hunting a flaky failure) makes one of its own before anything runs, so
// that it never writes into the user's own folders.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <memory>

namespace {

const char *const kFolders[][2] = {
    { "HOME", "home" },
    { "XDG_CONFIG_HOME", "config" },
    { "XDG_DATA_HOME", "data" },
    { "XDG_STATE_HOME", "state" },
    { "XDG_CACHE_HOME", "cache" },
    { "XDG_RUNTIME_DIR", "runtime" },
    { "TMPDIR", "tmp" },
};

// The home is private when run-test.sh named its root and every folder lies below it.
bool givenPrivateHome()
{
    const QString root = QDir::cleanPath(qEnvironmentVariable("VUQ_TEST_HOME"));
    if (root.isEmpty() || !QDir::isAbsolutePath(root) || root == QDir::rootPath())
        return false;
    for (const auto &folder : kFolders) {
        const QString path = QDir::cleanPath(qEnvironmentVariable(folder[0]));
        if (!path.startsWith(root + QLatin1Char('/')))
            return false;
    }
    return true;
}

std::unique_ptr<QTemporaryDir> makePrivateHome()
{
    if (givenPrivateHome())
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vuqtest.XXXXXX"));
    if (!dir->isValid())
        qFatal("no private home for the test: %s", qPrintable(dir->errorString()));
    for (const auto &folder : kFolders) {
        const QString path = dir->filePath(QLatin1String(folder[1]));
        if (!QDir().mkpath(path))
            qFatal("no private home for the test: cannot make %s", qPrintable(path));
        qputenv(folder[0], QFile::encodeName(path));
    }
    QFile::setPermissions(dir->filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("VUQ_TEST_HOME", QFile::encodeName(dir->path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("SESSION_MANAGER");
    std::fprintf(stderr, "(started outside the test runner: the test works in the private home %s, removed at its end)\n",
        qPrintable(dir->path()));
    return dir;
}

const std::unique_ptr<QTemporaryDir> privateHome = makePrivateHome();

} // namespace
