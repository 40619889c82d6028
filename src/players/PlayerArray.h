// The players of the game, numbered from 1 (at most 16); they live for the whole run and keep their
// statistics between games.
#pragma once

#include <memory>
#include <vector>

#include "core/GameError.h"
#include "players/clsPlayer.h"

struct Program;

class PlayerArray {
public:
    static constexpr int kMaxPlayers = 16;

    explicit PlayerArray(Program& program) : m_program(program) {}

    /// The player with this number, made when the slot is empty; a number outside 1 .. 16 raises
    /// Subscript out of range.
    clsPlayer& At(int index) {
        if (index < 1 || index > kMaxPlayers) RaiseSubscript();
        if (static_cast<size_t>(index) > m_players.size()) m_players.resize(static_cast<size_t>(index));
        auto& slot = m_players[static_cast<size_t>(index - 1)];
        if (!slot) slot = std::make_unique<clsPlayer>(m_program);
        return *slot;
    }

    /// The player with this number, or nullptr when there is none.
    clsPlayer* Find(int index) const {
        if (index < 1 || static_cast<size_t>(index) > m_players.size()) return nullptr;
        return m_players[static_cast<size_t>(index - 1)].get();
    }

    /// Leaves only fresh players 1 .. upper: a new game begins without the last game's bots.
    void Reset(int upper) {
        m_players.clear();
        for (int i = 1; i <= upper; ++i) At(i);
    }

    /// The highest player number in use (0 when empty).
    int UpperBound() const { return static_cast<int>(m_players.size()); }

private:
    Program& m_program;
    std::vector<std::unique_ptr<clsPlayer>> m_players;
};
