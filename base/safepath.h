// Text from a device or a file that becomes part of a path: one component helper and one containment check.
#pragma once

#include <QString>

namespace vuq {

// A single path component made from outside text (a serial number, a model name). Bytes of the UTF-8 form
// outside [0-9A-Za-z_-] are written as "%XX" (upper-case hex), so the result never holds a separator, a
// dot-dot climb, a control byte or NUL, and two different texts never share a component. Plain model names
// and the keyboards' hexadecimal serials come out unchanged. An empty text gives "%" (which no other text gives) so the
// component is never empty.
QString safePathComponent(const QString &text);

// A file name (one component) made from a user's name for something, such as a profile to export: "/",
// "\\", control characters and NUL become "_", a leading dot becomes "_" (no hidden files, no "." or ".."),
// and the rest stays readable. Empty text gives "_".
QString safeFileName(const QString &text);

// True when `path`, made absolute and cleaned ("." and ".." resolved, symbolic links of existing parents
// followed), lies inside `folder` (cleaned the same way) or is the folder itself. A link to nothing at the end of
// `path` is taken as the entry itself: fileKind counts it as Other, so nothing is ever written through it.
bool isInsideFolder(const QString &path, const QString &folder);

// What opening a path would reach, symbolic links followed.
enum class FileKind {
    Missing, // nothing
    Regular, // a regular file, or a link to one
    Other, // a folder, a FIFO, a socket, a device node, a link to one of them, or a link to nothing (writing
           // through it would make its target wherever it points)
};
FileKind fileKind(const QString &path);

// The program opens its own files only when this holds: a FIFO in their place would hold it for ever, a device
// node would be read, or replaced by a save.
inline bool isRegularOrMissing(const QString &path)
{
    return fileKind(path) != FileKind::Other;
}

} // namespace vuq
