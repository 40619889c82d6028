// The game-mode modifiers: set by a mode script before a game, read by the rules during it.
#pragma once

#include <cstdint>
#include <string>

struct clsMod {
    static constexpr float kNormalGravity = 1.0f;

    /// Added to the damage of every direct hit.
    int16_t DamageBonus = 0;
    /// Kept for mode scripts that set it; no rule reads it.
    int16_t LessDamage = 0;
    /// Weapon items on the map take this special name and texture instead of their own.
    std::string ReplaceWeaponSpecial;
    std::string ReplaceWeaponTexture;
    /// Ammunition items likewise.
    std::string ReplaceAmmoSpecial;
    std::string ReplaceAmmoTexture;
    /// Multiplies the falling speed; anything but exactly 1 also switches fall damage off.
    float GravityFactor = kNormalGravity;

    /// Back to plain rules; called whenever a new game is set up.
    void ResetModeModifiers() { *this = clsMod{}; }
};
