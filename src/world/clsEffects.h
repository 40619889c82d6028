// Scripted effects: short animations (fire, blood, smoke ...) whose script, under skripta\efekty,
// sets up the frame strip, the image, the sound and any particle bursts; the list animates and
// draws them until their last frame has been shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ScriptBinding.h"
#include "startup/clsTimer.h"

class Random;
class clsParticles;
struct Program;
struct World;

namespace platform {
class Display;
class Surface;
}  // namespace platform

/// The effect scripts read so far, by lower-cased file name: each is read from disk once per run.
class EffectScriptCache {
public:
    explicit EffectScriptCache(const Program& program) : m_program(&program) {}

    /// The text of an effect script (file name in any case). Raises GameError (File not found)
    /// when it cannot be read; a script that could not be read is looked for again next time.
    const std::string& Get(const std::string& name);

    /// How many script files have been read from disk.
    int32_t FilesRead() const { return m_filesRead; }

private:
    const Program* m_program;
    std::unordered_map<std::string, std::string> m_scripts;
    int32_t m_filesRead = 0;
};

/// What an effect takes from the running game.
struct EffectServices {
    /// The shared script host, the clock and the game's chance.
    Program& program;
    EffectScriptCache& scripts;
    /// The game's particle system, which effect scripts see as "Particles".
    clsParticles& particles;
    /// The camera offsets.
    const World& world;
};

/// One running effect. Its script sees it as "Effect"; member names are the scripts'.
class clsEffects : public ScriptObject {
public:
    /// Effect images by Typ; GraphicsLayer loads them (type 3 has none).
    static constexpr size_t kImages = 8;
    /// How long each frame of the strip is shown at least.
    static constexpr double kFrameMilliseconds = 50.0;
    /// What each drawn frame takes from the opacity.
    static constexpr double kFadeStep = 0.01;

    explicit clsEffects(const EffectServices& services);

    /// Runs the effect script's init with the effect (at the screen position of the world point
    /// (x, y)) and the particles, then centres the effect's frame on the point, in world
    /// coordinates. Any failure - a missing script, a script error, no script host - leaves the
    /// effect as it is (by default one empty frame, which draws nothing) and is not reported.
    void InitEffect(const std::string& name, float x, float y);

    /// One drawn frame: fades a little and steps to the next frame once kFrameMilliseconds have
    /// passed. Past the last frame the effect asks to be deleted and starts over at frame 0.
    void Anim();

    // Scripts' members.
    float Left() const { return m_left; }
    void SetLeft(float value) { m_left = value; }
    float Top() const { return m_top; }
    void SetTop(float value) { m_top = value; }
    float ScriptX() const { return m_left; }
    float ScriptY() const { return m_top; }
    /// Sets the size of one frame of the strip.
    void Frame(int16_t width, int16_t height);
    int16_t Width() const { return m_width; }
    int16_t Height() const { return m_height; }
    /// The index of the last frame: the strip has frames + 1 frames side by side.
    void SetFrames(int16_t frames) { m_frames = frames; }
    int32_t FrameX() const { return m_frame * m_width; }
    int16_t FrameY() const { return 0; }
    int32_t PictureWidth() const { return (m_frames + 1) * m_width; }
    int16_t PictureHeight() const { return m_height; }
    float Fade() const { return m_fade; }
    /// Whether the effect is added to the screen instead of blended over it.
    bool Alfa() const { return m_additive; }
    void SetAlfa(bool additive) { m_additive = additive; }
    /// The effect image number, 0 .. kImages - 1.
    int16_t Typ() const { return m_typ; }
    void SetTyp(int16_t typ) { m_typ = typ; }
    /// The sound folder under \sound.
    void SetZvuk(std::string folder) { m_zvuk = std::move(folder); }
    /// How many sound variants the folder holds (01.wav, 02.wav ...).
    void SetMaxGen(int16_t variants) { m_maxGen = variants; }
    /// A sound variant picked at random, each time it is asked for.
    std::string Snd() const;
    bool DeleteMe() const { return m_deleteMe; }
    void SetIndex(int16_t index) { m_index = index; }

    // For the engine and tests.
    int16_t Frames() const { return m_frames; }
    int32_t CurrentFrame() const { return m_frame; }
    int16_t Index() const { return m_index; }

    const ScriptClass& GetScriptClass() const override;

private:
    EffectServices m_services;
    float m_left = 0;
    float m_top = 0;
    int16_t m_width = 0;
    int16_t m_height = 0;
    int16_t m_frames = 0;
    int32_t m_frame = 0;
    float m_fade = 1.0f;
    bool m_additive = false;
    int16_t m_typ = 0;
    std::string m_zvuk;
    int16_t m_maxGen = 0;
    bool m_deleteMe = false;
    int16_t m_index = 0;
    clsTimer m_animTimer;
};

/// The effect images by effect Typ; an entry may be null (no image: the effect is not drawn).
using EffectImages = std::array<platform::Surface*, clsEffects::kImages>;

/// The running effects of one game, in the order they were started.
class EffectList {
public:
    /// Plays a sound file ("\sound\...") at a world x, for panning.
    using SoundFunction = std::function<void(const std::string& file, float x)>;

    explicit EffectList(const EffectServices& services) : m_services(services) {}

    /// Called with each new effect's sound; may stay empty.
    SoundFunction PlaySound;

    /// Starts an effect script at the world point (x, y), or at the shot's position (shotX, shotY)
    /// when x or y is 0, then plays its sound.
    clsEffects& SpawnEffect(const std::string& script, float x, float y, float shotX, float shotY);

    /// Animates every effect and draws its current frame at its world position moved by the
    /// offsets; effects past their last frame are removed. The effect that moves up into a removed
    /// one's place misses this pass.
    void DrawEffects(platform::Display& display, const EffectImages& images, double offsetX, double offsetY);

    /// Removes one effect; raises Subscript out of range for an index not in the list.
    void RemoveEffect(size_t index);
    size_t Count() const { return m_effects.size(); }
    clsEffects& operator[](size_t index) { return *m_effects.at(index); }
    const clsEffects& operator[](size_t index) const { return *m_effects.at(index); }
    /// Drops every effect (a new game).
    void Clear() { m_effects.clear(); }

private:
    EffectServices m_services;
    // Effects stay where they are made: a script context holds on to them while it runs.
    std::vector<std::unique_ptr<clsEffects>> m_effects;
};
