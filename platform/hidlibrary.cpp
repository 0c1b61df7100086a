#include "platform/hidlibrary.h"

#include "base/logging.h"

#include <QMutex>

#include <hidapi.h>

namespace vuq {

namespace {

QMutex g_lock;
int g_users = 0;

} // namespace

bool acquireHidLibrary()
{
    QMutexLocker locker(&g_lock);
    if (g_users == 0 && hid_init() != 0) {
        qCWarning(lcHid) << "hid_init failed";
        return false;
    }
    ++g_users;
    return true;
}

void releaseHidLibrary()
{
    QMutexLocker locker(&g_lock);
    if (g_users == 0)
        return;
    if (--g_users == 0)
        hid_exit();
}

} // namespace vuq
