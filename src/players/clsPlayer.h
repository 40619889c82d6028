// One combatant: the local player, a remote player or a bot — position, aim, health and frags.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ScriptBinding.h"

class clsPlayer : public ScriptObject {
public:
    static constexpr int16_t kCreatedHealth = 110;
    static constexpr float kCreatedY = 300.0f;
    static constexpr int32_t kStateInAir = 4;

    /// A new player stands at the middle of the screen's width.
    explicit clsPlayer(int32_t screenW) : X(static_cast<float>(screenW) / 2) {}

    uint8_t Player = 0;
    std::string sName;
    bool Bot = false;
    int16_t Health = kCreatedHealth;
    int16_t Frags = 0;
    bool Death = false;
    int32_t State = kStateInAir;
    float X;
    float Y = kCreatedY;
    float WeaponAngle = 1.5707963f;
    uint8_t Weapon = 1;
    uint8_t GetFire = 0;
    float R = 0;
    float G = 0;
    float b = 0;

    const ScriptClass& GetScriptClass() const override;
};
