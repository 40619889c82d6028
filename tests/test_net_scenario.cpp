// Network games between real game programs on 127.0.0.1: admission, agreement, loss, leaving,
// a host that never answers, the session list, another version and hostile input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "NetRun.h"
#include "net/Session.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct SeenPlayer {
    std::string name;
    int frags = 0;
    double x = 0;
    double y = 0;
    int deaths = 0;
    bool dying = false;
};

// The players of a state dump by index.
std::map<int, SeenPlayer> Players(const std::string& dump) {
    std::map<int, SeenPlayer> players;
    static const std::regex entry(
        R"re("index": (\d+), "name": "([^"]*)".*?"x": ([-0-9.e+]+), "y": ([-0-9.e+]+).*?"frags": (-?\d+), "deaths": (\d+), "death": (true|false))re");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        players[std::stoi(m[1])] = {m[2], std::stoi(m[5]), std::stod(m[3]), std::stod(m[4]), std::stoi(m[6]),
                                      m[7] == "true"};
    }
    return players;
}

std::map<int, std::string> FragTable(const std::map<int, SeenPlayer>& players) {
    std::map<int, std::string> table;
    for (const auto& [index, p] : players) {
        table[index] = p.name + " " + std::to_string(p.frags) + " frags " + std::to_string(p.deaths) + " deaths";
    }
    return table;
}

std::map<int, std::string> FragTable(const std::string& dump) { return FragTable(Players(dump)); }

int LocalPlayer(const std::string& dump) {
    static const std::regex local(R"re("localPlayer": (\d+))re");
    std::smatch m;
    return std::regex_search(dump, m, local) ? std::stoi(m[1]) : 0;
}

// A machine's frag table against the host's. A hit is decided on the shooter's machine and told to
// the host, so a kill made in the last moment before the host ends may never reach it: such a
// machine may be one kill ahead, made by its own player on a victim that is still dying there.
void ExpectSameScoreAsTheHost(const std::string& dump, const std::string& hostDump) {
    const auto seen = Players(dump);
    auto expected = Players(hostDump);
    const int local = LocalPlayer(dump);
    if (seen.count(local) && expected.count(local) && seen.at(local).frags == expected.at(local).frags + 1) {
        for (auto& [victim, h] : expected) {
            const auto there = seen.find(victim);
            if (victim == local || there == seen.end()) continue;
            if (there->second.dying && !h.dying && there->second.deaths == h.deaths + 1) {
                h.deaths += 1;
                expected[local].frags += 1;
                break;
            }
        }
    }
    EXPECT_EQ(FragTable(seen), FragTable(expected)) << dump << "\nthe host's:\n" << hostDump;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A host and two clients with the autopilot; the clients reach the host through joinPort. The host
// plays long enough for a sanitizer build's clients to load the map and join. Each
// machine's view of a player lies within reach of where that player's own machine put it.
void PlayThree(uint16_t port, uint16_t joinPort, double reach) {
    NetGame host, first, second;
    const std::string common = "--fixed-step --autopilot prumer ";
    host.Start(common + "--seed 1 --map sklad --host --port " + std::to_string(port) +
               " --name Hostitel --frames 1400 --frag-limit 5 " + host.DumpOption());
    Pause(500);
    const std::string join = "--join 127.0.0.1:" + std::to_string(joinPort) + " --frames 5000 ";
    first.Start(common + "--seed 2 --name Prvni " + join + first.DumpOption());
    Pause(1500);
    // The second joins a running game.
    second.Start(common + "--seed 3 --name Druhy " + join + second.DumpOption());

    const RunResult hostRun = host.Wait(40);
    ASSERT_EQ(hostRun.exitCode, 0) << hostRun.output;
    for (NetGame* client : {&first, &second}) {
        const RunResult run = client->Wait(20);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Contains(run.output, "Síťová hra skončila: hostitel hru ukončil.")) << run.output;
        EXPECT_TRUE(Contains(client->Dump(), "\"role\": 1, \"admitted\": true")) << client->Dump();
    }
    const std::map<int, std::string> expected = {{1, "Hostitel"}, {2, "Prvni"}, {3, "Druhy"}};
    const std::string dumps[] = {host.Dump(), first.Dump(), second.Dump()};
    for (const std::string& dump : dumps) {
        const auto players = Players(dump);
        ASSERT_EQ(players.size(), 3u) << "every machine knows every player, the late joiner too:\n" << dump;
        for (const auto& [index, name] : expected) EXPECT_EQ(players.at(index).name, name) << dump;
        ExpectSameScoreAsTheHost(dump, dumps[0]);
    }
    for (int owner = 1; owner <= 3; ++owner) {
        const SeenPlayer own = Players(dumps[owner - 1]).at(owner);
        for (const std::string& dump : dumps) {
            const SeenPlayer seen = Players(dump).at(owner);
            EXPECT_NEAR(seen.x, own.x, reach) << "player " << owner << "\n" << dump;
            EXPECT_NEAR(seen.y, own.y, reach) << "player " << owner << "\n" << dump;
        }
    }
    EXPECT_FALSE(Contains(host.NetLog(), "zahozena")) << host.NetLog();
}

// A bot walks 6 px a tick: 300 px in one 500 ms sync interval, which the reach allows with room for
// the moment between two machines' ends; a lost position datagram doubles the interval.
constexpr double kOneSyncReach = 400;
constexpr double kTwoSyncsReach = 700;

TEST(NetScenario, ThreeMachinesAgreeOnPlayersPositionsAndFrags) { PlayThree(24610, 24610, kOneSyncReach); }

TEST(NetScenario, ThreeMachinesAgreeWhenATenthOfAllDatagramsIsLost) {
    constexpr uint16_t kPort = 24620;
    constexpr uint16_t kRelay = 24630;
    constexpr double kLoss = 0.1;
    UdpRelay game(kRelay, kPort, kLoss);
    UdpRelay sessions(kRelay + 1, kPort + 1, kLoss);
    PlayThree(kPort, kRelay, kTwoSyncsReach);
}

// A peer of our own joins as a client would and frags the host's player; a game program that joins
// after that starts with the same frags and deaths as the host.
TEST(NetScenario, AMachineJoiningLateStartsWithTheScoreSoFar) {
    constexpr uint16_t kPort = 24680;
    constexpr int kAdmissionSeconds = 30;
    NetGame host, late;
    host.Start("--fixed-step --seed 8 --map sklad --host --port 24680 --name Hostitel --frag-limit 9 --frames 1000 " +
               host.DumpOption());
    Pause(500);
    TestPeer peer(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    peer.Pump(300);
    ASSERT_TRUE(peer.Connected);
    peer.Send(net::kClientHelp);
    peer.Pump(500);
    ASSERT_EQ(peer.CountOf(net::kServerOk), 1);
    peer.Send(net::kClientSelf, "2;vojak;Vetrelec;10;20;30;");
    peer.Send(net::kHurt, "1;500;2;");
    peer.Pump(300);

    late.Start("--fixed-step --seed 9 --name Pozdni --join 127.0.0.1:24680 --frames 5000 " + late.DumpOption());
    // The peer stays connected until the late machine is in.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kAdmissionSeconds);
    while (!Contains(late.NetLog(), "Přijat do hry") && std::chrono::steady_clock::now() < until) peer.Pump(100);

    ASSERT_EQ(host.Wait(40).exitCode, 0);
    const RunResult run = late.Wait(20);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::map<int, std::string> expected = {
        {1, "Hostitel 0 frags 1 deaths"}, {2, "Vetrelec 1 frags 0 deaths"}, {3, "Pozdni 0 frags 0 deaths"}};
    EXPECT_EQ(FragTable(host.Dump()), expected) << host.Dump();
    EXPECT_EQ(FragTable(late.Dump()), expected) << late.Dump();
}

// A host of our own that is slow to take the connection: the joining machine has loaded its map
// and waits before the connection is up, and still asks to be admitted once it is.
TEST(NetScenario, AJoinAsksForAdmissionOnceItsConnectionIsUp) {
    constexpr uint16_t kPort = 24700;
    constexpr int kSlowHostMs = 3000;
    constexpr int kAskSeconds = 10;
    platform::OpenFault openFault = platform::OpenFault::kNone;
    auto host = platform::NetHost::Listen(kPort, openFault);
    ASSERT_TRUE(host) << static_cast<int>(openFault);
    auto responder = platform::SessionResponder::Open(kPort + 1, openFault);
    ASSERT_TRUE(responder) << static_cast<int>(openFault);
    const std::string name = net::MakeSessionName({0, "sklad", 10, "pomalu"});
    auto answerQueries = [&] {
        responder->Answer([&](const std::string& query) -> std::optional<std::string> {
            if (!net::IsSessionQuery(query)) return std::nullopt;
            return net::MakeSessionAnswer(name, 4, 1);
        });
    };
    NetGame client;
    client.Start("--fixed-step --seed 10 --join 127.0.0.1:24700 --frames 3000");
    const auto connecting = std::chrono::steady_clock::now() + std::chrono::seconds(kAskSeconds);
    while (!Contains(client.NetLog(), "Připojuji se") && std::chrono::steady_clock::now() < connecting) {
        answerQueries();
        Pause(20);
    }
    ASSERT_TRUE(Contains(client.NetLog(), "Připojuji se")) << client.NetLog();
    Pause(kSlowHostMs);

    bool asked = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kAskSeconds);
    while (!asked && std::chrono::steady_clock::now() < until) {
        for (const platform::NetEvent& event : host->Service()) {
            net::Fault fault = net::Fault::kNone;
            const auto message = net::Decode(event.Bytes, fault);
            asked = asked || (event.Kind == platform::NetEvent::Type::Received && message &&
                              message->Type == net::kClientHelp);
        }
        Pause(10);
    }
    EXPECT_TRUE(asked) << client.NetLog();
}

TEST(NetScenario, SessionListAndAHostThatLeaves) {
    constexpr uint16_t kPort = 24640;
    constexpr int kListingSeconds = 30;
    NetGame host, client, lister;
    host.Start("--fixed-step --seed 4 --map jeskyne --mode bazuky --frag-limit 7 --host --port 24640 --title 'Hra - A-B'"
               " --frames 100000 " + host.DumpOption());
    Pause(500);
    client.Start("--fixed-step --seed 5 --join 127.0.0.1:24640 --frames 100000 " + client.DumpOption());
    // A loaded machine may take seconds to start the client: ask until the host counts it.
    RunResult list;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kListingSeconds);
    do {
        Pause(500);
        list = lister.folder.Run("--headless --sessions 127.0.0.1 --port " + std::to_string(kPort));
    } while (!Contains(list.output, "(2 players") && std::chrono::steady_clock::now() < until);
    EXPECT_EQ(list.exitCode, 0) << list.output;
    EXPECT_TRUE(Contains(list.output, "0-jeskyne-7-Hra - A-B, Max. 16 (2 players, 127.0.0.1)")) << list.output;

    host.RequestQuit();
    const RunResult hostRun = host.Wait(30);
    EXPECT_EQ(hostRun.exitCode, 0) << hostRun.output << host.NetLog();
    const RunResult run = client.Wait(20);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "Síťová hra skončila: hostitel hru ukončil.")) << run.output;
    EXPECT_TRUE(Contains(client.NetLog(), "Spojení se serverem ukončeno: the host has closed the game")) << "net.htm keeps its line";
    EXPECT_TRUE(Contains(client.Dump(), "\"name\": \"jeskyne\"")) << "the map came from the host";
}

TEST(NetScenario, AJoinThatNobodyAnswersGivesUpAfterTenSeconds) {
    NetGame client;
    const auto start = std::chrono::steady_clock::now();
    client.Start("--fixed-step --join 127.0.0.1:24650 --frames 100");
    const RunResult run = client.Wait(30);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Contains(run.output, "na adrese 127.0.0.1:24650 neodpovídá žádná hra (čekáno 10 s)")) << run.output;
    EXPECT_TRUE(Contains(client.NetLog(), "Chyba: no game answers at 127.0.0.1:24650 (waited 10 s)")) << client.NetLog();
    EXPECT_GE(seconds, 9.5);
    EXPECT_LT(seconds, 20);
}

TEST(NetScenario, HostileInputChangesOnlyWhatValidMessagesDo) {
    constexpr uint16_t kPort = 24660;
    NetGame host, client;
    // Both players stand idle: an autopilot could kill the host's player first, and the peer's valid
    // hit at the end would then land on a dead player and score nothing.
    host.Start("--fixed-step --seed 6 --map sklad --host --port 24660 --frag-limit 9 --frames 1000 " +
               host.DumpOption());
    Pause(500);
    client.Start("--fixed-step --seed 7 --join 127.0.0.1:24660 --frames 5000 " + client.DumpOption());
    Pause(1500);

    TestPeer stranger(kPort, net::ProtocolNumber("0.0-old"));
    stranger.Pump(600);
    EXPECT_TRUE(stranger.Disconnected) << "another version is refused";
    EXPECT_EQ(stranger.Reason, net::kReasonOtherVersion);

    TestPeer peer(kPort, net::ProtocolNumber(net::ProtocolVersion()));
    peer.Pump(300);
    ASSERT_TRUE(peer.Connected);
    const std::string huge(1 << 16, '7');
    const std::vector<std::pair<int32_t, std::string>> junk = {
        {net::kWalkStart, "99;1;"},   {net::kWalkStart, "2;32767;"}, {net::kWalkStop, "-5;"},
        {net::kJumpStart, ""},        {net::kSwapInit, "2;-40;"},    {net::kClientSelf, "200;s;n;1;1;1;"},
        {net::kClientSelf, "2;..;x;1;1;1;"}, {net::kServerOk, ""},   {net::kServerPlayer, "2;s;n;1;1;1;"},
        {net::kObjectChange, "30000;2;1;1;"}, {net::kObjectChange, "1;2;7;0;"}, {net::kHurt, "2;-32768;1;"},
        {net::kHurt, "99;10;1;"},     {net::kHurt, "2;1e9;1;"},      {net::kState, "2;"},
        {net::kWeapon, "2;300;"},     {net::kAngle, "2;99999;"},     {net::kTurn, "2;-7;"},
        {net::kPositionY, "2;nan;"},  {net::kPositionX, "2;1e308;"}, {net::kChat, "bad\x02line"},
        {net::kFire, "-1;"},          {net::kChat, huge},            {-100, "1;"},
        {7, ""},                      {net::kWalkStart, "1;1"},     {net::kChat, std::string(1000, 'x')},
    };
    for (const auto& [type, payload] : junk) peer.Send(type, payload);
    peer.SendRaw("\x01");
    peer.SendRaw(huge);
    for (int i = 0; i < 3000; ++i) peer.SendRaw(net::Encode(net::kFire, "99;"), platform::NetChannel::kPositions);
    peer.Pump(500);

    // Then the peer joins as a client would and scores one frag on the host's player.
    peer.Send(net::kClientHelp);
    peer.Pump(500);
    EXPECT_EQ(peer.CountOf(net::kServerOk), 1);
    const int own = peer.CountOf(net::kServerPlayer) + 1;
    peer.Send(net::kClientSelf, std::to_string(own) + ";" + "vojak;Vetrelec;10;20;30;");
    peer.Send(net::kHurt, "1;500;" + std::to_string(own) + ";");
    peer.Pump(500);

    EXPECT_EQ(host.Wait(30).exitCode, 0);
    const RunResult run = client.Wait(20);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& dump : {host.Dump(), client.Dump()}) {
        const auto players = Players(dump);
        ASSERT_EQ(players.size(), 3u) << dump;
        EXPECT_EQ(players.at(3).name, "Vetrelec");
        EXPECT_EQ(players.at(3).frags, 1) << dump;
        EXPECT_EQ(FragTable(dump), FragTable(host.Dump()));
    }
    const std::string log = host.NetLog();
    for (const char* kind : {"index mimo rozsah", "není číslo v rozsahu", "chybí pole", "neplatný text",
                             "neznámý typ", "delší než 512", "nelze provést", "jiná verze"}) {
        EXPECT_TRUE(Contains(log, kind)) << kind << "\n" << log;
    }
    EXPECT_LT(std::count(log.begin(), log.end(), '\n'), 60) << "one line per kind of fault, not per packet:\n" << log;
    EXPECT_FALSE(host.folder.Exists("log/error.htm")) << host.folder.Read("log/error.htm");
}

}  // namespace
