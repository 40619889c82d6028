// Following each player's position for the run's figures.
#include "engine/PlayerWatch.h"

#include <algorithm>
#include <cmath>

PlayerWatch::Track* PlayerWatch::Find(int player) {
    // Numbers outside 1 .. 16 give null, so Observe and FallDeath pass them over.
    if (player < 1 || player > kMaxPlayers) return nullptr;
    return &m_tracks[static_cast<size_t>(player - 1)];
}

void PlayerWatch::Observe(int player, bool alive, double mapX, double mapY, bool inSolid, double now) {
    Track* track = Find(player);
    if (!track) return;
    if (!alive) {
        // Dropping the anchor makes the first observation after a respawn start a new stay, so
        // time spent dead never counts as standing still.
        track->anchored = false;
        return;
    }
    Figures& figures = track->figures;
    if (inSolid) ++figures.InSolid;
    // The first observation sets LowestY outright, so the starting 0 cannot win over a negative
    // map y.
    figures.LowestY = track->seen ? std::max(figures.LowestY, mapY) : mapY;
    track->seen = true;
    // A stay starts again once the player is more than 96 pixels from the anchor: from (100,100),
    // the point (160,180) is 100 away and starts one.
    if (!track->anchored || std::hypot(mapX - track->anchorX, mapY - track->anchorY) > kStillReach) {
        track->anchored = true;
        track->anchorX = mapX;
        track->anchorY = mapY;
        track->anchorTime = now;
    }
    // Taken at every observation, so a stay still going is counted as it lengthens.
    figures.LongestStill = std::max(figures.LongestStill, now - track->anchorTime);
}

void PlayerWatch::FallDeath(int player) {
    if (Track* track = Find(player)) ++track->figures.FallDeaths;
}

const PlayerWatch::Figures& PlayerWatch::Of(int player) const {
    static const Figures kNone{};
    if (player < 1 || player > kMaxPlayers) return kNone;
    return m_tracks[static_cast<size_t>(player - 1)].figures;
}
