// One piece of a map: a platform, a decoration or an item that can be picked up, in the back or
// the front layer. It animates through a grid of frames, can turn, bobs while it can be picked up,
// and after a pick-up waits out its respawn time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/ScriptBinding.h"
#include "startup/clsTimer.h"

struct Program;

class clsObject : public ScriptObject {
public:
    /// Milliseconds an item waits before it comes back.
    static constexpr int16_t kDefaultRespawn = 15000;
    /// AlfaBlend's value for additive drawing, as scripts read and write it.
    static constexpr int16_t kAdditive = -1;

    /// An object of the running program (its clock, chance and script host); without one it only
    /// holds its fields.
    explicit clsObject(Program* program = nullptr);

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
    std::string SpecVal;
    int16_t Pruchodnost = 0;

    /// The special name; setting a non-empty one reads skripta\zbrane\<name>.script as the item's script.
    const std::string& Special() const { return m_special; }
    void SetSpecial(const std::string& name);
    const std::string& ItemScript() const { return m_script; }

    /// Width of one animation frame.
    int16_t FrameWidth() const;
    /// Height of one animation frame.
    int16_t FrameHeight() const;

    /// One drawn frame: advances the animation (every 100 ms), the respawn wait, the bobbing and the
    /// turning, and sets the rectangle to the current frame when the object animates.
    void Animate(platform::Rect& rect);
    /// Runs the item's script "proc" for the player who reached it, when it can be picked up and has a
    /// script; the item then waits to come back. Any failure ends it quietly.
    void PickUp(int16_t unused, int16_t player);
    /// The respawn wait is over: the item is back, unless it was temporary.
    void mTmr_Tick();
    void ScriptSetRespawn(bool value) { Respawn = value; }
    /// The item is back at once.
    void ClearRespawn() { Respawn = false; }

    /// Every public member, for the scripts that are handed the object ("Item" in item scripts).
    const ScriptClass& GetScriptClass() const override;

    // Script faces of the fields a script may not set to anything at all. Sizes and frame counts
    // below 1 would leave the object impossible to draw, so they are refused where the script sets
    // them; texts are bounded as every text a script hands over.
    void LetWidth(int16_t value);
    void LetHeight(int16_t value);
    void LetFramesX(int16_t value);
    void LetFramesY(int16_t value);
    /// Additive drawing as the 16-bit value scripts see: -1 (all bits set) is additive.
    int16_t GetAlfaBlend() const { return AlfaBlend ? kAdditive : 0; }
    void LetAlfaBlend(int16_t value) { AlfaBlend = value == kAdditive; }
    void LetJmeno(const std::string& name);
    void LetSpecial(const std::string& name);
    void LetSpecVal(const std::string& value);

private:
    Program* m_program;
    std::string m_special;
    std::string m_script;
    int16_t m_column = 0;
    int16_t m_row = 0;
    float m_bobPhase = 0;
    std::unique_ptr<clsTimer> m_animTimer;
    std::unique_ptr<clsTimer> m_respawnTimer;
};
