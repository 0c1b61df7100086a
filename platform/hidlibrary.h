// Process-wide use count of the HID library: initialised by the first user, finalised when the last one leaves.
#pragma once

namespace vuq {

// Initialises the library when nobody holds it yet; false when that failed (nothing is then held).
bool acquireHidLibrary();
// Finalises the library when the last holder releases it.
void releaseHidLibrary();

} // namespace vuq
