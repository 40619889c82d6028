// Bullets, hits, splash and frags on a small world built in memory.
#include <gtest/gtest.h>

#include "engine/Game.h"
#include "frontend/clsLanguage.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

// Tests the shot code of Game on a world built in memory. ShotsTest loads a small language script,
// builds a Game over the Program, lays a floor at row kFloorRow and places three players with 100
// health at x 100, 200 and 300. ShotAt creates a shot with Shots.CreateShot and then moves it to a
// chosen point and direction, so each test controls exactly where MoveShots or Explode acts.
// Results are read from health, frags, the shot list and Holes, and from LeaderPlayer, StatusText
// and GameOver, which follow frag changes.
constexpr int kFloorRow = 20;

class ShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.ScreenW = 640;
        program.ScreenH = 480;
        // The seven placeholder texts come first, so the two status texts take the places after
        // them.
        folder.Write("skripta/lang/main_eng.lng",
                     "function main() { for (var i = 1; i <= 7; i++) SetText('t' + i);"
                     " SetText('You lead!'); SetText('Frags left: '); }");
        program.LangTable = std::make_unique<clsLanguage>(folder.Path(), program.LogWriter);
        program.LangTable->SetLanguage("eng");
        program.LangTable->InitByLanguage();
        game = std::make_unique<Game>(program);
        // Collision cells from column -10 to 100 on row kFloorRow form the floor.
        for (int x = -10; x <= 100; ++x) game->world.CollisionMap.At(x, kFloorRow) = 1;
        game->NetAdmitted = true;
        game->FragLimit = 10;
        for (int i = 1; i <= 3; ++i) {
            clsPlayer& p = program.Players.At(i);
            p.Player = static_cast<uint8_t>(i);
            p.SetHealth(100);
            Place(i, 100.0f * i, 300);
        }
    }

    void Place(int player, float x, float y) {
        clsPlayer& p = program.Players.At(player);
        p.Y = y;
        p.SetX(x);
    }

    // A shot of the given owner at a map point, moving slowly right.
    void ShotAt(int16_t owner, float x, float y, int16_t damage, int16_t radius = 0) {
        WeaponRecord weapon;
        weapon.Damage = damage;
        weapon.Radius = radius;
        weapon.Rychlost = 1;
        clsPlayer& shooter = program.Players.At(owner);
        game->Shots.CreateShot(shooter, weapon, 4.712389f);
        // Shots() gives const access, so const_cast is needed to reposition the shot that was just
        // added at the back.
        Shot& shot = const_cast<Shot&>(game->Shots.Shots().back());
        shot.X = x;
        shot.Y = y;
        shot.Direction = 4.712389f;  // straight right: (-sin, cos) = (1, 0)
    }

    clsPlayer& P(int i) { return program.Players.At(i); }

    TestFolder folder;
    Program program{folder.Path(), CommandLine{}};
    std::unique_ptr<Game> game;
};

// Player 3's bullet at x 119 overlaps players 1 and 2, which both stand at x 100. Only player 1
// takes the 30 damage, and the bullet is removed. In the second half, player 1 shoots from his own
// spot: he takes no hit, and the bullet stays.
TEST_F(ShotsTest, DirectHitsFirstLivingPlayerButNeverTheShooter) {
    Place(2, 100, 300);  // players 1 and 2 overlap
    ShotAt(3, 119, 350, 30);
    game->Shots.MoveShots();
    EXPECT_EQ(P(1).Health(), 70) << "the lower-numbered of two overlapping players is hit";
    EXPECT_EQ(P(2).Health(), 100);
    EXPECT_TRUE(game->Shots.Shots().empty());

    Place(2, 300, 300);
    ShotAt(1, 119, 350, 30);
    game->Shots.MoveShots();
    EXPECT_EQ(P(1).Health(), 70) << "no hit on the shooter";
    EXPECT_EQ(game->Shots.Shots().size(), 1u);
}

// StartGame fills the results table from the players. A 150-damage hit kills player 2 and credits
// player 1 with one frag. A bullet at player 2's dead body passes through. With 32-pixel cells,
// cell (7, 10) covers x 224 to 255, so the shot at 223 hits the wall. Its splash of radius 200
// takes 20 from both player 1 and the dead player 2.
TEST_F(ShotsTest, FragsOncePerDeathAndDeadPlayersTakeOnlySplash) {
    P(1).sName = "Hrac";
    program.Results.StartGame(program.Players);
    ShotAt(1, 219, 350, 150);
    game->Shots.MoveShots();
    EXPECT_TRUE(P(2).Death());
    EXPECT_EQ(P(1).Frags(), 1);
    ASSERT_EQ(program.Results.UpperBound(), 3);
    EXPECT_EQ(program.Results.At(1).Name, "Hrac");
    EXPECT_EQ(program.Results.At(1).Frags, 1) << "the results table keeps each new frag count";
    EXPECT_EQ(program.Results.At(2).Frags, 0);
    P(2).SetHealth(-10);
    ShotAt(1, 219, 350, 150);
    game->Shots.MoveShots();
    EXPECT_EQ(P(1).Frags(), 1) << "a fragged player gives no second frag";
    EXPECT_EQ(P(2).Health(), -10) << "no direct hit on the dead";
    EXPECT_EQ(game->Shots.Shots().size(), 1u) << "the bullet flies through";

    // Splash from a wall hit next to the dead player and the shooter himself.
    game->Shots.Clear();
    game->world.CollisionMap.At(7, 10) = 1;
    Place(1, 200, 300);
    ShotAt(1, 223, 350, 40, 200);
    game->Shots.MoveShots();
    EXPECT_EQ(P(2).Health(), -30) << "splash reaches the dead";
    EXPECT_EQ(P(1).Health(), 80) << "and the shooter, at half damage";
}

TEST_F(ShotsTest, SelfKillBySplashCountsForTheShooter) {
    // Cell (4, 10) starts at x 128, so the shot at 127 hits it at once. The splash kills the
    // shooter, who has 10 health, and the frag still goes to him.
    game->world.CollisionMap.At(4, 10) = 1;
    P(1).SetHealth(10);
    ShotAt(1, 127, 350, 40, 100);
    game->Shots.MoveShots();
    EXPECT_TRUE(P(1).Death());
    EXPECT_EQ(P(1).Frags(), 1);
}

// The wall column starts at x 320, and the player stands at 319.5. Exploding the shot directly
// pushes the player right by 1 when the column is empty, and not at all when it is filled. In both
// runs the player is left outside any wall.
TEST_F(ShotsTest, SplashKnocksPlayersBackButNeverIntoAWall) {
    constexpr int kWall = 10;
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall);
        for (int row = 0; row < kFloorRow; ++row) game->world.CollisionMap.At(kWall, row) = wall ? 1 : 0;
        const float x = 32 * kWall - 0.5f;  // half a pixel left of the wall's column
        Place(2, x, 300);
        ShotAt(1, x + 10, 340, 20, 50);  // moving right, on the player's centre
        game->Shots.Explode(0);
        game->Shots.RemoveShot(0);
        EXPECT_FLOAT_EQ(P(2).X(), wall ? x : x + 1);
        EXPECT_FALSE(P(2).JeKolize());
    }
}

// Cell (2, 3) starts at x 64, so each shot at 63 hits the wall on its first move. Twenty-five hits
// leave only 21 holes.
TEST_F(ShotsTest, WallHitsMakeHolesUpToTwentyOne) {
    game->world.CollisionMap.At(2, 3) = 1;
    for (int i = 0; i < 25; ++i) {
        ShotAt(1, 63, 100, 10);
        game->Shots.MoveShots();
    }
    EXPECT_EQ(game->Holes.Count(), 21u);
    EXPECT_EQ(P(2).Health(), 100) << "no splash with radius 0";
    EXPECT_TRUE(game->Shots.Shots().empty());
}

TEST_F(ShotsTest, ABulletLeavingTheGridIsRemoved) {
    // x 16100 lies outside the collision grid, so the shot is removed on its first move.
    ShotAt(1, 16100, 100, 10);
    game->Shots.MoveShots();
    EXPECT_TRUE(game->Shots.Shots().empty());
}

TEST_F(ShotsTest, WeaponScriptFlagsKeepTheNumberTheScriptGave) {
    // The weapon script reads back exactly what it stored, and any non-zero value switches the
    // behaviour on.
    clsScripts weapons(program);
    ScriptControl control;
    control.AddObject("Weapons", weapons, true);
    control.AddCode("function init(v) { Weapons.Index(1); Weapons.SetIndex(1); Weapons.Posun(66);"
                    " Weapons.sameasweapon(v); Weapons.SetExplo(v); Weapons.Rychlost(1); }\n"
                    "function flags() { return Weapons.GetSameAsWeapon() + '/' + Weapons.GetExplo(); }");
    struct Case {
        double stored;
        const char* readBack;
        int16_t picture;
    };
    // A zero flag leaves Picture at -1, while any non-zero value, negative included, gives 33.
    // Explo keeps the stored value cast to int16_t.
    for (const Case& c : {Case{0, "0/0", -1}, Case{1, "1/1", 33}, Case{-1, "-1/-1", 33}, Case{7, "7/7", 33}}) {
        const ScriptValue value = c.stored;
        control.Run("init", std::span(&value, 1));
        EXPECT_EQ(std::get<std::string>(control.Run("flags")), c.readBack);
        game->Shots.Clear();
        game->Shots.CreateShot(P(1), weapons.Record(), 4.712389f);
        EXPECT_EQ(game->Shots.Shots().back().Picture, c.picture) << c.stored;
        EXPECT_EQ(game->Shots.Shots().back().Explo, static_cast<int16_t>(c.stored));
    }
}

// LeaderPlayer follows SetFrags, and a tie goes to the lower-numbered player: {5, 5, 2} gives 1,
// and {3, 5, 5, 1} gives 2. With FragLimit 10 and local player 1, 6 frags give "You lead!", 7 give
// "Frags left: 3" and 9 give "Frags left: 1". GameOver turns on at 10.
TEST_F(ShotsTest, LeaderAndStatusText) {
    program.LocalPlayer = 1;
    struct Case {
        std::vector<int16_t> frags;
        int16_t leader;
    };
    for (const Case& c : {Case{{5, 5, 2}, 1}, Case{{3, 5, 5, 1}, 2}}) {
        for (size_t i = 0; i < c.frags.size(); ++i) {
            clsPlayer& p = program.Players.At(static_cast<int>(i + 1));
            p.Player = static_cast<uint8_t>(i + 1);
            p.SetFrags(c.frags[i]);
        }
        EXPECT_EQ(game->LeaderPlayer, c.leader);
        EXPECT_EQ(game->LeaderFrags, 5);
    }
    for (const auto& [frags, status] : {std::pair{6, "You lead!"}, {7, "Frags left: 3"}, {9, "Frags left: 1"}}) {
        P(1).SetFrags(static_cast<int16_t>(frags));
        EXPECT_EQ(game->StatusText, status) << frags;
    }
    EXPECT_FALSE(game->GameOver);
    P(1).SetFrags(10);
    EXPECT_TRUE(game->GameOver);
}

}  // namespace
