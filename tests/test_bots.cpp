// Bots and game modes on a small world built in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/GameError.h"
#include "engine/Game.h"
#include "players/clsBotUI.h"
#include "players/clsPlayer.h"
#include "scripting/Modes.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

constexpr int kFloorRow = 15;
constexpr float kStraightRight = 1.5707963f;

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
    folder.Write("skripta/skins/c.script", "framew,legs,50\njmeno,head,\"Cé\"\n");
    P(1).sName = "a";
    game->Bots.CreateBot(20);
    EXPECT_EQ(program.Players.UpperBound(), 16);
    // Skins go round: the two the local player leaves free come first, then no skin is worn a
    // second time more often than another; a bot takes its skin's name, numbered when repeated.
    EXPECT_EQ(std::set<std::string>({P(2).Skin(), P(3).Skin()}), std::set<std::string>({"b", "c"}));
    std::map<std::string, int> wearers;
    std::set<std::string> names;
    for (int i = 1; i <= 16; ++i) {
        const int worn = ++wearers[P(i).Skin()];
        if (i == 1) continue;
        EXPECT_TRUE(P(i).Bot);
        EXPECT_EQ(P(i).Player, i);
        const std::string name = P(i).Skin() == "c" ? "Cé" : P(i).Skin();
        EXPECT_EQ(P(i).sName, worn == 1 ? name : name + " " + std::to_string(worn));
        EXPECT_TRUE(names.insert(P(i).sName).second) << P(i).sName;
        EXPECT_EQ(game->Bots.Record(static_cast<int16_t>(i)).Target, i) << "a new bot aims at itself";
    }
    std::multiset<int> counts;
    for (const auto& [skin, worn] : wearers) counts.insert(worn);
    EXPECT_EQ(counts, (std::multiset<int>{5, 5, 6})) << "16 players on 3 skins";
    EXPECT_FALSE(P(1).Bot);
}

// In an English game a bot takes the English name of its character where the skin gives one.
TEST_F(BotsTest, ABotTakesItsCharactersNameInTheGamesLanguage) {
    folder.Write("skripta/skins/c.script", "framew,legs,50\njmeno,head,\"Cé\"\njmeno,eng,\"See\"\n");
    program.Lang = "eng";
    game->Bots.CreateBot(2);
    // The two skins the local player leaves free: b names no character, c does.
    EXPECT_EQ(std::set<std::string>({P(2).sName, P(3).sName}), std::set<std::string>({"b", "See"}));
}

// The autopilot plays the local player: his shots count as the player's own, while another bot's
// count for nobody, and the view follows him wherever the bot logic walks, jumps or drops him.
TEST_F(BotsTest, TheAutopilotsShotsAreThePlayersAndTheViewFollowsHim) {
    World& world = game->world;
    world.MapLeft = -100000;
    world.MapRight = 100000;
    world.MapTop = -100000;
    world.MapBottom = 100000;
    program.Options.Autopilot = "smrtak";
    game->CreateLocalPlayer();
    clsPlayer& local = P(1);
    ASSERT_TRUE(local.Bot);
    game->Bots.CreateBot(1);
    for (clsPlayer* shooter : {&local, &P(2)}) {
        const int32_t before = game->ShotsFired;
        const int16_t ammo = shooter->WeaponAmmo();
        shooter->SetWeaponAngle(kStraightRight);
        shooter->LetFire();
        EXPECT_EQ(shooter->WeaponAmmo(), ammo - 1) << shooter->sName << " fired";
        EXPECT_EQ(game->ShotsFired - before, shooter == &local ? 1 : 0) << shooter->sName;
    }

    const float centreX = program.ScreenW / 2.0f;
    const float centreY = program.ScreenH / 2.0f;
    EXPECT_NEAR(local.X(), centreX, 1.0) << "the view starts on the player's swap point";
    const double startMapX = local.X() - world.MapOffsetX;
    double farthest = 0;
    for (int tick = 0; tick < 1500; ++tick) {
        clock().Advance(10);
        game->GravityTimer_Tick();
        ASSERT_NEAR(local.X(), centreX, 1.0) << "tick " << tick;
        ASSERT_NEAR(local.Y, centreY, 1.0) << "tick " << tick;
        farthest = std::max(farthest, std::abs(local.X() - world.MapOffsetX - startMapX));
    }
    EXPECT_GT(farthest, 64.0) << "the autopilot walked";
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

TEST_F(BotsTest, SightProceduresLogTheirErrorsAndGiveTheirDefault) {
    game->Bots.CreateBot(1);
    const float x = P(1).X();
    const float y = P(1).Y;
    EXPECT_TRUE(game->Bots.TestHurts(x + 20, y + 50, 1));
    EXPECT_FALSE(game->Bots.TestHurts(x + 20, y + 100, 1)) << "the box's bottom edge is outside";
    EXPECT_FALSE(folder.Exists("log/error.htm"));

    EXPECT_FALSE(game->Bots.TestHurts(x + 20, y + 50, 17));
    EXPECT_FALSE(game->Bots.IsFreeWay(17));
    const std::string log = folder.Read("log/error.htm");
    for (const char* procedure : {"TestHurts", "IsFreeWay"}) {
        EXPECT_NE(log.find(std::string("<span style='color:red'><b>BOT_UI</b></span>: Procedura ") + procedure +
                           ", Subscript out of range"),
                  std::string::npos)
            << procedure << "\n" << log;
    }
}

TEST_F(BotsTest, BotLevelErrorsNameTheLevelAndTheScript) {
    // The description an error gives, "" when there is none.
    auto failure = [this](const std::string& level) -> std::string {
        try {
            SelectBotLevel(program, level);
        } catch (const GameError& e) {
            return e.Description();
        }
        return "";
    };
    EXPECT_NE(failure("prumer").find("File not found: "), std::string::npos);
    EXPECT_NE(failure("prumer").find("botui.script"), std::string::npos);

    folder.Write("skripta/botui.script", "function prumer() { scr.SetDohled(18); }\n"
                                         "function broken() {\n  scr.Nope();\n}\n");
    EXPECT_EQ(failure("prumer"), "");
    EXPECT_EQ(program.Dohled, 18);
    const std::string expert = failure("expert");
    EXPECT_NE(expert.find("The bot level \"expert\" is not defined in "), std::string::npos) << expert;
    EXPECT_NE(expert.find("botui.script"), std::string::npos) << expert;
    const std::string broken = failure("broken");
    EXPECT_NE(broken, "");
    EXPECT_EQ(broken.find("is not defined in"), std::string::npos) << "an error inside a level keeps its own words";
}

TEST_F(BotsTest, ModesAndTheirRules) {
    // Short files are ignored whatever their script says: 16 characters, the Czech one in 22 bytes.
    for (const char* name : {"short", "czech"}) folder.Write(std::string("skripta/modes/") + name + ".cze", "K\n\n");
    folder.Write("skripta/modes/short.md", "function x(){ }");
    folder.Write("skripta/modes/czech.md", "// žluťoučký kůň");
    folder.Write("skripta/modes/bonus.md", "function mode() { scr.MODE_AdditionalDamage(-5); scr.MODE_Gravity(0.5); }");
    folder.Write("skripta/modes/bonus.cze", "Bonus\nPopis režimu\n");
    for (const char* shortMode : {"short.md", "czech"}) {
        program.Mod.DamageBonus = 9;
        EXPECT_EQ(SelectMode(program, shortMode), "") << shortMode;
        EXPECT_EQ(program.Mod.DamageBonus, 0) << "reset, and the short file ignored: " << shortMode;
    }
    EXPECT_EQ(SelectMode(program, "bonus"), "Popis režimu");
    EXPECT_EQ(program.Mod.DamageBonus, -5);
    EXPECT_FLOAT_EQ(program.Mod.GravityFactor, 0.5f);

    // A missing file is an error naming it; without its description a mode is not even begun.
    folder.Write("skripta/modes/missing.cze", "M\n\n");
    folder.Write("skripta/modes/undescribed.md", "function mode() { scr.MODE_AdditionalDamage(7); }");
    for (const auto& [mode, missing] : {std::pair{"missing.md", "missing.md"}, {"undescribed", "undescribed.cze"}}) {
        program.Mod.DamageBonus = 9;
        try {
            SelectMode(program, mode);
            ADD_FAILURE() << mode;
        } catch (const GameError& e) {
            EXPECT_EQ(e.Number(), 53);
            EXPECT_NE(e.Description().find(missing), std::string::npos) << e.Description();
        }
    }
    EXPECT_EQ(program.Mod.DamageBonus, 9) << "the missing description stopped it before the reset and the script";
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
