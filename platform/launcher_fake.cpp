// Recording launcher for tests.
#include "platform/launcher_fake.h"

namespace vuq {

// Registering here makes every call through launcher() reach this recorder while the fake lives.
FakeLauncher::FakeLauncher()
{
    setLauncher(this);
}

FakeLauncher::~FakeLauncher()
{
    // This returns to the platform launcher, not to any launcher set before this one.
    setLauncher(nullptr);
}

bool FakeLauncher::launch(const QString &path)
{
    launched.append(path);
    return m_result;
}

bool FakeLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    // For example, startProgram("tool", {"-a"}) records {"tool", "-a"}.
    started.append(QStringList(program) + arguments);
    return m_result;
}

} // namespace vuq
