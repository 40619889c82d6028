// The painting surface: compositing, shapes, and the conversion to colour-keyed, additive or opaque
// 24-bit bitmaps.
#include "Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kSamplesPerAxis = 4;   // polygon coverage is measured on a 4 x 4 grid per pixel
constexpr float kSolidAlpha = 0.5f;  // the colour key cuts at half coverage
constexpr int kByteMax = 255;
constexpr Uint8 kKeyRed = 255;
constexpr Uint8 kKeyGreen = 0;
constexpr Uint8 kKeyBlue = 255;
constexpr Uint8 kNudgedRed = 254;  // a painted pixel must never equal the key by accident

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * kByteMax)); }

// Even-odd test: casts a ray to the right of (x, y) and flips inside at each edge it crosses. The
// division runs only when a and b lie on opposite sides of y, so b.y - a.y is never zero there. j
// starts at the last point so the closing edge is counted; pts must not be empty.
bool InsidePolygon(const std::vector<Point>& pts, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

// Linear in every channel, alpha included. t is not clamped, so values outside 0..1 extrapolate.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(Rgba c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a}; }

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

// Reads outside the canvas give transparent black, which lets Outline treat the border as empty.
Rgba Canvas::Get(int x, int y) const {
    if (!Contains(x, y)) return {0.0f, 0.0f, 0.0f, 0.0f};
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

// Writes outside the canvas are dropped, so shapes can be drawn partly off the edge.
void Canvas::Set(int x, int y, Rgba c) {
    if (Contains(x, y)) m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

// Straight-alpha source-over. Source opacity is sa = c.a * coverage, and the result's alpha is sa
// + d.a * (1 - sa). Each channel is the alpha-weighted mix divided by that result, so stored
// colours stay unpremultiplied. Half-opacity white over opaque black gives outA = 1 and red = 0.5.
// The early return on sa <= 0 also keeps outA from being zero.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    if (!Contains(x, y)) return;
    Rgba& d = m_pixels[static_cast<size_t>(y) * m_width + x];
    const float sa = Clamp01(c.a * coverage);
    if (sa <= 0.0f) return;
    const float outA = sa + d.a * (1.0f - sa);
    const auto channel = [&](float s, float dst) { return (s * sa + dst * d.a * (1.0f - sa)) / outA; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

void Canvas::AddLight(int x, int y, Rgba c, float amount) {
    if (!Contains(x, y)) return;
    Rgba& d = m_pixels[static_cast<size_t>(y) * m_width + x];
    const float base = d.a;  // light adds to what is painted, or to black
    // The result is always opaque. The old colour is first scaled by its alpha, so on a
    // transparent pixel only the added light remains.
    d = {Clamp01(d.r * base + c.r * amount), Clamp01(d.g * base + c.g * amount), Clamp01(d.b * base + c.b * amount),
         1.0f};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) Set(xx, yy, c);
}

void Canvas::BlendRect(int x, int y, int w, int h, Rgba c, float coverage) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) Blend(xx, yy, c, coverage);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int yy = 0; yy < h; ++yy) {
        // A one-row gradient (h = 1) takes the top colour; otherwise the last row is exactly
        // bottom.
        const Rgba c = Mix(top, bottom, h > 1 ? static_cast<float>(yy) / static_cast<float>(h - 1) : 0.0f);
        for (int xx = 0; xx < w; ++xx) Set(x + xx, y + yy, c);
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    // The bounding box is padded by one pixel each way so the anti-aliased rim is never cut off.
    const int x0 = static_cast<int>(std::floor(cx - rx - 1));
    const int x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1));
    const int y1 = static_cast<int>(std::ceil(cy + ry + 1));
    const float r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            // edge approximates how far the pixel centre lies inside the rim, measured against the
            // smaller radius, and adding 0.5 gives half coverage on the rim itself. For a circle
            // with r = 10, a centre 9.5 from the middle is fully covered and one at 10.5 is left
            // alone.
            const float edge = (1.0f - std::sqrt(dx * dx + dy * dy)) * r;  // pixels inside the rim
            Blend(x, y, c, Clamp01(edge + 0.5f));
        }
    }
}

// Hard-edged: a pixel is cleared only when its centre lies strictly inside the ellipse.
void Canvas::EraseEllipse(float cx, float cy, float rx, float ry) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy < 1.0f) Set(x, y, {0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba c) {
    // Fewer than three points paint nothing.
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    constexpr float kStep = 1.0f / kSamplesPerAxis;
    // Each pixel in the bounding box is tested at 16 sample points, and coverage is hits / 16. A
    // pixel half inside the polygon gets about 0.5.
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy)
                for (int sx = 0; sx < kSamplesPerAxis; ++sx)
                    hits += InsidePolygon(points, static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * kStep,
                                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * kStep);
            if (hits > 0) Blend(x, y, c, static_cast<float>(hits) / (kSamplesPerAxis * kSamplesPerAxis));
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    const float half = thickness * 0.5f;
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // lengthSq is floored at 1e-6 so a zero-length line draws a round dot instead of dividing by
    // zero.
    const float lengthSq = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // t projects the pixel centre onto the segment and is clamped to its ends, which
            // produces the round caps.
            const float t = Clamp01(((px - x0) * dx + (py - y0) * dy) / lengthSq);
            const float distance = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            // Coverage is 0.5 where the distance equals half the thickness. A 2-pixel line fully
            // covers pixels whose centres lie within 0.5 of its axis.
            Blend(x, y, c, Clamp01(half - distance + 0.5f));
        }
    }
}

void Canvas::Bevel(int x, int y, int w, int h, float light, float dark, int width) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            if (!Contains(xx, yy)) continue;
            Rgba& p = m_pixels[static_cast<size_t>(yy) * m_width + xx];
            // Transparent pixels are skipped so the bevel follows the painted shape rather than
            // the rectangle.
            if (p.a <= 0.0f) continue;
            const int fromTop = yy - y, fromLeft = xx - x, fromBottom = y + h - 1 - yy, fromRight = x + w - 1 - xx;
            const int nearLight = std::min(fromTop, fromLeft);
            const int nearDark = std::min(fromBottom, fromRight);
            // A pixel equally near a light edge and a dark edge goes dark, as at the top-right and
            // bottom-left corners.
            if (nearDark < width && nearDark <= nearLight) {
                p = Shade(p, dark);
            } else if (nearLight < width) {
                p = Shade(p, light);
            }
        }
    }
}

void Canvas::ShadeRect(int x, int y, int w, int h, float k) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (Contains(xx, yy)) {
                Rgba& p = m_pixels[static_cast<size_t>(yy) * m_width + xx];
                if (p.a > 0.0f) p = Shade(p, k);
            }
}

// Copy takes source pixels as they are, transparent ones included, so it can punch holes; Over
// blends them instead.
void Canvas::Copy(const Canvas& src, int x, int y) {
    for (int yy = 0; yy < src.Height(); ++yy)
        for (int xx = 0; xx < src.Width(); ++xx) Set(x + xx, y + yy, src.Get(xx, yy));
}

void Canvas::Over(const Canvas& src, int x, int y) {
    for (int yy = 0; yy < src.Height(); ++yy)
        for (int xx = 0; xx < src.Width(); ++xx) Blend(x + xx, y + yy, src.Get(xx, yy));
}

void Canvas::Harden() {
    // Alpha of 0.5 or more becomes 1 and anything lower becomes 0; colours are kept.
    for (Rgba& p : m_pixels) p.a = p.a >= kSolidAlpha ? 1.0f : 0.0f;
}

void Canvas::Outline(Rgba c) {
    // Hardening first means the outline is drawn only around pixels that were at least half
    // covered.
    Harden();
    // Edge pixels are gathered before any is painted, so new outline pixels cannot spread the
    // outline further in the same pass.
    std::vector<size_t> edge;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (Get(x, y).a > 0.0f) continue;
            if (Get(x - 1, y).a > 0.0f || Get(x + 1, y).a > 0.0f || Get(x, y - 1).a > 0.0f || Get(x, y + 1).a > 0.0f)
                edge.push_back(static_cast<size_t>(y) * m_width + x);
        }
    }
    // Outline pixels are replaced with c as given, alpha included.
    for (size_t i : edge) m_pixels[i] = c;
}

void Canvas::SaveBmp(const std::string& path, Backdrop backdrop) const {
    // Rows are surface->pitch bytes apart, which can be more than width * 3, so the row pointer
    // advances by pitch.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_BGR24);
    if (!surface) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    auto* row = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < m_height; ++y, row += surface->pitch) {
        for (int x = 0; x < m_width; ++x) {
            const Rgba p = m_pixels[static_cast<size_t>(y) * m_width + x];
            Uint8 r, g, b;
            // Key turns anything under half coverage into the magenta key. Black scales the colour
            // by alpha, so faint light adds little. Opaque writes the colour and ignores alpha.
            if (backdrop == Backdrop::Key && p.a < kSolidAlpha) {
                r = kKeyRed, g = kKeyGreen, b = kKeyBlue;
            } else {
                const float k = backdrop == Backdrop::Black ? p.a : 1.0f;
                r = ToByte(p.r * k), g = ToByte(p.g * k), b = ToByte(p.b * k);
                // A painted pixel that lands exactly on the key colour gets red 254, so only
                // transparent pixels ever become the key.
                if (r == kKeyRed && g == kKeyGreen && b == kKeyBlue) r = kNudgedRed;
            }
            // BGR24 stores blue first.
            row[x * 3 + 0] = b;
            row[x * 3 + 1] = g;
            row[x * 3 + 2] = r;
        }
    }
    const int result = SDL_SaveBMP(surface, path.c_str());
    // The surface is freed before the write result is checked, so a failed save still releases it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}
