// Starting a network game from the command line: the port, hosting or joining before the engine
// opens, and the session list of --sessions.
#pragma once

#include <cstdint>

struct Program;

/// The game's UDP port for this run: --port, else key "port" of section "net" in config.cfg, else
/// the default.
uint16_t GamePort(const Program& program);

/// --sessions: prints the sessions found, one line each; answers the exit code.
int PrintSessions(Program& program);

/// --host or --join: hosts the game of the command line, or joins the game at the address and
/// takes its map, mode and frag limit into the options. False with the reason in Net.Error().
bool StartNetworkGame(Program& program);
