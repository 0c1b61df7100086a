// Style-sheet urls for file paths that may hold blanks, brackets or quotes.
#pragma once

#include <QString>

namespace vuq {

// `url("<path>")` with backslashes and double quotes escaped, so that a program folder such as
// "/opt/My Tools (x86)" still names its pictures.
QString styleSheetUrl(QString path);

} // namespace vuq
