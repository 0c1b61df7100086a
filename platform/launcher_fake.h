// Launcher for tests: records the paths it is asked to start and starts nothing.
#pragma once

#include "platform/launcher.h"

#include <QList>
#include <QStringList>

namespace vuq {

// Replaces the process-wide launcher for its lifetime.
class FakeLauncher final : public Launcher
{
public:
    FakeLauncher();
    ~FakeLauncher() override;

    bool launch(const QString &path) override;
    // Records the program and its arguments as one list.
    bool startProgram(const QString &program, const QStringList &arguments) override;

    // The answer every later launch gives.
    void setResult(bool result) { m_result = result; }
    QStringList launched;
    QList<QStringList> started;

private:
    bool m_result = true;
};

} // namespace vuq
