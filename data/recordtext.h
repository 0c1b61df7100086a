// Filling the fixed-width text fields of the XML store's records.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

namespace vuq {

// Copies src into a NUL-terminated field of size bytes. A longer text is cut
// on a UTF-8 character boundary, so the field never holds half a character.
void copyRecordText(char *field, std::size_t size, const char *src);

template <std::size_t N> void setRecordText(char (&field)[N], const char *src)
{
    copyRecordText(field, N, src);
}

template <std::size_t N> void setRecordText(char (&field)[N], const QByteArray &src)
{
    copyRecordText(field, N, src.constData());
}

// Captions and names are stored as UTF-8.
template <std::size_t N> void setRecordText(char (&field)[N], const QString &src)
{
    copyRecordText(field, N, src.toUtf8().constData());
}

// The text of a field, never read past the field's end when its terminator is missing.
template <std::size_t N> std::string fieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length])
        ++length;
    return std::string(field, length);
}

// The same text as UTF-8 decoded (names and captions; IDs are plain ASCII).
template <std::size_t N> QString fieldString(const char (&field)[N])
{
    return QString::fromStdString(fieldText(field));
}

// Length of the longest prefix of text, at most limit bytes, that ends on a
// UTF-8 character boundary.
std::size_t utf8PrefixLength(const char *text, std::size_t limit);

} // namespace vuq
