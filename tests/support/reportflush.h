// A flush marker for tests that show a report was not sent: a later report on the same link that must come after.
#pragma once

#include <string>

class MainHidInterFace;

namespace vuqtest {

// Queues a serial-number inquiry on hid behind whatever the event loop holds and whatever hid has queued, and
// waits until the device at path received it: every report sent before is then written. A link ignores the
// answer to an inquiry it did not make, so the marker changes nothing. False when the marker did not arrive.
bool flushReports(MainHidInterFace *hid, const std::string &path, int timeoutMs = 5000);

} // namespace vuqtest
