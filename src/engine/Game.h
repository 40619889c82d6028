// The objects of one running game that the rules work on — the world, the camera, the message
// lines, the key states, the per-player vertical motion — and the logic steps of the frame loop.
// Nothing here draws, so a test can build a game in memory and step it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/PlayerWatch.h"
#include "world/World.h"
#include "world/clsEffects.h"
#include "world/clsHole.h"
#include "world/clsParticles.h"
#include "players/Shots.h"
#include "players/clsBotUI.h"
#include "world/clsObject.h"

struct Program;
class clsNet;
class clsPlayer;
struct WeaponRecord;

class Game {
public:
    static constexpr int kMessageLines = 6;
    static constexpr int kMaxPlayers = 16;
    static constexpr int kKeyCodes = 256;

    explicit Game(Program& program);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Program& program;
    World world;
    Camera camera;

    bool NetAdmitted = false;
    bool NetGame = false;
    /// The network's senders while this is a network game; nullptr otherwise, so that a
    /// single-player game sends nothing.
    clsNet* Net();
    /// Makes the local player (LocalPlayer): its number, name, skin and colour from the profile, and
    /// under --autopilot the bot logic that drives it.
    void CreateLocalPlayer();

    // What plays over the map: particle bursts, effects and bullet holes.
    clsParticles Particles;
    EffectList Effects;
    HoleList Holes;

    // What the display side does for the rules; each may stay empty (nothing happens).
    std::function<void(int player, const std::string& skin)> LoadSkinSurfaces;
    /// The players' surfaces are made for players 1 .. count.
    std::function<void(int count)> ResizePlayerSurfaces;
    /// Starts the named effect at a map point (see EffectList::SpawnEffect).
    void SpawnEffect(const std::string& script, float x, float y);
    /// Plays a sound file ("\sound\...") from map x as heard at the local player's map x
    /// (listenerX); x = -666 plays it without position.
    std::function<void(const std::string& file, float x, float listenerX)> PlaySound;
    /// Starts the music of a decided game.
    std::function<void()> PlayEndMusic;
    /// The local player's map x: where sounds are heard from.
    float ListenerX();
    /// The computer players' decisions.
    clsBotUI Bots{*this};
    /// The game has been decided: the engine ends it shortly.
    std::function<void()> GameDecided;

    // Bullets in flight and the score.
    ShotList Shots{*this};
    int32_t ShotsHit = 0;
    int16_t FragLimit = 0;
    int16_t LeaderPlayer = 0;
    int16_t LeaderFrags = 0;
    std::string StatusText;
    bool GameOver = false;

    /// One bullet of the shooter's weapon, fired along its aim.
    void CreateShot(const clsPlayer& shooter, const WeaponRecord& weapon);
    /// Ranks the players, sets the status text and, when the leader has reached the frag limit (or
    /// when forced), ends the game.
    void CheckFragLimit(bool force = false);


    // The message lines (1..6 as elements 0..5).
    std::array<std::string, kMessageLines> Messages;
    /// Puts a line into the first empty slot; with all six used the oldest scrolls away.
    void AddMessage(const std::string& text);
    /// Removes the oldest line.
    void DropMessage();

    // Input state of the keyboard step, indexed by key code.
    std::array<bool, kKeyCodes> KeyState{};
    bool FragTableShown = false;
    float FragFade = 0;
    int16_t GlideDir = 0;

    // The death overlay shown when the local player dies, and whether it is playing.
    clsObject Overlay;
    bool OverlayActive = false;

    // Weapons dropped by dead players, by their key.
    std::map<std::string, std::unique_ptr<clsObject>> WeaponItems;

    // Per-player vertical motion, indexed by player number - 1.
    std::array<float, kMaxPlayers> StartY{};
    std::array<double, kMaxPlayers> FallCounter{};
    std::array<float, kMaxPlayers> StepSpeed{};
    std::array<bool, kMaxPlayers> OnGround{};

    int32_t ShotsFired = 0;

    /// Where the players went this game, for the state dump.
    PlayerWatch Watch;

    /// Shifts the world under the local player (see Camera).
    void MoveWorld(float dx, float dy, bool force);

    // The logic steps the frame loop's timers run.
    void AnimTimer_Tick();
    void KeysTimer_Tick();
    void GravityTimer_Tick();
    /// Slides the overlay picture into the screen's centre, then fades it out.
    void MiscTimer_Tick();

    /// Keeps the view inside the map's scroll limits horizontally (keyboard step) and vertically
    /// (gravity step).
    void ClampHorizontal();
    void ClampVertical();

    /// The local player.
    clsPlayer& Local();

private:
    bool KeyDown(uint8_t code) const { return KeyState[code]; }
    void StepPlayerVertically(int index);
    /// Ends a fall on the ground: fall damage, the landing sound once, and the player stands.
    void Land(clsPlayer& p, int index);
    void WalkLocal(clsPlayer& local, bool& walked);
    /// Moves each other machine's player one tick in the direction its last walking message gave.
    void WalkRemotePlayers();
    void PickUps();
    /// Tells the others when the local player's walking changes (start, direction, stop); the
    /// direction is -1, 1 or 0 for standing.
    void SendWalking(clsPlayer& local, int16_t direction);
    int16_t m_sentWalk = 0;
};
