// The map backgrounds, 1280 x 720 paintings: a dusk industrial skyline, a cavern, a night city and a
// harbour under a storm. Layers go from the sky forward, each nearer one darker and sharper.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"
#include "Scenery.h"

namespace {

// Every loop and full-width strip below runs over kW by kH, the same size each painter gives its
// Canvas.
constexpr int kW = kBackgroundWidth;
constexpr int kH = kBackgroundHeight;
constexpr float kPi = 3.14159265f;

}  // namespace

// Paints the sky one flat row at a time. For each y, the loop finds the first stop at or beyond
// that row and mixes it with the stop before it. With Dusk's stops, row 270 lies between 180 and
// 360, so t = 90 / 180 = 0.5. Rows above the second stop get a negative t, which clamps to 0 and
// gives the first colour. Rows past the last stop keep the last colour. stops must not be empty
// and must be in rising y.
void Sky(Canvas& c, const std::vector<Stop>& stops) {
    for (int y = 0; y < kH; ++y) {
        Color colour = stops.front().colour;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (y <= stops[i].y) {
                // The max(1, ...) keeps two stops at the same y from dividing by zero.
                const float t = static_cast<float>(y - stops[i - 1].y) / std::max(1, stops[i].y - stops[i - 1].y);
                colour = Mix(stops[i - 1].colour, stops[i].colour, std::clamp(t, 0.0f, 1.0f));
                break;
            }
            colour = stops[i].colour;
        }
        FillRect(c, {0, y, kW, 1}, colour);
    }
}

// Scatters count points of light over the top maxY rows. Raising Unit() to the power 1.6 pulls
// values toward 0, so stars crowd near the top. The factor on k fades them to nothing at maxY.
void Stars(Canvas& c, Rng& rng, int count, int maxY) {
    for (int i = 0; i < count; ++i) {
        const int x = rng.Int(0, kW - 1), y = static_cast<int>(std::pow(rng.Unit(), 1.6f) * maxY);
        const float k = rng.Range(0.25f, 1.0f) * (1.0f - static_cast<float>(y) / maxY);
        c.AddLightClamped(x, y, Rgb(220, 226, 255), k);
        // k can pass 0.8 only when y < 0.2 * maxY, because the random factor is at most 1. In
        // Dusk, where maxY is 200, that means rows above 40.
        if (k > 0.8f) {  // the brightest twinkle in a small cross
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                c.AddLightClamped(x + dx, y + dy, Rgb(180, 190, 255), k * 0.35f);
        }
    }
}

// Long horizontal cloud banks: noise stretched sideways, lit from below by `rim`.
void Clouds(Canvas& c, uint32_t seed, int top, int bottom, Color body, Color rim, float density) {
    // Each row's cover is scaled by band, a half sine that is 0 at the top and bottom rows and 1
    // in the middle. Because of this, a bank never ends in a hard horizontal edge.
    for (int y = top; y < bottom; ++y) {
        const float band = std::sin(kPi * (y - top) / (bottom - top));
        for (int x = 0; x < kW; ++x) {
            // Dividing x by 220 and y by 26 stretches the noise about 8.5 times wider than tall.
            const float n = Fbm(x / 220.0f, y / 26.0f, seed, 5, MurmurCellNoise);
            // Only noise above 1 - density shows, and the factor 3 sharpens the edge. With density
            // 0.55 and n = 0.6 at mid-band, cover is (0.6 - 0.45) * 3 = 0.45.
            const float cover = std::clamp((n - (1.0f - density)) * 3.0f * band, 0.0f, 1.0f);
            if (cover <= 0) continue;
            // Thinner just above: a lit edge.
            const float below = Fbm(x / 220.0f, (y - 6) / 26.0f, seed, 5, MurmurCellNoise);
            // The second sample is taken six rows higher (smaller y). Where it falls more than
            // 0.02 below n, the pixel takes the 70 % rim mix; otherwise it takes the plain body
            // colour.
            const Color colour = below < n - 0.02f ? Mix(body, rim, 0.7f) : body;
            // Clouds are never fully opaque: at most 0.85 of the colour is blended in.
            c.Blend(x, y, colour, cover * 0.85f);
        }
    }
}

// Fades everything toward a colour, more toward the bottom of the band.
void Haze(Canvas& c, int top, int bottom, Color colour, float strength) {
    // Opacity grows linearly from 0 on the top row to just under strength on the last. A 180-row
    // band at 0.35 reaches 0.35 * 179 / 180 on its bottom row.
    for (int y = top; y < bottom; ++y) {
        const float t = static_cast<float>(y - top) / (bottom - top);
        BlendRect(c, {0, y, kW, 1}, colour, strength * t);
    }
}

namespace {

// One layer of a skyline. Buildings stand on baseY, with widths drawn from minW..maxW and heights
// from minH..maxH, all in pixels.
struct Skyline {
    int baseY;
    int minW, maxW;
    int minH, maxH;
    Color colour;
    float windows;  // chance that a window is lit
    Color windowColour;
};

// A row of buildings standing on baseY, with lit windows and the odd roof detail.
void Buildings(Canvas& c, const Skyline& s, Rng& rng) {
    // The first building starts up to maxW pixels left of the canvas, so the row never opens with
    // an edge at x = 0. The loop ends once the next building would start past the right edge.
    for (int x = -rng.Int(0, s.maxW); x < kW;) {
        // Every rng call consumes the generator shared by the whole painting. Changing the number
        // or order of calls shifts all later random choices, including those of later layers.
        const int w = rng.Int(s.minW, s.maxW), h = rng.Int(s.minH, s.maxH);
        const int top = s.baseY - h;
        // The body runs from its roof down to the canvas bottom; nearer layers painted afterwards
        // cover the lower part.
        FillRect(c, {x, top, w, kH - top}, s.colour);
        if (rng.Unit() < 0.3f) FillRect(c, {x + w / 4, top - 8, w / 2, 8}, s.colour);  // roof housing
        if (rng.Unit() < 0.25f) {
            // The antenna stays at least 4 pixels inside the building. max(5, ...) keeps the range
            // valid for buildings narrower than 9 pixels.
            const int ax = x + rng.Int(4, std::max(5, w - 4));
            FillRect(c, {ax, top - 40, 2, 40}, s.colour);
            c.AddLightClamped(ax, top - 41, pal::kAlarmRed, 0.9f);
            c.AddLightClamped(ax + 1, top - 41, pal::kAlarmRed, 0.9f);
        }
        // Windows sit on a 7-across, 9-down grid, each one 3 x 4 pixels. The grid starts 6 below
        // the roof and 4 in from the left, and stops 4 above baseY. Each window lights
        // independently with chance windows, at a brightness of 0.6 to 1.1.
        for (int wy = top + 6; wy < s.baseY - 4; wy += 9)
            for (int wx = x + 4; wx < x + w - 5; wx += 7)
                if (rng.Unit() < s.windows)
                    FillRect(c, {wx, wy, 3, 4}, ScaleClamped(s.windowColour, rng.Range(0.6f, 1.1f)));
        // Gaps of 0 to 6 pixels separate neighbouring buildings.
        x += w + rng.Int(0, 6);
    }
}

// A chimney, optionally smoking: the plume leans with the wind.
void Chimney(Canvas& c, int x, int baseY, int w, int h, Color colour, Color smoke, uint32_t seed) {
    // The stack is a trapezoid 1.2 w wide at its foot and w wide at the top.
    FillPolygon(c,
                {{x - w * 0.6f, static_cast<float>(baseY)},
                 {x - w * 0.5f, static_cast<float>(baseY - h)},
                 {x + w * 0.5f, static_cast<float>(baseY - h)},
                 {x + w * 0.6f, static_cast<float>(baseY)}},
                colour);
    // Four lighter bands, 3 pixels tall and 14 apart, starting 10 below the top.
    for (int i = 0; i < 4; ++i) FillRect(c, {x - w / 2, baseY - h + 10 + i * 14, w, 3}, ScaleClamped(colour, 1.25f));
    // The plume is 90 overlapping translucent ellipses along a path that drifts 260 pixels right
    // while rising 120. Using sqrt(t) makes it climb steeply at first and then level off. The
    // radius grows from 6 to 40 and opacity falls to zero at the far end, while noise at each
    // puff's centre varies its density.
    for (int step = 0; step < 90; ++step) {
        const float t = step / 90.0f;
        const float px = x + t * 260.0f, py = baseY - h - 6 - std::sqrt(t) * 120.0f;
        const float r = 6.0f + t * 34.0f;
        const float puff = 0.5f + Fbm(px / 30.0f, py / 30.0f, seed, 3, MurmurCellNoise);
        FillEllipse(c, {px, py}, r, r * 0.7f, WithAlpha(smoke, 0.09f * (1.0f - t) * puff));
    }
}

// A cooling tower: a waisted hyperbolic shell.
void CoolingTower(Canvas& c, int cx, int baseY, int h, int halfBase, Color colour) {
    // For halfBase = 70, the shell is narrowest at t = 0.3, with a half-width of 0.62 * 70 ≈ 43.
    // At the foot (t = 1) it reaches the full 70. At the top (t = 0) the 0.5 factor keeps the
    // flare small, at about 46.
    for (int y = 0; y < h; ++y) {
        const float t = static_cast<float>(y) / h;  // 0 at the top
        const float half =
            halfBase * (0.62f + 0.38f * std::pow(std::fabs(t - 0.3f) / 0.7f, 2.0f) * (t > 0.3f ? 1.0f : 0.5f));
        // Each row is one centred strip 1 pixel tall, with the half-width truncated to whole
        // pixels.
        FillRect(c, {cx - static_cast<int>(half), baseY - h + y, static_cast<int>(2 * half), 1}, colour);
    }
}

// Painting order is depth order: sky, stars, sun, clouds, then the far, middle and near layers.
// Each haze pass fades only what is already on the canvas.
Canvas Dusk() {
    Canvas c(kW, kH);
    // A fixed seed makes the background come out identical on every run.
    Rng rng(Rng::SeedOf("soumrak"));
    Sky(c, {{0, Rgb(34, 22, 58)},
            {180, Rgb(92, 42, 78)},
            {360, Rgb(196, 86, 64)},
            {500, Rgb(246, 160, 82)},
            {560, Rgb(255, 204, 120)},
            {kH, Rgb(255, 214, 140)}});
    Stars(c, rng, 120, 200);
    // The glow and the sun's disc share the centre (900, 470), just below the cloud band, which
    // ends at row 420.
    Glow(c, 900, 470, 420, 260, Rgb(255, 170, 90), 0.35f, 1.6f);
    FillEllipse(c, {900, 470}, 64, 64, Rgb(255, 226, 160));
    Clouds(c, 11, 120, 420, Rgb(120, 56, 82), Rgb(255, 150, 100), 0.55f);
    // Far works, pale in the haze.
    const Color far = Rgb(150, 78, 86);
    CoolingTower(c, 220, 560, 190, 70, far);
    CoolingTower(c, 360, 560, 150, 56, far);
    // Each chimney's plume noise is seeded from its x, so no two plumes look alike.
    for (int x : {520, 610, 1130})
        Chimney(c, x, 560, 18, rng.Int(190, 260), far, Rgb(200, 150, 150), static_cast<uint32_t>(x));
    // Far buildings stand on row 560, the same line as the towers and chimneys, and only 4 % of
    // their windows are lit.
    Buildings(c, {560, 40, 140, 30, 110, far, 0.04f, pal::kWarmLight}, rng);
    // This haze runs before the middle layer is painted, so it fogs only the distance.
    Haze(c, 420, 600, Rgb(240, 150, 96), 0.35f);
    // Middle distance: darker plants with lit windows, gantries and stacks.
    const Color mid = Rgb(72, 34, 56);
    for (int x : {120, 760, 990})
        Chimney(c, x, 610, 26, rng.Int(230, 300), mid, Rgb(130, 90, 110), static_cast<uint32_t>(x + 1));
    Buildings(c, {610, 60, 180, 60, 170, mid, 0.1f, pal::kWarmLight}, rng);
    // Pipe bridges start at x = 40 and repeat every 180 to 320 pixels. Each sits at a random
    // height between rows 470 and 540 and is 80 to 200 pixels long.
    for (int x = 40; x < kW; x += rng.Int(180, 320)) {  // pipe bridges
        const int y = rng.Int(470, 540);
        FillRect(c, {x, y, rng.Int(80, 200), 6}, mid);
    }
    // Foreground: near-black ground and fence posts.
    const Color near = Rgb(30, 16, 28);
    // The near row stands on row 680, below the fence, with fire-orange windows.
    Buildings(c, {680, 90, 260, 30, 110, near, 0.05f, pal::kFireOrange}, rng);
    GradientRect(c, {0, 660, kW, kH - 660}, near, Rgb(14, 8, 14));
    // Fence posts stand every 24 pixels from row 640 to 670, joined by a 2-pixel rail at row 644.
    for (int x = 0; x < kW; x += 24) FillRect(c, {x, 640, 3, 30}, near);
    FillRect(c, {0, 644, kW, 2}, near);
    return c;
}

// Rock silhouettes hanging from the ceiling (down = true) or rising from the floor.
void RockTeeth(Canvas& c, Rng& rng, int baseY, int minLen, int maxLen, bool down, Color colour) {
    // Teeth run from x = -20 to kW + 20 so both edges are covered. Each step advances by the tooth
    // width minus 4 to 14 pixels, so neighbours overlap and no gap shows between them.
    for (int x = -20; x < kW + 20;) {
        const int w = rng.Int(24, 90), len = rng.Int(minLen, maxLen);
        const float tipX = x + w * rng.Range(0.3f, 0.7f);
        // down flips every vertical offset: ceiling teeth hang below baseY and floor teeth rise
        // above it.
        const float tipY = static_cast<float>(down ? baseY + len : baseY - len);
        // The polygon has five points: the two base corners, shoulders at 45 % and 50 % of the
        // length, and a tip placed 30 to 70 % of the way across.
        FillPolygon(c,
                    {{static_cast<float>(x), static_cast<float>(baseY)},
                     {x + w * 0.2f, down ? baseY + len * 0.45f : baseY - len * 0.45f},
                     {tipX, tipY},
                     {x + w * 0.8f, down ? baseY + len * 0.5f : baseY - len * 0.5f},
                     {static_cast<float>(x + w), static_cast<float>(baseY)}},
                    colour);
        x += w - rng.Int(4, 14);
    }
    // Fills the solid mass behind the teeth: rows 0 to baseY for a ceiling, or baseY to kH for a
    // floor.
    FillRect(c, {0, down ? 0 : baseY, kW, down ? baseY : kH - baseY}, colour);
}

Canvas Cavern() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("jeskyne"));
    Sky(c, {{0, Rgb(14, 12, 20)}, {300, Rgb(42, 34, 48)}, {460, Rgb(48, 40, 52)}, {kH, Rgb(16, 12, 16)}});
    // The far wall: mottled rock fading into the dark.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Noise below 0.35 leaves the wall untouched and opacity is capped at 0.6, so the rock
            // stays mottled rather than solid.
            const float n = Fbm(x / 90.0f, y / 60.0f, 21, 5, MurmurCellNoise);
            c.Blend(x, y, Rgb(70, 56, 64), std::clamp((n - 0.35f) * 1.4f, 0.0f, 0.6f));
        }
    // Light falling through cracks in the roof.
    for (int i = 0; i < 3; ++i) {
        // Three shafts start roughly 380 pixels apart. Each slants right 0.35 pixels per row, and
        // its half-width grows from 14 to about 100 at the bottom.
        const float x0 = 260.0f + i * 380.0f + rng.Range(-60, 60);
        for (int y = 0; y < kH; ++y) {
            const float cx = x0 + y * 0.35f, half = 14.0f + y * 0.12f;
            for (int x = static_cast<int>(cx - half); x < cx + half; ++x) {
                const float across = std::fabs(x - cx) / half;
                // The light falls off linearly from the shaft's axis to its edges and from the top
                // of the canvas to the bottom.
                c.AddLightClamped(x, y, Rgb(120, 150, 190),
                                  0.12f * (1.0f - across) * (1.0f - static_cast<float>(y) / kH));
            }
        }
    }
    const Color layers[] = {Rgb(58, 46, 58), Rgb(36, 28, 38), Rgb(18, 14, 20)};
    // Ceiling bases lie at rows 20, 50 and 80, and floor bases at 630, 670 and 710. Each nearer
    // layer is darker than the one before.
    for (int layer = 0; layer < 3; ++layer) {
        RockTeeth(c, rng, 20 + layer * 30, 40 + layer * 20, 150 + layer * 40, true, layers[layer]);
        RockTeeth(c, rng, kH - 90 + layer * 40, 40 + layer * 10, 170 - layer * 20, false, layers[layer]);
        // Haze follows only the first two layers, so the nearest layer keeps full contrast.
        if (layer < 2) Haze(c, 0, kH, Rgb(60, 52, 72), 0.12f);
    }
    // Crystal glints in the far rock.
    for (int i = 0; i < 26; ++i) {
        // Glints stay at least 20 pixels from the sides and 160 from the top and bottom.
        const float x = rng.Range(20, kW - 20), y = rng.Range(160, kH - 160);
        const Color colour = rng.Unit() < 0.5f ? Rgb(90, 220, 230) : Rgb(150, 110, 255);
        Glow(c, x, y, 18, 18, colour, 0.25f, 2.0f);
        c.AddLightClamped(static_cast<int>(x), static_cast<int>(y), colour, 0.8f);
    }
    // A still pool along the floor catching the light.
    for (int y = kH - 60; y < kH - 44; ++y)
        for (int x = 0; x < kW; ++x)
            if (Fbm(x / 60.0f, y / 3.0f, 33, 3, MurmurCellNoise) > 0.62f)
                c.AddLightClamped(x, y, Rgb(90, 120, 150), 0.15f);
    return c;
}

Canvas NightCity() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("noc"));
    Sky(c, {{0, Rgb(6, 8, 24)},
            {300, Rgb(22, 24, 58)},
            {520, Rgb(64, 44, 86)},
            {600, Rgb(110, 62, 100)},
            {kH, Rgb(40, 24, 48)}});
    // 420 stars reach down to row 460, a far denser field than Dusk's 120 over 200 rows.
    Stars(c, rng, 420, 460);
    Glow(c, 1040, 130, 150, 150, Rgb(170, 180, 230), 0.25f, 2.0f);
    FillEllipse(c, {1040, 130}, 36, 36, Rgb(232, 234, 220));
    for (int i = 0; i < 6; ++i) {
        // Blotches on the moon: each draws its size before its place, the order this sky has always
        // been painted in.
        const float ry = rng.Range(3, 5), rx = rng.Range(3, 6);
        const float y = 130 + rng.Range(-20, 20), x = 1040 + rng.Range(-20, 20);
        // Each blotch is a 35 % grey ellipse within 20 pixels of the moon's centre, so some can
        // spill past its 36-pixel rim.
        FillEllipse(c, {x, y}, rx, ry, WithAlpha(Rgb(196, 198, 188), 0.35f));
    }
    Clouds(c, 41, 200, 420, Rgb(40, 36, 72), Rgb(110, 90, 140), 0.4f);
    // Back towers, 140 to 420 pixels tall on row 600, get cool window light. The haze that follows
    // fades them before the warmer middle row is painted.
    Buildings(c, {600, 30, 90, 140, 420, Rgb(40, 40, 72), 0.12f, Rgb(200, 210, 255)}, rng);
    Haze(c, 300, 640, Rgb(120, 70, 110), 0.45f);
    Buildings(c, {650, 50, 130, 120, 330, Rgb(22, 20, 40), 0.22f, Rgb(255, 210, 120)}, rng);
    // A lit billboard on a roof and a few searchlights.
    FillRect(c, {180, 330, 140, 60}, Rgb(22, 20, 40));
    // The dark 140 x 60 block leaves a 6-pixel frame around the lit face.
    FillRect(c, {186, 336, 128, 48}, Rgb(150, 40, 90));
    PixelText(c, 196, 346, "KORVEL", pal::kFireWhite, 5);
    for (float x : {420.0f, 880.0f}) {
        for (int y = 0; y < 600; ++y) {
            // Two searchlights rise from row 600. The beam left of x = 500 leans left 0.4 pixels
            // per row going up, and the other leans right 0.3. For x = 420, the centre at row 0 is
            // 420 - 600 * 0.4 = 180, with a half-width of 4 + 30 = 34.
            const float cx = x + (600 - y) * (x < 500 ? -0.4f : 0.3f), half = 4.0f + (600 - y) * 0.05f;
            for (int xx = static_cast<int>(cx - half); xx < cx + half; ++xx)
                c.AddLightClamped(xx, y, Rgb(140, 150, 200), 0.06f * (1.0f - std::fabs(xx - cx) / half));
        }
    }
    Haze(c, 500, kH, Rgb(70, 40, 70), 0.3f);
    // Foreground buildings stand on kH itself, so only their upper parts show above the bottom
    // edge.
    Buildings(c, {kH, 80, 200, 40, 140, Rgb(10, 10, 20), 0.08f, Rgb(255, 180, 90)}, rng);
    return c;
}

// A dockside crane: tower, jib over the water and its cables.
void Crane(Canvas& c, int x, int baseY, int h, int jib, Color colour) {
    // The tower is a trapezoid 36 pixels wide at baseY, narrowing to 12 at the top.
    const float top = static_cast<float>(baseY - h);
    FillPolygon(c,
                {{x - 18.0f, static_cast<float>(baseY)},
                 {x - 6.0f, top},
                 {x + 6.0f, top},
                 {x + 18.0f, static_cast<float>(baseY)}},
                colour);
    EraseEllipse(c, {static_cast<float>(x), baseY - h * 0.25f}, 8, h * 0.18f);  // the open frame at its foot
    // The jib is 8 pixels thick and sits just above the tower top, reaching jib / 3 behind the
    // mast and 2/3 ahead of it.
    FillRect(c, {x - jib / 3, static_cast<int>(top) - 6, jib, 8}, colour);
    // Two ties run from a point 40 pixels above the tower top down to each end of the jib; the
    // 4-pixel mast drawn after them spans that height.
    Fill(c, Capsule({static_cast<float>(x), top - 40}, {x - jib / 3.0f, top - 4}, 1.0f), colour);
    Fill(c, Capsule({static_cast<float>(x), top - 40}, {x + jib * 0.66f, top - 4}, 1.0f), colour);
    FillRect(c, {x - 2, static_cast<int>(top) - 40, 4, 40}, colour);
    // The hook cable hangs from jib * 0.5 ahead of the mast and drops 0.45 of the tower height.
    Fill(c, Capsule({x + jib * 0.5f, top}, {x + jib * 0.5f, top + h * 0.45f}, 0.5f), colour);
    c.AddLightClamped(x, static_cast<int>(top) - 41, pal::kAlarmRed, 1.0f);
}

Canvas Harbour() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("pristav"));
    // kHorizon splits sky from sea: the sky's warm stop sits on it and the sea loop starts there.
    constexpr int kHorizon = 470;
    Sky(c, {{0, Rgb(30, 40, 58)},
            {200, Rgb(70, 80, 96)},
            {400, Rgb(150, 130, 120)},
            {kHorizon, Rgb(214, 150, 104)},
            {kH, Rgb(20, 34, 44)}});
    Clouds(c, 61, 0, 380, Rgb(48, 54, 70), Rgb(190, 150, 130), 0.62f);
    // The glow sits low at x = 360, the same x the sea's reflection is centred on.
    Glow(c, 360, kHorizon - 10, 360, 90, Rgb(255, 170, 100), 0.3f, 1.5f);
    // The sea: dark water with the sky's glow broken into ripples.
    for (int y = kHorizon; y < kH; ++y) {
        // depth runs from 0 at the horizon to nearly 1 on the bottom row. The 0.6 power darkens
        // the water quickly just below the horizon.
        const float depth = static_cast<float>(y - kHorizon) / (kH - kHorizon);
        FillRect(c, {0, y, kW, 1}, Mix(Rgb(60, 70, 80), Rgb(14, 24, 32), std::pow(depth, 0.6f)));
        for (int x = 0; x < kW; ++x) {
            // Noise cells widen and lengthen with depth, so ripples are fine and flat far off and
            // broader up close.
            const float ripple = Fbm(x / (50.0f + depth * 80), y / (1.5f + depth * 4), 62, 3, MurmurCellNoise);
            // sun is a bell curve around x = 360 whose width grows from 140 to 340 with depth.
            // Ripples under it get up to 0.6 light instead of 0.1, and all of it fades toward the
            // bottom.
            const float sun = std::exp(-std::pow((x - 360.0f) / (140.0f + depth * 200), 2.0f));
            if (ripple > 0.58f) c.AddLightClamped(x, y, Rgb(255, 170, 100), (0.1f + 0.5f * sun) * (1.0f - depth));
        }
    }
    // Far shore: cranes, container stacks and a moored ship, grey in the haze.
    const Color far = Rgb(92, 86, 96);
    for (int x : {700, 860, 1020}) Crane(c, x, kHorizon, rng.Int(150, 190), 210, far);
    // Container columns sit every 26 pixels from x = 560. Each box is 24 x 11 on a 12-pixel pitch
    // and gets its own slight brightness change.
    for (int x = 560; x < kW; x += 26) {
        const int stack = rng.Int(1, 4);
        for (int i = 0; i < stack; ++i)
            FillRect(c, {x, kHorizon - 12 * (i + 1), 24, 11}, ScaleClamped(far, rng.Range(0.85f, 1.1f)));
    }
    // The moored ship is a hull trapezoid, a superstructure and a funnel, with a lit window every
    // 8 pixels.
    FillPolygon(c, {{60, kHorizon - 4.0f}, {420, kHorizon - 4.0f}, {400, kHorizon + 16.0f}, {90, kHorizon + 16.0f}},
                Rgb(50, 52, 62));
    FillRect(c, {300, kHorizon - 40, 60, 36}, Rgb(50, 52, 62));
    FillRect(c, {320, kHorizon - 64, 12, 24}, Rgb(50, 52, 62));
    for (int x = 306; x < 354; x += 8) FillRect(c, {x, kHorizon - 32, 4, 3}, Rgb(255, 210, 140));
    // This haze spans from 200 rows above the horizon to 10 below it, so it fades the shore and
    // ship most near the waterline.
    Haze(c, kHorizon - 200, kHorizon + 10, Rgb(200, 150, 120), 0.25f);
    // The near quay, nearly black.
    const Color near = Rgb(18, 22, 28);
    FillRect(c, {0, kH - 70, kW, 70}, near);
    for (int x = 20; x < kW; x += 90) FillRect(c, {x, kH - 86, 10, 16}, near);  // bollards
    // The near crane's 420-pixel tower rises from the quay top at kH - 70, and its jib spans 300
    // pixels.
    Crane(c, 150, kH - 70, 420, 300, near);
    return c;
}

}  // namespace

// The table is built once, on the first call. Each entry pairs an output file name with the
// function that paints it.
const std::vector<BackgroundEntry>& Backgrounds() {
    static const std::vector<BackgroundEntry> backgrounds = {
        {"soumrak.bmp", Dusk},
        {"jeskyne.bmp", Cavern},
        {"noc.bmp", NightCity},
        {"pristav.bmp", Harbour},
    };
    return backgrounds;
}
