// Input capture for tests: events are fed in by hand and delivered at once, installs can be made to fail.
#pragma once

#include "platform/inputcapture.h"

namespace vuq {

// Replaces the process-wide capture for its lifetime.
class FakeInputCapture final : public InputCapture
{
public:
    enum class KeyFate { NotDelivered, Passed, Withheld };

    FakeInputCapture();
    ~FakeInputCapture() override;

    bool install(Part part, CaptureError *error) override;
    void uninstall(Part part) override;
    bool isInstalled(Part part) const override { return m_installed[part]; }

    // A failing part refuses every install until it is cleared.
    void setFailing(Part part, bool failing) { m_failing[part] = failing; }
    int installCount(Part part) const { return m_installCount[part]; }

    // Feeds one event as the system would; the key's fate is what the handler decided.
    KeyFate key(int vkCode, int scanCode, int flags);
    bool mouse(int message, const MouseEventRecord &record = MouseEventRecord());

private:
    bool m_installed[2] = { false, false };
    bool m_failing[2] = { false, false };
    int m_installCount[2] = { 0, 0 };
};

} // namespace vuq
