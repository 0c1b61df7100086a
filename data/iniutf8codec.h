// The text codec of the user settings file: UTF-8, with the bytes of another encoding kept one character per byte.
#pragma once

#include <QTextCodec>

namespace vuq {

// A settings file edited by hand can mix UTF-8 lines with bytes of another encoding (a Latin-1 comment or value).
// This codec reads every well-formed UTF-8 sequence as UTF-8 and every other byte as the character of that number,
// so both kinds of line read as written, and the settings writer writes both back as UTF-8 that reads the same.
// Qt's own UTF-8 codec drops a lone half of a character beyond U+FFFF (a surrogate): one written by hand as an
// escape (`\xdc00`) would vanish at the next write of the file, and so would a character beyond U+FFFF, which the
// settings writer hands over half by half. This one writes such a half as the reader's escape, which reads back as
// that very half (an emoji the program stores is two escapes in the file). It is made for the settings writer only.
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
