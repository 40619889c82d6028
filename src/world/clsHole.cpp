// Bullet holes: ageing, fading and drawing them from the holes strip.
#include "world/clsHole.h"

#include <cmath>
#include <cstddef>

#include "platform/Clock.h"
#include "platform/Display.h"

void clsHole::Create(uint8_t typ) {
    m_created = m_clock->Milliseconds();
    m_typ = typ;
}

bool clsHole::TimeToDelete() {
    // Until kLifeMilliseconds have passed the hole neither fades nor goes; after that each call
    // takes kFadeStep, so a hole starting at 0.6 lasts about 30 more calls, and because Draw calls
    // this once per frame the fade time follows the frame rate.
    if (std::fabs(m_clock->Milliseconds() - m_created) < kLifeMilliseconds) return false;
    m_visibility = static_cast<float>(m_visibility - kFadeStep);
    return m_visibility <= 0.0f;
}

void HoleList::Add(float x, float y, uint8_t typ) {
    // A hole made while the list is full is simply dropped; the oldest holes are not replaced.
    if (m_holes.size() >= kMaxHoles) return;
    clsHole hole(*m_clock);
    hole.Create(typ);
    hole.X = x;
    hole.Y = y;
    m_holes.push_back(hole);
}

void HoleList::Draw(platform::Display& display, platform::Surface* holes, double offsetX, double offsetY) {
    std::vector<bool> expired(m_holes.size(), false);
    bool anyExpired = false;
    for (size_t i = 0; i < m_holes.size(); ++i) {
        clsHole& hole = m_holes[i];
        if (holes != nullptr) {
            // Typ picks the row of the strip: typ 2 gives the source rows 20 to 30 of the 40-high
            // strip.
            const int32_t top = hole.Typ() * kHoleHeight;
            const platform::Rect src{0, top, kHoleWidth, top + kHoleHeight};
            int16_t destW = kHoleWidth;
            int16_t destH = kHoleHeight;
            display.ZobrazSprajt(*holes, static_cast<float>(hole.X + offsetX), static_cast<float>(hole.Y + offsetY),
                                 kHoleWidth, kHoleHeight, 0, 0, src, destW, destH, 0, hole.Visiblity(), 1, 1, 1, 0,
                                 kStripWidth, kStripHeight);
        }
        if (hole.TimeToDelete()) {
            expired[i] = true;
            anyExpired = true;
        }
    }
    if (!anyExpired) return;
    // Removed only now, so that removing one never makes the pass skip the hole after it.
    size_t kept = 0;
    for (size_t i = 0; i < m_holes.size(); ++i) {
        if (!expired[i]) m_holes[kept++] = m_holes[i];
    }
    // The kept holes were moved to the front in their old order, so the list stays oldest first
    // and only the tail is cut.
    m_holes.erase(m_holes.begin() + static_cast<std::ptrdiff_t>(kept), m_holes.end());
}
