// Where the program's diagnostics go: every line into the daily log, only warnings and errors to the terminal.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace vuq {

// Whether a message of this type is printed on the terminal: warnings and errors always, debug and information
// lines only when the user asked for them with QT_LOGGING_RULES (userRules).
bool showsOnTerminal(QtMsgType type, bool userRules);

// The daily log's text of one message: "[debug] app.ui: <message>" (debug, info, warning, critical, fatal).
QString dailyLogText(QtMsgType type, const char *category, const QString &message);

// Installs the program's message handler. Every message that its category lets through goes to dailyLog as
// dailyLogText (from any thread; the writer must keep each line whole), and to standard error in Qt's own
// format when showsOnTerminal says so. A message logged while the writer runs goes to the terminal only.
void installLogRouting(std::function<void(const QString &)> dailyLog);

} // namespace vuq
