// Coverage masks: polygon filling, blur, dilation, resampling and painting onto a canvas.
#include "Mask.h"

#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace {
constexpr int kBlurPasses = 3;

// One pass of a running-sum box blur along rows (horizontal) or columns.
std::vector<float> BoxPass(const std::vector<float>& src, int w, int h, int radius, bool horizontal) {
    // Samples past either end count as zero while norm stays 1 / (2r + 1), so coverage fades at
    // the borders. With radius 1, the row [1, 1, 1] becomes [2/3, 1, 2/3].
    std::vector<float> out(src.size(), 0.0f);
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        // Maps a position along the current line to the row-major index, so one loop serves rows
        // and columns.
        auto index = [&](int i) {
            return horizontal ? static_cast<size_t>(line) * w + i : static_cast<size_t>(i) * w + line;
        };
        float sum = 0.0f;
        // Seeds the window centred on position 0, so it covers indices -radius to radius.
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length) sum += src[index(i)];
        for (int i = 0; i < length; ++i) {
            // After writing, the window slides one step: it drops i - radius and takes in i +
            // radius + 1, keeping each output O(1).
            out[index(i)] = sum * norm;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) sum -= src[index(leaving)];
            if (entering < length) sum += src[index(entering)];
        }
    }
    return out;
}
}  // namespace

Mask::Mask(int width, int height)
    : m_width(width), m_height(height), m_cover(static_cast<size_t>(width) * height, 0.0f) {}

// Reads outside the mask give 0. This lets Grown, Resized, Slope and the blurs sample past the
// edges without checks.
float Mask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0.0f;
    return m_cover[static_cast<size_t>(y) * m_width + x];
}

void Mask::Set(int x, int y, float v) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Writes outside are ignored, and values are clamped to [0, 1].
    m_cover[static_cast<size_t>(y) * m_width + x] = std::clamp(v, 0.0f, 1.0f);
}

void Mask::Raise(int x, int y, float v) { Set(x, y, std::max(At(x, y), v)); }

Mask Mask::Blurred(int radius) const {
    Mask out = *this;
    if (radius <= 0) return out;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        // Each pass runs horizontally then vertically over the full mask size, because the mask
        // never changes size.
        out.m_cover = BoxPass(out.m_cover, m_width, m_height, radius, true);
        out.m_cover = BoxPass(out.m_cover, m_width, m_height, radius, false);
    }
    return out;
}

Mask Mask::Grown(int radius) const {
    Mask out(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float best = 0.0f;
            // Stops scanning further rows once full coverage is found. With radius 3, offset (3,0)
            // reaches 0.5, offset (2,2) about 0.67, and offset (3,3) is skipped. The cost grows
            // with (2r + 1) squared per pixel.
            for (int dy = -radius; dy <= radius && best < 1.0f; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Coverage fades over the last pixel of the reach, so the grown edge stays soft.
                    const float reach = std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx),
                                                                              static_cast<float>(dy)),
                                                   0.0f, 1.0f);
                    if (reach > 0.0f) best = std::max(best, At(x + dx, y + dy) * reach);
                }
            out.Set(x, y, best);
        }
    return out;
}

Mask Mask::Resized(int width, int height) const {
    Mask out(width, height);
    const float sx = static_cast<float>(m_width) / width;
    const float sy = static_cast<float>(m_height) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // sx is the number of source pixels per target pixel. When halving (sx = 2), target x
            // = 1 spans source 2 to 4, so pixels 2 and 3 each weigh 1; fractional overlaps weigh
            // their share.
            const float fx0 = x * sx, fx1 = fx0 + sx, fy0 = y * sy, fy1 = fy0 + sy;
            float sum = 0.0f, area = 0.0f;
            for (int py = static_cast<int>(fy0); py < fy1 && py < m_height; ++py) {
                const float wy = std::min<float>(fy1, py + 1) - std::max<float>(fy0, py);
                for (int px = static_cast<int>(fx0); px < fx1 && px < m_width; ++px) {
                    const float wx = std::min<float>(fx1, px + 1) - std::max<float>(fx0, px);
                    sum += At(px, py) * wx * wy;
                    area += wx * wy;
                }
            }
            // Upscaling covers less than one source pixel: sample bilinearly instead.
            if (sx < 1.0f || sy < 1.0f) {
                // The sample points are aligned on pixel centres. When doubling (sx = 0.5), x = 1
                // gives cx = 0.25, which mixes source 0 at 0.75 with source 1 at 0.25. Neighbours
                // beyond the edge read 0.
                const float cx = (x + 0.5f) * sx - 0.5f, cy = (y + 0.5f) * sy - 0.5f;
                const int ix = static_cast<int>(std::floor(cx)), iy = static_cast<int>(std::floor(cy));
                const float tx = cx - ix, ty = cy - iy;
                const float top = At(ix, iy) * (1 - tx) + At(ix + 1, iy) * tx;
                const float bottom = At(ix, iy + 1) * (1 - tx) + At(ix + 1, iy + 1) * tx;
                out.Set(x, y, top * (1 - ty) + bottom * ty);
            } else {
                // The guard keeps a target with no overlapping source pixels at 0 instead of
                // dividing by zero.
                out.Set(x, y, area > 0.0f ? sum / area : 0.0f);
            }
        }
    return out;
}

Mask Mask::Padded(int pad) const {
    Mask out(m_width + 2 * pad, m_height + 2 * pad);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) out.Set(x + pad, y + pad, At(x, y));
    return out;
}

Vec2 Mask::Slope(int x, int y) const {
    // Central difference: a positive x means coverage rises to the right. At the mask's border the
    // missing neighbour counts as 0.
    return {(At(x + 1, y) - At(x - 1, y)) * 0.5f, (At(x, y + 1) - At(x, y - 1)) * 0.5f};
}

void AddShape(Mask& mask, const PolygonShape& shape) {
    // All solids are added first with Raise, as a max-union. Each hole then scales everything
    // beneath it by 1 - c, so holes cut every solid whatever the order, and partly covered hole
    // edges only dim.
    for (const auto& solid : shape.solids)
        ScanPolygon(solid, [&mask](int x, int y, float c) { mask.Raise(x, y, c); });
    for (const auto& hole : shape.holes)
        ScanPolygon(hole, [&mask](int x, int y, float c) { mask.Set(x, y, mask.At(x, y) * (1.0f - c)); });
}

void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, Color color) {
    PaintMask(canvas, mask, x, y, [color](Vec2) { return color; });
}

void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, const Paint& paint) {
    for (int my = 0; my < mask.Height(); ++my)
        for (int mx = 0; mx < mask.Width(); ++mx)
            if (const float c = mask.At(mx, my); c > 0.0f) {
                // Paint is evaluated at mask-pixel centres in mask coordinates, not canvas
                // coordinates. The blend weight is the coverage times the paint's own alpha.
                const Color p = paint({mx + 0.5f, my + 0.5f});
                canvas.Blend(x + mx, y + my, p, c * p.a);
            }
}

void AddMaskLight(Canvas& canvas, const Mask& mask, int x, int y, Color color, float strength) {
    for (int my = 0; my < mask.Height(); ++my)
        for (int mx = 0; mx < mask.Width(); ++mx)
            if (const float c = mask.At(mx, my); c > 0.0f && canvas.Contains(x + mx, y + my))
                canvas.AddLightClamped(x + mx, y + my, color, c * strength);
}
