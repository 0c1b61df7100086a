/*
 * Chooses a file's size and item limits from its file name alone, directory ignored; any name the
 * program does not give falls back to the profile limits.
 */
#include "data/xmlfilelimits.h"

#include "data/macronameinfo.h"
#include "data/onboardfiles.h"

#include <QFileInfo>

namespace vuq {

XmlFileLimits xmlFileLimits(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name == QLatin1String(MacroLibraryFileName))
        return kMacroLibraryLimits;
    if (name == QLatin1String(OnboardListFileName))
        return kOnboardListLimits;
    if (name == QLatin1String(OnboardDefaultLayerFileName) || name == QLatin1String(OnboardFn1LayerFileName))
        return kOnboardLayerLimits;
    return kProfileFileLimits;
}

} // namespace vuq
