// A window timer: runs its handler every interval while enabled, from the event pump only, the way
// the engine's waiting, sync and end-of-game timers always ran.
#pragma once

#include <functional>

#include "platform/Clock.h"

class WindowTimer {
public:
    WindowTimer(const platform::IClock& clock, double interval) : m_clock(clock), m_interval(interval) {}

    std::function<void()> Timer;

    void SetEnabled(bool enabled) {
        if (enabled && !m_enabled) m_due = m_clock.Milliseconds() + m_interval;
        m_enabled = enabled;
    }
    bool Enabled() const { return m_enabled; }
    void SetInterval(double interval) { m_interval = interval; }

    /// Runs the handler when enabled and due; called by the event pump.
    void Poll() {
        if (!m_enabled || m_clock.Milliseconds() < m_due) return;
        m_due = m_clock.Milliseconds() + m_interval;
        if (Timer) Timer();
    }

private:
    const platform::IClock& m_clock;
    double m_interval;
    double m_due = 0;
    bool m_enabled = false;
};
