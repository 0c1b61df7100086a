#include "ui/firmware/bootloadertarget.h"

namespace vuq {

namespace {

BootLoaderTarget onlyOne(const QStringList &candidates)
{
    BootLoaderTarget target;
    if (candidates.size() == 1) {
        target.verdict = BootLoaderTarget::Write;
        target.path = candidates.first();
    } else if (candidates.size() > 1) {
        target.verdict = BootLoaderTarget::SeveralCandidates;
    }
    return target;
}

} // namespace

BootLoaderTarget restartedKeyboardTarget(const QStringList &excluded, const QStringList &present, bool keyboardLeft)
{
    QStringList candidates;
    for (const QString &path : present) {
        if (!excluded.contains(path) && !candidates.contains(path))
            candidates.append(path);
    }
    if (candidates.isEmpty())
        return {};
    if (!keyboardLeft)
        return { BootLoaderTarget::KeyboardAnswers, QString() };
    return onlyOne(candidates);
}

BootLoaderTarget waitingKeyboardTarget(const QStringList &present)
{
    QStringList distinct;
    for (const QString &path : present) {
        if (!distinct.contains(path))
            distinct.append(path);
    }
    return onlyOne(distinct);
}

} // namespace vuq
