// Fixed-size, zero-terminated single-byte (Latin-1) text fields of the device records.
#pragma once

#include "data/recordtext.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

namespace vuq {

// Copies the text's Latin-1 bytes into the field, cut to its width less one byte, zero-terminated. (The XML
// records hold UTF-8 and cut on character boundaries; device texts are single bytes.)
template <size_t N> void setFixedText(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const size_t length = std::min(static_cast<size_t>(bytes.size()), N - 1);
    std::memcpy(field, bytes.constData(), length);
    std::memset(field + length, 0, N - length);
}

// The field's text up to its first zero byte (or its whole width).
template <size_t N> QString fixedText(const char (&field)[N])
{
    return QString::fromLatin1(QByteArray::fromStdString(fieldText(field)));
}

} // namespace vuq
