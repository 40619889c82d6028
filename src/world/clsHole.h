// Bullet holes left on the map: each one stays a few seconds, then fades out; the list draws them
// from the holes strip every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class IClock;
class Display;
class Surface;
}  // namespace platform

/// One bullet hole on the map.
class clsHole {
public:
    /// The holes strip holds this many images, one above the other.
    static constexpr int kTypes = 4;
    /// How long a hole stays at full strength before it starts to fade.
    static constexpr double kLifeMilliseconds = 5000.0;
    static constexpr float kStartVisibility = 0.6f;
    /// What one frame of fading takes from the visibility.
    static constexpr double kFadeStep = 0.02;

    explicit clsHole(const platform::IClock& clock) : m_clock(&clock) {}

    /// Stamps the hole with the clock's time and gives it its image (0 .. kTypes - 1).
    void Create(uint8_t typ);
    /// Before the hole has lived its time: false, nothing changes. After: fades it by one step and
    /// answers whether it has faded out. A clock set back counts the same as one gone forward.
    bool TimeToDelete();

    uint8_t Typ() const { return m_typ; }
    float Visiblity() const { return m_visibility; }
    /// The clock's time when the hole was made.
    double Created() const { return m_created; }

    /// World position of the hole's top-left corner.
    float X = 0;
    float Y = 0;

private:
    const platform::IClock* m_clock;
    uint8_t m_typ = 0;
    float m_visibility = kStartVisibility;
    double m_created = 0.0;
};

/// The holes of one game, oldest first.
class HoleList {
public:
    /// The list stops taking holes once it holds this many.
    static constexpr size_t kMaxHoles = 21;
    /// One image of the holes strip, and the whole strip.
    static constexpr int16_t kHoleWidth = 20;
    static constexpr int16_t kHoleHeight = 10;
    static constexpr int16_t kStripWidth = kHoleWidth;
    static constexpr int16_t kStripHeight = kHoleHeight * clsHole::kTypes;

    explicit HoleList(const platform::IClock& clock) : m_clock(&clock) {}

    /// Makes a hole at a world position, unless the list is already full.
    void Add(float x, float y, uint8_t typ);

    /// Draws every hole at its world position moved by the camera offsets, then ages it. Holes that
    /// faded out go after the whole pass, so each is drawn once more in the frame it expires. With
    /// no holes surface nothing is drawn, but the holes still age.
    void Draw(platform::Display& display, platform::Surface* holes, double offsetX, double offsetY);

    size_t Count() const { return m_holes.size(); }
    const clsHole& operator[](size_t index) const { return m_holes.at(index); }
    /// Forgets every hole (a new game).
    void Clear() { m_holes.clear(); }

private:
    const platform::IClock* m_clock;
    std::vector<clsHole> m_holes;
};
