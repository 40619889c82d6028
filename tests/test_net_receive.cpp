// How a network game applies what it receives, on a small world in memory.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Game.h"
#include "frontend/clsLanguage.h"
#include "net/NetGameLink.h"
#include "net/NetMessage.h"
#include "platform/ScriptControl.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"
#include "NetRun.h"
#include "TestFolder.h"

namespace {

using net::Fault;

// A client's game with three players on a floor (this machine plays 1), applying messages as the
// host passes them on.
class NetReceiveTest : public ::testing::Test {
protected:
    // The collision-map row that SetUp fills with 1 from x -10 to 100 to make a floor.
    static constexpr int kFloorRow = 20;

    // The language script sets thirteen texts, the map counts as loaded with its floor, and three
    // players stand at X 100, 200 and 300 with health 100. The net is a client that is already
    // admitted, so messages pass the admission check unless a test changes the role.
    void SetUp() override {
        program.ScreenW = 640;
        program.ScreenH = 480;
        folder.Write("skripta/lang/main_eng.lng", "function main() { for (var i = 1; i <= 13; i++) SetText('t' + i); }");
        program.LangTable = std::make_unique<clsLanguage>(folder.Path(), program.LogWriter);
        program.LangTable->SetLanguage("eng");
        program.LangTable->InitByLanguage();
        game = std::make_unique<Game>(program);
        game->world.MapLoaded = true;
        for (int x = -10; x <= 100; ++x) game->world.CollisionMap.At(x, kFloorRow) = 1;
        game->NetAdmitted = true;
        game->NetGame = true;
        game->FragLimit = 10;
        for (int i = 1; i <= 3; ++i) {
            clsPlayer& p = program.Players.At(i);
            p.Player = static_cast<uint8_t>(i);
            p.sName = "p" + std::to_string(i);
            p.SetHealth(100);
            p.Y = 300;
            p.SetX(100.0f * i);
        }
        program.Net.AssumeRole(clsNet::kRoleClient);
        program.Net.SetAdmitted();
        // The link is made last, over the game and the net as configured above.
        link = std::make_unique<NetGameLink>(*game, program.Net);
    }

    clsPlayer& P(int i) { return program.Players.At(i); }
    /// Enough of a skin and a weapon script for a player to be created from a message.
    void AllowPlayersFromMessages() {
        // Adds the skin name vojak and a weapon script with one weapon, which the messages below
        // refer to, plus a script host and one swap point.
        folder.Write("skripta/skins/vojak.script", "framew,legs,50\nframeh,legs,60\nmax_x,legs,5\n");
        folder.Write("skripta/zbrane/all.script", "function init() { Weapons.Index(1); Weapons.SetIndex(1); }\n"
                                                  "function w_count() { return 1; }\n");
        program.ScriptHost = std::make_unique<ScriptControl>();
        game->world.SwapPoints.push_back({5, 15, 0});
    }
    /// This machine hosts a session on the port, and the peer, already connecting to it, gets in.
    bool HostFor(TestPeer& peer, uint16_t port) {
        // Opens the session on the port, then polls this side and pumps the peer for up to 50
        // rounds until the peer counts. It returns true only with exactly one peer.
        if (!program.Net.CreateServer("Host", 4, net::SessionName{0, "test", 10, "peer"}, port)) return false;
        for (int i = 0; i < 50 && program.Net.Peers() == 0; ++i) {
            program.Net.Poll();
            peer.Pump(10);
        }
        return program.Net.Peers() == 1;
    }
    Fault Apply(int32_t type, const std::string& payload = {}) { return link->Apply(type, payload); }

    TestFolder folder;
    // Built from folder's path, so folder must stay declared before program, because members are
    // constructed in declaration order.
    Program program{folder.Path(), CommandLine{}};
    std::unique_ptr<Game> game;
    std::unique_ptr<NetGameLink> link;
};

TEST_F(NetReceiveTest, MessagesThatFailACheckChangeNothing) {
    struct Case {
        int32_t type;
        const char* payload;
        Fault fault;
    } cases[] = {
        {net::kWalkStart, "4;1;", Fault::kOutOfRange},     {net::kWalkStart, "0;1;", Fault::kOutOfRange},
        {net::kWalkStart, "2;7;", Fault::kBadNumber},      {net::kWalkStart, "2;", Fault::kMissingField},
        {net::kWalkStart, "1;1;", Fault::kNotApplied},     {net::kWalkStart, "-2;1;", Fault::kBadNumber},
        {net::kObjectChange, "1;2;2;0;", Fault::kNotApplied}, {net::kObjectChange, "9;2;1;0;", Fault::kOutOfRange},
        {net::kHurt, "2;10;9;", Fault::kOutOfRange},       {net::kHurt, "2;99999;1;", Fault::kBadNumber},
        {net::kHurt, "2;-32768;1;", Fault::kNotApplied},   {net::kPositionX, "2;1e300;", Fault::kNotApplied},
        {net::kWeapon, "2;1;", Fault::kOutOfRange},        {net::kSwapInit, "2;99;", Fault::kOutOfRange},
        {net::kTurn, "2;5;", Fault::kBadNumber},           {net::kState, "2;300;", Fault::kBadNumber},
        {net::kClientSelf, "2;../x;n;1;1;1;", Fault::kBadText}, {net::kClientSelf, "1;s;n;1;1;1;", Fault::kNotApplied},
        {net::kClientSelf, "17;s;n;1;1;1;", Fault::kOutOfRange}, {net::kClientSelf, "2;s;n;1;1;101;", Fault::kBadNumber},
        {net::kChat, "a\x01z", Fault::kBadText},          {net::kServerOk, "", Fault::kNotApplied},
        {net::kServerPlayer, "2;s;n;1;1;1;", Fault::kNotApplied}, {-42, "1;", Fault::kUnknownType},
    };
    // Every row must return its fault and leave player 2's walk, health and X, the player count
    // and the local player unchanged. Indices 0 and 4 fall outside the three players, a direction
    // of 7 or an index of -2 fails the number check, and a walk sent for player 1, this machine's
    // own player, is not applied.
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(c.type, c.payload), c.fault) << c.type << " " << c.payload;
        EXPECT_EQ(P(2).NET_GO, 0);
        EXPECT_EQ(P(2).Health(), 100);
        EXPECT_FLOAT_EQ(P(2).X(), 200.0f);
        EXPECT_EQ(program.Players.UpperBound(), 3);
        EXPECT_EQ(program.LocalPlayer, 1);
    }
    // A valid walk still goes through, so each row above failed on its own content.
    EXPECT_EQ(Apply(net::kWalkStart, "2;-1;"), Fault::kNone);
    EXPECT_EQ(P(2).NET_GO, -1);
}

TEST_F(NetReceiveTest, TheHostTakesFromEachClientOnlyWhatItsOwnPlayerDid) {
    // As host, a message is taken only after BindSenderTo has tied its sender to a player.
    program.Net.AssumeRole(clsNet::kRoleHost);
    EXPECT_EQ(Apply(net::kWalkStart, "2;1;"), Fault::kNotApplied) << "a client that has not said who it plays";
    EXPECT_EQ(Apply(net::kGameOver, net::kGameOverText), Fault::kNotApplied);
    program.Net.BindSenderTo(2);
    // Bound to player 2, the sender may not walk player 3 or hurt it, whether by a hit from player
    // 1 or a fall (attacker 0). A hit by player 2 on player 3 and a fall of player 2 itself are
    // applied.
    EXPECT_EQ(Apply(net::kWalkStart, "3;1;"), Fault::kNotApplied);
    EXPECT_EQ(Apply(net::kHurt, "3;10;1;"), Fault::kNotApplied) << "a hit scored by another machine's player";
    EXPECT_EQ(Apply(net::kHurt, "3;10;0;"), Fault::kNotApplied) << "a fall of another machine's player";
    EXPECT_EQ(P(3).Health(), 100);
    EXPECT_EQ(Apply(net::kWalkStart, "2;1;"), Fault::kNone);
    EXPECT_EQ(Apply(net::kHurt, "3;10;2;"), Fault::kNone);
    EXPECT_EQ(Apply(net::kHurt, "2;10;0;"), Fault::kNone);
    EXPECT_EQ(P(3).Health(), 90);
    EXPECT_EQ(P(2).Health(), 90);
}

TEST_F(NetReceiveTest, HitsCountFragsOnceAndFallsScoreNone) {
    program.Mod.DamageBonus = 5;
    // The payload reads victim, damage, attacker. The DamageBonus of 5 is added to the damage, so
    // a hit of 0 takes health from 100 to 95.
    EXPECT_EQ(Apply(net::kHurt, "2;0;3;"), Fault::kNone);
    EXPECT_EQ(P(2).Health(), 95) << "damage 0 still costs the mode's bonus";
    // A hit of 100 plus the bonus takes 95 down to -10, marks player 2 Fragged and gives attacker
    // 3 one frag.
    EXPECT_EQ(Apply(net::kHurt, "2;100;3;"), Fault::kNone);
    EXPECT_TRUE(P(2).Fragged);
    EXPECT_EQ(P(3).Frags(), 1);
    EXPECT_EQ(Apply(net::kHurt, "2;10;3;"), Fault::kNone);
    EXPECT_EQ(P(3).Frags(), 1) << "a fragged victim brought down again gives no frag";

    // Attacker 0 is a fall: no bonus is added, so 100 - 150 = -50, and nobody gets a frag or a
    // Fragged mark.
    EXPECT_EQ(Apply(net::kHurt, "3;150;0;"), Fault::kNone);
    EXPECT_TRUE(P(3).Death());
    EXPECT_EQ(P(3).Health(), -50) << "a fall costs its damage alone";
    EXPECT_EQ(P(3).Frags(), 1) << "nobody scores a fall";
    EXPECT_FALSE(P(3).Fragged);
}

TEST_F(NetReceiveTest, PositionsLandOnTheSameMapPointWhateverTheOffsets) {
    game->world.MapOffsetX = -120;
    game->world.MapOffsetY = -40;
    // Positions travel relative to the map: X 200 with offset -120 is sent as 320, and Y 300 with
    // offset -40 is sent as 340.
    const std::string x = program.Net.XPayload(2);
    const std::string y = program.Net.YPayload(2);
    EXPECT_EQ(x, "2;320;");
    game->world.MapOffsetX = -700;
    game->world.MapOffsetY = 60;
    // After the offsets change, the received point minus the new offset is again 320 and 340.
    EXPECT_EQ(Apply(net::kPositionX, x), Fault::kNone);
    EXPECT_EQ(Apply(net::kPositionY, y), Fault::kNone);
    EXPECT_FLOAT_EQ(P(2).X() - static_cast<float>(game->world.MapOffsetX), 320.0f);
    EXPECT_FLOAT_EQ(P(2).Y - static_cast<float>(game->world.MapOffsetY), 340.0f);
}

TEST_F(NetReceiveTest, OtherMachinesPlayersWalkOnWhileThisMachinesPlayerIsDead) {
    ASSERT_EQ(Apply(net::kWalkStart, "2;1;"), Fault::kNone);
    P(1).SetDeath(true);
    // One key-timer tick moves player 2 along the walk started above, even though player 1 is
    // dead.
    game->KeysTimer_Tick();
    EXPECT_GT(P(2).X(), 200.0f);
}

TEST_F(NetReceiveTest, AngleTravelsInThousandths) {
    // 0.1234 * 1000 is cut to 123 before sending, and the receiver turns that into 0.123.
    EXPECT_EQ(Apply(net::kAngle, "2;" + std::to_string(static_cast<int>(0.1234 * 1000)) + ";"), Fault::kNone);
    EXPECT_FLOAT_EQ(P(2).WeaponAngle(), 0.123f);
}

TEST_F(NetReceiveTest, GameOverReceivedEndsTheGameOnce) {
    EXPECT_EQ(Apply(net::kGameOver, net::kGameOverText), Fault::kNone);
    EXPECT_TRUE(game->GameOver);
    // FragFade is cleared so the test can see that a second end, which still reports kNone, sets
    // nothing.
    game->FragFade = 0;
    EXPECT_EQ(Apply(net::kGameOver, net::kGameOverText), Fault::kNone);
    EXPECT_EQ(game->FragFade, 0) << "a second end changes nothing";
}

TEST_F(NetReceiveTest, ClientHearsOnlyAdmissionAndChatBeforeItsAdmission) {
    // A separate net, a client that is not yet admitted, shows the state before admission.
    clsNet waiting(program);
    waiting.AssumeRole(clsNet::kRoleClient);
    NetGameLink client(*game, waiting);
    EXPECT_EQ(client.Apply(net::kWalkStart, "2;1;"), Fault::kNotApplied);
    EXPECT_EQ(client.Apply(net::kChat, "Petr: ahoj"), Fault::kNone);
    EXPECT_EQ(game->Messages[0], "Petr: ahoj");

    waiting.SetAdmitted();
    // Once admitted, with this machine playing 3, kServerOk and kServerPlayer are refused. The
    // local player and player 2's name stay as they were, and walks for player 3 are refused
    // because it is this machine's own player.
    program.LocalPlayer = 3;
    EXPECT_EQ(client.Apply(net::kServerOk, ""), Fault::kNotApplied) << "-56 at an admitted client";
    EXPECT_EQ(client.Apply(net::kServerPlayer, "2;s;n;1;1;1;"), Fault::kNotApplied) << "-55 at an admitted client";
    EXPECT_EQ(program.LocalPlayer, 3);
    EXPECT_EQ(P(2).sName, "p2");
    EXPECT_EQ(client.Apply(net::kWalkStart, "3;1;"), Fault::kNotApplied) << "nobody else speaks for this machine's player";
    EXPECT_EQ(client.Apply(net::kWalkStart, "2;1;"), Fault::kNone);
}

TEST_F(NetReceiveTest, AJoiningMachineTakesEachPlayersScoreFromTheHostOnly) {
    AllowPlayersFromMessages();
    clsNet waiting(program);
    waiting.AssumeRole(clsNet::kRoleClient);
    NetGameLink client(*game, waiting);
    struct Case {
        const char* payload;
        Fault fault;
        int frags;
        int deaths;
    } cases[] = {
        {"2;vojak;n;1;1;1;4;2;", Fault::kNone, 4, 2},
        {"2;vojak;n;1;1;1;-3;0;", Fault::kNone, -3, 0},
        {"2;vojak;n;1;1;1;", Fault::kNone, 7, 5},  // a host that sends no score leaves it as it was
        {"2;vojak;n;1;1;1;4;-1;", Fault::kBadNumber, 7, 5},
        {"2;vojak;n;1;1;1;4;", Fault::kMissingField, 7, 5},
        {"2;vojak;n;1;1;1;40000;1;", Fault::kBadNumber, 7, 5},
    };
    // Each row starts from 7 frags and 5 deaths, and a host may add frags and deaths after the six
    // player fields. Leaving both out keeps the score, and frags alone is kMissingField. Negative
    // deaths or 40000 frags are kBadNumber and keep the score, while negative frags are accepted.
    for (const Case& c : cases) {
        P(2).SetFrags(7);
        P(2).Deaths = 5;
        EXPECT_EQ(client.Apply(net::kServerPlayer, c.payload), c.fault) << c.payload;
        EXPECT_EQ(P(2).Frags(), c.frags) << c.payload;
        EXPECT_EQ(P(2).Deaths, c.deaths) << c.payload;
    }

    // A client's -58 at the host never sets a score, whatever follows its fields.
    program.Net.AssumeRole(clsNet::kRoleHost);
    P(3).SetFrags(0);
    // At the host, a kClientSelf with the same trailing numbers is applied but leaves frags and
    // deaths at 0.
    EXPECT_EQ(Apply(net::kClientSelf, "3;vojak;n;1;1;1;9;9;"), Fault::kNone);
    EXPECT_EQ(P(3).Frags(), 0);
    EXPECT_EQ(P(3).Deaths, 0);
}

TEST_F(NetReceiveTest, AFallHurtsOnlyOnItsOwnersMachineWhichTellsItWithoutAnAttacker) {
    constexpr uint16_t kPort = 24670;
    // The peer presents this program's own protocol number.
    TestPeer peer(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    ASSERT_TRUE(HostFor(peer, kPort));
    // Players 1 (this machine's) and 2 (another's) land after a long fall, feet on the floor.
    constexpr float kStandingY = 560;
    constexpr double kLongFall = 80;
    // Both players are in the air with a fall count of 80, indexed from 0 by player, and one
    // gravity tick lands them.
    for (int i : {1, 2}) {
        P(i).Y = kStandingY;
        P(i).State = clsPlayer::kInAir;
        game->FallCounter[static_cast<size_t>(i - 1)] = kLongFall;
    }
    game->GravityTimer_Tick();
    EXPECT_EQ(P(1).Health(), 90);
    EXPECT_EQ(P(2).Health(), 100) << "the other machine tells its own fall";
    // After Poll and the peer's pump, the peer holds exactly one kHurt: victim 1, damage 10,
    // attacker 0. It holds none for player 2.
    program.Net.Poll();
    peer.Pump(100);
    EXPECT_EQ(peer.CountOf(net::kHurt), 1);
    ASSERT_FALSE(peer.Received.empty());
    EXPECT_EQ(peer.Received.back(), net::Encode(net::kHurt, "1;10;0;"));
    program.Net.DestroyDirectPlay();
}

TEST_F(NetReceiveTest, AnAutopilotTellsItsWalkingAsAPlayerAtTheKeysDoes) {
    constexpr uint16_t kPort = 24690;
    TestPeer peer(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    ASSERT_TRUE(HostFor(peer, kPort));
    P(1).Bot = true;
    // What the others hear after a few ticks of the bot's own logic, one step of a walk at a time.
    auto heard = [&](const std::function<void()>& change) {
        change();
        for (int tick = 0; tick < 3; ++tick) game->GravityTimer_Tick();
        peer.Received.clear();
        program.Net.Poll();
        peer.Pump(100);
        std::vector<std::string> walking;
        for (const std::string& bytes : peer.Received) {
            Fault fault = Fault::kNone;
            const auto message = net::Decode(bytes, fault);
            if (message && (message->Type == net::kWalkStart || message->Type == net::kWalkStop)) walking.push_back(bytes);
        }
        return walking;
    };
    using Heard = std::vector<std::string>;
    // With BotLeft false the bot's walk is told with direction 1, and with BotLeft true with -1.
    // Each change is told once.
    EXPECT_EQ(heard([&] { P(1).BotLeft = false; }), Heard{net::Encode(net::kWalkStart, "1;1;")});
    EXPECT_EQ(heard([] {}), Heard{}) << "a walk that goes on is not told again";
    EXPECT_EQ(heard([&] { P(1).BotLeft = true; }), Heard{net::Encode(net::kWalkStart, "1;-1;")});
    // A long pause ends the walk, which is told as a walk stop for player 1.
    EXPECT_EQ(heard([&] { game->Bots.Record(1).Paused = true; game->Bots.Record(1).PauseLength = 30000; }),
              Heard{net::Encode(net::kWalkStop, "1;")});
    EXPECT_EQ(peer.CountOf(net::kPositionX), 1) << "a stop comes with the place where the walk ended";
    program.Net.DestroyDirectPlay();
}

TEST_F(NetReceiveTest, TwoMachinesAskingAtOnceAreAdmittedOneAfterTheOtherAsDifferentPlayers) {
    constexpr uint16_t kPort = 24710;
    AllowPlayersFromMessages();
    // Each of the three players is given the vojak skin before any machine asks.
    for (int i = 1; i <= 3; ++i) P(i).InitializePlayer("vojak");
    TestPeer first(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    ASSERT_TRUE(HostFor(first, kPort));
    TestPeer second(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    for (int i = 0; i < 50 && program.Net.Peers() < 2; ++i) {
        program.Net.Poll();
        second.Pump(10);
    }
    ASSERT_EQ(program.Net.Peers(), 2u);
    auto exchange = [&] {
        for (int i = 0; i < 5; ++i) {
            link->DoEvents();
            first.Pump(20);
            second.Pump(20);
        }
    };
    first.Send(net::kClientHelp);
    second.Send(net::kClientHelp);
    exchange();
    // Asked by two machines at once, the host admits one and makes the other wait.
    ASSERT_EQ(first.CountOf(net::kServerOk) + second.CountOf(net::kServerOk), 1) << "one answered, one waits";
    TestPeer& answered = first.CountOf(net::kServerOk) == 1 ? first : second;
    TestPeer& waiting = &answered == &first ? second : first;
    // The admitted peer hears of the three players and claims number 4 with kClientSelf.
    EXPECT_EQ(answered.CountOf(net::kServerPlayer), 3);
    answered.Send(net::kClientSelf, "4;vojak;Prvni;1;1;1;");
    exchange();
    // Only then is the other peer admitted. Told of four players, it takes number 5, one past its
    // count of kServerPlayer messages.
    EXPECT_EQ(waiting.CountOf(net::kServerOk), 1);
    EXPECT_EQ(waiting.CountOf(net::kServerPlayer), 4) << "told of the first, it takes the next number";
    program.Net.DestroyDirectPlay();
}

}  // namespace
