// A 4096-point real FFT over FFTW (single precision), its output laid out as the spectrum analysis reads it.
#pragma once

#include <memory>

class FFTRealWrapper
{
public:
    static constexpr int points = 4096;

    // Makes the FFTW plan once; every later calculation reuses it and its buffers.
    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // x holds `points` samples; f receives `points` values: the real parts of bins 0 .. points/2 at f[0] ..
    // f[points/2], then the imaginary parts of bins 1 .. points/2 - 1 at f[points/2 + 1] .. f[points - 1]
    // (bin i's imaginary part at points/2 + i; those of bins 0 and points/2 are always 0 and not stored).
    void calculateFFT(float f[], const float x[]);

private:
    struct Plan;
    std::unique_ptr<Plan> m_plan;
};
