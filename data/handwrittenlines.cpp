/*
 * Keeps the hand-written lines of a user INI when settings change. readerKeepsMeaning tells
 * whether Qt's settings reader reads a value as it was written. shellLine and writerForm turn a
 * shell-style line into bytes that the reader reads back as that line. withChanges reads the old
 * file and the writer's new one with IniFileReader, takes value bytes from the new one and keeps
 * every other byte of the old. The second namespace block reproduces the settings writer's own
 * bytes for values, group headers and keys.
 */
#include "data/handwrittenlines.h"

#include "data/inifilereader.h"
#include "data/iniutf8codec.h"

#include <QDataStream>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace vuq {

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool readerKeepsMeaning(const QByteArray &value)
{
    const int size = value.size();
    int i = 0;
    while (i < size && (value.at(i) == ' ' || value.at(i) == '\t'))
        ++i;
    if (i < size && value.at(i) == '"') {
        // The search for the closing quote steps over two bytes at each backslash, so an escaped
        // quote never closes it.
        int close = i + 1;
        while (close < size && value.at(close) != '"')
            close += value.at(close) == '\\' ? 2 : 1;
        int rest = close + 1;
        while (rest < size && (value.at(rest) == ' ' || value.at(rest) == '\t'))
            ++rest;
        // close < size means a closing quote was found, and rest >= size means only blanks follow
        // it. So a value like `  "a, b"  ` is kept, while `"a" b` falls through to the byte check.
        if (close < size && rest >= size)
            return true;
    }
    // A backslash before a line end joins the next line to this one, in the reader as in a shell.
    static const QByteArray writerEscapes = QByteArrayLiteral("0abfnrtv\"\\x\n\r");
    for (i = 0; i < size; ++i) {
        const char c = value.at(i);
        if (c == '"' || c == ',')
            return false;
        if (c == '\\') {
            if (i + 1 >= size || !writerEscapes.contains(value.at(i + 1)))
                return false;
            ++i;
        }
    }
    return true;
}

QByteArray shellLine(const QByteArray &value)
{
    const QByteArray &text = value;
    QByteArray line;
    line.reserve(text.size());
    // A single quote is literal between double quotes, and nothing is special between single quotes.
    bool singleQuoted = false;
    bool doubleQuoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Quotes are tracked only to know where a backslash counts; the quotes themselves and
        // every other byte stay in the line.
        if (singleQuoted) {
            singleQuoted = c != '\'';
        } else if (c == '\'' && !doubleQuoted) {
            singleQuoted = true;
        } else if (c == '"') {
            doubleQuoted = !doubleQuoted;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text.at(i + 1);
            if (isLineEnd(next)) {
                // The reader takes \r\n and \n\r as one line end.
                i += i + 2 < text.size() && isLineEnd(text.at(i + 2)) && text.at(i + 2) != next ? 2 : 1;
                continue;
            }
            line += c;
            line += next;
            ++i;
            continue;
        }
        line += c;
    }
    // trimmed drops ASCII whitespace at both ends, line ends included.
    return line.trimmed();
}

QByteArray writerForm(const QByteArray &text)
{
    QByteArray form;
    form.reserve(text.size() + text.size() / 8 + 4);
    // The reader takes a value beginning with @ for a typed one; the writer doubles the @.
    if (text.startsWith('@'))
        form += '@';
    bool needsQuotes = false;
    // After \0 or a \x escape the reader would read a hexadecimal digit as part of the escape.
    bool escapeNextIfDigit = false;
    for (const char c : text) {
        const uchar u = uchar(c);
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // escapeNextIfDigit stays set through this branch, so a run of digits is escaped one by
        // one. NUL followed by '1' gives \0\x31, and 0x01 followed by 'f','f' gives \x1\x66\x66.
        if (escapeNextIfDigit && isHexDigit(c)) {
            form += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case '\0':
            form += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            form += "\\a";
            break;
        case '\b':
            form += "\\b";
            break;
        case '\f':
            form += "\\f";
            break;
        case '\n':
            form += "\\n";
            break;
        case '\r':
            form += "\\r";
            break;
        case '\t':
            form += "\\t";
            break;
        case '\v':
            form += "\\v";
            break;
        case '"':
        case '\\':
            form += '\\';
            form += c;
            break;
        default:
            // Other control bytes and DEL become lowercase hex with no padding (0x1b gives \x1b);
            // bytes from 0x80 up are copied unchanged.
            if (u <= 0x1f || u == 0x7f) {
                form += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            } else {
                form += c;
            }
        }
    }
    // Only a space can sit at an end here, since tabs and line ends were escaped above. For
    // example, ` a` is written `" a"`.
    if (needsQuotes || form.startsWith(' ') || form.endsWith(' ')) {
        form.prepend('"');
        form += '"';
    }
    return form;
}

namespace {

// The `[group]` line above the line at pos in a file the settings writer wrote (whose lines never run over a line
// end), with its line end.
QByteArray headerAbove(const QByteArray &written, int pos)
{
    int start = pos;
    while (start > 0) {
        // Each step lands on the next earlier line start. In `[a]\nk=1\n` with pos 4, the first
        // step finds pos itself and skips it; the next finds 0 and returns `[a]\n`.
        start = written.lastIndexOf('\n', start - 1);
        const int lineStart = start + 1;
        if (lineStart < pos && written.at(lineStart) == '[') {
            const int end = written.indexOf('\n', lineStart);
            return written.mid(lineStart, end - lineStart) + '\n';
        }
        if (start < 0)
            break;
    }
    return QByteArrayLiteral("[General]\n");
}

// One splice of `before`: the bytes from start up to end are replaced by bytes, and start == end
// means a plain insert.
struct Edit
{
    int start = 0;
    int end = 0;
    QByteArray bytes;
};

} // namespace

std::optional<QByteArray> withChanges(
    const QByteArray &before, const QByteArray &written, const QStringList &changed, const QStringList &removed)
{
    // old looks for the changed and removed keys, to find what to replace and what to delete. now
    // looks only for the changed keys, whose lines carry the new bytes.
    const IniFileReader old(before, changed + removed);
    const IniFileReader now(written, changed);
    QList<Edit> edits;
    // New groups, in the order their first key comes.
    QList<QByteArray> newGroups;
    QMap<QByteArray, QByteArray> newGroupLines;
    for (const QString &key : changed) {
        const IniFileReader::Occurrence line = now.kept(key);
        // A changed key missing from `written` leaves no bytes to copy, so the whole merge gives
        // up.
        if (!line.found())
            return std::nullopt;
        const QByteArray value = written.mid(line.valueStart, line.valueEnd - line.valueStart);
        const IniFileReader::Occurrence kept = old.kept(key);
        if (kept.found()) {
            // Only the value bytes are swapped, so the key's spelling, the blanks before '=' and a
            // comment after the value stay as they were in `before`.
            edits.append({ kept.valueStart, kept.valueEnd, value });
            continue;
        }
        const QByteArray keyLine = written.mid(line.lineStart, line.valueEnd - line.lineStart) + '\n';
        const int slash = key.indexOf(QLatin1Char('/'));
        // A key without a slash belongs to the general group (""), and `grp/k` to `grp/`. groupEnd
        // is -1 when `before` has no header of that name; lines above every header have none.
        const int end = old.groupEnd(slash < 0 ? QString() : key.left(slash + 1));
        if (end >= 0) {
            // When the group's last line has no line end (the file ends there), a newline keeps
            // the new key off that line.
            const bool lineEnded = end == 0 || before.at(end - 1) == '\n' || before.at(end - 1) == '\r';
            edits.append({ end, end, (lineEnded ? QByteArray() : QByteArray("\n")) + keyLine });
            continue;
        }
        // Keys of groups missing from `before` are gathered under the header above them in
        // `written`. The groups keep the order in which they are first seen.
        const QByteArray header = headerAbove(written, line.lineStart);
        if (!newGroupLines.contains(header))
            newGroups.append(header);
        newGroupLines[header] += keyLine;
    }
    for (const QString &key : removed) {
        // Every line of a removed key is deleted, from its key to past its comment and line end,
        // not only the line the reader keeps.
        for (const IniFileReader::Occurrence &line : old.all(key))
            edits.append({ line.lineStart, line.lineEnd, {} });
    }
    // The sort is stable, so several keys inserted at one group end keep the order of `changed`.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QByteArray result;
    result.reserve(before.size() + written.size());
    int pos = 0;
    for (const Edit &edit : qAsConst(edits)) {
        // Overlapping edits cannot both be spliced, so no result is given. For example, a key both
        // changed and removed has its value range inside its removed line.
        if (edit.start < pos)
            return std::nullopt;
        result += before.mid(pos, edit.start - pos);
        result += edit.bytes;
        pos = edit.end;
    }
    result += before.mid(pos);
    // As the settings writer writes groups: a blank line before each but the first.
    for (const QByteArray &header : qAsConst(newGroups)) {
        // For example, `a=1` with no line end followed by group grp becomes `a=1\n\n[grp]\nk=v\n`.
        if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
            result += '\n';
        if (!result.isEmpty())
            result += '\n';
        result += header + newGroupLines.value(header);
    }
    return result;
}

} // namespace vuq

namespace vuq {

namespace {

// As Qt's settings writer escapes a text: the INI codec for what lies outside ASCII, except in the `@ByteArray` and
// `@Variant` forms, which are escaped byte by byte.
void escapedText(const QString &text, QByteArray &result)
{
    const QTextCodec *codec = IniUtf8Codec::instance();
    const bool useCodec = !text.startsWith(QLatin1String("@ByteArray(")) && !text.startsWith(QLatin1String("@Variant("));
    // startPos marks where this text begins, because a list writes several items into one result;
    // the quoting below looks only at this item.
    const int startPos = result.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const QChar *unicode = text.unicode();
    for (int i = 0; i < text.size(); ++i) {
        const uint ch = unicode[i].unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // The check for ch < 0x80 comes first, so a wide character whose low byte is a hex digit
        // is never taken for a digit.
        if (escapeNextIfDigit && ch < 0x80 && isHexDigit(char(ch))) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            // Byte mode is reached only by the @ByteArray and @Variant forms that variantText
            // makes, whose characters are all at most 0xFF. There DEL and everything above it
            // become \x escapes; in codec mode only the C0 controls do.
            if (ch <= 0x1F || (ch >= 0x7F && !useCodec)) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (useCodec) {
                // Every character, as Qt's writer does: the codec escapes a digit after an escape of its own.
                result += codec->fromUnicode(&unicode[i], 1);
            } else {
                result += char(ch);
            }
        }
    }
    // Quotes the item where a separator appears or where its escaped bytes begin or end with a
    // space.
    if (needsQuotes
        || (startPos < result.size() && (result.at(startPos) == ' ' || result.at(result.size() - 1) == ' '))) {
        result.insert(startPos, '"');
        result += '"';
    }
}

QString variantText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Each byte becomes one Latin-1 character, which escapedText writes back as that byte or
        // as a \x escape.
        return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double: {
        QString text = value.toString();
        // A text beginning with @ gets a second @, so `@x` is written `@@x`. It is then never
        // taken for a typed form, and never for the byte-mode prefixes in escapedText.
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The stream version is fixed at the Qt 4.0 format, so the bytes inside @Variant(...) do
        // not depend on the Qt version running.
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QLatin1String("@Variant(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    }
}

void escapedKey(const QString &key, QByteArray &result)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    for (const QChar c : key) {
        const uint ch = c.unicode();
        if (ch == '/') {
            // A slash in the key part becomes a backslash, which the reader reads back as a slash.
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hexDigits[ch / 16];
            result += hexDigits[ch % 16];
        } else {
            result += "%U";
            QByteArray hex = QByteArray::number(ch, 16).toUpper();
            result += QByteArray(4 - hex.size(), '0') + hex;
        }
    }
}

} // namespace

QByteArray settingsWriterValue(const QVariant &value)
{
    QByteArray result;
    // A one-item QVariantList is not treated as a list: variantText sends it to the default case,
    // so it is written as @Variant(...). A QStringList is always a list, even with one item.
    const bool list = value.userType() == QMetaType::QStringList
        || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        escapedText(variantText(value), result);
        return result;
    }
    const QVariantList items = value.toList();
    // An empty list of either kind is written @Invalid().
    if (items.isEmpty())
        return QByteArrayLiteral("@Invalid()");
    for (int i = 0; i < items.size(); ++i) {
        // Each item is quoted on its own when it needs it, so the list "a,b", "c" is written
        // `"a,b", c`.
        if (i != 0)
            result += ", ";
        escapedText(variantText(items.at(i)), result);
    }
    return result;
}

QByteArray settingsWriterHeader(const QString &key)
{
    // Only the first slash splits. For example, `a/b/c` gives the header [a] and, through
    // settingsWriterKey, the key b\c.
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QByteArrayLiteral("[General]");
    QByteArray section;
    escapedKey(key.left(slash), section);
    // A group spelt general in any case is written [%General], so it is not read as the general
    // group.
    if (qstricmp(section.constData(), "general") == 0)
        return QByteArrayLiteral("[%General]");
    return '[' + section + ']';
}

QByteArray settingsWriterKey(const QString &key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    QByteArray result;
    escapedKey(slash < 0 ? key : key.mid(slash + 1), result);
    return result;
}

} // namespace vuq
