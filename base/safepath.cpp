// Safe path components and the containment check for paths built from outside text.
#include "base/safepath.h"

#include <QDir>
#include <QFileInfo>

namespace vuq {

namespace {

bool isPlainByte(unsigned char c)
{
    // Only ASCII digits, letters, underscore and hyphen pass, so each byte of a multi-byte UTF-8
    // character and "%" itself get escaped.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

// The canonical form of the longest existing parent, with the rest appended after cleaning.
QString resolvedPath(const QString &path)
{
    QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = cleaned;
    QString rest;
    // Walks up one component at a time until an existing path is found: for "/a/b/c" with only
    // "/a" present, existing ends as "/a" and rest as "/b/c".
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    // The canonical form follows the links of the existing part; it is empty when that fails, and
    // the cleaned text is kept instead.
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

} // namespace

QString safePathComponent(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("%");
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size());
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (isPlainByte(c)) {
            out.append(QLatin1Char(ch));
        } else {
            // For example, a space (0x20) gives "%20" and "é" gives "%C3%A9"; since "%" becomes
            // "%25", escapes never collide.
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(hex[c >> 4]));
            out.append(QLatin1Char(hex[c & 0x0F]));
        }
    }
    return out;
}

QString safeFileName(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            out.append(QLatin1Char('_'));
        else
            out.append(ch);
    }
    if (out.isEmpty())
        return QStringLiteral("_");
    if (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    return out;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString base = resolvedPath(folder);
    const QString target = resolvedPath(path);
    if (target == base)
        return true;
    // The added slash keeps "/data/xy" from counting as inside "/data/x"; a root "/" already ends
    // in one.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.startsWith(prefix);
}

FileKind fileKind(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing is reported missing, while isSymLink() still
    // sees the link itself.
    if (!info.exists())
        return info.isSymLink() ? FileKind::Other : FileKind::Missing;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

} // namespace vuq
