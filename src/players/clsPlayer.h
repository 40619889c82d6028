// One combatant: the local player, a remote player or a bot — position, aim, health, frags,
// weapon slots, animation frames and the death and respawn cycle.
#pragma once

#include <array>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TextLimits.h"
#include "platform/ScriptBinding.h"
#include "players/Skin.h"
#include "players/WeaponRecord.h"
#include "startup/clsTimer.h"

struct Program;
struct World;
class Game;
class clsGravity;
class clsNet;

/// What the network last heard of a player.
struct PlayerSync {
    float LastAngle = 0;
    int32_t X = 0;
    int32_t LastState = 0;
    float WeaponNo = 0;
    int16_t SwapPoint = 0;
};

class clsPlayer : public ScriptObject {
public:
    // States.
    static constexpr int32_t kWalking = 1;
    static constexpr int32_t kStanding = 2;
    static constexpr int32_t kRising = 3;
    static constexpr int32_t kInAir = 4;

    static constexpr int16_t kCreatedHealth = 110;
    static constexpr int16_t kFullHealth = 100;
    static constexpr float kCreatedY = 300.0f;
    static constexpr float kWalkSpeed = 6.0f;

    explicit clsPlayer(Program& program);
    ~clsPlayer() override;

    // Plain fields.
    uint8_t Player = 0;
    std::string sName;
    bool Bot = false;
    bool BotLeft = false;
    bool BotPaused = false;  // the bot's pause cycle holds it still
    int16_t ByWho = 0;
    bool Fragged = false;
    int32_t Deaths = 0;  // how often the player has died
    int32_t State = kInAir;
    float ShadowY = 0;
    float ShadowBlend = 0;
    float WalkSpeed = kWalkSpeed;
    float JumpPower = 0;
    uint8_t GoRight = 0;
    bool WeaponChange = false;
    uint8_t GetFire = 0;
    int16_t Alpha = 0;
    double Trans = 0;
    float R = 0;
    float G = 0;
    float b = 0;
    int16_t NET_GO = 0;
    PlayerSync Sync;

    // Properties with behaviour.
    float X() const { return m_x; }
    void SetX(float x);
    float Y = kCreatedY;
    int16_t Health() const { return m_health; }
    void SetHealth(int16_t value);
    bool Death() const { return m_death; }
    void SetDeath(bool value);
    int16_t Frags() const { return m_frags; }
    void SetFrags(int16_t value);
    float WeaponAngle() const { return m_weaponAngle; }
    void SetWeaponAngle(float angle);
    uint8_t Weapon() const { return m_weapon; }
    void SetWeapon(uint8_t index);
    const std::string& Skin() const { return m_skin; }
    int16_t count() const { return static_cast<int16_t>(m_slots.size()); }
    void InitWalkSpeed() { WalkSpeed = kWalkSpeed; }
    void SetRGB(float r, float g, float blue) {
        R = r;
        G = g;
        b = blue;
    }
    float GetAngle() const { return m_angleDegrees; }

    // Spawning.
    void InitializePlayer(const std::string& skin);
    void InitOnSwapPoint(bool fixed, int16_t point);

    // Per frame and per step.
    void Animate();
    void MoveMe(int16_t dx);
    bool JeKolize(bool& lowestOnly) const;
    bool JeKolize() const;
    /// Whether the cell under the player's feet is solid (a cell outside the grid counts as solid).
    /// It is the cell right below the lowest one JeKolize tests, found by the same rule, so a fall
    /// that JeKolize stops always ends standing on that cell.
    bool StandsOnSolid() const;
    void TurnLeft();
    void TurnRight();
    float HeadAngle();
    void LetFire();
    void MachniWeapon();
    int16_t WeaponNext(bool forward) const;
    void EnableWeapon(int16_t index);
    void AddAmmo(int16_t index, int16_t amount);
    void AddHealth(int16_t amount);
    int16_t BotWeapon() const;
    float RotateAll() const { return 1.0f - m_deathFade; }

    // For scripts.
    void ScriptBotLeft(int16_t value) { BotLeft = value != 0; }
    int16_t ScriptGetHealth() const { return m_health; }
    void Script_SetX(int32_t n);
    void Script_SetY(int32_t n);
    void ScriptJump() { State = kRising; }
    void Jump();
    void PlaySound(const std::string& file);

    // The weapon in hand.
    int16_t WepPosun() const { return Slot().Posun; }
    int16_t FirePosun() const { return Slot().F_Posun; }
    int16_t WeapKulka() const { return Slot().Kulka; }
    int16_t WeaponAmmo() const { return Slot().Ammo; }
    int16_t Damage() const { return Slot().Damage; }
    std::string Effect() const { return Slot().Efekt; }
    bool FireTiming() const { return Slot().Firing; }
    /// Slot i (1-based); outside the table raises Subscript out of range.
    const WeaponRecord& WeaponSlot(int index) const;

    // Where the skin's parts are drawn.
    const SkinGeometry& Geometry() const { return m_geometry; }
    float Legs_X() const { return m_x + m_geometry.Legs.cor_x + PlusX_Legs; }
    float Legs_Y() const { return Y + m_geometry.Legs.cor_y; }
    float Body_X() const { return m_x + m_geometry.Body.cor_x; }
    float Body_Y() const { return Y + m_geometry.Body.cor_y; }
    float Head_X() const { return m_x + m_geometry.Head.cor_x + CorX_Head; }
    float Head_Y() const { return Y + m_geometry.Head.cor_y - std::abs(m_bob); }
    float Weap_X() const { return m_x + m_geometry.Weapon.cor_x + std::abs(m_bob); }
    float Weap_Y() const { return Y + m_geometry.Weapon.cor_y + std::abs(m_bob); }
    float Fire_X() const;
    float Fire_Y() const { return Y + m_geometry.Weapon.cor_y; }
    int16_t CorY_Head() const { return static_cast<int16_t>(std::abs(m_bob) - 1); }
    int16_t FrameX_Legs() const { return static_cast<int16_t>(m_legsColumn * m_geometry.Legs.framew); }
    int16_t FrameY_Legs() const { return static_cast<int16_t>(m_legsRow * m_geometry.Legs.frameh); }
    int16_t FrameX_Body() const { return static_cast<int16_t>(m_bodyColumn * m_geometry.Body.framew); }
    int16_t FrameY_Body() const { return static_cast<int16_t>(m_bodyRow * m_geometry.Body.frameh); }
    int16_t FrameX_Head() const { return static_cast<int16_t>(m_headColumn * m_geometry.Head.framew); }
    int16_t FrameX_Weapon() const { return static_cast<int16_t>(m_weaponColumn * m_geometry.Weapon.framew); }
    int16_t FrameY_Weapon() const { return static_cast<int16_t>(m_weaponRow * m_geometry.Weapon.frameh); }
    int16_t CorX_Head = 0;
    int16_t PlusX_Legs = 0;

    const ScriptClass& GetScriptClass() const override;

    // Script faces of plain fields.
    std::string GetName() const { return sName; }
    void LetName(const std::string& name) {
        CheckScriptText(name);  // the name goes into every chat line and the frag table
        sName = name;
    }
    int32_t GetState() const { return State; }
    void LetState(int32_t state) { State = state; }
    float GetY() const { return Y; }
    void LetY(float y) { Y = y; }
    int16_t GetPlayerNumber() const { return Player; }
    float GetWalkSpeed() const { return WalkSpeed; }
    void LetWalkSpeed(float speed) { WalkSpeed = speed; }
    int16_t GetWeaponNumber() const { return m_weapon; }
    void LetWeaponNumber(int16_t index) { SetWeapon(CByteChecked(index)); }

private:
    static uint8_t CByteChecked(int16_t value);
    WeaponRecord& Slot();
    const WeaponRecord& Slot() const;
    bool IsLocal() const;
    Game* CurrentGame() const;
    /// The network's senders when this is the local player of a network game, else nullptr.
    clsNet* LocalNet() const;
    void SendTurn();
    void ShiftWorld(float dx, float dy) const;
    /// The collision cell of the player's column at row k: 0 to 2 the body from the head down,
    /// 3 the ground under the feet. Both the walls and the ground are found this one way.
    double CellColumn(const World& world) const;
    double CellRow(const World& world, int k) const;
    void LoadWeapons();
    void DropWeapon();
    void AnimateDeath();
    void PostChatLine(const std::vector<std::string>& lines);
    void PlayPositioned(const std::string& file);

    Program& m_program;
    float m_x;
    int16_t m_health = kCreatedHealth;
    bool m_death = false;
    bool m_deathEffectShown = false;
    float m_deathFade = 0;
    int16_t m_frags = 0;
    float m_weaponAngle = 1.57079632679f;
    float m_angleDegrees = 0;
    uint8_t m_weapon = 1;
    uint8_t m_pendingWeapon = 0;
    bool m_lastTurnLeft = false;
    // The last turn told to the others: 0 left, 1 right, -1 none yet.
    int16_t m_sentTurn = -1;
    std::string m_skin;
    std::vector<WeaponRecord> m_slots;  // slot i at element i - 1

    SkinGeometry m_geometry;
    uint8_t m_headColumn = 0;
    int16_t m_bob = 0;
    int16_t m_bodyColumn = 0;
    int16_t m_bodyRow = 0;
    int16_t m_bodyRowBase = 0;
    uint8_t m_legsColumn = 0;
    uint8_t m_legsRow = 0;
    uint8_t m_legsRowBase = 0;
    uint8_t m_weaponColumn = 0;
    uint8_t m_weaponRow = 0;

    std::unique_ptr<clsTimer> m_animTimer;
    std::unique_ptr<clsTimer> m_deathTimer;
    std::array<std::unique_ptr<clsGravity>, 4> m_movers;
};
