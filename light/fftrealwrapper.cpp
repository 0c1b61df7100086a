// FFTW's real-to-complex transform, planned once, with its interleaved output unpacked into split halves.
#include "light/fftrealwrapper.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <fftw3.h>

namespace {

// FFTW's planner is not thread-safe; only the planning and the freeing of plans need the lock.
QMutex &plannerLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

struct FFTRealWrapper::Plan
{
    float *input = nullptr;
    fftwf_complex *output = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper()
    : m_plan(new Plan)
{
    m_plan->input = fftwf_alloc_real(points);
    m_plan->output = fftwf_alloc_complex(points / 2 + 1);
    Q_CHECK_PTR(m_plan->input);
    Q_CHECK_PTR(m_plan->output);
    QMutexLocker locker(&plannerLock());
    // FFTW_ESTIMATE keeps the start instant and the plan the same on every machine; one 4096-point transform
    // stays well below the analysis budget with it.
    m_plan->plan = fftwf_plan_dft_r2c_1d(points, m_plan->input, m_plan->output, FFTW_ESTIMATE);
    Q_CHECK_PTR(m_plan->plan);
}

FFTRealWrapper::~FFTRealWrapper()
{
    QMutexLocker locker(&plannerLock());
    fftwf_destroy_plan(m_plan->plan);
    fftwf_free(m_plan->output);
    fftwf_free(m_plan->input);
}

void FFTRealWrapper::calculateFFT(float f[], const float x[])
{
    constexpr int half = points / 2;
    std::memcpy(m_plan->input, x, sizeof(float) * points);
    fftwf_execute(m_plan->plan);
    const fftwf_complex *out = m_plan->output;
    for (int i = 0; i <= half; ++i)
        f[i] = out[i][0];
    for (int i = 1; i < half; ++i)
        f[half + i] = out[i][1];
}
