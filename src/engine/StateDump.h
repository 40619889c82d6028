// The state of a game as JSON, for scenario tests and repeatable runs (--dump-state).
#pragma once

#include <cstdint>
#include <string>

class PlayerWatch;
struct Program;
struct World;

/// What the dump says about the game beyond the world and the players.
struct GameCounters {
    std::string MapName;
    bool GameOver = false;
    int64_t Passes = 0;
    double FrameRate = 0;
    int32_t Shots = 0;
    int32_t Holes = 0;
    int32_t Effects = 0;
    int32_t Bursts = 0;
    int32_t ShotsFired = 0;
    int32_t ShotsHit = 0;
    /// When given, each player's fall deaths, lowest point, longest stay in one place and how often
    /// its body was found inside a solid cell.
    const PlayerWatch* Watch = nullptr;
    /// In a network game: whether this machine was admitted to it.
    bool NetAdmitted = false;
};

/// The JSON text of the game's state.
std::string DumpState(const Program& program, const World& world, const GameCounters& counters);
