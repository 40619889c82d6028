// The results table filled while a game runs.
#include "engine/GameResults.h"

#include "players/PlayerArray.h"
#include "players/clsPlayer.h"

void GameResults::StartGame(PlayerArray& players) {
    // assign drops every line of an earlier game, so no name or frag count carries over into this
    // one.
    m_records.assign(static_cast<size_t>(players.UpperBound()), {});
    // Player numbers 1 .. UpperBound() sit in elements 0 .. UpperBound()-1.
    for (int i = 1; i <= players.UpperBound(); ++i) m_records[static_cast<size_t>(i - 1)].Name = players.At(i).sName;
}

void GameResults::StoreFrags(int index, int16_t frags) {
    if (index < 1 || index > PlayerArray::kMaxPlayers) return;
    // resize adds default lines (empty name, 0 frags) up to index: a table of 4 given index 6
    // grows to 6.
    if (static_cast<size_t>(index) > m_records.size()) m_records.resize(static_cast<size_t>(index));
    m_records[static_cast<size_t>(index - 1)].Frags = frags;
}

void GameResults::TakeFinalScores(const PlayerArray& players) {
    if (static_cast<size_t>(players.UpperBound()) > m_records.size()) m_records.resize(static_cast<size_t>(players.UpperBound()));
    for (int i = 1; i <= players.UpperBound(); ++i) {
        const clsPlayer* player = players.Find(i);
        // A number with no player now keeps the line it already had.
        if (player == nullptr) continue;
        ResultRecord& record = m_records[static_cast<size_t>(i - 1)];
        // A name taken when the game started is kept; only lines added later get one here.
        if (record.Name.empty()) record.Name = player->sName;
        record.Frags = player->Frags();
    }
}
