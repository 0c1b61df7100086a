// The replaceable factory of the audio capture.
#include "platform/audiocapture.h"

namespace vuq {

// This is defined in the platform's capture source (audiocapture_linux.cpp).
std::unique_ptr<AudioCapture> createPlatformAudioCapture();

namespace {

AudioCaptureFactory &replacementFactory()
{
    // A function-local static is created on first use, so the factory exists before any caller
    // reaches it.
    static AudioCaptureFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<AudioCapture> createAudioCapture()
{
    // An empty std::function tests false, so the platform capture is used until a factory is set.
    if (replacementFactory())
        return replacementFactory()();
    return createPlatformAudioCapture();
}

void setAudioCaptureFactory(AudioCaptureFactory factory)
{
    replacementFactory() = std::move(factory);
}

} // namespace vuq
