// The logic cost of the network receive loop in a 16-player game: the messages fifteen remote
// players send in a second of play, decoded and applied to a game in memory. Prints the figures;
// asserts nothing. Usage: bench_net [seconds of play]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "net/NetGameLink.h"
#include "net/NetMessage.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {
constexpr int kPlayers = 16;
constexpr int kFloorRow = 20;
constexpr int kSwapPoints = 8;

// What one remote player sends in a second of busy play: two positions, aim changes, state changes,
// walking starts and stops, turns, and shots with their aim.
std::vector<std::string> SecondOfPlay(int player, int second) {
    const std::string idx = std::to_string(player) + ";";
    const auto whole = [&](int32_t type, int value) { return net::Encode(type, idx + std::to_string(value) + ";"); };
    std::vector<std::string> packets = {
        net::Encode(net::kPositionX, idx + std::to_string(200 + (second * 37 + player * 50) % 2000) + ";"),
        net::Encode(net::kPositionY, idx + "600;"),
    };
    for (int i = 0; i < 4; ++i) packets.push_back(whole(net::kAngle, 1000 + 300 * i));
    for (int i = 0; i < 2; ++i) packets.push_back(whole(net::kState, 1 + (i + second) % 4));
    packets.push_back(whole(net::kWalkStart, second % 2 == 0 ? 1 : -1));
    packets.push_back(net::Encode(net::kWalkStop, idx));
    packets.push_back(whole(net::kTurn, second % 2));
    for (int i = 0; i < 2; ++i) {
        packets.push_back(whole(net::kAngle, 1500 + i));
        packets.push_back(net::Encode(net::kFire, idx));
    }
    return packets;
}
}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 200;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-net";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);
    CommandLine options;
    options.Headless = true;
    Program program(folder, options);
    if (Main(program) != StartupResult::HandedOver) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    program.ScreenW = 640;
    program.ScreenH = 480;
    Game game(program);
    game.world.MapLoaded = true;
    game.NetGame = true;
    game.NetAdmitted = true;
    for (int x = -10; x <= 100; ++x) game.world.CollisionMap.At(x, kFloorRow) = 1;
    for (int i = 0; i < kSwapPoints; ++i) game.world.SwapPoints.push_back({static_cast<float>(5 + 8 * i), 15, 0});
    for (int i = 1; i <= kPlayers; ++i) {
        clsPlayer& p = program.Players.At(i);
        p.Player = static_cast<uint8_t>(i);
        p.InitializePlayer("vojak");
    }
    // A client applies what the host passes on; the host applies the same and passes it on.
    program.Net.AssumeRole(clsNet::kRoleClient);
    program.Net.SetAdmitted();
    NetGameLink link(game, program.Net);

    size_t messages = 0;
    size_t dropped = 0;
    double busy = 0;
    for (int second = 0; second < seconds; ++second) {
        std::vector<std::string> packets;
        for (int player = 2; player <= kPlayers; ++player) {
            for (std::string& packet : SecondOfPlay(player, second)) packets.push_back(std::move(packet));
        }
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& packet : packets) {
            net::Fault fault = net::Fault::kNone;
            const auto message = net::Decode(packet, fault);
            if (!message || link.Apply(message->Type, message->Payload) != net::Fault::kNone) ++dropped;
        }
        busy += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        messages += packets.size();
        // The shots the fire messages made would fly and land in the game's own step.
        game.Shots.Clear();
    }
    std::printf("receive loop, %d players, %d s of play: %zu messages (%zu dropped), %.2f us a message, "
                "%.3f ms of logic a second of play (%.3f %% of one core)\n",
                kPlayers, seconds, messages, dropped, 1000.0 * busy / static_cast<double>(messages), busy / seconds,
                busy / seconds / 10.0);
    fs::remove_all(folder);
    return 0;
}
