// Starting a network game from the command line: the port, hosting or joining before the engine
// opens, and the session list of --sessions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/Session.h"

struct Program;

/// The start of a hosted game's default title, which the host's name completes.
inline constexpr const char* kDefaultTitle = "Hra - ";
/// The mode a hosted game plays when none is chosen.
inline constexpr const char* kDefaultMode = "deathmatch";

/// The game of a joined session as this machine plays it: the map, the mode's script file and the
/// frag limit.
struct SessionGame {
    std::string Map;
    std::string Mode;
    int16_t FragLimit = 0;
};

/// The game's UDP port for this run: --port, else key "port" of section "net" in config.cfg, else
/// the default.
uint16_t GamePort(const Program& program);

/// A machine's address as the player types it, "host[:port]".
struct NetAddress {
    std::string Host;
    uint16_t Port = 0;
};
/// The host and the port of a typed address (defaultPort when it names none); empty when the host
/// is missing or the port is not one.
std::optional<NetAddress> ParseAddress(const std::string& text, uint16_t defaultPort);

/// The position of a mode in the list both machines share (the sorted mode scripts), 0 when the
/// mode is not there.
int16_t ModeIndexOf(const Program& program, const std::string& mode);

/// Hosts a session on the game's port. False with the reason in Net.Failure().
bool HostSession(Program& program, const net::SessionName& session, uint8_t maxPlayers);

/// Joins the session at address:port and reads its game, which must be in this game's data too.
/// Empty with the reason in Net.Failure() (and no session left open).
std::optional<SessionGame> JoinSession(Program& program, const std::string& address, uint16_t port);

/// --sessions: prints the sessions found, one line each; answers the exit code.
int PrintSessions(Program& program);

/// --host or --join: hosts the game of the command line, or joins the game at the address and
/// takes its map, mode and frag limit into the options. False with the reason in Net.Failure().
bool StartNetworkGame(Program& program);
