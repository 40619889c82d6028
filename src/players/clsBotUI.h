// The computer players: each bot walks, jumps over what blocks it, pauses now and then, turns its
// aim toward its target, picks its best weapon and fires as eagerly as its level allows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/clsTimer.h"

class Game;
struct Program;

/// What one bot remembers between its steps.
struct BotRecord {
    int16_t Target = 0;
    double LastAngle = 0;
    std::unique_ptr<clsTimer> StepTimer;
    std::unique_ptr<clsTimer> FireTimer;
    std::unique_ptr<clsTimer> PauseTimer;
    std::unique_ptr<clsTimer> PauseDrawTimer;
    std::unique_ptr<clsTimer> ChoiceTimer;
    int32_t LastX = 0;
    int16_t BlockState = 1;
    int16_t AimDelay = 0;
    bool Paused = false;
    int16_t PauseLength = 0;
    int16_t PauseEvery = 0;
};

class clsBotUI {
public:
    static constexpr int kFirstBot = 2;
    static constexpr int kMaxPlayers = 16;
    static constexpr float kAimStep = 0.08f;

    explicit clsBotUI(Game& game);

    /// Adds count bots after the players there are (at most up to player 16), each with a random
    /// skin, name and colour.
    void CreateBot(int16_t count);
    /// How many players other than number except wear the skin.
    int Wearers(const std::string& skin, int except) const;
    /// The name, or while another player has it, the name with " 2", " 3"... after it.
    std::string UnusedName(const std::string& name, int except) const;
    /// One decision step of a bot.
    void Brain(int16_t bot);
    void GoRight(int16_t bot);
    void GoLeft(int16_t bot);
    /// The way the bot walks now: -1 left, 1 right, 0 while it pauses or lies dead. A bot walking
    /// into a wall still walks: it jumps and tries again, as the others' copy of it will.
    int16_t WalkDirection(int16_t bot);
    /// Whether the bot's line of sight along its aim reaches a player before a wall; a player seen
    /// becomes its target.
    bool IsFreeWay(int16_t bot);
    /// The bot was hit: it turns on its attacker.
    void Attacked(int16_t bot, int16_t attacker);
    /// The bot's new aim, crept toward its target.
    float AimStep(int16_t bot);
    /// Whether the screen point lies in that player's box; false (and an error entry) for a player
    /// that cannot be had.
    bool TestHurts(float x, float y, int16_t player);

    BotRecord& Record(int16_t bot);

private:
    /// The first living player whose box holds the screen point, else -1.
    int16_t GetPlayer(float x, float y);
    void LogError(const char* entry, const std::string& description);

    Game& m_game;
    Program& m_program;
    std::array<BotRecord, kMaxPlayers + 1> m_records;
};

/// The bot levels the game offers, from harmless to deadly: each a procedure of skripta\botui.script.
inline constexpr std::array<const char*, 6> kBotLevels = {"trotlik", "american", "blbec",
                                                          "prumer",  "chytrak",  "smrtak"};

/// Runs a bot level of skripta\botui.script ("trotlik" .. "smrtak"), which sets how far bots see
/// and how eagerly they fire. A missing script, or a level it does not define, is an error naming
/// the file and the level.
void SelectBotLevel(Program& program, const std::string& level);
