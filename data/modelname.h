// The rule for model names that the device reports and the program puts into file names.
#pragma once

#include <QString>

namespace vuq {

// A model name only ever names a file beside others: one that is empty or holds a path separator
// or a NUL is refused, so a device cannot point the program at files elsewhere.
bool isPlainModelName(const QString &model);

} // namespace vuq
