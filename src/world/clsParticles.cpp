// Particle bursts: making the ring of sparks, flying it frame by frame and drawing it.
#include "world/clsParticles.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "core/Convert.h"
#include "core/Random.h"
#include "platform/Display.h"
#include "world/World.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Sparks bend towards straight down; the comparison is made in single precision, so a spark
// flying exactly down stays on its course.
constexpr float kDown = std::numbers::pi_v<float>;
constexpr double kFullCircleDegrees = 360.0;
constexpr double kHalfCircleDegrees = 180.0;
// The angles count from straight up; sine and cosine count from the right.
constexpr double kQuarterTurn = kPi / 2.0;

}  // namespace

clsParticles::clsParticles(std::shared_ptr<platform::Surface> image, Random& rng, const World& world)
    : m_image(std::move(image)), m_rng(&rng), m_world(&world) {}

void clsParticles::CreateExplosion(int32_t x, int32_t y, int16_t count, float curve, int16_t lifeMin,
                                   int16_t lifeRange, int16_t speedMin, int16_t speedRange, float red, float green,
                                   float blue, uint8_t width, uint8_t height, int16_t pull) {
    // Nothing would ever count such a burst as finished, so it would stay for the rest of the game.
    if (count <= 0) return;

    ParticleBurst burst;
    burst.Count = count;
    burst.Curve = curve;
    burst.Red = red;
    burst.Green = green;
    burst.Blue = blue;
    burst.Width = width;
    burst.Height = height;
    burst.Pull = pull;
    burst.Particles.resize(static_cast<size_t>(count));

    const int32_t worldX = round32(x - m_world->MapOffsetX);
    const int32_t worldY = round32(y - m_world->MapOffsetY);
    const double step = kFullCircleDegrees / count;
    for (int16_t i = 1; i <= count; ++i) {
        Particle& particle = burst.Particles[static_cast<size_t>(i - 1)];
        particle.Life = static_cast<int32_t>(Int(m_rng->rnd() * lifeRange + lifeMin));
        particle.Age = 0;
        particle.Speed = static_cast<int32_t>(Int(m_rng->rnd() * speedRange + speedMin));
        particle.Angle = static_cast<float>(step * i * kPi / kHalfCircleDegrees);
        particle.X = worldX;
        particle.Y = worldY;
    }
    m_bursts.push_back(std::move(burst));
}

void clsParticles::Fly(Particle& particle, const ParticleBurst& burst) {
    ++particle.Age;
    const double course = static_cast<double>(particle.Angle) - kQuarterTurn;
    particle.X = round32(particle.Speed * std::cos(course) + particle.X);
    particle.Y = round32(particle.Speed * std::sin(course) + particle.Y);
    const float turn = static_cast<float>(1 - std::abs(static_cast<int32_t>(burst.Pull))) * burst.Curve;
    if (particle.Angle > kDown) particle.Angle -= turn;
    if (particle.Angle < kDown) particle.Angle += turn;
}

void clsParticles::DrawParticle(platform::Display& display, const Particle& particle, const ParticleBurst& burst,
                                double offsetX, double offsetY) {
    if (!m_image) return;
    // The sprite routine's source rectangle names its last column and row.
    static constexpr platform::Rect kWholeImage{0, 0, kImageWidth - 1, kImageHeight - 1};
    int16_t destW = burst.Width;
    int16_t destH = burst.Height;
    const auto alpha = static_cast<float>(1.0 - static_cast<double>(particle.Age) / particle.Life);
    display.ZobrazSprajt(*m_image, static_cast<float>(particle.X + offsetX), static_cast<float>(particle.Y + offsetY),
                         burst.Width, burst.Height, 0, 0, kWholeImage, destW, destH, 0, alpha, burst.Red, burst.Green,
                         burst.Blue, particle.Angle, kImageWidth, kImageHeight);
}

void clsParticles::BltParticles(platform::Display& display, double offsetX, double offsetY) {
    Step(&display, offsetX, offsetY);
}

void clsParticles::BltParticles() { Step(m_display, m_world->MapOffsetX, m_world->MapOffsetY); }

void clsParticles::Step(platform::Display* display, double offsetX, double offsetY) {
    size_t b = 0;
    while (b < m_bursts.size()) {
        ParticleBurst& burst = m_bursts[b];
        bool over = false;
        for (Particle& particle : burst.Particles) {
            if (burst.Finished >= burst.Count) {
                over = true;
                break;
            }
            if (particle.Age >= particle.Life) {
                ++burst.Finished;
                continue;
            }
            Fly(particle, burst);
            if (display) DrawParticle(*display, particle, burst, offsetX, offsetY);
        }
        if (over) {
            m_bursts.erase(m_bursts.begin() + static_cast<std::ptrdiff_t>(b));
            // The burst now in this place waits for the next frame.
        }
        ++b;
    }
}

const ScriptClass& clsParticles::GetScriptClass() const {
    using ScriptFrame = void (clsParticles::*)();
    static const ScriptClass cls = ScriptClass("clsParticles")
                                       .Method("CreateExplosion", &clsParticles::CreateExplosion)
                                       .Method("BltParticles", static_cast<ScriptFrame>(&clsParticles::BltParticles));
    return cls;
}
