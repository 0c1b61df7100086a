#include "platform/fontstandin.h"

#include "base/logging.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vuq {

QString provideFontFamily(const QString &family)
{
    // The font database needs a GUI application; a process without one draws no text.
    if (family.trimmed().isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return family;
    const QStringList installed = QFontDatabase().families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    const QStringList standIns = installedStandIns(installed);
    if (standIns.isEmpty()) {
        static bool told = false;
        if (!told) {
            told = true;
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("font: none of %1 is installed (Debian package %2); \"%3\" falls back to the "
                                  "system's default font, which may cut texts and lack Chinese, Japanese and Korean "
                                  "letters")
                       .arg(standInCandidates().mid(0, standInCandidates().size() - 1).join(QStringLiteral(", ")),
                           QString::fromLatin1(StandInFontPackage), family);
        }
        return family;
    }
    // Qt keeps the names it substitutes in lower case.
    if (QFont::substitutes(family).join(QLatin1Char(',')).compare(standIns.join(QLatin1Char(',')), Qt::CaseInsensitive)
        != 0) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, standIns);
    }
    return standIns.first();
}

} // namespace vuq
