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
constexpr const char* kDefaultMode = "deathmatch";
constexpr const char* kDefaultTitle = "Hra - ";
constexpr int kExitFailed = 1;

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

int16_t ModeIndexOf(const Program& program, const std::string& mode) {
    const std::vector<std::string> modes = ModeFiles(program);
    for (size_t i = 0; i < modes.size(); ++i) {
        if (files::EqualsIgnoreCase(ModeName(modes[i]), ModeName(mode))) return static_cast<int16_t>(i);
    }
    return 0;
}

bool Host(Program& program, uint16_t port) {
    const CommandLine& options = program.Options;
    net::SessionName session;
    session.ModeIndex = ModeIndexOf(program, options.Mode.value_or(kDefaultMode));
    session.MapName = *options.Map;
    session.FragLimit = static_cast<int16_t>(options.FragLimit.value_or(0));
    session.Title = options.Title.value_or(kDefaultTitle + program.PlayerName);
    const auto maxPlayers = static_cast<uint8_t>(options.MaxPlayers.value_or(PlayerArray::kMaxPlayers));
    return program.Net.CreateServer(program.PlayerName, maxPlayers, session, port);
}

bool Join(Program& program, uint16_t port) {
    std::string address = *program.Options.Join;
    if (const auto colon = address.rfind(':'); colon != std::string::npos) {
        // The command line has checked the port.
        port = ParsePort(std::string_view(address).substr(colon + 1)).value_or(port);
        address.erase(colon);
    }
    clsNet& net = program.Net;
    if (!net.CreateJoin(program.PlayerName, address, port)) return false;
    const net::SessionName& session = net.Session();
    const std::vector<std::string> modes = ModeFiles(program);
    const bool haveMap = !files::ListFiles(program.Resolve("\\mapy"), session.MapName + ".vks").empty();
    if (session.ModeIndex < 0 || static_cast<size_t>(session.ModeIndex) >= modes.size() || !haveMap) {
        net.WriteLog("Chyba: the host's game (map " + session.MapName + ", mode " + std::to_string(session.ModeIndex) +
                     ") is not in this game's data");
        net.DestroyDirectPlay();
        return false;
    }
    program.Options.Map = session.MapName;
    program.Options.Mode = modes[static_cast<size_t>(session.ModeIndex)];
    if (session.FragLimit > 0) program.Options.FragLimit = session.FragLimit;
    return true;
}
}  // namespace

uint16_t GamePort(const Program& program) {
    if (program.Options.Port) return *program.Options.Port;
    clsINI ini;
    ini.FileName = program.Resolve("\\config.cfg");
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
