// The text codec of the user settings file: UTF-8, with the bytes of another encoding kept one character per byte.
#pragma once

#include <QTextCodec>

namespace vuq {

// A settings file edited by hand can mix UTF-8 lines with bytes of another encoding (a Latin-1 comment or value).
// This codec reads every well-formed UTF-8 sequence as UTF-8 and every other byte as the character of that number,
// so both kinds of line read as written, and the settings writer writes both back as UTF-8 that reads the same.
// Qt's own UTF-8 codec also drops a character beyond U+FFFF that the settings writer hands it half by half (an emoji
// in a value would vanish at the next write of the file); this one keeps the first half of such a character until
// the second comes (per thread, the writer's calls being one after the other).
class IniUtf8Codec : public QTextCodec
{
public:
    // The one instance; Qt owns it, as every codec.
    static QTextCodec *instance();

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;

private:
    IniUtf8Codec() = default;
};

} // namespace vuq
