// A square grid over the map's cells, indexes -10 .. 500 in both directions, as the collision
// map and the pick-up grid use it.
#pragma once

#include <vector>

#include "core/GameError.h"

template <typename Cell>
class Grid {
public:
    static constexpr int kMin = -10;
    static constexpr int kMax = 500;
    static constexpr int kSpan = kMax - kMin + 1;

    Grid() : m_cells(static_cast<size_t>(kSpan) * kSpan) {}

    static bool Contains(int x, int y) { return x >= kMin && x <= kMax && y >= kMin && y <= kMax; }
    /// The same for a cell computed in floating point, which may lie anywhere (or be no number).
    static bool Contains(double x, double y) { return x >= kMin && x <= kMax && y >= kMin && y <= kMax; }

    /// The cell at (x, y); outside the grid raises Subscript out of range.
    Cell& At(int x, int y) {
        if (!Contains(x, y)) RaiseSubscript();
        return m_cells[Offset(x, y)];
    }
    const Cell& At(int x, int y) const {
        if (!Contains(x, y)) RaiseSubscript();
        return m_cells[Offset(x, y)];
    }

private:
    static size_t Offset(int x, int y) {
        return static_cast<size_t>(x - kMin) * kSpan + static_cast<size_t>(y - kMin);
    }
    std::vector<Cell> m_cells;
};
