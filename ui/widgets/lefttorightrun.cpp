/*
 * Wraps text the program did not write in Unicode directional isolates, but only when a
 * right-to-left letter in the run or in its sentence could reorder it.
 */
#include "ui/widgets/lefttorightrun.h"

#include <algorithm>

namespace vuq {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);

} // namespace

bool holdsRightToLeft(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

QString leftToRightRun(const QString &run, const QString &sentence)
{
    // An empty run comes back empty, not as an isolate pair with nothing inside.
    if (run.isEmpty() || !(holdsRightToLeft(sentence) || holdsRightToLeft(run)))
        return run;
    return kLeftToRightIsolate + run + kPopDirectionalIsolate;
}

} // namespace vuq
