// Bullets in flight: their motion and curving, hits on players and walls, splash damage, frags,
// and the frag limit that ends a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Game;
class clsPlayer;
struct WeaponRecord;

struct Shot {
    float X = 0;  // map position
    float Y = 0;
    float Direction = 0;  // radians; the bullet moves by (-sin, cos)
    float Speed = 0;
    float CurveRate = 0;
    float Gravity = 0;
    int16_t Radius = 0;
    int16_t Explo = 0;  // non-zero: the weapon's effect also plays on a player hit
    int16_t Owner = 0;
    int16_t Kulka = 0;
    int16_t Damage = 0;
    std::string Efekt;
    int16_t Picture = -1;  // the weapon's own picture row, or -1 for picture Kulka
};

class ShotList {
public:
    explicit ShotList(Game& game) : m_game(game) {}

    /// A new bullet from a shooter's screen position in a direction, with the weapon's parameters.
    void CreateShot(const clsPlayer& shooter, const WeaponRecord& weapon, float direction);
    /// One step of every bullet.
    void MoveShots();
    void RemoveShot(size_t index);
    /// The first living player whose box holds the map point, or -1.
    int16_t PlayerAtPoint(float x, float y) const;
    /// Splash damage around a bullet.
    void Explode(size_t index);

    const std::vector<Shot>& Shots() const { return m_shots; }
    void Clear() { m_shots.clear(); }

private:
    void HitPlayer(size_t index, int16_t victim);
    void ScoreFrag(clsPlayer& victim, int16_t owner);

    Game& m_game;
    std::vector<Shot> m_shots;
};
