// Command lines written by hand in the user INI, and the settings writer's form that keeps what they mean.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vuq {

// Whether the settings reader gives back what a value means. A value quoted as a whole is the reader's quoted
// string and means what the reader reads (commas inside and escapes included); so does one in the settings writer's
// own form, without double quotes or commas and with no backslash but the writer's escapes (`touch \"a b\"`). Any
// other value was written by hand as a shell would read it (`touch "a b"`, `xdg-open a,b`, `touch a\ b`), and the
// reader would drop its quotes, read a list at its commas or drop its other backslashes.
bool readerKeepsMeaning(const QByteArray &value);

// The line a shell reads from the bytes of a value written by hand: without the blanks around it, and without a
// backslash before a line end (outside single quotes a shell joins the two lines).
QByteArray shellLine(const QByteArray &value);

// The bytes of a value that the settings reader reads as `text` (the settings writer's form): backslashes and
// double quotes escaped, control characters as escapes, the whole quoted where a comma, semicolon, equals sign or a
// blank at an end needs it. Other bytes are kept as they are, so they read as the rest of the file does.
QByteArray writerForm(const QByteArray &text);

// The bytes of a settings file as it was (`before`) with the changes that the settings writer made when it wrote it
// anew (`written`): the line the reader keeps of each changed key takes the value's bytes from `written`, a key
// `before` lacks is added at the end of its group (or in a new group at the end), and every line of a removed key
// goes. Every other byte stays, so lines written by hand stay as written. Nothing when a changed key's line is not
// found in `written`.
std::optional<QByteArray> withChanges(
    const QByteArray &before, const QByteArray &written, const QStringList &changed, const QStringList &removed);

// The bytes of a value as Qt's settings writer writes it in a user INI (with the INI codec of
// vuq::useUserIniCodec): numbers, flags and texts as text, lists separated by ", ", other types in Qt's `@` forms.
// Qt's settings reader reads them back as the value.
QByteArray settingsWriterValue(const QVariant &value);

// The `[group]` header line (without its line end) and the key's bytes within it, as Qt's settings writer writes a
// key (group/key; a key without a group lies in `[General]`).
QByteArray settingsWriterHeader(const QString &key);
QByteArray settingsWriterKey(const QString &key);

} // namespace vuq
