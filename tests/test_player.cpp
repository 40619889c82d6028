// The player on a small world built in memory, stepped by the game's logic ticks on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/GameError.h"
#include "core/Text.h"
#include "engine/Game.h"
#include "engine/StateDump.h"
#include "players/Skin.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

// The floor's row in the collision map, whose cells are 32 px square in the tests' arithmetic; the
// key codes below are given to the program in SetUp and set by those codes in Game::KeyState.
constexpr int kFloorRow = 10;
constexpr uint8_t kLeft = 30;
constexpr uint8_t kRight = 32;
constexpr uint8_t kJump = 57;
constexpr uint8_t kFire = 29;
constexpr uint8_t kTab = 15;

// Skin records given as field, part, value for the head, legs, body and weapon.
const char* const kSkin = "framew,head,32\nframeh,head,32\ncor_x,head,4\ncor_y,head,-8\n"
                          "framew,legs,50\nframeh,legs,60\nmax_x,legs,5\nmax_y,legs,5\ncor_x,legs,-5\ncor_y,legs,36\n"
                          "framew,body,40\nframeh,body,44\nmax_x,body,3\nmax_y,body,1\ncor_y,body,14\n"
                          "framew,weapon,64\nframeh,weapon,24\ncor_x,weapon,4\ncor_y,weapon,8\n";

// Four weapon records made through the helper w: firing rates 50, 900, 100, 1200, bullet counts 1,
// 6, 1, 0, speed 10 and Posun 0, 66, 132, 198; w_count must agree with the four records set up by
// Weapons.Index(4).
const char* const kWeapons =
    "function w(i, rate, n) { Weapons.SetIndex(i); Weapons.Kadence(rate); Weapons.Bullets(n);"
    " Weapons.Rychlost(10); Weapons.Posun(66 * (i - 1)); }\n"
    "function init() { Weapons.Index(4); w(1, 50, 1); w(2, 900, 6); w(3, 100, 1); w(4, 1200, 0); }\n"
    "function w_count() { return 4; }\n";

// Each test starts with a floor of 71 cells at row 10, one swap point at cell (5, 7), map limits
// far outside the area used, and player 1 spawned with skin t; every sound file played is
// recorded.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("skripta/skins/t.script", kSkin);
        folder.Write("skripta/zbrane/all.script", kWeapons);
        program.ScreenW = 640;
        program.ScreenH = 480;
        program.KeyLeft = kLeft;
        program.KeyRight = kRight;
        program.KeyJump = kJump;
        program.KeyFire = kFire;
        program.KeyFragTable = kTab;
        program.ScriptHost = std::make_unique<ScriptControl>();
        game = std::make_unique<Game>(program);
        World& world = game->world;
        // Columns -10 to 60 of row 10 are solid.
        for (int x = -10; x <= 60; ++x) world.CollisionMap.At(x, kFloorRow) = 1;
        world.SwapPoints.push_back({5, 7, 0});
        world.MapLeft = -1000;
        world.MapRight = 5000;
        world.MapTop = -1000;
        world.MapBottom = 5000;
        game->NetAdmitted = true;
        // Sounds are collected instead of played, so tests can count them by file name.
        game->PlaySound = [this](const std::string& file, float, float) { sounds.push_back(file); };
        local().Player = 1;
        local().InitializePlayer("t");
    }

    clsPlayer& local() { return program.Players.At(1); }
    platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*program.Clock); }
    // MapX and MapY give the position in the map: the screen position minus the view offset.
    double MapX() { return local().X() - game->world.MapOffsetX; }
    double MapY() { return local().Y - game->world.MapOffsetY; }

    // Lets the player fall until it stands.
    void Settle() {
        // Runs up to 200 ticks, two seconds of game time, until the player stands and the ground
        // flag at index 0, which belongs to player 1, is set.
        for (int tick = 0; tick < 200 && !(local().State == clsPlayer::kStanding && game->OnGround[0]); ++tick) Step();
        ASSERT_EQ(local().State, clsPlayer::kStanding);
    }

    // One logic tick: 10 ms on the clock, then the animation, key and gravity handlers in that
    // order.
    void Step() {
        clock().Advance(10);
        game->AnimTimer_Tick();
        game->KeysTimer_Tick();
        game->GravityTimer_Tick();
    }

    // Counts how many times a sound file was recorded since the test began.
    int Count(const std::string& sound) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    TestFolder folder;
    CommandLine options = [] {
        CommandLine o;
        o.FixedStep = true;
        o.Seed = 3;
        return o;
    }();
    Program program{folder.Path(), options};
    std::unique_ptr<Game> game;
    std::vector<std::string> sounds;
};

// Traced: the swap point (5, 7) times 32 gives map 160, 224; the screen centre 320, 240 then puts
// the view offset at 160 and 16.
TEST_F(PlayerTest, SpawnsAtTheSwapPointInTheScreenCentre) {
    EXPECT_EQ(local().Health(), 100);
    EXPECT_EQ(local().State, clsPlayer::kRising);
    EXPECT_EQ(local().X(), 320);
    EXPECT_EQ(local().Y, 240);
    EXPECT_EQ(MapX(), 160);
    EXPECT_EQ(MapY(), 224);
    EXPECT_EQ(local().WeaponAmmo(), 30);
    EXPECT_EQ(local().count(), 4);
}

TEST_F(PlayerTest, WalkingAndGliding) {
    Settle();
    const double startX = MapX();
    const double screenX = local().X();
    // One tick with Right held moves 6 px in the map; after release the player glides another 33
    // px over the following ticks before standing.
    game->KeyState[kRight] = true;
    Step();
    EXPECT_EQ(MapX() - startX, 6);
    EXPECT_EQ(local().X(), screenX) << "the world moves, the player keeps its place on screen";
    EXPECT_EQ(local().State, clsPlayer::kWalking);
    game->KeyState[kRight] = false;
    for (int tick = 0; tick < 20; ++tick) Step();
    EXPECT_EQ(MapX() - startX, 6 + 33);
    EXPECT_EQ(local().State, clsPlayer::kStanding);
}

TEST_F(PlayerTest, FallingStepsAndFallDamage) {
    Settle();
    // Off the edge of the floor: the first free ticks move 1.2, 1.4, 1.6 pixels.
    for (int x = -10; x <= 60; ++x) game->world.CollisionMap.At(x, kFloorRow) = 0;
    std::vector<float> steps;
    for (int tick = 0; tick < 3; ++tick) {
        const double before = MapY();
        Step();
        steps.push_back(static_cast<float>(MapY() - before));
    }
    EXPECT_NEAR(steps[0], 1.2, 1e-4);
    EXPECT_NEAR(steps[1], 1.4, 1e-4);
    EXPECT_NEAR(steps[2], 1.6, 1e-4);

    struct Case {
        double fallTicks;
        float gravity;
        int damage;
    };
    // Each case lands from the given fall length: 50 ticks costs nothing and 51 costs 6; 80 costs
    // 10 at full gravity but nothing at half.
    for (const Case& c : {Case{50, 1.0f, 0}, Case{51, 1.0f, 6}, Case{80, 1.0f, 10}, Case{80, 0.5f, 0}}) {
        for (int x = -10; x <= 60; ++x) game->world.CollisionMap.At(x, kFloorRow + 3) = 1;
        program.Mod.GravityFactor = c.gravity;
        local().SetHealth(100);
        // The fall length is set directly in FallCounter rather than by falling for that many
        // ticks.
        game->FallCounter[0] = c.fallTicks;
        game->OnGround[0] = false;
        // Put the feet on the lower floor and land.
        local().Y = static_cast<float>((kFloorRow + 3) * 32 - 70 + game->world.MapOffsetY);
        game->GravityTimer_Tick();
        EXPECT_EQ(local().Health(), 100 - c.damage) << c.fallTicks << " ticks, gravity " << c.gravity;
    }
}

// Positions inside column 9, the last floor cell, must stay on the platform, and those in column
// 10 must drop to the lower floor; in every case 300 ticks must pass without the body entering a
// solid cell, stalling in the air or taking fall damage.
TEST_F(PlayerTest, OnAPlatformsEdgeThePlayerStandsOrFallsAndNeverFreezes) {
    // The floor ends after column 9; a lower floor three rows down catches whoever falls.
    constexpr int kEdge = 9;
    constexpr int kLowerRow = kFloorRow + 3;
    World& world = game->world;
    Settle();
    const double floorY = MapY();
    for (int x = kEdge + 1; x <= 60; ++x) world.CollisionMap.At(x, kFloorRow) = 0;
    for (int x = -10; x <= 60; ++x) world.CollisionMap.At(x, kLowerRow) = 1;
    struct Case {
        int mapX;
        bool onPlatform;
    };
    for (const Case& c : {Case{32 * kEdge + 2, true}, Case{32 * kEdge + 16, true}, Case{32 * kEdge + 20, true},
                          Case{32 * kEdge + 31, true}, Case{32 * kEdge + 33, false}, Case{32 * kEdge + 50, false}}) {
        SCOPED_TRACE(c.mapX);
        // Each case restarts from the standing height with the ground flag set and no fall
        // counted.
        local().Y = static_cast<float>(floorY + world.MapOffsetY);
        local().SetX(static_cast<float>(c.mapX + world.MapOffsetX));
        local().State = clsPlayer::kStanding;
        game->OnGround[0] = true;
        game->FallCounter[0] = 0;
        for (int tick = 0; tick < 300; ++tick) {
            Step();
            // ASSERT stops the test at the first tick that ends inside a solid cell.
            ASSERT_FALSE(local().JeKolize()) << "inside a solid cell after tick " << tick;
        }
        EXPECT_EQ(local().State, clsPlayer::kStanding);
        EXPECT_TRUE(game->OnGround[0]);
        EXPECT_EQ(game->FallCounter[0], 0);
        if (c.onPlatform) {
            EXPECT_EQ(MapY(), floorY);
        } else {
            // A point 86 px below the player's Y lies in the lower floor's row once the player
            // stands there.
            EXPECT_EQ(static_cast<int>((MapY() + 86) / 32), kLowerRow) << "standing on the lower floor";
        }
        EXPECT_EQ(local().Health(), 100);
    }
}

TEST_F(PlayerTest, AFastFallLandsOnAThinFloorInsteadOfPassingThrough) {
    // A floor one cell thick with nothing under it; the fall speed would carry the body into it or
    // right through it in one tick.
    constexpr int kThinRow = kFloorRow + 6;
    World& world = game->world;
    Settle();
    for (int x = -10; x <= 60; ++x) {
        world.CollisionMap.At(x, kFloorRow) = 0;
        world.CollisionMap.At(x, kThinRow) = 1;
    }
    struct Case {
        double fallTicks;
        int damage;
    };
    // In these cases the damage is the fall length over 8 with the fraction dropped: 200/8 = 25,
    // 600/8 = 75, 700/8 = 87.5 → 87.
    for (const Case& c : {Case{200, 25}, Case{600, 75}, Case{700, 87}}) {
        SCOPED_TRACE(c.fallTicks);
        const size_t landings = sounds.size();
        local().SetHealth(100);
        // In the air with a long fall already counted, the first tick may move the body farther
        // than the 37 px left to the floor.
        local().State = clsPlayer::kInAir;
        game->OnGround[0] = false;
        game->FallCounter[0] = c.fallTicks;
        // The legs 37 px above the floor: the cell under the feet is still free.
        local().Y = static_cast<float>(kThinRow * 32 - 54 - 37 + world.MapOffsetY);
        for (int tick = 0; tick < 5; ++tick) Step();
        EXPECT_FALSE(local().JeKolize());
        EXPECT_EQ(local().State, clsPlayer::kStanding);
        EXPECT_EQ(game->FallCounter[0], 0);
        // The feet, 54 px below Y, must rest on the last pixel above the floor row, which starts
        // at kThinRow * 32.
        EXPECT_GE(MapY() + 54, kThinRow * 32 - 1) << "down on the floor";
        EXPECT_LT(MapY() + 54, kThinRow * 32) << "not in it";
        EXPECT_EQ(local().Health(), 100 - c.damage);
        // Exactly one landing sound per case, counted from the sounds recorded before that case
        // began.
        EXPECT_EQ(std::count(sounds.begin() + static_cast<std::ptrdiff_t>(landings), sounds.end(),
                             "\\sound\\player\\land.wav"),
                  1);
    }
}

// Builds a history the dump must report: a first landing followed by 200 still ticks, a death by
// health, a respawn, and a death from a 900-tick fall.
TEST_F(PlayerTest, TheStateDumpCountsDeathsAndFallDeathsAndFollowsWherePlayersWent) {
    local().State = clsPlayer::kInAir;  // no respawn jump: it drops the few pixels to the floor
    // The first Step advances the clock by 10 ms, so the still time is measured from the first
    // tick.
    const double firstTick = clock().Milliseconds() + 10;
    Settle();
    for (int tick = 0; tick < 200; ++tick) Step();
    double lowestY = MapY();
    const double still = clock().Milliseconds() - firstTick;  // it never left the spot it fell to

    local().SetHealth(0);  // shot
    // Steps at most 300 ticks, until the respawn ends the death.
    for (int tick = 0; tick < 300 && local().Death(); ++tick) Step();
    ASSERT_FALSE(local().Death());
    Settle();
    lowestY = std::max(lowestY, MapY());
    game->FallCounter[0] = 900;  // a fall that kills on landing
    game->OnGround[0] = false;
    Step();
    ASSERT_TRUE(local().Death());

    GameCounters counters;
    counters.Watch = &game->Watch;
    // Each expected fragment carries the separator that follows its value, so a value with extra
    // digits does not match.
    const std::string dump = DumpState(program, game->world, counters);
    for (const std::string& part : {std::string("\"deaths\": 2, "), std::string("\"fallDeaths\": 1, "),
                                    "\"lowestY\": " + std::to_string(static_cast<int>(lowestY)) + ".",
                                    "\"longestStill\": " + std::to_string(static_cast<int>(still)) + ", ",
                                    std::string("\"inSolid\": 0 }")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
}

// Settling after the spawn plays one landing, standing plays none, and one tick of Jump followed
// by settling adds exactly one more.
TEST_F(PlayerTest, LandSoundOncePerLanding) {
    Settle();
    const int landings = Count("\\sound\\player\\land.wav");
    EXPECT_EQ(landings, 1);
    for (int tick = 0; tick < 20; ++tick) Step();
    EXPECT_EQ(Count("\\sound\\player\\land.wav"), 1) << "standing plays nothing";
    game->KeyState[kJump] = true;
    Step();
    game->KeyState[kJump] = false;
    Settle();
    EXPECT_EQ(Count("\\sound\\player\\land.wav"), 2);
}

// PlaySound receives the file, the source's map X and the listener's map X; player sounds are
// placed against the local player, here with the other player 300 px to its right.
TEST_F(PlayerTest, SoundsAreHeardFromTheLocalPlayer) {
    struct Heard {
        std::string file;
        float x, listenerX;
    };
    std::vector<Heard> heard;
    game->PlaySound = [&heard](const std::string& file, float x, float listenerX) {
        heard.push_back({file, x, listenerX});
    };
    clsPlayer& other = program.Players.At(2);
    other.Player = 2;
    other.InitializePlayer("t");
    other.SetX(local().X() + 300);
    const auto listener = static_cast<float>(MapX());
    heard.clear();

    other.AddHealth(5);
    other.AddAmmo(1, 5);
    local().AddHealth(5);
    game->AddMessage("hello");
    ASSERT_EQ(heard.size(), 4u);
    const Heard expected[] = {{"\\sound\\misc\\health.wav", listener + 300, listener},
                              {"\\sound\\weapons\\pick.wav", listener + 300, listener},
                              {"\\sound\\misc\\health.wav", listener, listener},
                              {"\\sound\\misc\\message.wav", -666, 0}};
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].file, expected[i].file);
        EXPECT_EQ(heard[i].x, expected[i].x) << heard[i].file;
        EXPECT_EQ(heard[i].listenerX, expected[i].listenerX) << heard[i].file;
    }
}

// A solid cell above the head blocks the jump on its first tick, leaving the player in the air at
// ground height.
TEST_F(PlayerTest, JumpIntoALowCeilingEndsAtOnce) {
    Settle();
    const double groundY = MapY();
    const int column = static_cast<int>(MapX() / 32);
    // The blocked row is one above the row 10 px over the standing Y.
    game->world.CollisionMap.At(column, static_cast<int>((groundY - 10) / 32) - 1) = 1;
    game->KeyState[kJump] = true;
    Step();
    EXPECT_EQ(local().State, clsPlayer::kInAir);
    EXPECT_EQ(MapY(), groundY) << "back where the jump started";
}

// The wall fills the column after the one 6 px ahead of the player; ten ticks of walking reach it,
// and the next tick moves neither the player nor the view.
TEST_F(PlayerTest, AWallStopsWalkingWithoutMovingTheCamera) {
    Settle();
    const int column = static_cast<int>((MapX() + 6) / 32);
    for (int row = 0; row < kFloorRow; ++row) game->world.CollisionMap.At(column + 1, row) = 1;
    game->KeyState[kRight] = true;
    for (int tick = 0; tick < 10; ++tick) Step();
    const double x = MapX();
    const double offset = game->world.MapOffsetX;
    Step();
    EXPECT_EQ(MapX(), x);
    EXPECT_EQ(game->world.MapOffsetX, offset);
}

// -MapOffsetX is the map X at the screen's left edge; ClampHorizontal moves the view so that edge
// sits on MapLeft and locks the camera.
TEST_F(PlayerTest, ScrollClampsLockTheCamera) {
    Settle();
    World& world = game->world;
    world.MapLeft = static_cast<float>(-world.MapOffsetX + 50);  // the view is 50 pixels left of the map
    game->ClampHorizontal();
    EXPECT_FLOAT_EQ(static_cast<float>(-world.MapOffsetX), world.MapLeft);
    EXPECT_TRUE(world.CameraLockX);
    world.MapBottom = static_cast<float>(-world.MapOffsetY + 400);  // the screen reaches 80 pixels below
    game->ClampVertical();
    // The bottom clamp lines up the view's lower edge, -MapOffsetY plus the 480-pixel screen, with
    // MapBottom.
    EXPECT_FLOAT_EQ(static_cast<float>(-world.MapOffsetY + 480), world.MapBottom);
    EXPECT_TRUE(world.CameraLockY);
}

// Death shows the overlay at once; the two seconds count from the first Animate while dead: 1990
// ms later the player is still dead, 2000 ms later it respawns with full health and rising.
TEST_F(PlayerTest, RespawnTwoSecondsAfterTheFirstDeadFrame) {
    Settle();
    local().SetHealth(0);
    EXPECT_TRUE(local().Death());
    EXPECT_TRUE(game->OverlayActive);
    clock().Advance(500);  // the fatal hit counts for nothing; the first dead frame starts the wait
    local().Animate();
    clock().Advance(1990);
    local().Animate();
    EXPECT_TRUE(local().Death());
    clock().Advance(10);
    local().Animate();
    EXPECT_FALSE(local().Death());
    EXPECT_EQ(local().Health(), 100);
    EXPECT_EQ(local().State, clsPlayer::kRising);
}

// The overlay starts 17 wide and grows on the misc timer to 170 wide and 200 high at full opacity,
// then fades out within 200 ticks in all.
TEST_F(PlayerTest, DeathOverlaySlidesInAndFades) {
    local().SetHealth(0);
    ASSERT_TRUE(game->OverlayActive);
    EXPECT_EQ(game->Overlay.Width, 17);
    int ticks = 0;
    // The tick cap keeps a broken overlay from looping forever.
    while (game->Overlay.Width < 170 && ticks < 1000) {
        game->MiscTimer_Tick();
        ++ticks;
    }
    EXPECT_EQ(game->Overlay.Height, 200);
    EXPECT_FLOAT_EQ(game->Overlay.Blend, 1.0f) << "full size before it fades";
    while (game->OverlayActive && ticks < 1000) {
        game->MiscTimer_Tick();
        ++ticks;
    }
    EXPECT_FALSE(game->OverlayActive);
    EXPECT_LT(ticks, 200) << "gone before the respawn";
}

// Enabling an unowned weapon starts a change; each MachniWeapon is one step of the change, five
// from the right-pointing angle, after which slots 1 and 3 are owned.
TEST_F(PlayerTest, WeaponChangeAndSlots) {
    local().SetWeaponAngle(1.5707963f);  // aiming right
    local().EnableWeapon(3);
    EXPECT_TRUE(local().WeaponChange);
    int steps = 0;
    while (local().WeaponChange && steps < 20) {
        // Called by hand here, since no Step runs the change.
        local().MachniWeapon();
        ++steps;
    }
    EXPECT_EQ(local().Weapon(), 3);
    EXPECT_EQ(steps, 5) << "90 degrees lowered by 10 until 136";

    // EnableWeapon on the weapon already in hand changes nothing and starts no change.
    local().EnableWeapon(3);
    EXPECT_EQ(local().Weapon(), 3) << "an owned weapon stays in hand";
    EXPECT_FALSE(local().WeaponChange);
    // Upward from 3 there is no enabled slot, since 4 was never enabled, so WeaponNext stays on 3;
    // downward it finds 1.
    EXPECT_EQ(local().WeaponNext(true), 3) << "no enabled slot above";
    EXPECT_EQ(local().WeaponNext(false), 1);
    local().SetWeapon(2);
    EXPECT_FALSE(local().WeaponChange) << "slot 2 is not owned";
}

// A shot uses one round from 30, and LetFire while the firing flag is set is ignored.
TEST_F(PlayerTest, FiringRateAmmunitionAndWalls) {
    Settle();
    local().SetWeaponAngle(1.5707963f);
    local().LetFire();
    EXPECT_EQ(local().WeaponAmmo(), 29);
    local().LetFire();
    EXPECT_EQ(local().WeaponAmmo(), 29) << "the firing flag holds the trigger";
    // Kadence 50 is taken up to whole 100 ms animation periods: the period after the shot arms the
    // timer, the next one clears the flag.
    int ticks = 0;
    while (local().FireTiming() && ticks < 100) {
        Step();
        ++ticks;
    }
    // At 10 ms per Step, 11 to 25 ticks is 110 to 250 ms.
    EXPECT_GT(ticks, 10);
    EXPECT_LE(ticks, 25);
    local().LetFire();
    EXPECT_EQ(local().WeaponAmmo(), 28);

    // A wall in front of the muzzle: nothing happens, not even the sound.
    for (int tick = 0; tick < 30; ++tick) Step();
    // The wall column is taken from the weapon's screen X, moved by 45 + 60 px and turned into map
    // coordinates.
    const int column = static_cast<int>((local().Weap_X() + 45 + 60 - game->world.MapOffsetX) / 32);
    for (int row = 0; row < kFloorRow; ++row) game->world.CollisionMap.At(column, row) = 1;
    const size_t soundsBefore = sounds.size();
    local().LetFire();
    EXPECT_EQ(local().WeaponAmmo(), 28);
    EXPECT_EQ(sounds.size(), soundsBefore);
}

// Two players holding weapon 3 die on the same millisecond; each drop needs its own item, and the
// object grid cell at each player's rounded map cell must point at the item lying at that player's
// map X.
TEST_F(PlayerTest, WeaponsDroppedInOnePassKeepTheirOwnItems) {
    clsPlayer& other = program.Players.At(2);
    other.Player = 2;
    other.InitializePlayer("t");
    other.SetX(local().X() + 200);
    for (clsPlayer* p : {&local(), &other}) {
        p->EnableWeapon(3);
        for (int step = 0; step < 20 && p->WeaponChange; ++step) p->MachniWeapon();
        ASSERT_EQ(p->Weapon(), 3);
    }
    // Both die on the same millisecond.
    local().SetHealth(0);
    other.SetHealth(0);
    ASSERT_EQ(game->WeaponItems.size(), 2u);
    for (clsPlayer* p : {&local(), &other}) {
        // Rounding to the nearest cell gives the cell each drop is expected in.
        const int column = static_cast<int>(std::nearbyint((p->X() - game->world.MapOffsetX) / 32));
        const int row = static_cast<int>(std::nearbyint((p->Y - game->world.MapOffsetY) / 32));
        const ObjectCell& cell = game->world.ObjectGrid.At(column, row);
        ASSERT_TRUE(cell.WeaponPresent);
        const auto item = game->WeaponItems.find(cell.WeaponKey);
        ASSERT_NE(item, game->WeaponItems.end());
        EXPECT_FLOAT_EQ(item->second->X, static_cast<float>(p->X() - game->world.MapOffsetX))
            << "each cell names the weapon that lies in it";
    }
}

// Tab held shows the table and releasing it fades it within 10 ticks; once CheckFragLimit(true)
// has decided the game, the table stays up at fade 0.8 through 300 ticks.
TEST_F(PlayerTest, TheFragTableFadesWithTabButStaysUpOnceTheGameIsDecided) {
    game->KeyState[kTab] = true;
    for (int tick = 0; tick < 10; ++tick) Step();
    game->KeyState[kTab] = false;
    for (int tick = 0; tick < 10; ++tick) Step();
    EXPECT_FALSE(game->FragTableShown) << "released Tab fades the table";

    // 300 ticks is 3 s of game time.
    game->CheckFragLimit(true);
    for (int tick = 0; tick < 300; ++tick) Step();  // longer than the end-of-game wait
    EXPECT_TRUE(game->FragTableShown);
    EXPECT_FLOAT_EQ(game->FragFade, 0.8f);
}

// AddHealth stops at 100; SetHealth takes the value as given, 150 included.
TEST_F(PlayerTest, HealthLimits) {
    local().AddHealth(30);
    EXPECT_EQ(local().Health(), 100);
    local().SetHealth(150);
    EXPECT_EQ(local().Health(), 150);
}

// Bad skin or weapon scripts throw GameError but leave the old geometry and weapon slots in place;
// firing and one tick afterwards must then run without throwing.
TEST_F(PlayerTest, BadSkinOrWeaponScriptsLeaveThePlayerUsable) {
    const SkinGeometry before = local().Geometry();
    folder.Write("skripta/skins/bad.script", "framew,head,wide\n");
    EXPECT_THROW(local().InitializePlayer("bad"), GameError);
    EXPECT_THROW(local().InitializePlayer("missing"), GameError);
    EXPECT_EQ(local().Geometry().Head.framew, before.Head.framew);
    // The first script does not parse; the second sets up 2 records while w_count reports 4.
    for (const char* weapons : {"function init( {", "function init() { Weapons.Index(2); }\nfunction w_count() { return 4; }"}) {
        folder.Write("skripta/zbrane/all.script", weapons);
        EXPECT_THROW(local().InitializePlayer("t"), GameError) << weapons;
        EXPECT_EQ(local().count(), 4) << "the old slots stay";
    }
    local().LetFire();
    Step();
}

}  // namespace

namespace {

// A character's name: a "jmeno" record on a part is the name in every language, one with a
// language code in the part's place is the name in that language alone; the last record wins.
TEST(SkinScript, CharacterNamesByLanguage) {
    // Language codes match without regard to case, so the later eng record wins for eng and Eng,
    // while deu and the empty code fall back to the head record.
    SkinGeometry geometry;
    ApplySkinScript("jmeno,head,\"Hasič\"\njmeno,ENG,\"Firefighter\"\njmeno,eng,\"Fireman\"\n"
                    "framew,head,32\n",
                    geometry);
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"cze", "Hasič"}, {"eng", "Fireman"}, {"Eng", "Fireman"}, {"deu", "Hasič"}, {"", "Hasič"}};
    for (const auto& c : cases) EXPECT_EQ(geometry.TitleIn(c.language), c.title) << c.language;
    // A name record does not stop the size records after it from being read.
    EXPECT_EQ(geometry.Head.framew, 32);

    SkinGeometry unnamed;
    ApplySkinScript("jmeno,eng,\"Fireman\"\n", unnamed);
    EXPECT_EQ(unnamed.TitleIn("cze"), "") << "a name in another language is no name in this one";
    EXPECT_EQ(unnamed.TitleIn("eng"), "Fireman");
}

// Bots take their skin's character name, so the shipped skins must each name a different one in
// each language, and every skin the options form lists must have all its bitmaps, the head preview
// included.
TEST(ShippedSkins, EachNamesItsOwnCharacterAndHasItsBitmaps) {
    // The game folder comes from a macro set at build time.
    const std::filesystem::path game = KORVEL_GAME_DIR;
    std::map<std::string, std::set<std::string>> titles;  // by language
    int skins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game / "skripta" / "skins")) {
        if (entry.path().extension() != ".script") continue;
        ++skins;
        // The script is read as raw bytes and converted by text::FromFileBytes before it is
        // parsed.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SkinGeometry geometry;
        ApplySkinScript(text::FromFileBytes(bytes), geometry);
        for (const char* language : {"cze", "eng"}) {
            const std::string& title = geometry.TitleIn(language);
            // insert reports false when another skin already took the same title in that language.
            EXPECT_TRUE(titles[language].insert(title).second) << entry.path() << " repeats " << title;
            EXPECT_FALSE(title.empty()) << entry.path();
        }
        // Every bitmap in kSkinBitmaps must exist under gfx in the folder named after the skin
        // script without its ending.
        for (const char* bitmap : kSkinBitmaps)
            EXPECT_TRUE(std::filesystem::exists(game / "gfx" / entry.path().stem() / bitmap)) << entry.path() << bitmap;
    }
    // At least 12 skin scripts must be found, so an empty or wrong folder fails.
    EXPECT_GE(skins, 12);
}

}  // namespace
