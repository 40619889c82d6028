// A falling body on the collision grid: it falls faster and faster until it lands, and drifts
// sideways in a direction chosen once. The flung parts of a fragged player are such bodies.
#pragma once

#include <functional>
#include <string>

class Random;
struct World;

class clsGravity {
public:
    /// Spawns the named effect at a map point (the landing splash).
    using EffectSpawner = std::function<void(const std::string& script, float x, float y)>;

    clsGravity(const World& world, Random& random, EffectSpawner spawn)
        : m_world(world), m_random(random), m_spawn(std::move(spawn)) {}

    /// Whether the cell under the point (one row below its own cell) is solid. Cells outside the
    /// grid count as solid, so a body never falls out of the map.
    bool TestKolize(float x, float y, float offX, float offY) const;
    /// One fall step: the body's new Y.
    float Grav(float x, float y, float offX, float offY, const std::string& script);
    /// One drift step: the body's new X.
    float BlowX(float x, float y, float offX, float offY, const std::string& script);

private:
    const World& m_world;
    Random& m_random;
    EffectSpawner m_spawn;
    double m_fallCounter = 0;
    int16_t m_fallSpeed = 0;
    float m_lastY = 0;
    float m_blowAngle = 0;
    bool m_blowChosen = false;
};

/// Whether a collision-grid cell is solid; cells outside the grid count as solid.
bool IsSolidCell(const World& world, int column, int row);
/// The same for a whole-numbered cell computed in floating point.
bool IsSolidCell(const World& world, double column, double row);
