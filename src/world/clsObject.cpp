// Map objects: frames, bobbing, turning, the respawn wait and the item script.
#include "world/clsObject.h"

#include <cmath>

#include "core/Convert.h"
#include "core/Text.h"
#include "core/TextLimits.h"
#include "engine/Game.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/TextFile.h"

namespace {
// The starting bob phase is rnd times this, cut to a whole number and divided by kBobPhaseScale,
// so it falls between 0 and just under 3.14592; rnd 0.5 gives 157296 / 100000 = 1.57296.
constexpr double kBobPhaseRange = 314592.0;
constexpr double kBobPhaseScale = 100000.0;
// Phase added per drawn frame: one full turn takes about 90 frames (6.283 / 0.07).
constexpr float kBobStep = 0.07f;
constexpr float kFullTurn = 6.28318530717958f;
constexpr double kFramePeriod = 100.0;
}  // namespace

// Without a program there are no timers, so Animate never steps the frames or the respawn wait;
// bobbing and turning still run.
clsObject::clsObject(Program* program) : m_program(program) {
    if (m_program) {
        m_bobPhase = static_cast<float>(Int(m_program->Rng.rnd() * kBobPhaseRange) / kBobPhaseScale);
        m_animTimer = std::make_unique<clsTimer>(*m_program->Clock);
        m_respawnTimer = std::make_unique<clsTimer>(*m_program->Clock);
    }
}

// One frame is the size split evenly and rounded: Width 100 with FramesX 3 gives 33.
int16_t clsObject::FrameWidth() const {
    return FramesX == 1 ? Width : round16(static_cast<double>(Width) / FramesX);
}

int16_t clsObject::FrameHeight() const {
    return FramesY == 1 ? Height : round16(static_cast<double>(Height) / FramesY);
}

void clsObject::SetSpecial(const std::string& name) {
    m_special = name;
    if (name.empty() || !m_program) return;
    // An empty name, or no program, keeps the earlier script; a file that cannot be read empties
    // it, which makes PickUp do nothing.
    const auto bytes = ReadFileBytes(m_program->Resolve("\\skripta\\zbrane\\" + name + ".script"));
    m_script = bytes ? text::FromFileBytes(*bytes) : std::string();
}

void clsObject::Animate(platform::Rect& rect) {
    if (AnimAble && m_animTimer && m_animTimer->Timr(kFramePeriod)) {
        // Columns run first, then rows, wrapping at both ends: with a 2 x 2 grid the steps show
        // (1,1), (2,1), (1,2), (2,2), then (1,1) again.
        ++m_column;
        if (m_row == 0) m_row = 1;  // both counters start at 0 and are 1 from the first step on
        if (m_column > FramesX) {
            ++m_row;
            if (m_row > FramesY) m_row = 1;
            m_column = 1;
        }
        // Frames sit at whole multiples of the rounded size: Width 100 with FramesX 3 puts columns
        // at 0, 33 and 66.
        const int16_t fw = round16(static_cast<double>(Width) / FramesX);
        const int16_t fh = round16(static_cast<double>(Height) / FramesY);
        rect.Left = (m_column - 1) * fw;
        rect.Right = rect.Left + fw;
        rect.Top = (m_row - 1) * fh;
        rect.Bottom = rect.Top + fh;
    } else if (AnimAble && m_column > 0) {
        // Between steps the current frame stays in view.
        const int16_t fw = round16(static_cast<double>(Width) / FramesX);
        const int16_t fh = round16(static_cast<double>(Height) / FramesY);
        // Until the first step, m_column is 0 and the caller's rectangle is left as it was.
        rect = {(m_column - 1) * fw, (m_row - 1) * fh, (m_column - 1) * fw + fw, (m_row - 1) * fh + fh};
    }
    if (PickUpAble) {
        // The first call starts the wait; once SetRespawn milliseconds have passed the item returns.
        if (Respawn && m_respawnTimer && m_respawnTimer->TimerTo(SetRespawn)) mTmr_Tick();
        m_bobPhase += kBobStep;
        // Y moves by half the sine each frame, so over one turn the item swings by up to about 14
        // pixels and comes back.
        Y += std::sin(m_bobPhase) / 2;
        // The phase goes back to exactly 0, not to what is past a full turn.
        if (m_bobPhase >= kFullTurn) m_bobPhase = 0;
    }
    if (Rotating) {
        Angle += RotateSpeed;
        // Past a full turn the angle becomes 2 pi minus itself: 6.30 turns into about -0.017, and
        // the turning carries on from there.
        if (Angle > kFullTurn) Angle = kFullTurn - Angle;
    }
}

void clsObject::mTmr_Tick() {
    // A temporary item keeps Respawn set, so it does not come back.
    if (!Docasny) Respawn = false;
}

void clsObject::PickUp(int16_t, int16_t player) {
    // In any of these cases nothing happens and Respawn is left as it was.
    if (!PickUpAble || m_script.empty() || !m_program || !m_program->ScriptHost) return;
    // Respawn is set before the script runs, so the item waits to come back even when its script
    // fails.
    Respawn = true;
    try {
        ScriptControl& host = *m_program->ScriptHost;
        clsScripts script(*m_program);
        // Steps in order: the host is reset, then given the item script, then the three objects,
        // and only then is "proc" run.
        host.Reset();
        host.AddCode(m_script);
        host.AddObject("Script", script, true);
        host.AddObject("Player", m_program->Players.At(player), true);
        host.AddObject("Item", *this, true);
        host.Run("proc");
    } catch (const GameError&) {
        // A broken item script costs the pick-up, never the game.
    }
}

namespace {

// Refuses 0 and negative values with Invalid procedure call; the throw comes before the field is
// assigned, so it keeps its old value.
int16_t AtLeastOne(int16_t value) {
    if (value < 1) throw GameError(ErrorNumber::kInvalidProcedureCall, "Invalid procedure call or argument");
    return value;
}

}  // namespace

void clsObject::LetWidth(int16_t value) { Width = AtLeastOne(value); }
void clsObject::LetHeight(int16_t value) { Height = AtLeastOne(value); }
void clsObject::LetFramesX(int16_t value) { FramesX = AtLeastOne(value); }
void clsObject::LetFramesY(int16_t value) { FramesY = AtLeastOne(value); }

void clsObject::LetJmeno(const std::string& name) {
    CheckScriptText(name);
    Jmeno = name;
}

// Going through SetSpecial means a script that sets Special also loads that item script.
void clsObject::LetSpecial(const std::string& name) {
    CheckScriptText(name);
    SetSpecial(name);
}

void clsObject::LetSpecVal(const std::string& value) {
    CheckScriptText(value);
    SpecVal = value;
}

const ScriptClass& clsObject::GetScriptClass() const {
    using Access = ScriptClass::FieldAccess;
    // Built once, on the first call, and shared by every object. Width and Height are read
    // directly but written through their Let methods; FramesX and FramesY can only be written;
    // AnimAble, Rotating, SetRespawn and Docasny are write-only; Angle is read-only; scripts reach
    // Pruchodnost as "Průchodnost".
    static const ScriptClass cls = ScriptClass("clsObject")
                                       .Field("Visible", &clsObject::Visible)
                                       .Field("Index", &clsObject::Index)
                                       .Field("X", &clsObject::X)
                                       .Field("Y", &clsObject::Y)
                                       .Field("Width", &clsObject::Width, &clsObject::LetWidth)
                                       .Field("Height", &clsObject::Height, &clsObject::LetHeight)
                                       .Property("FramesX", nullptr, &clsObject::LetFramesX)
                                       .Property("FramesY", nullptr, &clsObject::LetFramesY)
                                       .Property("FrameWidth", &clsObject::FrameWidth, nullptr)
                                       .Property("FrameHeight", &clsObject::FrameHeight, nullptr)
                                       .Field("AnimAble", &clsObject::AnimAble, Access::kWriteOnly)
                                       .Field("Typ", &clsObject::Typ)
                                       .Field("Jmeno", &clsObject::Jmeno, &clsObject::LetJmeno)
                                       .Field("D3D", &clsObject::D3D)
                                       .Field("Blend", &clsObject::Blend)
                                       .Property("AlfaBlend", &clsObject::GetAlfaBlend, &clsObject::LetAlfaBlend)
                                       .Field("Angle", &clsObject::Angle, Access::kReadOnly)
                                       .Field("Rotating", &clsObject::Rotating, Access::kWriteOnly)
                                       .Field("RotateSpeed", &clsObject::RotateSpeed)
                                       .Field("PickUpAble", &clsObject::PickUpAble)
                                       .Field("Respawn", &clsObject::Respawn)
                                       .Field("SetRespawn", &clsObject::SetRespawn, Access::kWriteOnly)
                                       .Field("Docasny", &clsObject::Docasny, Access::kWriteOnly)
                                       .Property("Special", &clsObject::Special, &clsObject::LetSpecial)
                                       .Field("SpecVal", &clsObject::SpecVal, &clsObject::LetSpecVal)
                                       .Field("Průchodnost", &clsObject::Pruchodnost)
                                       .Method("PickUp", &clsObject::PickUp)
                                       .Method("ScriptSetRespawn", &clsObject::ScriptSetRespawn)
                                       .Method("mTmr_Tick", &clsObject::mTmr_Tick)
                                       .Method("ClearRespawn", &clsObject::ClearRespawn);
    return cls;
}
