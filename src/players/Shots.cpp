// Bullets: flight, hits, splash and frags.
#include "players/Shots.h"


#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "engine/Game.h"
#include "net/clsNet.h"
#include "players/clsGravity.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"

namespace {
// Keeps the bullets in flight as a vector of Shot values in screen coordinates, since the map
// offset is subtracted when a shot is made and whenever a player is tested against it. CreateShot
// appends a bullet from the shooter and weapon record. Each MoveShots call steps every bullet and
// tests it first against players, then against the collision grid. A player hit goes through
// HitPlayer, and a solid cell goes through Explode when the shot has a radius, then leaves a hole
// and an effect. Health changes only for shots owned by the local player or outside a net game,
// and those changes are also sent over the network.
constexpr float kStartX = 5.0f;
constexpr float kStartY = 45.0f;
constexpr float kStartReach = 40.0f;
constexpr float kSpreadUnit = 50.0f;
constexpr float kMaxCurveRate = 0.05f;
constexpr float kFullTurn = 6.28318530717958f;
constexpr float kBoxWidth = 40.0f;
constexpr float kBoxHeight = 100.0f;
constexpr float kCentreX = 10.0f;
constexpr float kCentreY = 40.0f;
constexpr double kTile = World::kTileSize;
const char* const kHitSound = "\\sound\\misc\\hit.wav";

// Pushes a hit player one pixel along the bullet's direction (a direct hit or a splash), unless
// that puts it into a wall, where it would be stuck.
void KnockBack(clsPlayer& p, float direction) {
    const float dx = -std::sin(direction);
    const float dy = std::cos(direction);
    p.SetX(p.X() + dx);
    p.Y += dy;
    if (p.JeKolize()) {
        p.SetX(p.X() - dx);
        p.Y -= dy;
    }
}
}  // namespace

void ShotList::CreateShot(const clsPlayer& shooter, const WeaponRecord& weapon, float direction) {
    const World& world = m_game.world;
    Shot shot;
    // The muzzle sits 5 and 45 pixels from the shooter's corner, plus the weapon's offsets, then
    // 40 pixels along the aim. With -sin and +cos, direction 0 points down the screen.
    shot.X = static_cast<float>(shooter.X() + kStartX + weapon.XCor - std::sin(direction) * kStartReach -
                                world.MapOffsetX);
    shot.Y = static_cast<float>(shooter.Y + kStartY + weapon.YCor + std::cos(direction) * kStartReach -
                                world.MapOffsetY);
    shot.Radius = weapon.Radius;
    shot.Explo = weapon.Explo;
    shot.Speed = static_cast<float>(CByte(static_cast<double>(weapon.Rychlost)));
    shot.Gravity = weapon.Gravity;
    shot.Owner = shooter.Player;
    shot.Kulka = weapon.Kulka;
    shot.Damage = weapon.Damage;
    shot.Efekt = weapon.Efekt;
    shot.Picture = weapon.sameasweapon != 0 ? round16(weapon.Posun / 2.0) : -1;
    // Every bullet strays a little: at least 1/50 rad, more with the weapon's spread.
    Random& random = m_game.program.Rng;
    // rnd stays below 1, so k runs from 1 to Rozptyl+1 inclusive. For Rozptyl 0, k is 1 and the
    // stray is ±0.02 rad. The next line picks the sign with an even chance.
    float k = static_cast<float>(Int(random.rnd() * weapon.Rozptyl + 1));
    if (Int(random.rnd() * 2 + 1) == 1) k = -k;
    shot.Direction = direction + k / kSpreadUnit;
    m_shots.push_back(shot);
}

// Returns the first live player whose 40 by 100 box strictly contains the point, or -1 when no
// player's box does.
int16_t ShotList::PlayerAtPoint(float x, float y) const {
    PlayerArray& players = m_game.program.Players;
    const World& world = m_game.world;
    for (int i = 1; i <= players.UpperBound(); ++i) {
        const clsPlayer& p = players.At(i);
        const auto px = static_cast<float>(p.X() - world.MapOffsetX);
        const auto py = static_cast<float>(p.Y - world.MapOffsetY);
        if (px < x && x < px + kBoxWidth && py < y && y < py + kBoxHeight && !p.Death()) return static_cast<int16_t>(i);
    }
    return -1;
}

// Counts a frag only once per death, and only when health has reached zero or below; the Fragged
// flag blocks a second count from a later hit or splash.
void ShotList::ScoreFrag(clsPlayer& victim, int16_t owner) {
    if (victim.Fragged || victim.Health() > 0) return;
    victim.Fragged = true;
    clsPlayer& shooter = m_game.program.Players.At(owner);
    shooter.SetFrags(CInt(static_cast<double>(shooter.Frags()) + 1));
    m_game.program.Results.StoreFrags(owner, shooter.Frags());
}

void ShotList::HitPlayer(size_t index, int16_t victim) {
    Program& program = m_game.program;
    // The shot is copied because RemoveShot at the end erases the element the index names.
    const Shot shot = m_shots[index];
    clsPlayer& p = program.Players.At(victim);
    if (p.Bot && victim != program.LocalPlayer) m_game.Bots.Attacked(victim, shot.Owner);
    const bool ownerLocal = shot.Owner == program.LocalPlayer;
    if (ownerLocal || !m_game.NetGame) {
        // A direct hit takes the full damage plus the mod's bonus.
        p.SetHealth(CInt(static_cast<double>(p.Health()) - (shot.Damage + program.Mod.DamageBonus)));
        if (ownerLocal) ++m_game.ShotsHit;
        if (clsNet* net = m_game.Net()) net->SendHurt(victim, shot.Damage, static_cast<uint8_t>(shot.Owner));
    }
    KnockBack(p, shot.Direction);
    ScoreFrag(p, shot.Owner);
    m_game.Effects.SpawnEffect("blood.script", shot.X, shot.Y, shot.X, shot.Y);
    if (shot.Explo != 0) m_game.Effects.SpawnEffect(shot.Efekt, shot.X, shot.Y, shot.X, shot.Y);
    if (ownerLocal && m_game.PlaySound) m_game.PlaySound(kHitSound, shot.X, m_game.ListenerX());
    RemoveShot(index);
}

// Hits every player whose centre, 10 and 40 pixels into the box, lies within Radius of the shot;
// the shooter is included. The shot is left in the list for the caller to remove.
void ShotList::Explode(size_t index) {
    Program& program = m_game.program;
    const World& world = m_game.world;
    const Shot shot = m_shots[index];
    const double radiusSquared = static_cast<double>(shot.Radius) * shot.Radius;
    for (int i = 1; i <= program.Players.UpperBound(); ++i) {
        clsPlayer& p = program.Players.At(i);
        const double dy = p.Y + kCentreY - world.MapOffsetY - shot.Y;
        const double dx = p.X() + kCentreX - world.MapOffsetX - shot.X;
        if (radiusSquared < round32(dy * dy + dx * dx)) continue;
        if (p.Bot && i != program.LocalPlayer) m_game.Bots.Attacked(static_cast<int16_t>(i), shot.Owner);
        const bool ownerLocal = shot.Owner == program.LocalPlayer;
        if (ownerLocal || !m_game.NetGame) {
            // A splash takes half the damage, truncated, and no mod bonus; a shot with Damage 25
            // removes 12 health.
            p.SetHealth(CInt(Int(p.Health() - Int(shot.Damage / 2.0))));
            if (clsNet* net = m_game.Net()) {
                net->SendHurt(static_cast<int16_t>(i), round16(shot.Damage / 2.0), static_cast<uint8_t>(shot.Owner));
            }
        }
        KnockBack(p, shot.Direction);
        ScoreFrag(p, shot.Owner);
        if (ownerLocal && m_game.PlaySound) m_game.PlaySound(kHitSound, shot.X, m_game.ListenerX());
    }
}

void ShotList::RemoveShot(size_t index) {
    if (index >= m_shots.size()) RaiseSubscript();
    m_shots.erase(m_shots.begin() + static_cast<std::ptrdiff_t>(index));
}

void ShotList::MoveShots() {
    const World& world = m_game.world;
    const size_t count = m_shots.size();
    // The current size is checked as well because removals during the pass shorten the vector.
    for (size_t i = 0; i < count && i < m_shots.size(); ++i) {
        Shot& shot = m_shots[i];
        shot.X -= shot.Speed * std::sin(shot.Direction);
        shot.Y += shot.Speed * std::cos(shot.Direction);
        // Bullets bend toward straight down at a rate that grows to its limit.
        if (shot.CurveRate < kMaxCurveRate) shot.CurveRate += shot.Gravity;
        // Of the two comparisons, only one can apply in a step. Below 2π the direction grows
        // toward 2π, which is the same heading as 0, straight down. With Gravity 0.01 the rate
        // climbs 0.01, 0.02 and so on, and stops growing once it reaches 0.05.
        if (shot.Direction > kFullTurn) shot.Direction -= shot.CurveRate;
        if (shot.Direction < kFullTurn) shot.Direction += shot.CurveRate;

        const int16_t victim = PlayerAtPoint(shot.X, shot.Y);
        // A bullet passes through its own shooter.
        if (victim != -1 && victim != shot.Owner) {
            HitPlayer(i, victim);
            continue;
        }
        const double column = Int(shot.X / kTile);
        const double row = Int(shot.Y / kTile);
        // A bullet that leaves the grid is gone; one that meets a solid cell ends there.
        if (!Grid<uint8_t>::Contains(column, row)) {
            RemoveShot(i);
            continue;
        }
        // A zero cell is open, so the shot flies on.
        if (world.CollisionMap.At(static_cast<int>(column), static_cast<int>(row)) == 0) continue;
        if (shot.Radius > 0) Explode(i);
        // Explode leaves the shot at index i, so it is copied here before removal.
        const Shot ended = m_shots[i];
        // New holes stop once the count passes 20.
        if (m_game.Holes.Count() <= 20) {
            const clsPlayer& owner = m_game.program.Players.At(ended.Owner);
            // The hole's kind comes from the owner's WeapKulka when the owner's count() is
            // positive, otherwise from the shot's own Kulka.
            m_game.Holes.Add(ended.X, ended.Y, static_cast<uint8_t>(owner.count() > 0 ? owner.WeapKulka() : ended.Kulka));
        }
        m_game.Effects.SpawnEffect(ended.Efekt, ended.X, ended.Y, ended.X, ended.Y);
        RemoveShot(i);
    }
}
