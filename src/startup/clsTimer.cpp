// Polled timers and the frame-rate correction.
#include "startup/clsTimer.h"

#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "platform/Clock.h"

bool clsTimer::MapTimr(double interval, uint8_t slot) {
    // Slots are numbered from 1; the check comes before the index, so slot 0 or 17 raises instead
    // of reaching outside m_slotDue.
    if (slot < 1 || slot > kSlots) RaiseSubscript();
    double& due = m_slotDue[slot - 1];
    // Every slot starts due at 0, so its first poll is true once the clock reads above 0.
    if (m_clock->Milliseconds() > due) {
        due = m_clock->Milliseconds() + interval;
        return true;
    }
    return false;
}

bool clsTimer::Timr(double interval) {
    if (m_clock->Milliseconds() > m_due) {
        // Tick runs before the timer re-arms.
        if (Tick) Tick();
        m_due = m_clock->Milliseconds() + interval;
        return true;
    }
    return false;
}

bool clsTimer::TimerTo(double interval) {
    // An m_start of 0 means unarmed; a poll arms it with the current time.
    if (m_start == 0.0) {
        m_start = m_clock->Milliseconds();
        return false;
    }
    // fabs lets a clock that went backwards count as well; e.g. armed at 1000 with interval 500, a
    // poll at 1500 answers true.
    if (std::fabs(m_clock->Milliseconds() - m_start) >= interval) {
        m_start = 0.0;
        return true;
    }
    return false;
}

const ScriptClass& clsTimer::GetScriptClass() const {
    static const ScriptClass cls = ScriptClass("clsTimer")
                                       .Method("MapTimr", &clsTimer::MapTimr)
                                       .Method("Reset", &clsTimer::Reset)
                                       .Method("Timr", &clsTimer::Timr)
                                       .Method("TimerTo", &clsTimer::TimerTo);
    return cls;
}

void clsFrameCorector::SetFPS(int32_t fps) {
    // Skipping 0 avoids dividing by zero and keeps the previous FPS and ADD.
    if (fps == 0) return;
    m_fps = fps;
    // CLng rounds the result; e.g. fps 40 gives 100 / 40 - 1 = 1.5, stored as 2, and fps 200 gives
    // -0.5, stored as 0.
    m_add = CLng(100.0 / fps - 1.0);
}
