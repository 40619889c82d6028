// Lighting and fading of the main menu's items.
#include "frontend/MenuLighting.h"

#include <algorithm>

namespace {
constexpr int32_t kAlphaShift = 16;
constexpr int16_t kMaxPlayersStep = 2;
constexpr int16_t kFewestPlayers = 2;
constexpr int16_t kMostPlayers = 16;
}  // namespace

bool MenuLighting::Light(int n) {
    // Only a real item other than the lit one makes a sound, so moving within the lit item or off
    // every item stays silent.
    const bool sound = n != kNone && n != m_lit;
    for (int i = 0; i < kItemCount; ++i) {
        MenuItemState& item = m_items[static_cast<size_t>(i)];
        item.Lit = i == n;
        // Every item restarts its fade from alpha 0, including the ones just unlit, so each blends
        // toward its new target from what it showed.
        item.Fading = true;
        item.Alpha = 0;
    }
    m_lit = n;
    return sound;
}

void MenuLighting::FadeTick() {
    for (MenuItemState& item : m_items) {
        if (!item.Fading) continue;
        // Alpha climbs 0, 30 … 240 and then caps at 255 on the ninth tick.
        item.Alpha = static_cast<int16_t>(std::min<int>(item.Alpha + kFadeStep, kOpaque));
        item.Blend = static_cast<int32_t>(item.Alpha) << kAlphaShift;
        const float alpha = static_cast<float>(item.Alpha) / kOpaque;
        const float target = item.Lit ? 1.0f : 0.0f;
        // At alpha 255 Shown lands exactly on the target.
        item.Shown = target * alpha + item.Shown * (1.0f - alpha);
    }
}

int16_t NextMaxPlayers(int16_t current) {
    const auto next = static_cast<int16_t>(current + kMaxPlayersStep);
    // 14 gives 16, and 16 gives 18, which wraps back to 2.
    return next > kMostPlayers ? kFewestPlayers : next;
}
