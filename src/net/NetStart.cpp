// Hosting, joining and listing sessions for the command line.
#include "net/NetStart.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "core/Convert.h"
#include "net/clsNet.h"
#include "platform/Files.h"
#include "scripting/Modes.h"
#include "startup/Program.h"
#include "startup/clsINI.h"

namespace {
// The exit code PrintSessions answers when no session replied; 0 means at least one did.
constexpr int kExitFailed = 1;

// Only the whole text read as a decimal number from 1 to 65534 is a port. A sign, trailing
// characters or an empty text give none, so "23460x" and "0" are refused. 65535 is excluded
// because the session query is answered on port + 1, which must still fit in 16 bits.
std::optional<uint16_t> ParsePort(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > UINT16_MAX - 1) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(value);
}

// The mode scripts in the order both machines list them; a session names its mode by position.
std::vector<std::string> ModeFiles(const Program& program) {
    std::vector<std::string> modes = files::ListFiles(program.Resolve("\\skripta\\modes"), "*.md");
    std::sort(modes.begin(), modes.end());
    return modes;
}

bool Host(Program& program, uint16_t port) {
    const CommandLine& options = program.Options;
    net::SessionName session;
    // ModeIndexOf answers 0 for a mode name it does not find, so such a session plays the first
    // sorted script.
    session.ModeIndex = ModeIndexOf(program, options.Mode.value_or(kDefaultMode));
    // Options.Map must hold a value here: it is dereferenced without a check.
    session.MapName = *options.Map;
    session.FragLimit = static_cast<int16_t>(options.FragLimit.value_or(0));
    session.Title = options.Title.value_or(kDefaultTitle + program.PlayerName);
    const auto maxPlayers = static_cast<uint8_t>(options.MaxPlayers.value_or(PlayerArray::kMaxPlayers));
    return program.Net.CreateServer(program.PlayerName, maxPlayers, session, port);
}

bool Join(Program& program, uint16_t port) {
    // The command line has checked the address.
    const NetAddress address = ParseAddress(*program.Options.Join, port).value_or(NetAddress{*program.Options.Join, port});
    const std::optional<SessionGame> game = JoinSession(program, address.Host, address.Port);
    if (!game) return false;
    // The session's map and mode replace the command line's, so the engine loads the host's game.
    // A frag limit of 0 or less leaves the local option as it was.
    program.Options.Map = game->Map;
    program.Options.Mode = game->Mode;
    if (game->FragLimit > 0) program.Options.FragLimit = game->FragLimit;
    return true;
}
}  // namespace

std::optional<NetAddress> ParseAddress(const std::string& text, uint16_t defaultPort) {
    NetAddress address{text, defaultPort};
    // The last ":" splits host and port, so "example:23461" gives host "example" and port 23461. A
    // colon followed by a bad port gives no address rather than the default port, and ":23461"
    // leaves no host.
    if (const auto colon = text.rfind(':'); colon != std::string::npos) {
        const auto port = ParsePort(std::string_view(text).substr(colon + 1));
        if (!port) return std::nullopt;
        address.Port = *port;
        address.Host.erase(colon);
    }
    if (address.Host.empty()) return std::nullopt;
    return address;
}

int16_t ModeIndexOf(const Program& program, const std::string& mode) {
    const std::vector<std::string> modes = ModeFiles(program);
    // Names are compared after ModeName and without regard to case; the first match wins.
    for (size_t i = 0; i < modes.size(); ++i) {
        if (files::EqualsIgnoreCase(ModeName(modes[i]), ModeName(mode))) return static_cast<int16_t>(i);
    }
    return 0;
}

bool HostSession(Program& program, const net::SessionName& session, uint8_t maxPlayers) {
    return program.Net.CreateServer(program.PlayerName, maxPlayers, session, GamePort(program));
}

std::optional<SessionGame> JoinSession(Program& program, const std::string& address, uint16_t port) {
    clsNet& net = program.Net;
    if (!net.CreateJoin(program.PlayerName, address, port)) return std::nullopt;
    const net::SessionName& session = net.Session();
    const std::vector<std::string> modes = ModeFiles(program);
    // The map must exist here as a .vks file of the map folder, and the mode index must name one
    // of this machine's sorted scripts.
    const bool haveMap = !files::ListFiles(program.Resolve("\\mapy"), session.MapName + ".vks").empty();
    if (session.ModeIndex < 0 || static_cast<size_t>(session.ModeIndex) >= modes.size() || !haveMap) {
        // The connection CreateJoin opened is ended before the failure is recorded, so nothing
        // stays open and Net.Failure() names the map and the index.
        net.DestroyDirectPlay();
        net.Fail({net::FailureKind::kGameNotHere, {session.MapName, std::to_string(session.ModeIndex)}});
        return std::nullopt;
    }
    return SessionGame{session.MapName, modes[static_cast<size_t>(session.ModeIndex)], session.FragLimit};
}

uint16_t GamePort(const Program& program) {
    if (program.Options.Port) return *program.Options.Port;
    clsINI ini;
    ini.FileName = program.Resolve("\\config.cfg");
    // A missing key, or a value that is not a port from 1 to 65534, falls back to
    // net::kDefaultPort.
    return ParsePort(UpToNul(ini.GetValue("net", "port"))).value_or(net::kDefaultPort);
}

int PrintSessions(Program& program) {
    const std::vector<net::SessionInfo> sessions = program.Net.ListSessions(*program.Options.Sessions, GamePort(program));
    for (const net::SessionInfo& session : sessions) std::printf("%s\n", net::DescribeSession(session).c_str());
    if (sessions.empty()) std::fprintf(stderr, "korvel: no network game answered\n");
    return sessions.empty() ? kExitFailed : 0;
}

bool StartNetworkGame(Program& program) {
    const uint16_t port = GamePort(program);
    return program.Options.Host ? Host(program, port) : Join(program, port);
}
