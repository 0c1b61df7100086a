/*
 * Maps a resource path to the family of the font stored there, adding each path to the font
 * database at most once per process; the result, an empty one included, is cached, so a font that
 * failed is not tried again.
 */
#include "base/resourcefont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QStringList>

namespace vuq {

QString resourceFontFamily(const QString &path)
{
    static QHash<QString, QString> families;
    const auto known = families.constFind(path);
    if (known != families.constEnd())
        return *known;
    const QResource resource(path);
    const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        ? QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), static_cast<int>(resource.size())))
        : QFontDatabase::addApplicationFont(path);
    // A failed add gives no families, so value(0) yields an empty name.
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    families.insert(path, family);
    return family;
}

} // namespace vuq
