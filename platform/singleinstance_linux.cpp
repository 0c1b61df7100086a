#include "platform/singleinstance.h"

#include "app/logging.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace vuq {

namespace {

QString userSuffix()
{
    return QStringLiteral("-%1").arg(::getuid());
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : m_memory(key + userSuffix())
{
}

bool SingleInstance::create()
{
    if (m_memory.create(1, QSharedMemory::ReadWrite))
        return true;
    qCDebug(lcPlatform) << "instance marker not created:" << m_memory.errorString();
    return false;
}

bool SingleInstance::reclaim()
{
    if (m_memory.isAttached())
        return true;
    // Detaching the last attachment removes a System V segment, so a segment whose creator was
    // killed disappears here; one that a live process holds stays.
    if (m_memory.attach())
        m_memory.detach();
    const bool created = create();
    if (created)
        qCInfo(lcPlatform) << "took over the instance marker of an instance that ended";
    return created;
}

bool SingleInstance::isOwner() const
{
    return m_memory.isAttached();
}

QString SingleInstance::localServerName(const QString &name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(name);
    return QDir(QDir::tempPath()).filePath(name + userSuffix());
}

} // namespace vuq
