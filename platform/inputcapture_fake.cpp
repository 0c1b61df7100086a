// Hand-fed capture for tests.
#include "platform/inputcapture_fake.h"

namespace vuq {

FakeInputCapture::FakeInputCapture()
{
    setInputCapture(this);
}

FakeInputCapture::~FakeInputCapture()
{
    setInputCapture(nullptr);
}

bool FakeInputCapture::install(Part part, CaptureError *error)
{
    if (m_failing[part]) {
        if (error)
            *error = CaptureError { CaptureError::Simulated, QStringLiteral("simulated failure") };
        return false;
    }
    if (!m_installed[part]) {
        m_installed[part] = true;
        ++m_installCount[part];
    }
    return true;
}

void FakeInputCapture::uninstall(Part part)
{
    m_installed[part] = false;
}

FakeInputCapture::KeyFate FakeInputCapture::key(int vkCode, int scanCode, int flags)
{
    if (!m_installed[Keyboard] || !m_keyHandler)
        return KeyFate::NotDelivered;
    const KeyHandler handler = m_keyHandler;
    return handler(KeyEventRecord { vkCode, scanCode, flags, 0 }) ? KeyFate::Withheld : KeyFate::Passed;
}

bool FakeInputCapture::mouse(int message, const MouseEventRecord &record)
{
    if (!m_installed[Mouse] || !m_mouseHandler)
        return false;
    const MouseHandler handler = m_mouseHandler;
    handler(message, record);
    return true;
}

} // namespace vuq
