// One piece of a map: a platform, a decoration or an item that can be picked up, in the back or
// the front layer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ScriptBinding.h"

class clsObject : public ScriptObject {
public:
    /// Milliseconds an item waits before it comes back.
    static constexpr int16_t kDefaultRespawn = 15000;

    bool Visible = true;
    int16_t Index = 0;
    float X = 0;
    float Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t FramesX = 1;
    int16_t FramesY = 1;
    bool AnimAble = false;
    int16_t Typ = 0;
    std::string Jmeno;
    bool D3D = true;
    float Blend = 1;
    bool AlfaBlend = false;
    float Angle = 0;
    bool Rotating = false;
    float RotateSpeed = 0;
    bool PickUpAble = false;
    bool Respawn = false;
    int16_t SetRespawn = kDefaultRespawn;
    bool Docasny = false;
    std::string Special;
    std::string SpecVal;

    /// Width of one animation frame.
    int16_t FrameWidth() const;
    /// Height of one animation frame.
    int16_t FrameHeight() const;

    const ScriptClass& GetScriptClass() const override;
};
