// Polled millisecond timers: logic that must act at most every so many milliseconds asks its own
// timer once per pass whether its time has come.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/ScriptBinding.h"

namespace platform {
class IClock;
}

class clsTimer : public ScriptObject {
public:
    static constexpr int kSlots = 16;

    explicit clsTimer(const platform::IClock& clock) : m_clock(&clock) {}

    /// Runs inside a due Timr poll, before the poll answers.
    std::function<void()> Tick;

    /// Periodic per slot (1..16): true when the clock is past the slot's due time, which then
    /// moves to now + interval. Another slot raises Subscript out of range.
    bool MapTimr(double interval, uint8_t slot);
    /// Does nothing.
    void Reset() {}
    /// Periodic: when due, runs Tick, re-arms at now + interval and answers true. A new timer is due.
    bool Timr(double interval);
    /// One-shot: the first poll arms it; a later poll at least interval after arming answers true
    /// and disarms it.
    bool TimerTo(double interval);

    const ScriptClass& GetScriptClass() const override;

private:
    const platform::IClock* m_clock;
    double m_due = 0.0;
    std::array<double, kSlots> m_slotDue{};
    double m_start = 0.0;
};

/// Turns a frame rate into the bots' additive step correction.
class clsFrameCorector {
public:
    /// 0 is ignored; otherwise ADD = 100 / fps - 1, rounded halves to even.
    void SetFPS(int32_t fps);
    int32_t FPS() const { return m_fps; }
    int32_t ADD() const { return m_add; }

private:
    int32_t m_fps = 0;
    int32_t m_add = 0;
};
