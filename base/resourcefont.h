// Fonts built into the program, added to the font database once per process.
#pragma once

#include <QString>

namespace vuq {

// The family of the font stored at a resource path (":/..."), adding the font to the font database the first
// time it is asked for; empty when the font cannot be added. A font stored uncompressed is used where it lies
// in the program instead of being read into a copy. GUI thread only.
QString resourceFontFamily(const QString &path);

} // namespace vuq
