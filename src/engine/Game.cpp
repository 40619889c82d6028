// The logic steps of a running game: animation, the keyboard step and the gravity step.
#include "engine/Game.h"

#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "players/clsPlayer.h"
#include "frontend/clsLanguage.h"
#include "net/clsNet.h"
#include "startup/Program.h"

namespace {
constexpr double kTile = World::kTileSize;
constexpr float kFragFadeStep = 0.1f;
constexpr float kFragFadeMax = 0.8f;
constexpr float kFragFadeDrop = 0.4f;
constexpr float kGlideSlowdown = 0.5f;
constexpr double kSafeFallTicks = 50.0;
constexpr double kFallDamageDivisor = 8.0;
constexpr double kAccelerationTicks = 5.0;
constexpr double kRiseStart = 10.0;
constexpr double kRiseSlowdownTicks = 3.0;
constexpr double kRiseTicks = 20.0;
constexpr float kNormalGravity = 1.0f;
constexpr int kPickUpRows = 3;
constexpr float kPickUpHalfCell = 16.0f;
constexpr float kPickUpRise = 10.0f;
}  // namespace

Game::Game(Program& program_)
    : program(program_),
      camera(world, program_.Players, program_.LocalPlayer, program_.ScreenW, program_.ScreenH),
      Particles(nullptr, program_.Rng, world),
      Effects(EffectServices{program_, program_.EffectScripts, Particles, world}),
      Holes(*program_.Clock) {
    program.CurrentGame = this;
    Effects.PlaySound = [this](const std::string& file, float x) {
        if (PlaySound) PlaySound(file, x, ListenerX());
    };
}

void Game::CreateShot(const clsPlayer& shooter, const WeaponRecord& weapon) {
    constexpr float kHalfTurn = 3.14159265358979f;
    Shots.CreateShot(shooter, weapon, shooter.WeaponAngle() + kHalfTurn);
}

void Game::CheckFragLimit(bool force) {
    constexpr int16_t kTextYouLead = 8;
    constexpr int16_t kTextFragsLeft = 9;
    constexpr int kAnnouncedFromLeft = 3;
    constexpr float kEndFade = 0.8f;
    struct Entry {
        int16_t frags;
        int16_t player;
    };
    std::vector<Entry> ranking;
    for (int i = 1; i <= program.Players.UpperBound(); ++i) {
        ranking.push_back({program.Players.At(i).Frags(), static_cast<int16_t>(i)});
    }
    if (ranking.empty()) return;
    // The game's exchange sort: the leader ends up last, the lowest-numbered of equals winning.
    for (size_t i = 0; i < ranking.size(); ++i) {
        for (size_t j = 0; j < ranking.size(); ++j) {
            if (ranking[i].frags < ranking[j].frags) std::swap(ranking[i], ranking[j]);
        }
    }
    LeaderPlayer = ranking.back().player;
    LeaderFrags = ranking.back().frags;
    auto text = [this](int16_t index) { return TextOrEmpty(program.LangTable.get(), index); };
    if (LeaderPlayer == program.LocalPlayer) StatusText = text(kTextYouLead);
    const int left = FragLimit - LeaderFrags;
    if (left >= 1 && left <= kAnnouncedFromLeft) StatusText = text(kTextFragsLeft) + std::to_string(left);
    if (!force && (left != 0 || FragLimit <= 0)) return;
    if (!force) {
        if (clsNet* net = Net()) net->SendGameOver();
    }
    GameOver = true;
    OverlayActive = true;
    FragFade = kEndFade;
    FragTableShown = true;
    Overlay.D3D = false;
    Overlay.AlfaBlend = false;
    Overlay.Width = 17;
    Overlay.Height = 20;
    Overlay.Blend = 1.0f;
    if (PlayEndMusic) PlayEndMusic();
    if (GameDecided) GameDecided();
}

void Game::SpawnEffect(const std::string& script, float x, float y) { Effects.SpawnEffect(script, x, y, 0, 0); }

Game::~Game() {
    if (program.CurrentGame == this) program.CurrentGame = nullptr;
}

clsPlayer& Game::Local() { return program.Players.At(program.LocalPlayer); }

clsNet* Game::Net() {
    // A joining machine says nothing of its own before the host has admitted it.
    return NetGame && program.Net.InSession() && program.Net.Admitted() ? &program.Net : nullptr;
}

void Game::CreateLocalPlayer() {
    clsPlayer& local = program.Players.At(program.LocalPlayer);
    if (ResizePlayerSurfaces) ResizePlayerSurfaces(program.Players.UpperBound());
    local.Player = static_cast<uint8_t>(program.LocalPlayer);
    local.sName = program.PlayerName;
    local.SetRGB(program.PlayerColor.R, program.PlayerColor.G, program.PlayerColor.B);
    if (program.Options.Autopilot) {
        // The bot logic plays this machine's player: it aims at whoever it sees first.
        local.Bot = true;
        Bots.Record(program.LocalPlayer).Target = program.LocalPlayer;
    }
    local.InitializePlayer(program.PlayerSkin);
}

void Game::SendWalking(clsPlayer& local, int16_t direction) {
    clsNet* net = Net();
    if (!net) return;
    // Walking is told when it starts, turns or stops, not every tick: the others move the player
    // themselves meanwhile.
    if (direction == m_sentWalk) return;
    m_sentWalk = direction;
    const auto index = static_cast<uint8_t>(local.Player);
    if (direction != 0) {
        net->SendX_Start(index, direction);
    } else {
        net->SendX_Stop(index);
        net->SendX(index);
    }
}

float Game::ListenerX() { return static_cast<float>(Local().X() - world.MapOffsetX); }

void Game::MoveWorld(float dx, float dy, bool force) { camera.MoveWorld(dx, dy, force); }

void Game::AddMessage(const std::string& text) {
    if (PlaySound) PlaySound("\\sound\\misc\\message.wav", clsDirectSound::kNoPosition, 0);
    for (std::string& line : Messages) {
        if (line.empty()) {
            line = text;
            return;
        }
    }
    DropMessage();
    Messages.back() = text;
}

void Game::DropMessage() {
    for (size_t i = 0; i + 1 < Messages.size(); ++i) Messages[i] = Messages[i + 1];
    Messages.back().clear();
}

void Game::AnimTimer_Tick() {
    if (!NetAdmitted) return;
    for (int i = 1; i <= program.Players.UpperBound(); ++i) program.Players.At(i).Animate();
}

void Game::MiscTimer_Tick() {
    // The overlay grows from a tenth of the picture's size, which slides the picture to the centre.
    constexpr int16_t kFullWidth = 170;
    constexpr int16_t kFullHeight = 200;
    constexpr int16_t kGrowth = 3;
    constexpr float kFadeStep = 0.01f;
    if (!OverlayActive) return;
    if (Overlay.Width < kFullWidth) {
        Overlay.Width = static_cast<int16_t>(std::min<int>(Overlay.Width + kGrowth, kFullWidth));
        Overlay.Height = static_cast<int16_t>(Overlay.Width * kFullHeight / kFullWidth);
        return;
    }
    Overlay.Blend -= kFadeStep;
    if (Overlay.Blend <= 0) {
        Overlay.Blend = 0;
        OverlayActive = false;
    }
}

void Game::ClampHorizontal() {
    if (world.CameraLockX) camera.TestCamera();
    // The view's left edge on the map. (Taking the offset's absolute value, as the game once did,
    // let a view that starts left of the map's origin run past its left limit.)
    const auto t = static_cast<float>(-world.MapOffsetX);
    if (t < world.MapLeft) {
        MoveWorld(-(world.MapLeft - t), 0, false);
        world.CameraLockX = true;
    }
    if (t + static_cast<float>(program.ScreenW) > world.MapRight) {
        MoveWorld(t + static_cast<float>(program.ScreenW) - world.MapRight, 0, false);
        world.CameraLockX = true;
    }
}

void Game::ClampVertical() {
    if (world.CameraLockY) camera.TestCamera();
    const auto t = static_cast<float>(-world.MapOffsetY);  // the view's top edge on the map
    if (t < world.MapTop) {
        MoveWorld(0, -(world.MapTop - t), false);
        world.CameraLockY = true;
    }
    if (t + static_cast<float>(program.ScreenH) > world.MapBottom) {
        MoveWorld(0, t + static_cast<float>(program.ScreenH) - world.MapBottom, false);
        world.CameraLockY = true;
    }
}

void Game::WalkLocal(clsPlayer& local, bool& walked) {
    const struct {
        uint8_t key;
        int16_t direction;
    } walks[] = {{program.KeyLeft, -1}, {program.KeyRight, 1}};
    for (const auto& walk : walks) {
        if (!KeyDown(walk.key)) continue;
        GlideDir = walk.direction;
        walked = true;
        local.InitWalkSpeed();
        local.SetX(local.X() + walk.direction * local.WalkSpeed);
        if (walk.direction < 0) {
            local.TurnLeft();
        } else {
            local.TurnRight();
        }
        if (local.State < clsPlayer::kRising) local.State = clsPlayer::kWalking;
        if (local.JeKolize()) {
            local.SetX(local.X() - walk.direction * local.WalkSpeed);
        } else {
            MoveWorld(-walk.direction * local.WalkSpeed, 0, false);
        }
    }
}

void Game::WalkRemotePlayers() {
    for (int i = 1; i <= program.Players.UpperBound(); ++i) {
        clsPlayer& remote = program.Players.At(i);
        if (remote.Player == program.LocalPlayer) continue;
        remote.InitWalkSpeed();
        const float step = static_cast<float>(remote.NET_GO) * remote.WalkSpeed;
        remote.SetX(remote.X() + step);
        if (remote.JeKolize()) remote.SetX(remote.X() - step);
    }
}

void Game::KeysTimer_Tick() {
    if (!NetAdmitted) return;
    // The other machines' players walk on between syncs while this machine's player lies dead too,
    // or they would stand still and jump at every sync until he is back.
    if (NetGame) WalkRemotePlayers();
    clsPlayer& local = Local();
    if (local.Death()) return;

    // A decided game keeps its final table up, Tab or not, for the whole wait before it ends.
    if (KeyDown(program.KeyFragTable) || GameOver) {
        FragTableShown = true;
        FragFade = std::min(FragFade + kFragFadeStep, kFragFadeMax);
    } else if (FragFade < 0) {
        FragTableShown = false;
    } else {
        FragFade -= kFragFadeDrop;
    }

    bool walked = false;
    WalkLocal(local, walked);
    // An autopilot's walking is told from its own steps, which the keys do not make.
    if (!local.Bot) SendWalking(local, walked ? GlideDir : int16_t{0});

    if (!walked && GlideDir != 0) {
        local.WalkSpeed -= kGlideSlowdown;
        if (local.WalkSpeed < 0) {
            local.WalkSpeed = 0;
            GlideDir = 0;
            if (local.State < clsPlayer::kRising) local.State = clsPlayer::kStanding;
            return;
        }
        const float step = GlideDir * local.WalkSpeed;
        local.SetX(local.X() + step);
        if (local.State < clsPlayer::kRising) local.State = clsPlayer::kWalking;
        if (local.JeKolize()) {
            local.SetX(local.X() - step);
        } else {
            MoveWorld(-step, 0, false);
        }
    }

    if (KeyDown(program.KeyFire)) local.LetFire();
    if (KeyDown(program.KeyJump) && local.State < clsPlayer::kRising) {
        local.State = clsPlayer::kRising;
        if (clsNet* net = Net()) net->SendJump_Start(static_cast<uint8_t>(program.LocalPlayer));
    }
    ClampHorizontal();
    PickUps();
}

void Game::PickUps() {
    for (int i = 1; i <= program.Players.UpperBound(); ++i) {
        clsPlayer& p = program.Players.At(i);
        if (p.Death()) continue;
        for (int a = 0; a < kPickUpRows; ++a) {
            for (int b = -1; b <= 1; ++b) {
                const int column = round16((p.X() - world.MapOffsetX + kPickUpHalfCell * b) / kTile);
                const int row = round16((kTile * a + p.Y - kPickUpRise - world.MapOffsetY) / kTile);
                if (!Grid<ObjectCell>::Contains(column, row)) continue;
                ObjectCell& cell = world.ObjectGrid.At(column, row);
                if (cell.WeaponPresent) {
                    cell.WeaponPresent = false;
                    const auto item = WeaponItems.find(cell.WeaponKey);
                    if (item != WeaponItems.end()) {
                        item->second->PickUp(0, static_cast<int16_t>(i));
                        WeaponItems.erase(item);
                    }
                } else if (cell.ItemPresent) {
                    if (NetGame && i != program.LocalPlayer) continue;
                    auto& layer = cell.Front ? world.FrontObjects : world.BackObjects;
                    if (cell.ItemIndex < 1 || static_cast<size_t>(cell.ItemIndex) > layer.size()) continue;
                    clsObject& object = *layer[static_cast<size_t>(cell.ItemIndex - 1)];
                    if (object.Respawn) continue;
                    object.Respawn = true;
                    object.PickUp(0, static_cast<int16_t>(i));
                    if (clsNet* net = Net()) {
                        net->SendObjectChange(cell.ItemIndex, static_cast<int16_t>(i), 1, cell.Front ? 1 : 0);
                    }
                }
            }
        }
    }
}

namespace {
// Moves a falling player down by up to drop pixels, a pixel at a time, and stops at the last
// position where its body is still clear of solid cells, so no speed carries it into or through a
// floor. Answers how far it went.
float Descend(clsPlayer& p, float drop) {
    constexpr float kSweepStep = 1.0f;
    const float startY = p.Y;
    float done = 0;
    while (done < drop) {
        const float next = std::min(done + kSweepStep, drop);
        p.Y = startY + next;
        if (p.JeKolize()) break;
        done = next;
    }
    p.Y = startY + done;
    return done;
}
}  // namespace

void Game::Land(clsPlayer& p, int index) {
    const size_t slot = static_cast<size_t>(index - 1);
    // In a network game a fall hurts once: the machine of the one who fell applies it and tells
    // the others, without an attacker, so that nobody scores a frag for it.
    clsNet* net = Net();
    const bool owner = !net || index == program.LocalPlayer;
    if (owner && FallCounter[slot] > kSafeFallTicks && program.Mod.GravityFactor == kNormalGravity) {
        const auto damage = static_cast<int16_t>(Int(FallCounter[slot] / kFallDamageDivisor));
        const bool alive = !p.Death();
        p.SetHealth(CInt(static_cast<double>(p.Health()) - damage));
        if (alive && p.Death()) Watch.FallDeath(index);
        if (net) net->SendHurt(static_cast<int16_t>(index), damage, 0);
    }
    if (!OnGround[slot] && PlaySound) {
        PlaySound("\\sound\\player\\land.wav", static_cast<float>(p.X() - world.MapOffsetX), ListenerX());
    }
    if (p.State > clsPlayer::kStanding) p.State = clsPlayer::kStanding;
    StepSpeed[slot] = 0;
    FallCounter[slot] = 0;
    OnGround[slot] = true;
}

void Game::StepPlayerVertically(int index) {
    clsPlayer& p = program.Players.At(index);
    const size_t slot = static_cast<size_t>(index - 1);
    if (p.Death() && !p.Bot) return;
    StartY[slot] = p.Y;
    if (p.State != clsPlayer::kRising) {
        if (p.StandsOnSolid()) {
            Land(p, index);
        } else {
            if (p.JumpPower != 0) p.JumpPower = 0;
            FallCounter[slot] += 1;
            StepSpeed[slot] = static_cast<float>((FallCounter[slot] / kAccelerationTicks + 1) * program.Mod.GravityFactor);
            p.State = clsPlayer::kInAir;
            const float dropped = Descend(p, StepSpeed[slot]);
            if (index == program.LocalPlayer && dropped > 0) MoveWorld(0, -dropped, false);
            if (dropped < StepSpeed[slot]) {
                // Stopped by a solid cell: that cell is the one under its feet now, so it lands.
                Land(p, index);
            } else {
                OnGround[slot] = false;
            }
        }
    }
    if (p.State == clsPlayer::kRising) {
        FallCounter[slot] += 1;
        StepSpeed[slot] = static_cast<float>((kRiseStart - FallCounter[slot] / kRiseSlowdownTicks) + p.JumpPower);
        p.Y -= StepSpeed[slot];
        if (p.JeKolize()) {
            p.Y = StartY[slot];
            FallCounter[slot] = 0;
            p.State = clsPlayer::kInAir;
        } else if (index == program.LocalPlayer) {
            MoveWorld(0, StepSpeed[slot], false);
        }
        if (FallCounter[slot] > kRiseTicks) {
            FallCounter[slot] = 0;
            p.State = clsPlayer::kInAir;
        }
    }
    if (!p.Bot) return;
    const float before = p.X();
    Bots.Brain(static_cast<int16_t>(index));
    if (index != program.LocalPlayer) return;
    // The autopilot walks the local player by its own steps; the view follows them as it follows
    // the keys' (a step that shifted the world already has left the player where he was on screen).
    if (const float walked = p.X() - before; walked != 0) MoveWorld(-walked, 0, false);
    SendWalking(p, Bots.WalkDirection(static_cast<int16_t>(index)));
}

void Game::GravityTimer_Tick() {
    if (!NetAdmitted) return;
    Shots.MoveShots();
    const int last = std::min(program.Players.UpperBound(), kMaxPlayers);
    for (int i = 1; i <= last; ++i) StepPlayerVertically(i);
    ClampVertical();
    const double now = program.Clock->Milliseconds();
    for (int i = 1; i <= last; ++i) {
        const clsPlayer& p = program.Players.At(i);
        Watch.Observe(i, !p.Death(), p.X() - world.MapOffsetX, p.Y - world.MapOffsetY, p.JeKolize(), now);
    }
}
