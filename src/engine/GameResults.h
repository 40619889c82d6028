// What the results screen shows after a game: every player's name and frags by player number, and
// the local player's shot counts, kept by the game while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PlayerArray;

/// One player's line of the results table.
struct ResultRecord {
    std::string Name;
    int16_t Frags = 0;
};

/// The results of the last game, numbered like the players (from 1).
class GameResults {
public:
    /// Sizes the table to the players of a starting game and takes their names; frags start at 0.
    void StartGame(PlayerArray& players);
    /// Keeps a player's new frag count; a number outside the table (a player who joined later) is
    /// added to it with an empty name.
    void StoreFrags(int index, int16_t frags);

    /// Completes the table when the game ends. Players who joined a running network game get their
    /// lines and names (the table was sized when the game started, before they came), and every
    /// player still in the game his frags as the game counts them: a frag scored by another
    /// machine's player arrives as a network hit and never passes the local shot's scoring.
    void TakeFinalScores(const PlayerArray& players);

    /// The highest player number in the table (0 when no game has started).
    int UpperBound() const { return static_cast<int>(m_records.size()); }
    /// The record of player index (1 .. UpperBound()).
    const ResultRecord& At(int index) const { return m_records.at(static_cast<size_t>(index - 1)); }

private:
    std::vector<ResultRecord> m_records;
};
