// Reading the game's font sheets and setting text with them.
#include "BitmapFont.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>
#include <stdexcept>
#include <string>

#include "core/Text.h"

namespace {
constexpr int kGridColumns = 16;
constexpr int kGridRows = 16;
constexpr int kFirstCode = 32;
// A space is this share of a cell wide.
constexpr float kSpaceShare = 0.5f;
// A glyph may tuck under the one before it by at most this share of a cell ("T" over "o").
constexpr float kTuckShare = 0.25f;
// Rows either side that count when glyphs are fitted together, so they never touch diagonally.
constexpr int kKernRows = 2;
constexpr int kNoInk = -1000000;
// The outline the font draws is this dark; anything at or below it is no body.
constexpr float kOutlineLevel = 0.06f;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool IsKey(Uint8 r, Uint8 g, Uint8 b) { return r == 255 && g == 0 && b == 255; }
}  // namespace

BitmapFont::BitmapFont(const std::filesystem::path& sheet) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> raw(SDL_LoadBMP(sheet.string().c_str()));
    if (!raw) throw std::runtime_error("cannot read the font " + sheet.string() + ": " + SDL_GetError());
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) throw std::runtime_error("cannot convert the font " + sheet.string() + ": " + SDL_GetError());
    if (rgb->w % kGridColumns != 0 || rgb->h % kGridRows != 0)
        throw std::runtime_error(sheet.string() + " is no 16x16 grid of cells");
    m_cellW = rgb->w / kGridColumns;
    m_cellH = rgb->h / kGridRows;
    m_sheet = Mask(rgb->w, rgb->h);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const Uint8 r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
            if (IsKey(r, g, b)) continue;
            const float level = (r + g + b) / (3.0f * 255.0f);
            m_sheet.Set(x, y, (level - kOutlineLevel) / (1.0f - kOutlineLevel));
        }
    }
    for (int i = 0; i < kCells; ++i) {
        const int cx = (i % kGridColumns) * m_cellW, cy = (i / kGridColumns) * m_cellH;
        int left = m_cellW, right = -1;
        for (int y = 0; y < m_cellH; ++y)
            for (int x = 0; x < m_cellW; ++x)
                if (m_sheet.At(cx + x, cy + y) > 0.0f) left = std::min(left, x), right = std::max(right, x);
        if (right >= left) m_ink[static_cast<size_t>(i)] = {left, right - left + 1};
    }
}

Mask BitmapFont::Text(std::string_view utf8, int tracking) const {
    struct Placed {
        int cell;
        int x;
    };
    std::vector<Placed> placed;
    // The rightmost inked column of the text so far on each row (and its neighbours), so the next
    // glyph can stand by its shape rather than by its box: "j" tucks under the letter before it.
    std::vector<int> reach(static_cast<size_t>(m_cellH), kNoInk);
    int pen = 0;    // where the next glyph may start at the earliest
    int right = 0;  // the text's width so far
    const int space = static_cast<int>(m_cellW * kSpaceShare);
    const int maxTuck = static_cast<int>(m_cellW * kTuckShare);
    for (const char32_t ch : text::DecodeUtf8(utf8)) {
        const std::optional<uint8_t> code = text::CodePointToCp1250(ch);
        if (!code || *code < kFirstCode)
            throw std::runtime_error("the game's fonts cannot draw U+" + std::to_string(static_cast<unsigned>(ch)));
        const int cell = *code - kFirstCode;
        const Ink ink = m_ink[static_cast<size_t>(cell)];
        if (ink.width == 0) {
            pen = right + space;
            std::fill(reach.begin(), reach.end(), kNoInk);
            continue;
        }
        const int cx = (cell % kGridColumns) * m_cellW + ink.left, cy = (cell / kGridColumns) * m_cellH;
        int x = std::max(pen, right - maxTuck);
        for (int y = 0; y < m_cellH; ++y) {
            int first = -1;
            for (int gx = 0; gx < ink.width && first < 0; ++gx)
                if (m_sheet.At(cx + gx, cy + y) > 0.0f) first = gx;
            if (first < 0) continue;
            for (int dy = -kKernRows; dy <= kKernRows; ++dy) {
                const int row = y + dy;
                if (row < 0 || row >= m_cellH || reach[static_cast<size_t>(row)] == kNoInk) continue;
                x = std::max(x, reach[static_cast<size_t>(row)] + 1 + tracking - first);
            }
        }
        placed.push_back({cell, x});
        for (int y = 0; y < m_cellH; ++y)
            for (int gx = ink.width - 1; gx >= 0; --gx)
                if (m_sheet.At(cx + gx, cy + y) > 0.0f) {
                    reach[static_cast<size_t>(y)] = std::max(reach[static_cast<size_t>(y)], x + gx);
                    break;
                }
        right = std::max(right, x + ink.width);
        pen = x;
    }
    Mask out(std::max(1, right), m_cellH);
    for (const Placed& p : placed) {
        const Ink ink = m_ink[static_cast<size_t>(p.cell)];
        const int cx = (p.cell % kGridColumns) * m_cellW + ink.left, cy = (p.cell / kGridColumns) * m_cellH;
        for (int y = 0; y < m_cellH; ++y)
            for (int x = 0; x < ink.width; ++x) out.Raise(p.x + x, y, m_sheet.At(cx + x, cy + y));
    }
    return out;
}
