// The game's bitmap fonts: Windows-1250 characters from code 32 on, in a 16x16 grid of equal
// cells, white with a 1-pixel near-black outline so the game can tint them by multiplying.
// Glyphs come from DejaVu Sans Bold through SDL_ttf, at the largest point size at which the text
// characters, accents and descenders included, fit their cells; the narrow letters come from the
// face's monospaced cut, whose slab-footed i, l, j, r and t are drawn to fill a fixed cell.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Accents.h"
#include "Assets.h"
#include "core/Text.h"
#include "Glyph.h"
#include "Palette.h"

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr int kGridColumns = 16;
constexpr int kGridRows = 16;
constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr int kDeleteCode = 127;
// The soft hyphen has no ink of its own in a font; in a bitmap font it shows as a hyphen.
constexpr char32_t kSoftHyphen = 0x00AD;
constexpr int kOutlineWidth = 1;
// Pixels left between neighbouring glyph bodies even when the game packs the cells a little
// tighter than their width: the widest glyph body is the cell width less this much.
constexpr int kSideRoom = 4;
// A pixel at least this covered is part of the glyph body; fainter ones become the outline.
constexpr Uint8 kSolidCoverage = 128;
constexpr int kLargestSize = 48;
constexpr int kSmallestSize = 6;
constexpr SDL_Color kWhite = {255, 255, 255, 255};
// The point size is set by the characters the game's texts are made of: printable ASCII and the
// Czech letters must fit their cells as the font draws them. For width the four widest letters
// are left out. Anything else that would not fit (those four, dashes, the per-mille sign, a
// Slovak ĺ) is shrunk into the cell.
constexpr int kFirstAscii = 33;
constexpr int kLastAscii = 126;
constexpr std::u32string_view kCzechLetters = U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž";
constexpr std::u32string_view kWidestLetters = U"MWmw";
// The letter of ordinary width that the face is widened by: it fills its cell, wider letters are
// squeezed to the same width and the rest are widened by the same factor.
constexpr char32_t kMeasureLetter = U'n';
// The game advances every character by the same cell, so a proportional i, l or j stands in a wide
// gap and a word reads as spaced-out letters. A glyph narrower than this share of the measure
// letter is taken from the monospaced cut instead, when that one is wider.
constexpr int kNarrowNumerator = 3;
constexpr int kNarrowDenominator = 4;
constexpr const char* kSlabFile = "DejaVuSansMono-Bold.ttf";

struct FontStyle {
    const char* file;
    int cellW;
    int cellH;
    // The small fonts are rendered crisp, without grey edge pixels the outline would swallow,
    // and get pixel-drawn accents (see Accents.h). They use the proportional face too: the game
    // spaces every font by its cells anyway, and at 11 pixels the monospaced face's C, M and N
    // lose their shape.
    bool small;
    bool heavyMarks;
};

constexpr FontStyle kFont1 = {"DejaVuSans-Bold.ttf", 22, 27, false, false};
constexpr FontStyle kFont2 = {"DejaVuSans-Bold.ttf", 20, 18, true, true};
constexpr FontStyle kFont3 = {"DejaVuSans-Bold.ttf", 25, 34, false, false};
constexpr FontStyle kFont4 = {"DejaVuSans-Bold.ttf", 14, 16, true, false};

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

bool SetsHeight(char32_t ch) {
    return (ch >= kFirstAscii && ch <= kLastAscii) ||
           kCzechLetters.find(ch) != std::u32string_view::npos;
}

bool SetsWidth(char32_t ch) {
    return SetsHeight(ch) && kWidestLetters.find(ch) == std::u32string_view::npos;
}

// Renders one character, or nothing for a blank one.
std::optional<Glyph> RenderGlyph(TTF_Font* font, char32_t ch) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, ch, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return std::nullopt;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, ch, kWhite);
    if (!raw)
        throw std::runtime_error("cannot render U+" + std::to_string(ch) + ": " + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) throw std::runtime_error(std::string("cannot convert a glyph: ") + SDL_GetError());
    // SDL_ttf grows the surface upward for a glyph that rises above the font's ascent, which
    // pushes the baseline down by the same amount.
    const int surfaceBaseline = TTF_FontAscent(font) + std::max(0, maxY - TTF_FontAscent(font));
    auto alphaAt = [argb](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<size_t>(y) * argb->pitch);
        return static_cast<Uint8>(row[x] >> 24);
    };
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y) >= kSolidCoverage)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    std::optional<Glyph> glyph;
    if (right >= 0) {
        Glyph g;
        g.width = right - left + 1;
        g.height = bottom - top + 1;
        g.baseline = surfaceBaseline - top;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) g.coverage.push_back(alphaAt(x, y));
        glyph = std::move(g);
    }
    SDL_FreeSurface(argb);
    return glyph;
}

struct GlyphSet {
    std::vector<std::optional<Glyph>> glyphs;  // indexed by code - kFirstCode
    // Measured over the characters that set the size (see SetsHeight and SetsWidth).
    int above = 0;  // tallest body above the baseline
    int below = 0;  // deepest body below it
    int widest = 0;
    int measureWidth = 0;  // of kMeasureLetter
};

char32_t CharacterOf(int code) {
    if (code == kFirstCode || code == kDeleteCode) return 0;  // blank cells
    const char32_t ch = text::Cp1250ToCodePoint(static_cast<uint8_t>(code)).value_or(0);
    return ch == kSoftHyphen ? U'-' : ch;
}

std::optional<Glyph> RenderCharacter(TTF_Font* font, const FontStyle& style, char32_t ch) {
    if (ch == 0 || !TTF_GlyphIsProvided32(font, ch)) return std::nullopt;
    if (style.small) {
        if (const std::optional<AccentedLetter> split = SplitAccent(ch)) {
            const std::optional<Glyph> base = RenderGlyph(font, split->base);
            if (base) return AddMark(*base, split->mark, style.heavyMarks);
        }
    }
    return RenderGlyph(font, ch);
}

bool IsNarrow(const Glyph& g, int measureWidth) {
    return g.width * kNarrowDenominator < measureWidth * kNarrowNumerator;
}

GlyphSet RenderAll(TTF_Font* font, TTF_Font* slab, const FontStyle& style) {
    GlyphSet set;
    const std::optional<Glyph> measure = RenderGlyph(font, kMeasureLetter);
    const int measureWidth = measure ? measure->width : 0;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const char32_t ch = CharacterOf(code);
        std::optional<Glyph> g = RenderCharacter(font, style, ch);
        if (g && IsNarrow(*g, measureWidth)) {
            std::optional<Glyph> wider = RenderCharacter(slab, style, ch);
            if (wider && wider->width > g->width) g = std::move(wider);
        }
        if (g && SetsHeight(ch)) {
            set.above = std::max(set.above, g->baseline);
            set.below = std::max(set.below, g->height - g->baseline);
        }
        if (g && SetsWidth(ch)) set.widest = std::max(set.widest, g->width);
        if (g && ch == kMeasureLetter) set.measureWidth = g->width;
        set.glyphs.push_back(std::move(g));
    }
    return set;
}

// The largest size at which the text characters fit their cells.
GlyphSet FitFont(TTF_Font* font, TTF_Font* slab, const FontStyle& style) {
    const int maxBodyH = style.cellH - 2 * kOutlineWidth;
    const int maxBodyW = style.cellW - kSideRoom;
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
        if (TTF_SetFontSize(font, size) != 0 || TTF_SetFontSize(slab, size) != 0)
            throw std::runtime_error(TTF_GetError());
        GlyphSet set = RenderAll(font, slab, style);
        if (set.above + set.below <= maxBodyH && set.widest <= maxBodyW) return set;
    }
    throw std::runtime_error(std::string("no size of ") + style.file + " fits its font cells");
}

// The small fonts stay crisp after resizing: the grey edge pixels the stretch makes would fill
// the narrow counters of letters like "e" and "a" at their size.
Glyph Crisp(Glyph g) {
    for (uint8_t& a : g.coverage) a = a >= kSolidCoverage ? UINT8_MAX : 0;
    return g;
}

// Puts the glyph body in a cell, centred across it and standing on the font's baseline.
void PlaceGlyph(Canvas& cell, const Glyph& g, int baselineY) {
    const int x0 = (cell.Width() - g.width) / 2;
    const int y0 = baselineY - g.baseline;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (const uint8_t a = g.At(x, y); a > 0)
                cell.Set(x0 + x, y0 + y, WithAlpha(Rgb(255, 255, 255), a / 255.0f));
}

FontPtr OpenFace(const char* file, const FontStyle& style) {
    const std::string path = std::string(kFontDir) + file;
    if (!std::filesystem::exists(path))
        throw std::runtime_error("font " + path +
                                 " is missing; install the fonts-dejavu-core package");
    FontPtr font(TTF_OpenFont(path.c_str(), kLargestSize));
    if (!font) throw std::runtime_error("cannot open " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), style.small ? TTF_HINTING_MONO : TTF_HINTING_NORMAL);
    return font;
}

Canvas PaintFont(const FontStyle& style) {
    const FontPtr font = OpenFace(style.file, style);
    const FontPtr slab = OpenFace(kSlabFile, style);
    const GlyphSet set = FitFont(font.get(), slab.get(), style);
    const int maxBodyW = style.cellW - kSideRoom;
    // One baseline for the whole font, with any spare rows shared above and below.
    const int spare = style.cellH - 2 * kOutlineWidth - set.above - set.below;
    const int baselineY = kOutlineWidth + spare / 2 + set.above;

    // The game advances text by whole cells, so a face of ordinary proportions would stand
    // letter-spaced: every glyph is stretched across by the factor that makes an 'n' fill its cell, and anything
    // wider is squeezed back to the cell by ShrinkToFit.
    const float widen = static_cast<float>(maxBodyW) / static_cast<float>(std::max(1, set.measureWidth));
    Canvas sheet(style.cellW * kGridColumns, style.cellH * kGridRows);
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        if (!set.glyphs[i]) continue;
        const Glyph& g = *set.glyphs[i];
        const int column = static_cast<int>(i) % kGridColumns;
        const int row = static_cast<int>(i) / kGridColumns;
        // Each cell is outlined on its own so no outline ever reaches into a neighbour.
        Canvas cell(style.cellW, style.cellH);
        const Glyph fitted = ShrinkToFit(Widen(g, widen), maxBodyW, baselineY - kOutlineWidth,
                                         style.cellH - kOutlineWidth - baselineY);
        PlaceGlyph(cell, style.small ? Crisp(fitted) : fitted, baselineY);
        cell.OutlineAndMatte(palette::kOutline);
        sheet.Blit(cell, column * style.cellW, row * style.cellH);
    }
    return sheet;
}

}  // namespace

Canvas PaintFont1() { return PaintFont(kFont1); }
Canvas PaintFont2() { return PaintFont(kFont2); }
Canvas PaintFont3() { return PaintFont(kFont3); }
Canvas PaintFont4() { return PaintFont(kFont4); }
