// The combatant: spawning, animation, movement, aim, firing and weapon slots, health and death.
#include "players/clsPlayer.h"

#include <cmath>
#include <cstdlib>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "engine/Game.h"
#include "net/clsNet.h"
#include "players/clsGravity.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "startup/mdlLoad.h"
#include "world/World.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTile = World::kTileSize;
// Ammunition given to slot 1 at each spawn.
constexpr int16_t kStartingAmmo = 30;
constexpr double kAnimationPeriod = 100.0;
constexpr double kRespawnDelay = 2000.0;
constexpr float kDeathFadeStep = 0.01f;
// A weapon whose Kadence is exactly 10 is ready again on every animation frame: Animate clears
// Firing for it whatever its timer says.
constexpr int16_t kKadenceAtOnce = 10;
// While the weapon is being changed, MachniWeapon swings the aim 10 degrees per call: facing right
// until it reaches 136, facing left until it drops below 225.
constexpr int kWeaponLowerStep = 10;
constexpr int kWeaponDownRight = 136;
constexpr int kWeaponDownLeft = 225;
// For the shadow, each empty row scanned adds 0.04 blend, and at most 32 rows below the feet are
// searched.
constexpr float kShadowStep = 0.04f;
constexpr int kShadowSearchRows = 32;
constexpr float kFeetDrop = 70.0f;
// Collision samples three rows in one column, starting 10 pixels above Y.
constexpr float kHeadRise = 10.0f;
constexpr int kBodyRows = 3;
// LetFire's wall test point: the weapon position plus (45, 5), then 60 pixels along the aim.
constexpr float kMuzzleX = 45.0f;
constexpr float kMuzzleY = 5.0f;
constexpr float kMuzzleReach = 60.0f;
constexpr float kFireOffsetX = 55.0f;
// Spawn and death effects are placed 10 and 30 pixels from the player's whole-numbered origin.
constexpr float kEffectX = 10.0f;
constexpr float kEffectY = 30.0f;
constexpr int kSoundVariants = 4;
constexpr int kFacingRightHeadShift = 8;
constexpr int kWalkingRightLegsShift = 12;
constexpr uint8_t kLegsRowsRight = 3;
// The aim travels in thousandths of a radian, and is told again once it has moved a fifth of one.
constexpr double kAngleScale = 1000.0;
constexpr double kAngleSteps = 5.0;

// The dropped weapon of each slot: the object's picture row and item name.
struct DropIdentity {
    int16_t Typ;
    const char* Name;
};
// Slots 2 to 6 map to these entries in order, as slot minus kFirstDroppedSlot. Any other slot
// drops an item with an empty name and row 0.
constexpr std::array<DropIdentity, 5> kDrops = {{{0, "shotgun"}, {1, "autogun"}, {3, "crossbow"}, {4, "bazooka"},
                                                 {5, "ammo_gren"}}};
constexpr int kFirstDroppedSlot = 2;
constexpr int16_t kDroppedWidth = 64;
constexpr int16_t kDroppedHeight = 32;

// A random digit from 1 to 4, as text, to pick one of the numbered sound files.
std::string Digit(Random& random) { return std::to_string(static_cast<int>(Int(random.rnd() * kSoundVariants + 1))); }

}  // namespace

clsPlayer::clsPlayer(Program& program)
    : m_program(program), m_x(static_cast<float>(program.ScreenW) / 2) {}

clsPlayer::~clsPlayer() = default;

uint8_t clsPlayer::CByteChecked(int16_t value) { return CByte(static_cast<double>(value)); }

Game* clsPlayer::CurrentGame() const { return m_program.CurrentGame; }

bool clsPlayer::IsLocal() const { return Player == m_program.LocalPlayer; }

clsNet* clsPlayer::LocalNet() const {
    Game* game = CurrentGame();
    // Only the local player's changes are sent from here. For other players, or without a game or
    // a net, this is null and every send is skipped.
    return game && IsLocal() ? game->Net() : nullptr;
}

void clsPlayer::ShiftWorld(float dx, float dy) const {
    if (Game* game = CurrentGame()) game->MoveWorld(dx, dy, false);
}

WeaponRecord& clsPlayer::Slot() {
    // m_weapon is 1-based: 0, or a number past the slot count, raises a subscript error.
    if (m_weapon < 1 || m_weapon > m_slots.size()) RaiseSubscript();
    return m_slots[m_weapon - 1u];
}

const WeaponRecord& clsPlayer::Slot() const { return const_cast<clsPlayer*>(this)->Slot(); }

const WeaponRecord& clsPlayer::WeaponSlot(int index) const {
    if (index < 1 || static_cast<size_t>(index) > m_slots.size()) RaiseSubscript();
    return m_slots[static_cast<size_t>(index - 1)];
}

float clsPlayer::Fire_X() const { return m_x + m_geometry.Weapon.cor_x - kFireOffsetX; }

void clsPlayer::PlayPositioned(const std::string& file) {
    Game* game = CurrentGame();
    // Nothing plays without a game or its sound hook. The hook gets the player's map X and the
    // listener's X.
    if (game && game->PlaySound) {
        game->PlaySound(file, static_cast<float>(m_x - game->world.MapOffsetX),
                        game->ListenerX());
    }
}

void clsPlayer::PlaySound(const std::string& file) { PlayPositioned("\\sound\\" + file); }

void clsPlayer::InitializePlayer(const std::string& skin) {
    // The geometry is read into a copy, so a missing skin keeps the previous one.
    const auto script = ReadFileBytes(m_program.Resolve("\\skripta\\skins\\" + skin + ".script"));
    // A missing script raises before anything changes.
    if (!script) RaiseFileNotFound();
    SkinGeometry geometry = m_geometry;
    ApplySkinScript(text::FromFileBytes(*script), geometry);
    // The surfaces are loaded before the geometry is committed, so if loading throws, m_geometry
    // and m_skin keep the old skin.
    if (Game* game = CurrentGame(); game && game->LoadSkinSurfaces) game->LoadSkinSurfaces(Player, skin);
    m_geometry = geometry;
    m_skin = skin;

    // The weapons are reloaded at each spawn, so every slot starts empty and disabled. Only slot 1
    // is then enabled, given 30 rounds and selected.
    LoadWeapons();
    m_weapon = 1;
    m_slots.front().Enabled = true;
    m_slots.front().Ammo = kStartingAmmo;
    SetHealth(kFullHealth);
    InitOnSwapPoint(false, 0);
}

void clsPlayer::LoadWeapons() {
    ScriptControl& host = *m_program.ScriptHost;
    clsScripts weapons(m_program);
    // The host is reset and reloaded every time. init runs before Player is added, so only w_count
    // and the calls after it can use Player.
    host.Reset();
    host.AddObject("Weapons", weapons, true);
    host.AddCode(OpenFile(m_program.Resolve("\\skripta\\zbrane\\all.script"), m_program.LogWriter));
    host.Run("init");
    host.AddObject("Player", *this, true);
    const int16_t slots = FromScript<int16_t>(host.Run("w_count"));
    // A w_count below 1 raises, so the table always has the slot 1 that InitializePlayer sets up.
    if (slots < 1) RaiseSubscript();
    std::vector<WeaponRecord> table(static_cast<size_t>(slots));
    for (int16_t i = 1; i <= slots; ++i) {
        // SetIndex selects the weapon whose fields Record copies; the per-player state is then
        // cleared.
        weapons.SetIndex(i);
        table[static_cast<size_t>(i - 1)] = weapons.Record();
        table[static_cast<size_t>(i - 1)].Ammo = 0;
        table[static_cast<size_t>(i - 1)].Enabled = false;
        table[static_cast<size_t>(i - 1)].Firing = false;
    }
    // The slots are replaced only after every record has been read, so a failure midway keeps the
    // old slots.
    m_slots = std::move(table);
}

void clsPlayer::InitOnSwapPoint(bool fixed, int16_t point) {
    Fragged = false;
    Game* game = CurrentGame();
    if (!game) return;
    World& world = game->world;
    const auto count = static_cast<int>(world.SwapPoints.size());
    // A random point lies in 1 to count for rnd() in [0, 1); a fixed call uses the given point.
    // With no swap points, count is 0 and any choice raises.
    const int chosen = fixed ? point : static_cast<int>(Int(m_program.Rng.rnd() * count + 1));
    if (chosen < 1 || chosen > count) RaiseSubscript();
    Sync.SwapPoint = static_cast<int16_t>(chosen);
    // Each respawn is told once, by the machine whose player it is; a told one is not told again.
    if (clsNet* net = LocalNet(); net && !fixed) net->SendSwapInit(Player, static_cast<int16_t>(chosen));
    const SwapPoint& swap = world.SwapPoints[static_cast<size_t>(chosen - 1)];
    // Swap points are given in cells; multiplying by the tile size gives map pixels.
    const double px = swap.X * kTile;
    const double py = swap.Y * kTile;
    // The view centres on the local player's new place, whether the player or the autopilot plays him.
    if (IsLocal()) {
        game->GlideDir = 0;
        world.CameraLockX = false;
        world.CameraLockY = false;
        // The world shift that brings the point to the screen centre: half the screen minus the
        // point's screen position.
        const double dx = -(px + world.MapOffsetX) + m_program.ScreenW / 2.0;
        const double dy = -(py + world.MapOffsetY) + m_program.ScreenH / 2.0;
        game->MoveWorld(static_cast<float>(dx), static_cast<float>(dy), false);
        game->OverlayActive = false;
        game->Overlay.Blend = 0;
    }
    // Y is set before SetX because SetX computes the shadow from Y.
    Y = static_cast<float>(py + world.MapOffsetY);
    SetX(static_cast<float>(px + world.MapOffsetX));
    State = kRising;
    game->SpawnEffect("plrespawn.script", static_cast<float>(Int(m_x) + kEffectX - world.MapOffsetX),
                      static_cast<float>(Int(Y) + kEffectY - world.MapOffsetY));
}

void clsPlayer::SetX(float x) {
    m_x = x;
    // The search starts at the feet row and walks down to the first solid cell, checking at most
    // 33 rows. ShadowBlend grows by 0.04 for each row checked, so ground right at the feet gives
    // 0.04.
    ShadowBlend = 0;
    Game* game = CurrentGame();
    if (!game) return;
    const World& world = game->world;
    const double first = Int((Y + kFeetDrop - world.MapOffsetY) / kTile);
    const double column = Int((m_x - world.MapOffsetX) / kTile);
    double row = first;
    for (; row <= first + kShadowSearchRows; row += 1) {
        ShadowBlend += kShadowStep;
        if (IsSolidCell(world, column, row)) break;
    }
    // ShadowY is the top of the found row in map pixels, without the map offset.
    ShadowY = static_cast<float>(row * kTile);
    // The whole-numbered X kept in Sync.
    Sync.X = static_cast<int32_t>(Int(m_x));
}

void clsPlayer::MoveMe(int16_t dx) {
    // The move is undone if it ends in a wall. Only a completed move by the local player scrolls
    // the world the other way, which keeps him in view.
    SetX(m_x + dx);
    if (JeKolize()) {
        SetX(m_x - dx);
    } else if (IsLocal()) {
        ShiftWorld(-static_cast<float>(dx), 0);
    }
}

bool clsPlayer::JeKolize() const {
    bool lowestOnly = false;
    return JeKolize(lowestOnly);
}

double clsPlayer::CellColumn(const World& world) const { return Int(m_x / kTile - world.MapOffsetX / kTile); }

double clsPlayer::CellRow(const World& world, int k) const {
    return Int((Y - kHeadRise + k * kTile) / kTile - world.MapOffsetY / kTile);
}

// Tests the three body rows from the top down and stops at the first hit. lowestOnly is true when
// the hit is in the bottom row, which means the two rows above were clear.
bool clsPlayer::JeKolize(bool& lowestOnly) const {
    const Game* game = CurrentGame();
    if (!game) return false;
    const World& world = game->world;
    const double column = CellColumn(world);
    for (int k = 0; k < kBodyRows; ++k) {
        const double row = CellRow(world, k);
        // A cell outside the map ends the test without a collision.
        if (!Grid<uint8_t>::Contains(column, row)) return false;
        if (world.CollisionMap.At(static_cast<int>(column), static_cast<int>(row)) != 0) {
            lowestOnly = k == kBodyRows - 1;
            return true;
        }
    }
    return false;
}

bool clsPlayer::StandsOnSolid() const {
    const Game* game = CurrentGame();
    if (!game) return false;
    // The row just below the three body rows. Off-map counts as solid here, unlike in JeKolize.
    return IsSolidCell(game->world, CellColumn(game->world), CellRow(game->world, kBodyRows));
}

void clsPlayer::TurnLeft() {
    GoRight = 0;
    m_lastTurnLeft = true;
    SendTurn();
}

void clsPlayer::TurnRight() {
    GoRight = 1;
    m_lastTurnLeft = false;
    SendTurn();
}

void clsPlayer::SendTurn() {
    clsNet* net = LocalNet();
    // Sent only when the facing differs from the last one sent, so repeated turns the same way
    // send nothing.
    if (!net || m_sentTurn == GoRight) return;
    m_sentTurn = GoRight;
    net->SendTurn(Player, GoRight);
}

void clsPlayer::SetWeaponAngle(float angle) {
    // While the local human's weapon is being changed, MachniWeapon owns the angle and any outside
    // set is ignored.
    if (IsLocal() && !Bot && WeaponChange) return;
    // The angle is sent, in thousandths, only when Int(angle * 5) changes. Going from 0.39 to 0.41
    // turns 1.95 into 2.05, so it is sent.
    if (clsNet* net = LocalNet(); net && Int(angle * kAngleSteps) != Int(Sync.LastAngle * kAngleSteps)) {
        net->SendAngle(Player, CInt(Int(angle * kAngleScale)));
    }
    m_weaponAngle = angle;
    // 0 up to 180 degrees faces right, 180 up to 360 faces left. Angles outside 0 to 360 keep the
    // last facing.
    const double d = angle / (kPi / 180.0);
    if (d >= 0 && d < 180) {
        m_bodyRowBase = 1;
        m_headColumn = 1;
        CorX_Head = kFacingRightHeadShift;
        m_weaponColumn = 1;
    } else if (d >= 180 && d < 360) {
        m_bodyRowBase = 0;
        m_headColumn = 0;
        CorX_Head = 0;
        m_weaponColumn = 0;
    }
    Sync.LastAngle = angle;
}

float clsPlayer::HeadAngle() {
    // Stores the aim in degrees; the return value is always 0.
    m_angleDegrees = static_cast<float>(m_weaponAngle / (kPi / 180.0));
    return 0;
}

void clsPlayer::LetFire() {
    Game* game = CurrentGame();
    if (!game || m_slots.empty()) return;
    if (game->NetGame && !IsLocal()) {
        // Another machine's player fired there: here its bullets fly, its ammunition is its own.
        const WeaponRecord& weapon = Slot();
        PlaySound(weapon.Vystrel);
        // One shot per bullet of the weapon, with no ammunition or wall test on this side.
        for (int i = 1; i <= weapon.Bullets; ++i) game->CreateShot(*this, weapon);
        return;
    }
    const World& world = game->world;
    // The point 60 pixels out from the muzzle along the aim must be a free cell, or nothing fires.
    // Off-map counts as solid.
    const double cosA = std::cos(m_weaponAngle + kPi);
    const double sinA = std::sin(m_weaponAngle + kPi);
    const double column = Int((Weap_X() + kMuzzleX - sinA * kMuzzleReach - world.MapOffsetX) / kTile);
    const double row = Int((Weap_Y() + kMuzzleY + cosA * kMuzzleReach - world.MapOffsetY) / kTile);
    if (IsSolidCell(world, column, row)) return;
    WeaponRecord& slot = Slot();
    // Firing stays set until Animate sees Kadence pass. With no ammunition nothing happens, not
    // even a sound.
    if (slot.Firing || slot.Ammo < 1) return;
    slot.Ammo = static_cast<int16_t>(slot.Ammo - 1);
    PlaySound(slot.Vystrel);
    slot.Firing = true;
    // GetFire stays 1 until Animate clears it.
    GetFire = 1;
    // The shots themselves are made by the combat rules; each bullet counts as fired.
    CByte(static_cast<double>(slot.Rychlost));
    for (int i = 1; i <= slot.Bullets; ++i) {
        game->CreateShot(*this, slot);
        // The local player's shots count whoever plays him, the player or the autopilot: his hits
        // are counted the same way.
        if (IsLocal()) ++game->ShotsFired;
    }
    if (clsNet* net = LocalNet()) {
        // The current angle is sent before the fire message, so other machines fire along the same
        // aim.
        net->SendAngle(Player, CInt(Int(m_weaponAngle * kAngleScale)));
        net->SendFire(Player);
    }
    // The recoil is a push of sin(aim + pi), at most one pixel, undone together with the world
    // scroll if it ends in a wall.
    const float recoil = static_cast<float>(std::sin(m_weaponAngle + kPi));
    SetX(m_x + recoil);
    if (IsLocal()) ShiftWorld(-recoil, 0);
    if (JeKolize()) {
        SetX(m_x - recoil);
        if (IsLocal()) ShiftWorld(recoil, 0);
    }
}

void clsPlayer::SetWeapon(uint8_t index) {
    // The local human's change is deferred: MachniWeapon lowers the weapon first and switches at
    // the end. Bots and remote players switch at once. Only the local human's request is ignored
    // when it repeats the slot or names one he does not own.
    if (IsLocal() && !Bot) {
        if (index == Sync.WeaponNo || index < 1 || index > m_slots.size() || !m_slots[index - 1u].Enabled) return;
        WeaponChange = true;
        m_pendingWeapon = index;
    } else {
        m_weapon = index;
    }
    // Holds the requested slot, so pressing the same key again while a change is pending does
    // nothing.
    Sync.WeaponNo = index;
    PlayPositioned("\\sound\\player\\change" + Digit(m_program.Rng) + ".wav");
}

void clsPlayer::MachniWeapon() {
    int d = static_cast<int>(Int(m_weaponAngle / (kPi / 180.0)));
    bool done = false;
    if (m_headColumn == 1) {
        d += kWeaponLowerStep;
        // Facing right from 100 degrees, the calls give 110, 120, 130 and then 140. The fourth
        // call reaches 136 or more and completes the change.
        done = d >= kWeaponDownRight;
    } else {
        d -= kWeaponLowerStep;
        done = d < kWeaponDownLeft;
    }
    if (done) {
        WeaponChange = false;
        m_weapon = m_pendingWeapon;
        if (clsNet* net = LocalNet()) net->SendWeapon(Player, m_weapon);
    }
    // The lowered angle is set directly, without SetWeaponAngle and its net send.
    m_weaponAngle = static_cast<float>(d * kPi / 180.0);
}

int16_t clsPlayer::WeaponNext(bool forward) const {
    const int step = forward ? 1 : -1;
    // Searches one way only, with no wrapping. When no enabled slot lies that way, the current
    // weapon is returned.
    for (int i = m_weapon + step; i >= 1 && i <= static_cast<int>(m_slots.size()); i += step) {
        if (m_slots[static_cast<size_t>(i - 1)].Enabled) return static_cast<int16_t>(i);
    }
    return m_weapon;
}

void clsPlayer::EnableWeapon(int16_t index) {
    PlayPositioned("\\sound\\weapons\\pick1.wav");
    if (index < 1 || static_cast<size_t>(index) > m_slots.size()) RaiseSubscript();
    WeaponRecord& slot = m_slots[static_cast<size_t>(index - 1)];
    // Picking up a weapon already owned only plays the sound. A new one is enabled and selected.
    if (slot.Enabled) return;
    slot.Enabled = true;
    SetWeapon(static_cast<uint8_t>(index));
}

void clsPlayer::AddAmmo(int16_t index, int16_t amount) {
    PlayPositioned("\\sound\\weapons\\pick.wav");
    if (index < 1 || static_cast<size_t>(index) > m_slots.size()) RaiseSubscript();
    WeaponRecord& slot = m_slots[static_cast<size_t>(index - 1)];
    // The sum goes through CInt, so a total outside the int16 range raises an error instead of
    // wrapping.
    slot.Ammo = CInt(static_cast<double>(slot.Ammo) + amount);
}

void clsPlayer::AddHealth(int16_t amount) {
    SetHealth(CInt(static_cast<double>(m_health) + amount));
    // The cap comes after SetHealth, so death handling sees the uncapped value. A negative amount,
    // which is damage, plays no sound.
    if (m_health > kFullHealth) m_health = kFullHealth;
    if (amount >= 0) PlayPositioned("\\sound\\misc\\health.wav");
}

int16_t clsPlayer::BotWeapon() const {
    // The highest-numbered enabled slot that still has ammunition wins; slot 1 is returned when
    // none has any.
    for (int i = static_cast<int>(m_slots.size()); i >= 1; --i) {
        const WeaponRecord& slot = m_slots[static_cast<size_t>(i - 1)];
        if (slot.Enabled && slot.Ammo > 0) return static_cast<int16_t>(i);
    }
    return 1;
}

void clsPlayer::SetHealth(int16_t value) {
    m_health = value;
    // Death is handled once. A living value, or a player already dead, returns here, so damage to
    // a dead player counts no extra death.
    if (m_health >= 1 || m_death) return;
    ++Deaths;
    SetDeath(true);
    Game* game = CurrentGame();
    if (!game) return;
    if (IsLocal() && !Bot) {
        // The local human's death turns the overlay on at full blend; InitOnSwapPoint turns it off
        // at respawn.
        clsObject& overlay = game->Overlay;
        overlay.AlfaBlend = true;
        overlay.D3D = false;
        overlay.Width = 17;
        overlay.Height = 20;
        overlay.Blend = 1.0f;
        game->OverlayActive = true;
    }
    // Slot 1 is never dropped.
    if (m_weapon != 1) DropWeapon();
}

void clsPlayer::DropWeapon() {
    Game& game = *CurrentGame();
    World& world = game.world;
    auto item = std::make_unique<clsObject>(&m_program);
    const int dropIndex = m_weapon - kFirstDroppedSlot;
    const bool known = dropIndex >= 0 && dropIndex < static_cast<int>(kDrops.size());
    item->Width = kDroppedWidth;
    item->Height = kDroppedHeight;
    item->AlfaBlend = false;
    item->SetSpecial(known ? kDrops[static_cast<size_t>(dropIndex)].Name : "");
    item->Typ = known ? kDrops[static_cast<size_t>(dropIndex)].Typ : 0;
    item->Blend = 1.0f;
    item->D3D = true;
    item->PickUpAble = true;
    item->SetRespawn = 0;
    item->Docasny = true;
    // The item is placed in map coordinates, without the world's offset.
    item->X = static_cast<float>(m_x - world.MapOffsetX);
    item->Y = static_cast<float>(Y - world.MapOffsetY);
    // Keyed by the tick count; weapons dropped within one tick get a running number after it, so
    // that none replaces another (and no cell names a weapon lying elsewhere).
    const std::string tickKey = FormatNumber(m_program.Clock->Milliseconds()) + "key";
    std::string key = tickKey;
    for (int repeat = 2; game.WeaponItems.contains(key); ++repeat) key = tickKey + std::to_string(repeat);
    // The cell under the drop records its key. A drop outside the grid is still stored but marks
    // no cell.
    const int column = round16(item->X / kTile);
    const int row = round16(item->Y / kTile);
    if (Grid<ObjectCell>::Contains(column, row)) {
        ObjectCell& cell = world.ObjectGrid.At(column, row);
        cell.WeaponPresent = true;
        cell.WeaponKey = key;
    }
    game.WeaponItems[key] = std::move(item);
}

void clsPlayer::PostChatLine(const std::vector<std::string>& lines) {
    Game* game = CurrentGame();
    if (!game || lines.empty()) return;
    // The last line is never chosen, as the game has always picked them.
    const auto last = static_cast<double>(lines.size() - 1);
    // With four lines, last is 3, so for rnd() below 1 the index runs from 0 to 2.
    const auto index = static_cast<size_t>(Int(m_program.Rng.rnd() * last));
    game->AddMessage(sName + ":" + lines[index]);
}

void clsPlayer::SetDeath(bool value) {
    m_death = value;
    // Clearing death also rearms the death effect for the next death.
    if (!value) m_deathEffectShown = false;
    if (value && Bot) PostChatLine(m_program.BotTalkDeath);
}

void clsPlayer::SetFrags(int16_t value) {
    m_frags = value;
    if (value >= 1 && Bot) PostChatLine(m_program.BotTalkFrag);
    // Every set, by a bot or not, has the game check the frag limit.
    if (Game* game = CurrentGame()) game->CheckFragLimit();
}

void clsPlayer::Script_SetX(int32_t n) {
    // Script offsets are subtracted, so a positive n moves the player left or up. The world
    // scrolls by n with the local player.
    SetX(m_x - static_cast<float>(n));
    if (IsLocal()) ShiftWorld(static_cast<float>(n), 0);
}

void clsPlayer::Script_SetY(int32_t n) {
    Y -= static_cast<float>(n);
    if (IsLocal()) ShiftWorld(0, static_cast<float>(n));
}

void clsPlayer::Jump() {
    // Only a bot whose state is below kRising and that is not paused jumps; for other players this
    // does nothing.
    if (State < kRising && Bot && !BotPaused) State = kRising;
}

void clsPlayer::AnimateDeath() {
    Game* game = CurrentGame();
    if (!game) return;
    const World& world = game->world;
    // The death effect spawns once per death.
    if (!m_deathEffectShown) {
        m_deathEffectShown = true;
        game->SpawnEffect("death.script", static_cast<float>(Int(m_x) + kEffectX - world.MapOffsetX),
                          static_cast<float>(Int(Y) + kEffectY - world.MapOffsetY));
    }
    if (!m_deathTimer) m_deathTimer = std::make_unique<clsTimer>(*m_program.Clock);
    // After the delay the player respawns. InitializePlayer rereads the skin, which restores every
    // part offset the skin script sets.
    if (m_deathTimer->TimerTo(kRespawnDelay)) {
        SetDeath(false);
        m_deathEffectShown = false;
        InitializePlayer(m_skin);
        m_deathFade = 0;
        return;
    }
    GetFire = 0;
    m_deathFade += kDeathFadeStep;
    SkinPart* parts[] = {&m_geometry.Head, &m_geometry.Body, &m_geometry.Legs, &m_geometry.Weapon};
    // Each mover drives the part at the same index and is made once, so each part drifts its own
    // way. X is drifted first, and the fall then uses the new X.
    for (size_t i = 0; i < m_movers.size(); ++i) {
        if (!m_movers[i]) {
            m_movers[i] = std::make_unique<clsGravity>(
                world, m_program.Rng,
                [game](const std::string& script, float x, float y) { game->SpawnEffect(script, x, y); });
        }
        SkinPart& part = *parts[i];
        // The part's offset is the body's position and the player's position its offset, so
        // collisions are tested at the part's place on the map.
        part.cor_x = round16(m_movers[i]->BlowX(part.cor_x, part.cor_y, m_x, Y, "blood.script"));
        part.cor_y = round16(m_movers[i]->Grav(part.cor_x, part.cor_y, m_x, Y, "blood.script"));
    }
}

void clsPlayer::Animate() {
    if (m_death) {
        AnimateDeath();
        return;
    }
    // Facing right uses the leg rows from 3 up and shifts the legs 12 pixels.
    m_legsRowBase = GoRight == 1 ? kLegsRowsRight : 0;
    PlusX_Legs = static_cast<int16_t>(GoRight == 1 ? kWalkingRightLegsShift : 0);
    // The local player's fire flag is cleared on every call; another player's only on an animation
    // frame.
    if (IsLocal()) GetFire = 0;

    if (!m_animTimer) m_animTimer = std::make_unique<clsTimer>(*m_program.Clock);
    if (!m_animTimer->Timr(kAnimationPeriod)) return;
    if (!IsLocal()) GetFire = 0;

    if (!m_slots.empty() && m_weapon >= 1 && m_weapon <= m_slots.size()) {
        WeaponRecord& slot = Slot();
        if (slot.Firing) {
            if (!slot.FireTimer) slot.FireTimer = std::make_shared<clsTimer>(*m_program.Clock);
            const bool elapsed = slot.FireTimer->TimerTo(slot.Kadence);
            // Firing clears once the Kadence timer has run out, or at once when Kadence is 10.
            slot.Firing = !elapsed && slot.Kadence != kKadenceAtOnce;
            m_weaponRow = 1;
        } else {
            m_weaponRow = 0;
        }
    }

    switch (State) {
        case kWalking:
            m_legsRow = m_legsRowBase;
            ++m_legsColumn;
            ++m_bodyColumn;
            m_bodyRow = m_bodyRowBase;
            // Bitwise not flips the bob on each walking frame, between 0 and -1 when it starts at
            // 0.
            m_bob = static_cast<int16_t>(~m_bob);
            if (m_legsColumn == 1 || m_legsColumn == 3) {
                PlayPositioned("\\sound\\player\\foot0" + Digit(m_program.Rng) + ".wav");
            }
            // Columns wrap to 0 past the skin's max_x, so with max_x 3 the legs cycle 1, 2, 3, 0.
            if (m_legsColumn > m_geometry.Legs.max_x) m_legsColumn = 0;
            if (m_bodyColumn > m_geometry.Body.max_x) m_bodyColumn = 0;
            break;
        case kStanding:
            m_bodyRow = m_bodyRowBase;
            m_legsRow = static_cast<uint8_t>(m_legsRowBase + 1);
            m_legsColumn = 0;
            break;
        case kRising:
        case kInAir:
            m_bodyRow = m_bodyRowBase;
            m_legsRow = static_cast<uint8_t>(m_legsRowBase + 2);
            m_legsColumn = 0;
            break;
        default:
            break;
    }
    // The state is sent only when it has changed, and only for the local player.
    if (clsNet* net = LocalNet(); net && State != Sync.LastState) net->SendState(Player);
    Sync.LastState = State;
}

const ScriptClass& clsPlayer::GetScriptClass() const {
    // Built once. These are the names the weapon script's Player object exposes; X, Frags, Player
    // and count are read-only.
    static const ScriptClass cls =
        ScriptClass("clsPlayer")
            .Property("sName", &clsPlayer::GetName, &clsPlayer::LetName)
            .Property("State", &clsPlayer::GetState, &clsPlayer::LetState)
            .Property("X", &clsPlayer::X, nullptr)
            .Property("Y", &clsPlayer::GetY, &clsPlayer::LetY)
            .Property("Frags", &clsPlayer::Frags, nullptr)
            .Property("Player", &clsPlayer::GetPlayerNumber, nullptr)
            .Property("WalkSpeed", &clsPlayer::GetWalkSpeed, &clsPlayer::LetWalkSpeed)
            .Method("InitWalkSpeed", &clsPlayer::InitWalkSpeed)
            .Method("SetRGB", &clsPlayer::SetRGB)
            .Method("EnableWeapon", &clsPlayer::EnableWeapon)
            .Method("AddAmmo", &clsPlayer::AddAmmo)
            .Method("AddHealth", &clsPlayer::AddHealth)
            .Method("ScriptBotLeft", &clsPlayer::ScriptBotLeft)
            .Method("ScriptGetHealth", &clsPlayer::ScriptGetHealth)
            .Method("Script_SetX", &clsPlayer::Script_SetX)
            .Method("Script_SetY", &clsPlayer::Script_SetY)
            .Method("ScriptJump", &clsPlayer::ScriptJump)
            .Method("Jump", &clsPlayer::Jump)
            .Method("PlaySound", &clsPlayer::PlaySound)
            .Method("WeaponNext", &clsPlayer::WeaponNext)
            .Method("BotWeapon", &clsPlayer::BotWeapon)
            .Property("Weapon", &clsPlayer::GetWeaponNumber, &clsPlayer::LetWeaponNumber)
            .Property("count", &clsPlayer::count, nullptr);
    return cls;
}
