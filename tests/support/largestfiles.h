// The largest file of each kind that the program's own operations write: a device's ten profiles with every key
// holding the longest text or a macro with its bound copy, the macro library at its bound of macros of the largest
// size, and the onboard list and layer at their bound of configs. Shared by the read-back test and the benchmark.
#pragma once

#include <QByteArray>
#include <QString>

class TiXmlNode;
class xmlInterface;

namespace vuqtest {

enum class LargestFile { ProfileTexts, ProfileMacros, MacroLibrary, OnboardList, OnboardLayer };

// A field at its longest, of the characters the printer escapes to the most bytes.
QByteArray longestText(int bytes);

// Writes the file of that kind into folder through the store's own operations; its path, or empty when a step
// failed.
QByteArray writeLargestFile(LargestFile kind, const QString &folder, xmlInterface &xml);

// Items as the file limits count them, of the node and everything beneath it: every node the parser made (an
// element, a text run, a comment, a declaration, an unknown tag) kElementItems, an attribute one. A document
// itself counts nothing.
qint64 countXmlItems(const TiXmlNode *node);

} // namespace vuqtest
