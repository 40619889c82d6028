// Fuzzes the network message decoder and the receive rules: each input is one packet as it
// arrives from the network, decoded and applied to a small game in memory, first at a host and then
// at an admitted client; the same bytes are also read as a session answer and a session name.
#include "FuzzFolder.h"
#include "engine/Game.h"
#include "net/NetGameLink.h"
#include "net/NetMessage.h"
#include "net/Session.h"
#include "platform/ScriptControl.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"

namespace {
constexpr int kPlayers = 3;
constexpr int kFloorRow = 20;

struct Arena {
    fuzz::FuzzFolder folder{{"skripta"}};
    Program program{folder.Path(), CommandLine{}};
    Game game{program};

    Arena() {
        program.ScreenW = 640;
        program.ScreenH = 480;
        // A player made from a message loads its weapons through the shared script host.
        program.ScriptHost = std::make_unique<ScriptControl>();
        game.world.MapLoaded = true;
        game.NetGame = true;
        game.NetAdmitted = true;
        for (int x = -10; x <= 100; ++x) game.world.CollisionMap.At(x, kFloorRow) = 1;
    }

    // Every input starts from the same three players.
    void Reset() {
        game.GameOver = false;
        program.LocalPlayer = 1;
        for (int i = 1; i <= kPlayers; ++i) {
            clsPlayer& p = program.Players.At(i);
            p.Player = static_cast<uint8_t>(i);
            p.Fragged = false;
            p.SetDeath(false);
            p.SetHealth(100);
            p.SetFrags(0);
            p.Y = 300;
            p.SetX(100.0f * i);
        }
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Arena world;
    const std::string_view bytes = fuzz::Bytes(data, size);
    net::ParseSessionAnswer("127.0.0.1", bytes);
    net::ParseSessionName(bytes);

    net::Fault fault = net::Fault::kNone;
    const auto message = net::Decode(bytes, fault);
    if (!message) return 0;
    for (int32_t role : {clsNet::kRoleHost, clsNet::kRoleClient}) {
        world.Reset();
        clsNet net(world.program);
        net.AssumeRole(role);
        net.SetAdmitted();
        NetGameLink link(world.game, net);
        link.Apply(message->Type, message->Payload);
    }
    world.folder.ClearLogs();
    return 0;
}
