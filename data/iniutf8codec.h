// UTF-8 for the settings writer, which encodes a value one UTF-16 unit at a time.
#pragma once

#include <QTextCodec>

namespace vuq {

// Qt's own UTF-8 codec drops a character beyond U+FFFF that the settings writer hands it half by half (an emoji in a
// value vanishes at the next write of the file). This one keeps the first half of such a character until the
// second comes (per thread, the writer's calls being one after the other), and is UTF-8 in every other way.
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
