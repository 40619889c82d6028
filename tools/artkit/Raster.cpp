// Pixel-grid rectangles, bevels, frames, sampled polygons and ellipses.
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace {
// Polygon coverage is counted on this many samples along each axis of a pixel.
constexpr int kSamplesPerAxis = 4;
// Ellipses are scanned this many pixels beyond their radii, for the anti-aliased rim.
constexpr float kRimMargin = 1.0f;
// EraseEllipse looks this many whole pixels beyond the truncated radii.
constexpr int kEraseMargin = 1;

// Even-odd crossing test along +x: each edge that straddles y and crosses to the right of x flips
// the result. j trails i, so the first edge joins the last point back to the first. The strict >
// puts a vertex lying on the ray on one side only, so it counts once.
bool InsidePolygon(const std::vector<Vec2>& pts, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

void FillRect(Canvas& canvas, Rect r, Color c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) canvas.Set(x, y, c);
}

void BlendRect(Canvas& canvas, Rect r, Color c, float coverage) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) canvas.Blend(x, y, c, coverage);
}

void GradientRect(Canvas& canvas, Rect r, Color top, Color bottom) {
    for (int row = 0; row < r.h; ++row) {
        // t runs from 0 on the first row to 1 on the last; for h = 5, row 2 gets t = 0.5. A 1-row
        // rectangle gets only top.
        const float t = r.h > 1 ? static_cast<float>(row) / static_cast<float>(r.h - 1) : 0.0f;
        const Color c = Mix(top, bottom, t);
        for (int column = 0; column < r.w; ++column) canvas.Set(r.x + column, r.y + row, c);
    }
}

void ShadeRect(Canvas& canvas, Rect r, float k) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = canvas.Get(x, y);
            // Only painted pixels are shaded, so transparent holes stay transparent. The clamped
            // scale keeps every channel within 0..1.
            if (p.a > 0.0f) canvas.Set(x, y, ScaleClamped(p, k));
        }
    }
}

// nearLight is the pixel's distance from the nearer of the top and left edges, and nearDark its
// distance from the bottom or right edge. In a 10x10 rectangle with width 2, the top-right pixel
// (9, 0) has nearLight 0 and nearDark 0, so dark wins the tie. Its neighbour (8, 0) has nearLight
// 0 and nearDark 1, so it is lit. The corner is split along its diagonal.
void Bevel(Canvas& canvas, Rect r, float light, float dark, int width) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = canvas.Get(x, y);
            if (p.a <= 0.0f) continue;
            const int nearLight = std::min(y - r.y, x - r.x);
            const int nearDark = std::min(r.y + r.h - 1 - y, r.x + r.w - 1 - x);
            if (nearDark < width && nearDark <= nearLight)
                canvas.Set(x, y, ScaleClamped(p, dark));
            else if (nearLight < width)
                canvas.Set(x, y, ScaleClamped(p, light));
        }
    }
}

// Four 1-pixel strips; each corner pixel is written twice with the same colour.
void FrameRect(Canvas& canvas, Rect r, Color c) {
    FillRect(canvas, {r.x, r.y, r.w, 1}, c);
    FillRect(canvas, {r.x, r.y + r.h - 1, r.w, 1}, c);
    FillRect(canvas, {r.x, r.y, 1, r.h}, c);
    FillRect(canvas, {r.x + r.w - 1, r.y, 1, r.h}, c);
}

void FillEllipse(Canvas& canvas, Vec2 centre, float radiusX, float radiusY, Color c) {
    // A zero or negative radius draws nothing.
    if (radiusX <= 0.0f || radiusY <= 0.0f) return;
    const int x0 = static_cast<int>(std::floor(centre.x - radiusX - kRimMargin));
    const int x1 = static_cast<int>(std::ceil(centre.x + radiusX + kRimMargin));
    const int y0 = static_cast<int>(std::floor(centre.y - radiusY - kRimMargin));
    const int y1 = static_cast<int>(std::ceil(centre.y + radiusY + kRimMargin));
    const float radius = std::min(radiusX, radiusY);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre.x) / radiusX;
            const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radiusY;
            // How many pixels the pixel centre lies inside the rim.
            const float inside = (1.0f - std::sqrt(dx * dx + dy * dy)) * radius;
            canvas.Blend(x, y, c, std::clamp(inside + 0.5f, 0.0f, 1.0f));
        }
    }
}

// The casts truncate toward zero rather than flooring, so the extra pixel of margin covers what
// truncation cuts off. The test is hard (no coverage), and it sets pixels fully transparent rather
// than blending.
void EraseEllipse(Canvas& canvas, Vec2 centre, float radiusX, float radiusY) {
    const int x0 = static_cast<int>(centre.x - radiusX) - kEraseMargin;
    const int x1 = static_cast<int>(centre.x + radiusX) + kEraseMargin;
    const int y0 = static_cast<int>(centre.y - radiusY) - kEraseMargin;
    const int y1 = static_cast<int>(centre.y + radiusY) + kEraseMargin;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre.x) / radiusX;
            const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radiusY;
            if (dx * dx + dy * dy < 1.0f) canvas.Set(x, y, {0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
}

// Fewer than three points encloses nothing. The bounding box is widened to whole pixels. Each
// pixel is sampled on a 4x4 grid at sample centres, so coverage is hits / 16; for example, 8 hits
// give 0.5. Each sample runs the crossing test over every edge, so cost grows with pixels times
// edges.
void ScanPolygon(const std::vector<Vec2>& points, const std::function<void(int, int, float)>& visit) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    constexpr float kStep = 1.0f / kSamplesPerAxis;
    constexpr int kSamples = kSamplesPerAxis * kSamplesPerAxis;
    const int x0 = static_cast<int>(std::floor(minX));
    const int x1 = static_cast<int>(std::ceil(maxX));
    const int y0 = static_cast<int>(std::floor(minY));
    const int y1 = static_cast<int>(std::ceil(maxY));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy)
                for (int sx = 0; sx < kSamplesPerAxis; ++sx)
                    hits += InsidePolygon(
                        points, static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * kStep,
                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * kStep);
            // Pixels with no sample inside are never visited.
            if (hits > 0) visit(x, y, static_cast<float>(hits) / kSamples);
        }
    }
}

void FillPolygon(Canvas& canvas, const std::vector<Vec2>& points, Color c) {
    // Each touched pixel gets c blended at its sampled coverage.
    ScanPolygon(points, [&canvas, c](int x, int y, float coverage) { canvas.Blend(x, y, c, coverage); });
}
