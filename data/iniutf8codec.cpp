#include "data/iniutf8codec.h"

namespace vuq {

namespace {

// A MIB number no registered character set uses.
constexpr int kPrivateMib = -9460;

QTextCodec *utf8()
{
    static QTextCodec *const codec = QTextCodec::codecForMib(106);
    return codec;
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

QString IniUtf8Codec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    return utf8()->toUnicode(in, length, state);
}

QByteArray IniUtf8Codec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    // The first half of a character whose second half the next call brings.
    thread_local QChar pendingHigh;
    QString text;
    text.reserve(length + 1);
    if (!pendingHigh.isNull()) {
        if (length > 0 && in[0].isLowSurrogate())
            text += pendingHigh;
        pendingHigh = QChar();
    }
    text.append(in, length);
    if (!state && !text.isEmpty() && text.at(text.size() - 1).isHighSurrogate()) {
        pendingHigh = text.at(text.size() - 1);
        text.chop(1);
    }
    return utf8()->fromUnicode(text.constData(), text.size(), state);
}

} // namespace vuq
