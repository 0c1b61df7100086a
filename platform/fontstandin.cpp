#include "platform/fontstandin.h"

namespace vuq {

namespace {

const char *const CjkCandidates[] = { "WenQuanYi Micro Hei", "Noto Sans CJK SC", "WenQuanYi Zen Hei" };
const char ArabicCandidate[] = "DejaVu Sans";

} // namespace

QStringList standInCandidates()
{
    QStringList families;
    for (const char *family : CjkCandidates)
        families << QString::fromLatin1(family);
    families << QString::fromLatin1(ArabicCandidate);
    return families;
}

QStringList installedStandIns(const QStringList &installedFamilies)
{
    QStringList standIns;
    for (const QString &candidate : standInCandidates()) {
        if (installedFamilies.contains(candidate, Qt::CaseInsensitive))
            standIns << candidate;
    }
    // Only an Arabic font is no stand-in: the Chinese texts would still show boxes.
    if (standIns == QStringList { QString::fromLatin1(ArabicCandidate) })
        standIns.clear();
    return standIns;
}

} // namespace vuq
