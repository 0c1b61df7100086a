// Text the program did not write (a USB port, the end of a serial number) set into a translated sentence keeps its
// own left-to-right order: after an Arabic word, the port "1-2" would otherwise be drawn "2-1".
#pragma once

#include <QString>

namespace vuq {

// Whether the text holds a letter of a right-to-left script.
bool holdsRightToLeft(const QString &text);

// `run` as an isolated left-to-right run (between U+2066 and U+2069) when `sentence`, the translated text it goes
// into, or `run` itself holds right-to-left letters; as it is otherwise, where nothing could reorder it.
QString leftToRightRun(const QString &run, const QString &sentence);

} // namespace vuq
