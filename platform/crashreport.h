// Crash reports: a handler for fatal signals that leaves a text report with the signal and a backtrace.
#pragma once

#include <QString>

namespace vuq {

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. On a crash it creates
// dumpFolder (with its parents) and writes "<dumpFolder>/yyyy_MM_dd_hh_mm_ss.dmp" in local time,
// replacing a report of the same second, then lets the signal end the process as it would have.
// Everything the handler needs is prepared here, so it only makes async-signal-safe calls.
// False when the handler could not be installed.
bool installCrashReport(const QString &dumpFolder);

} // namespace vuq
