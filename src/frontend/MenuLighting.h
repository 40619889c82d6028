// The main menu's items lighting up under the mouse: which item is lit, the hover sound once per
// item, and each item's fade towards its lit or unlit picture, 30 steps of 255 a tick.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// One item's fade state.
struct MenuItemState {
    bool Fading = false;
    /// The constant alpha of the last blend, in bits 16..23.
    int32_t Blend = 0;
    /// The alpha of the next blend, 0..255.
    int16_t Alpha = 0;
    /// The item is heading for its lit picture.
    bool Lit = false;
    /// How much of the lit picture the item shows (0..1): each blend lays the target picture over
    /// what the item showed, by alpha.
    float Shown = 0;
};

class MenuLighting {
public:
    static constexpr int kItemCount = 10;
    static constexpr int kNone = -1;
    static constexpr int16_t kFadeStep = 30;
    static constexpr int16_t kOpaque = 255;

    /// Lights item n (kNone: no item). Answers whether the hover sound plays: only when the mouse
    /// has come onto another item.
    bool Light(int n);
    /// One tick of the fade timer: every fading item blends its target picture in a step further.
    void FadeTick();

    int LitIndex() const { return m_lit; }
    const MenuItemState& Item(int n) const { return m_items.at(static_cast<size_t>(n)); }

private:
    std::array<MenuItemState, kItemCount> m_items{};
    int m_lit = kNone;
};

/// The next maximum of players for a hosted game: two more, and after 16 back to 2.
int16_t NextMaxPlayers(int16_t current);
