#include "data/handwrittenlines.h"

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
        int close = i + 1;
        while (close < size && value.at(close) != '"')
            close += value.at(close) == '\\' ? 2 : 1;
        int rest = close + 1;
        while (rest < size && (value.at(rest) == ' ' || value.at(rest) == '\t'))
            ++rest;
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
            if (u <= 0x1f || u == 0x7f) {
                form += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            } else {
                form += c;
            }
        }
    }
    if (needsQuotes || form.startsWith(' ') || form.endsWith(' ')) {
        form.prepend('"');
        form += '"';
    }
    return form;
}

} // namespace vuq
