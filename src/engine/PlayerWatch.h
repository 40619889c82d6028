// Figures a repeatable run reports about how each player moved: how deep it got, how long it stayed
// in one place and how often a fall killed it. They show a player stuck on a ledge or lost below
// the map without watching the match.
#pragma once

#include <array>
#include <cstdint>

class PlayerWatch {
public:
    static constexpr int kMaxPlayers = 16;
    /// A player that stays within this many pixels of one spot counts as standing still there.
    static constexpr double kStillReach = 96.0;

    struct Figures {
        int32_t FallDeaths = 0;
        double LowestY = 0;       // the largest map y reached while alive
        double LongestStill = 0;  // milliseconds
        int32_t InSolid = 0;      // observations that found its body inside a solid cell
    };

    /// Notes where a player (numbered from 1) is at this moment and whether its body overlaps a
    /// solid cell; a dead player's stay ends.
    void Observe(int player, bool alive, double mapX, double mapY, bool inSolid, double now);
    /// Counts a death by fall damage.
    void FallDeath(int player);
    /// What was seen of a player (numbered from 1); all zero for one never observed.
    const Figures& Of(int player) const;

private:
    struct Track {
        Figures figures;
        bool seen = false;
        bool anchored = false;
        double anchorX = 0;
        double anchorY = 0;
        double anchorTime = 0;
    };
    Track* Find(int player);
    std::array<Track, kMaxPlayers> m_tracks{};
};
