// The playability check on the map's cell grid. A player is modelled as 2 x 4 cells (50 x 100
// pixels, rounded up) standing at a cell-aligned column; a jump lifts the feet two cells, then
// moves sideways, then drops — a conservative L-shaped path that every real arc stays inside.
#include "Playability.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int kBodyCols = 2;
constexpr int kBodyRows = 4;
constexpr int kJumpRise = 2;     // cells the feet rise at the top of a jump
constexpr int kReachUp = 3;      // sideways cells on a jump that ends higher
constexpr int kReachLevel = 4;   // ... that ends at the same height
constexpr int kReachDown = 6;    // ... that ends lower (more time in the air)
constexpr int kJumpDropMax = 8;  // deeper landings are left to falling
constexpr int kMaxExamples = 5;  // problems of one kind listed before the rest are summarised
// A player appears with the top of its body on the swap point's cell and rises from there about
// five cells; a ceiling lower than that holds it inside the floor it appeared in.
constexpr int kSpawnRise = 5;

class Cells {
public:
    explicit Cells(const BuiltMap& map)
        : m_map(map), m_w(static_cast<int>(map.solid[0].size())), m_h(static_cast<int>(map.solid.size())) {}

    int Width() const { return m_w; }
    int Height() const { return m_h; }

    // Outside the sides counts as wall; above the top is open air; below the bottom is nothing.
    bool Solid(int x, int y) const {
        if (x < 0 || x >= m_w) return true;
        if (y < 0 || y >= m_h) return false;
        return m_map.solid[y][x];
    }
    bool Clear(int x0, int x1, int y0, int y1) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Solid(x, y)) return false;
        return true;
    }
    // A player at column x with the feet on top of row y.
    bool Body(int x, int y) const { return Clear(x, x + kBodyCols - 1, y - kBodyRows, y - 1); }
    bool Supported(int x, int y) const { return y < m_h && (Solid(x, y) || Solid(x + 1, y)); }
    bool Stand(int x, int y) const { return x >= 0 && x + 1 < m_w && Supported(x, y) && Body(x, y); }
    int Id(int x, int y) const { return y * m_w + x; }

    // Every place reachable in one move from (x, y); a fall out of the map adds -1.
    std::vector<int> Moves(int x, int y) const {
        std::vector<int> out;
        for (int side : {-1, 1}) {
            const int nx = x + side;
            if (Stand(nx, y)) {
                out.push_back(Id(nx, y));
            } else if (nx >= 0 && nx + 1 < m_w && Body(nx, y)) {
                int fy = y;
                while (fy < m_h && !Supported(nx, fy)) ++fy;
                out.push_back(fy < m_h ? Id(nx, fy) : -1);
            }
        }
        const int apex = y - kJumpRise;
        if (!Clear(x, x + 1, apex - kBodyRows, y - 1)) return out;
        for (int dy = -kJumpRise; dy <= kJumpDropMax; ++dy) {
            const int reach = dy < 0 ? kReachUp : dy == 0 ? kReachLevel : std::min(kReachLevel + dy / 2, kReachDown);
            for (int dx = -reach; dx <= reach; ++dx) {
                const int tx = x + dx, ty = y + dy;
                if ((dx == 0 && dy == 0) || !Stand(tx, ty)) continue;
                if (!Clear(std::min(x, tx), std::max(x, tx) + 1, apex - kBodyRows, apex - 1)) continue;
                if (!Clear(tx, tx + 1, apex - kBodyRows, ty - 1)) continue;
                out.push_back(Id(tx, ty));
            }
        }
        return out;
    }

private:
    const BuiltMap& m_map;
    int m_w;
    int m_h;
};

std::string Where(const Cells& cells, int id) {
    return "column " + std::to_string(id % cells.Width()) + ", row " + std::to_string(id / cells.Width());
}

void Add(std::vector<std::string>& problems, int& count, const std::string& text) {
    if (++count <= kMaxExamples) problems.push_back(text);
}

}  // namespace

PlayReport CheckPlayability(const BuiltMap& map) {
    PlayReport report;
    const Cells cells(map);
    const int w = cells.Width(), h = cells.Height();
    for (int x = 0; x < w; ++x)
        if (!cells.Solid(x, h - 1)) {
            report.problems.push_back("the floor has a hole at column " + std::to_string(x));
            break;
        }
    for (int y = 0; y < h; ++y)
        if (!map.solid[y][0] || !map.solid[y][w - 1]) {
            report.problems.push_back("the side walls do not reach row " + std::to_string(y));
            break;
        }
    if (map.swaps.empty()) {
        report.problems.push_back("no swap points");
        return report;
    }

    // Every move of every standing place, forwards and backwards.
    std::vector<std::vector<int>> forward(static_cast<size_t>(w) * h), backward(forward.size());
    int pits = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cells.Stand(x, y))
                for (int to : cells.Moves(x, y)) {
                    if (to < 0) {
                        Add(report.problems, pits, "a fall out of the map from " + Where(cells, cells.Id(x, y)));
                        continue;
                    }
                    forward[cells.Id(x, y)].push_back(to);
                    backward[to].push_back(cells.Id(x, y));
                }

    const auto reach = [&](int from, const std::vector<std::vector<int>>& edges) {
        std::vector<bool> seen(edges.size(), false);
        std::deque<int> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (int to : edges[at])
                if (!seen[to]) seen[to] = true, queue.push_back(to);
        }
        return seen;
    };

    const Cell first = map.swaps.front();
    if (!cells.Stand(first.x, first.y + 1)) {
        report.problems.push_back("the first swap point (column " + std::to_string(first.x) + ", row " +
                                  std::to_string(first.y) + ") has no floor right under it or no room");
        return report;
    }
    const int start = cells.Id(first.x, first.y + 1);
    const auto there = reach(start, forward);
    const auto back = reach(start, backward);

    int bad = 0;
    for (const Cell& s : map.swaps) {
        const std::string where = "swap point at column " + std::to_string(s.x) + ", row " + std::to_string(s.y);
        if (!cells.Stand(s.x, s.y + 1) || !there[cells.Id(s.x, s.y + 1)])
            Add(report.problems, bad, where + " is not on reachable floor");
        else if (!cells.Clear(s.x, s.x + kBodyCols - 1, s.y - kSpawnRise, s.y - 1))
            Add(report.problems, bad, where + " has no room to rise when a player appears");
    }
    for (const Cell& item : map.items) {
        bool got = false;
        for (int x = item.x - kBodyCols + 1; x <= item.x && !got; ++x)
            for (int y = item.y + 1; y <= item.y + kBodyRows && !got; ++y)
                got = x >= 0 && x < w && y < h && cells.Stand(x, y) && there[cells.Id(x, y)];
        if (!got)
            Add(report.problems, bad,
                "pick-up at column " + std::to_string(item.x) + ", row " + std::to_string(item.y) +
                    " cannot be reached");
    }
    int traps = 0, high = 0;
    for (int id = 0; id < w * h; ++id) {
        if (!there[id]) continue;
        ++report.standingPlaces;
        if (!back[id]) Add(report.problems, traps, "no way back from " + Where(cells, id));
        if (id / w - kJumpRise - kBodyRows < 0)
            Add(report.problems, high, "a jump leaves the map at the top from " + Where(cells, id));
    }
    for (int* count : {&pits, &bad, &traps, &high})
        if (*count > kMaxExamples)
            report.problems.push_back("... and " + std::to_string(*count - kMaxExamples) + " more");
    return report;
}
