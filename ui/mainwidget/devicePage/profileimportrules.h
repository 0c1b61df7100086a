// Why a profile file offered for import is not taken, as the toast tells the user: plain checks on the file.
#pragma once

#include <QByteArray>
#include <QString>

class xmlInterface;

namespace vuq {

class XmlImportSource;

// The toast for a file that cannot be read as a profile file: one too large or too deeply nested to be read at all,
// or one that is not XML that parses. An empty text when it can be read.
QString unreadableProfileFileNotice(const XmlImportSource &source);

// Whether the file's profile `index` is a mouse profile: only a mouse profile has DPI stages.
bool isMouseProfile(xmlInterface *xml, const QByteArray &path, const QByteArray &index);

// The toast for a profile of one kind of device offered to the other kind, or an empty text when the kinds agree.
// A mouse profile keeps its report rate where a keyboard profile keeps its game-mode locks, and a keyboard
// profile has no DPI stages: the profile would set wrong values on the other kind of device.
QString otherDeviceKindNotice(bool offeredIsMouse, bool intoMouse);

} // namespace vuq
