// Bots and game modes on a small world built in memory.
#include <gtest/gtest.h>

#include "core/GameError.h"
#include "engine/Game.h"
#include "players/clsBotUI.h"
#include "players/clsPlayer.h"
#include "scripting/Modes.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

constexpr int kFloorRow = 15;

class BotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("skripta/skins/a.script", "framew,legs,50\nframeh,legs,60\nmax_x,legs,5\n");
        folder.Write("skripta/skins/b.script", "framew,legs,50\nframeh,legs,60\nmax_x,legs,5\n");
        folder.Write("skripta/zbrane/all.script",
                     "function init() { Weapons.Index(2); Weapons.SetIndex(1); Weapons.Bullets(1);"
                     " Weapons.Rychlost(10); Weapons.Kadence(10); }\nfunction w_count() { return 2; }");
        program.ScreenW = 640;
        program.ScreenH = 480;
        program.PlayerSkin = "a";
        program.ScriptHost = std::make_unique<ScriptControl>();
        game = std::make_unique<Game>(program);
        for (int x = -10; x <= 100; ++x) game->world.CollisionMap.At(x, kFloorRow) = 1;
        game->world.SwapPoints.push_back({5, 10, 0});
        game->NetAdmitted = true;
        clsPlayer& local = program.Players.At(1);
        local.Player = 1;
        local.InitializePlayer("a");
    }

    platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*program.Clock); }
    clsPlayer& P(int i) { return program.Players.At(i); }

    // One bot, fallen from its swap point onto the floor.
    clsPlayer& LandedBot() {
        game->Bots.CreateBot(1);
        clsPlayer& bot = P(2);
        for (int tick = 0; tick < 200 && bot.State != clsPlayer::kStanding; ++tick) {
            clock().Advance(10);
            game->GravityTimer_Tick();
        }
        return bot;
    }

    TestFolder folder;
    CommandLine options = [] {
        CommandLine o;
        o.FixedStep = true;
        o.Seed = 9;
        return o;
    }();
    Program program{folder.Path(), options};
    std::unique_ptr<Game> game;
};

TEST_F(BotsTest, BotsAreNumberedFromTwoAndAtMostFifteen) {
    game->Bots.CreateBot(20);
    EXPECT_EQ(program.Players.UpperBound(), 16);
    for (int i = 2; i <= 16; ++i) {
        EXPECT_TRUE(P(i).Bot);
        EXPECT_EQ(P(i).Player, i);
        EXPECT_TRUE(P(i).sName == "a" || P(i).sName == "b") << P(i).sName;
        EXPECT_EQ(game->Bots.Record(static_cast<int16_t>(i)).Target, i) << "a new bot aims at itself";
    }
    EXPECT_FALSE(P(1).Bot);
}

TEST_F(BotsTest, AimCreepsAndAHitBotTurnsOnItsAttacker) {
    game->Bots.CreateBot(1);
    game->Bots.Attacked(2, 1);
    EXPECT_EQ(game->Bots.Record(2).Target, 1);
    P(2).SetX(P(1).X() + 200);
    const float target = static_cast<float>(program.Aim.Angle(P(1).X() + 20, P(1).Y + 45, P(2).X() + 20, P(2).Y + 25));
    struct Case {
        float from;
        float to;
    };
    for (const Case& c : {Case{target - 1.0f, target - 0.92f}, Case{target + 1.0f, target + 0.92f},
                          Case{target - 0.05f, target - 0.05f}}) {
        P(2).SetWeaponAngle(c.from);
        EXPECT_NEAR(game->Bots.AimStep(2), c.to, 1e-5) << "the aim creeps by 0.08 and settles below";
    }
    // With no one to aim at, a bot looks ahead along its way (right is a quarter turn, left three).
    game->Bots.Record(2).Target = 2;
    P(2).BotLeft = false;
    P(2).SetWeaponAngle(1.0f);
    EXPECT_NEAR(game->Bots.AimStep(2), 1.08f, 1e-5);
    P(2).BotLeft = true;
    P(2).SetWeaponAngle(4.75f);
    EXPECT_NEAR(game->Bots.AimStep(2), 4.67f, 1e-5);
}

TEST_F(BotsTest, ABlockedBotFirstJumpsThenTurns) {
    clsPlayer& bot = LandedBot();
    // A wall just right of it: one step takes it into the wall's column.
    bot.SetX(static_cast<float>(32 * 10 + 28 + game->world.MapOffsetX));
    for (int row = 0; row < kFloorRow; ++row) game->world.CollisionMap.At(11, row) = 1;
    bot.BotLeft = false;
    BotRecord& record = game->Bots.Record(2);
    record.PauseEvery = 0;
    clock().Advance(11);
    game->Bots.Brain(2);
    EXPECT_EQ(bot.State, clsPlayer::kRising) << "the first block makes it jump";
    EXPECT_EQ(record.BlockState, 3);
    clock().Advance(11);
    game->Bots.Brain(2);
    EXPECT_FALSE(bot.BotLeft) << "blocked while the jump still rises: it keeps pressing on";
    bot.State = clsPlayer::kInAir;
    clock().Advance(11);
    game->Bots.Brain(2);
    EXPECT_TRUE(bot.BotLeft) << "blocked after the jump: it turns back";
    EXPECT_EQ(record.BlockState, 1);
}

TEST_F(BotsTest, AJumpThatClearsTheObstacleIsForgotten) {
    // A two-cell step: the jump carries the bot onto it, and the next obstacle is jumped again
    // instead of turning the bot back.
    clsPlayer& bot = LandedBot();
    for (int x = 12; x <= 100; ++x) {
        for (int row : {kFloorRow - 1, kFloorRow - 2}) game->world.CollisionMap.At(x, row) = 1;
    }
    bot.SetX(static_cast<float>(32 * 10 + game->world.MapOffsetX));
    bot.BotLeft = false;
    BotRecord& record = game->Bots.Record(2);
    const float startY = bot.Y;
    for (int tick = 0; tick < 150; ++tick) {
        record.PauseEvery = 0;
        record.ChoiceTimer->TimerTo(0);  // no new direction during the climb
        clock().Advance(10);
        game->GravityTimer_Tick();
    }
    EXPECT_LT(bot.Y, startY - 60) << "it stands on the step";
    EXPECT_GT(bot.X() - game->world.MapOffsetX, 32 * 12);
    EXPECT_EQ(record.BlockState, 1);
}

TEST_F(BotsTest, ABotPausedOnAPlatformsEdgeWalksOnAndLandsBelow) {
    // The floor ends with the bot's column, the bot stands over the right half of that last cell,
    // and another floor lies four rows lower.
    constexpr int kLowerRow = kFloorRow + 4;
    clsPlayer& bot = LandedBot();
    const int edge = static_cast<int>((bot.X() - game->world.MapOffsetX) / 32);
    bot.SetX(static_cast<float>(32 * edge + 20 + game->world.MapOffsetX));
    for (int x = edge + 1; x <= 100; ++x) game->world.CollisionMap.At(x, kFloorRow) = 0;
    for (int x = -10; x <= 100; ++x) game->world.CollisionMap.At(x, kLowerRow) = 1;
    BotRecord& record = game->Bots.Record(2);
    record.Paused = true;
    record.PauseLength = 500;
    bot.BotLeft = false;
    for (int tick = 0; tick < 300; ++tick) {
        record.PauseEvery = 0;
        record.ChoiceTimer->TimerTo(0);  // it keeps walking right
        clock().Advance(10);
        game->GravityTimer_Tick();
    }
    EXPECT_FALSE(record.Paused);
    EXPECT_GT(bot.X() - game->world.MapOffsetX, 32 * (edge + 3)) << "it walked on after the pause";
    EXPECT_EQ(static_cast<int>((bot.Y - game->world.MapOffsetY + 86) / 32), kLowerRow) << "on the lower floor";
    EXPECT_EQ(bot.Health(), 100);
}

TEST_F(BotsTest, SightAndTheFireRule) {
    game->Bots.CreateBot(1);
    clsPlayer& bot = P(2);
    program.Dohled = 0;
    EXPECT_FALSE(game->Bots.IsFreeWay(2)) << "a bot that sees nothing finds no way";

    // The fire rule: a roll of 1..Fajr must land on Fajr / 2.
    struct Case {
        uint8_t fajr;
        bool fires;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        program.Fajr = c.fajr;
        program.Dohled = 40;
        // The local player stands in the bot's line of fire.
        bot.SetWeaponAngle(1.5707963f);
        P(1).SetX(bot.X() + 120);
        P(1).Y = bot.Y;
        int shots = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            BotRecord& record = game->Bots.Record(2);
            record.LastAngle = 100;  // the aim has moved since the last look
            record.AimDelay = 0;
            const int16_t ammo = bot.WeaponAmmo();
            clock().Advance(200);
            bot.Animate();
            game->Bots.Brain(2);
            if (bot.WeaponAmmo() < ammo) ++shots;
        }
        EXPECT_EQ(shots > 0, c.fires) << "Fajr " << int(c.fajr);
    }
}

TEST_F(BotsTest, ModesAndTheirRules) {
    folder.Write("skripta/modes/short.md", "function x(){ }");  // 16 characters: ignored
    folder.Write("skripta/modes/bonus.md", "function mode() { scr.MODE_AdditionalDamage(-5); scr.MODE_Gravity(0.5); }");
    folder.Write("skripta/modes/bonus.cze", "Bonus\nPopis režimu\n");
    program.Mod.DamageBonus = 9;
    EXPECT_EQ(SelectMode(program, "short.md"), "");
    EXPECT_EQ(program.Mod.DamageBonus, 0) << "reset, and the short file ignored";
    EXPECT_EQ(SelectMode(program, "bonus"), "Popis režimu");
    EXPECT_EQ(program.Mod.DamageBonus, -5);
    EXPECT_FLOAT_EQ(program.Mod.GravityFactor, 0.5f);
    EXPECT_THROW(SelectMode(program, "missing.md"), GameError);
    SelectMode(program, "bonus.md");

    // A negative bonus takes from every direct hit.
    game->Bots.CreateBot(1);
    WeaponRecord weapon;
    weapon.Damage = 20;
    weapon.Rychlost = 1;
    P(2).SetHealth(100);
    P(2).SetX(P(1).X() + 200);
    game->Shots.CreateShot(P(1), weapon, 4.712389f);
    Shot& shot = const_cast<Shot&>(game->Shots.Shots().back());
    shot.X = static_cast<float>(P(2).X() - game->world.MapOffsetX + 19);
    shot.Y = static_cast<float>(P(2).Y - game->world.MapOffsetY + 50);
    shot.Direction = 4.712389f;
    game->Shots.MoveShots();
    EXPECT_EQ(P(2).Health(), 85);
}

}  // namespace
