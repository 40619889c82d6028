// One weapon: its parameters from the weapon script and, in a player's slot, its state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class clsTimer;

struct WeaponRecord {
    int16_t Rozptyl = 0;    // spread: each bullet deviates by up to (Rozptyl + 1) / 50 rad
    int16_t Bullets = 0;    // bullets per trigger pull
    int16_t Posun = 0;      // offset of the weapon's picture; the HUD row starts at Posun / 2
    int16_t Kadence = 0;    // minimum milliseconds between shots
    std::string Vystrel;    // shot sound, a file in the sound folder
    std::string Efekt;      // effect script where a bullet ends
    int16_t F_Posun = 0;    // muzzle offset
    int16_t Rychlost = 0;   // bullet speed, pixels per gravity tick
    int16_t Damage = 0;     // damage of a direct hit
    int16_t Kulka = 0;      // bullet picture and hole type
    bool Firing = false;    // a shot was fired and Kadence has not passed yet
    int16_t Explo = 0;      // non-zero: the effect also plays when a bullet hits a player
    int16_t sameasweapon = 0;  // non-zero: the bullet is drawn with the weapon's own picture
    int16_t XCor = 0;       // bullet start offset
    int16_t YCor = 0;
    int16_t Radius = 0;     // splash radius in pixels; 0 for none
    int16_t Ammo = 0;       // units of ammunition left
    float Gravity = 0;      // how strongly the bullet curves downward
    bool Enabled = false;   // the player owns this weapon
    std::shared_ptr<clsTimer> FireTimer;  // measures Kadence; made on first use
};
