// Particle bursts: sparks that fly out from a point in a ring, bend towards the ground and fade
// with age. Effect scripts start them as "Particles"; the game draws them once per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ScriptBinding.h"

class Random;
struct World;

namespace platform {
class Display;
class Surface;
}  // namespace platform

/// One spark of a burst. Angles are in radians with 0 straight up, pi/2 right and pi down.
struct Particle {
    int32_t Life = 0;
    int32_t Age = 0;
    int32_t Speed = 0;
    float Angle = 0;
    /// World position.
    int32_t X = 0;
    int32_t Y = 0;
};

/// The sparks of one explosion and how they are drawn.
struct ParticleBurst {
    int16_t Count = 0;
    float Curve = 0;
    float Red = 1;
    float Green = 1;
    float Blue = 1;
    uint8_t Width = 0;
    uint8_t Height = 0;
    int16_t Pull = 0;
    /// Sparks seen past their life, counted again on every frame after it.
    int32_t Finished = 0;
    std::vector<Particle> Particles;
};

class clsParticles : public ScriptObject {
public:
    /// The size of the spark image (\gfx\particle1.bmp).
    static constexpr int16_t kImageWidth = 15;
    static constexpr int16_t kImageHeight = 3;

    /// image: the spark image, drawn tinted (nullptr draws nothing, for tests); rng: the game's
    /// chance; world: whose camera offsets turn script (screen) positions into world positions.
    clsParticles(std::shared_ptr<platform::Surface> image, Random& rng, const World& world);

    /// The spark image, once the display has loaded it.
    void SetImage(std::shared_ptr<platform::Surface> image) { m_image = std::move(image); }
    /// The display that scripts' BltParticles() draws on (nullptr: the sparks fly undrawn).
    void SetDisplay(platform::Display* display) { m_display = display; }

    /// Starts a burst of count sparks at the screen position (x, y), spread evenly round a ring
    /// (the last one straight up). Each lives lifeMin + rnd * lifeRange frames and flies
    /// speedMin + rnd * speedRange pixels a frame, both rounded down. Every frame curve * (1 - |pull|)
    /// bends it towards straight down, so pull 1 flies straight. A burst without sparks is not kept.
    void CreateExplosion(int32_t x, int32_t y, int16_t count, float curve, int16_t lifeMin, int16_t lifeRange,
                         int16_t speedMin, int16_t speedRange, float red, float green, float blue, uint8_t width,
                         uint8_t height, int16_t pull);

    /// Moves, bends and draws every living spark (at its world position moved by the offsets) once
    /// per frame. A burst whose sparks are all past their life ends on the frame after; the burst
    /// that moves up into its place waits for the next frame.
    void BltParticles(platform::Display& display, double offsetX, double offsetY);
    /// The same for scripts: on the display set with SetDisplay, by the world's camera offsets.
    void BltParticles();

    size_t BurstCount() const { return m_bursts.size(); }
    const ParticleBurst& Burst(size_t index) const { return m_bursts.at(index); }
    /// Drops every burst (a new game).
    void Clear() { m_bursts.clear(); }

    const ScriptClass& GetScriptClass() const override;

private:
    /// Moves one spark a frame on and bends its course.
    static void Fly(Particle& particle, const ParticleBurst& burst);
    void Step(platform::Display* display, double offsetX, double offsetY);
    void DrawParticle(platform::Display& display, const Particle& particle, const ParticleBurst& burst,
                      double offsetX, double offsetY);

    std::shared_ptr<platform::Surface> m_image;
    platform::Display* m_display = nullptr;
    Random* m_rng;
    const World* m_world;
    std::vector<ParticleBurst> m_bursts;
};
