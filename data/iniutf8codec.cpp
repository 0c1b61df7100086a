#include "data/iniutf8codec.h"

#include <cctype>

namespace vuq {

namespace {

// A MIB number no registered character set uses.
constexpr int kPrivateMib = -9460;

QTextCodec *utf8()
{
    static QTextCodec *const codec = QTextCodec::codecForMib(106);
    return codec;
}

// The length of the well-formed UTF-8 sequence at the start of the bytes, with its code point; 0 when there is none
// (a stray byte, a sequence cut short, a longer form of a smaller code point, a surrogate or one past U+10FFFF).
int utf8Sequence(const uchar *bytes, int available, uint &code)
{
    const uchar lead = bytes[0];
    int size = 0;
    uint least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        code = lead & 0x07;
        least = 0x10000;
    }
    if (size == 0 || size > available)
        return 0;
    for (int k = 1; k < size; ++k) {
        if ((bytes[k] & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (bytes[k] & 0x3f);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return size;
}

} // namespace

QTextCodec *IniUtf8Codec::instance()
{
    static IniUtf8Codec *const codec = new IniUtf8Codec;
    return codec;
}

QByteArray IniUtf8Codec::name() const
{
    return QByteArrayLiteral("vuq-ini-UTF-8");
}

int IniUtf8Codec::mibEnum() const
{
    return kPrivateMib;
}

QString IniUtf8Codec::convertToUnicode(const char *in, int length, ConverterState *) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(in);
    QString text;
    text.reserve(length);
    int i = 0;
    while (i < length) {
        uint code = 0;
        const int size = utf8Sequence(bytes + i, length - i, code);
        if (size == 0) {
            text += QChar(bytes[i]);
            ++i;
        } else if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(code);
        }
        i += size;
    }
    return text;
}

QByteArray IniUtf8Codec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    // The settings writer hands a value over one character at a time. After an escape of ours it does not know of,
    // a hexadecimal digit would read as part of the escape: it is an escape itself (per thread, the writer's calls
    // being one after the other).
    thread_local bool afterEscape = false;
    const auto escaped = [](ushort code) { return QByteArrayLiteral("\\x") + QByteArray::number(code, 16); };
    QByteArray bytes;
    bytes.reserve(length * 3);
    for (int i = 0; i < length; ++i) {
        const QChar c = in[i];
        if (afterEscape && c.unicode() < 0x80 && std::isxdigit(c.unicode())) {
            bytes += escaped(c.unicode());
            continue;
        }
        afterEscape = false;
        if (c.isHighSurrogate() && i + 1 < length && in[i + 1].isLowSurrogate()) {
            bytes += utf8()->fromUnicode(in + i, 2, state);
            ++i;
        } else if (c.isSurrogate()) {
            // Half a character, alone (written by hand as an escape) or handed over apart from its other half: the
            // reader's escape gives back this very half, where UTF-8 has no form for it.
            bytes += escaped(c.unicode());
            afterEscape = true;
        } else {
            bytes += utf8()->fromUnicode(&c, 1, state);
        }
    }
    return bytes;
}

} // namespace vuq
