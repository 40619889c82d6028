// Folder 4 animated objects (torch, burning barrel, beacon, neon sign, monitor, crystals, the fan)
// and folder 5 translucent and additive pieces (glass, light beam, glows, haze).
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFlameRise = 1.6f;  // noise cells the flame climbs over one loop

// Frames sit side by side, so each frame is the width divided by framesX in whole pixels; any
// columns left over by the integer division are never painted.
int FrameWidth(const MapTexture& s) { return s.width / s.framesX; }
int FrameHeight(const MapTexture& s) { return s.height / s.framesY; }

// Flame heat at a point of a teardrop flame whose base is at (cx, baseY), `height` tall and
// `halfWidth` wide, at loop phase t (0..1): the noise climbs and loops seamlessly.
float FlameHeat(float x, float y, float cx, float baseY, float height, float halfWidth, float t, uint32_t seed) {
    // For example, with the torch's base at 38 and height 32, the row y = 22 gives up = 0.5.
    const float up = (baseY - y) / height;  // 0 at the base, 1 at the tip
    // Points well below the base or past the tip get no heat, so they stay transparent whatever
    // the noise says.
    if (up < -0.15f || up > 1.2f) return 0.0f;
    // The width narrows linearly to zero at the tip. Below the base it is also pinched by 1 +
    // 4·up, which rounds the bottom into a teardrop: at up = -0.1 the width is 1.1 × 0.6 = 0.66 of
    // halfWidth.
    const float width = halfWidth * std::max(0.0f, 1.0f - up) * (up < 0 ? 1.0f + up * 4 : 1.0f);
    // The floor of 0.01 keeps the division finite at and past the tip, where `across` then becomes
    // large and the body goes strongly negative.
    const float across = std::fabs(x - cx) / std::max(width, 0.01f);
    const auto noiseAt = [&](float phase) {
        return Fbm(x / 6.0f, (y / 7.0f) + phase * kFlameRise * 3, seed, 3, MurmurCellNoise);
    };
    // Crossfading the noise at phase t with the noise at t - 1 makes t = 1 give exactly the t = 0
    // field. The last frame therefore flows back into the first. As the phase grows the field
    // shifts toward smaller y, so the flicker rises.
    const float n = noiseAt(t) * (1.0f - t) + noiseAt(t - 1.0f) * t;
    // The body is 1 on the axis at the base and falls to 0 at the edges. Along the height it falls
    // to 0.2 at the tip.
    const float body = (1.0f - across) * (1.1f - up * 0.9f);
    // The noise swing grows from 0.3 at the base to 1.3 at the tip, so the top flickers most. For
    // example, on the axis at up = 0.5 with neutral noise (n = 0.5), the heat is 0.65, which is
    // yellow.
    return body + (n - 0.5f) * 0.9f * (0.3f + up);
}

// The heat bands run hottest first: for example, 0.7 gives yellow and 0.3 gives red. Anything at
// or below kFlameCut is never coloured because PaintFlame skips it.
Color FlameColour(float heat) {
    if (heat > 0.8f) return pal::kFireWhite;
    if (heat > 0.6f) return pal::kFireYellow;
    if (heat > 0.38f) return pal::kFireOrange;
    return pal::kFireRed;
}

constexpr float kFlameCut = 0.18f;  // below this heat the flame is transparent

void PaintFlame(Canvas& c, int ox, int oy, int w, float cx, float baseY, float height, float halfWidth, float t,
                uint32_t seed) {
    // Rows run from the top of the frame to two pixels below the base. Pixels are sampled at their
    // centres, hence the +0.5 below.
    for (int y = 0; y <= static_cast<int>(baseY) + 2; ++y)
        for (int x = 0; x < w; ++x) {
            const float heat = FlameHeat(x + 0.5f, y + 0.5f, cx, baseY, height, halfWidth, t, seed);
            if (heat > kFlameCut) c.Set(ox + x, oy + y, FlameColour(heat));
        }
}

// For each frame the phase t is f / framesX, so with four frames t takes 0, 0.25, 0.5 and 0.75,
// and the loop closes on the first frame.
Canvas Torch(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    Canvas c(s.width, s.height);
    for (int f = 0; f < s.framesX; ++f) {
        const int ox = f * fw;
        // Each frame is drawn on its own canvas, so Outline traces only that frame's shapes before
        // the frame is blitted into its slot.
        Canvas frame(fw, fh);
        FillRect(frame, {fw / 2 - 2, 44, 4, fh - 46}, pal::kWoodDark);  // the handle
        // The handle, cup and rim go down before the flame, whose base at 38 sits inside the cup,
        // so the flame covers the middle of the rim.
        FillPolygon(frame, {{fw / 2.0f - 8, 36}, {fw / 2.0f + 8, 36}, {fw / 2.0f + 5, 46}, {fw / 2.0f - 5, 46}},
                    pal::kGunMetal);
        FillRect(frame, {fw / 2 - 8, 36, 16, 2}, ScaleClamped(pal::kGunMetal, 1.5f));
        PaintFlame(frame, 0, 0, fw, fw / 2.0f, 38.0f, 32.0f, 8.0f, static_cast<float>(f) / s.framesX, TextureSeed(s));
        frame.Outline(pal::kOutline);
        c.Blit(frame, ox, 0);
    }
    return c;
}

Canvas FireBarrel(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    Canvas c(s.width, s.height);
    const Color rust = ScaleClamped(pal::kRust, 0.8f);
    for (int f = 0; f < s.framesX; ++f) {
        Canvas frame(fw, fh);
        // The flame is painted first and the barrel body from row 30 overwrites its lower part.
        // The fire therefore appears to rise out of the barrel, with its base at 34 hidden inside.
        PaintFlame(frame, 0, 0, fw, fw / 2.0f, 34.0f, 30.0f, 13.0f, static_cast<float>(f) / s.framesX, TextureSeed(s));
        // Each one-pixel column is scaled by CylinderShade of its centre position across the body,
        // from 0 to 1, which makes the barrel look round.
        for (int x = 0; x < fw - 4; ++x)
            FillRect(frame, {2 + x, 30, 1, fh - 31}, ScaleClamped(rust, CylinderShade((x + 0.5f) / (fw - 4))));
        for (int y : {40, 54}) ShadeRect(frame, {2, y, fw - 4, 2}, 0.6f);
        FillRect(frame, {2, 30, fw - 4, 2}, ScaleClamped(pal::kFireOrange, 0.9f));  // the rim lit by the fire
        // Grain is limited to the barrel rows, which leaves the flame pixels smooth.
        Grain(frame, {0, 30, fw, fh - 30}, TextureSeed(s), 0.3f, 5.0f);
        frame.Outline(pal::kOutline);
        c.Blit(frame, f * fw, 0);
    }
    return c;
}

Canvas Beacon(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    const float brightness[] = {1.0f, 0.55f, 0.25f, 0.25f};  // a flash, then darkness
    Canvas c(s.width, s.height);
    for (int f = 0; f < s.framesX; ++f) {
        Canvas frame(fw, fh);
        // Brightness is picked by f % 4, so the flash cycle repeats every four frames whatever
        // framesX is.
        const float k = brightness[f % 4];
        FillRect(frame, {7, fh - 9, fw - 14, 8}, pal::kGunMetal);
        Bevel(frame, {7, fh - 9, fw - 14, 8}, 1.4f, 0.6f, 1);
        FillEllipse(frame, {fw / 2.0f, fh - 10.0f}, 9.0f, 10.0f, ScaleClamped(pal::kAlarmRed, 0.35f + 0.75f * k));
        FillEllipse(frame, {fw / 2.0f - 3, fh - 15.0f}, 2.5f, 3.0f, ScaleClamped(pal::kFireWhite, 0.5f + 0.5f * k));
        // Rays appear only on the full-flash frame. The angles run from π to 2π in quarter steps,
        // giving five short strokes 12 to 15 pixels out over the upper half of the dome, because y
        // grows downward.
        if (k > 0.9f)
            for (int i = 0; i < 5; ++i) {
                const float a = kPi + i * kPi / 4;
                Fill(frame,
                     Capsule({fw / 2.0f + std::cos(a) * 12, fh - 12 + std::sin(a) * 12},
                             {fw / 2.0f + std::cos(a) * 15, fh - 12 + std::sin(a) * 15}, 0.75f),
                     ScaleClamped(pal::kAlarmRed, 1.3f));
            }
        frame.Outline(pal::kOutline);
        c.Blit(frame, f * fw, 0);
    }
    return c;
}

Canvas Neon(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    const std::string text = "HOTEL";
    constexpr int kScale = 5;
    Canvas c(s.width, s.height);
    // The frames fill the framesX × framesY grid row by row.
    for (int f = 0; f < s.framesX * s.framesY; ++f) {
        const bool letters = f != 2;  // one frame in four the letters stutter
        Canvas frame(fw, fh, Rgb(24, 20, 30));
        // The outer border dims only when the letters are off and f is even, so on frame 2 it dims
        // together with the letters.
        FrameRect(frame, {2, 2, fw - 4, fh - 4},
                  letters || f % 2 ? pal::kNeonCyan : ScaleClamped(pal::kNeonCyan, 0.5f));
        FrameRect(frame, {3, 3, fw - 6, fh - 6}, ScaleClamped(pal::kNeonCyan, 0.5f));
        // The text is centred, and its height is taken as 5 × kScale.
        const int tx = (fw - PixelTextWidth(text, kScale)) / 2, ty = (fh - 5 * kScale) / 2;
        const Color tube = letters ? pal::kNeonPink : ScaleClamped(pal::kNeonPink, 0.3f);
        // Halo first, then the bright tube core inside each stroke.
        Canvas strokes(fw, fh);
        // The strokes go on a separate canvas so that their coverage can be measured for the halo
        // before they are drawn onto the frame.
        PixelText(strokes, tx, ty, text, tube, kScale);
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                int near = 0;
                // Each offset d adds at most 1, counting when either the horizontal or the
                // vertical neighbour is covered. So `near` runs from 0 to 5, and the halo blend
                // reaches up to 0.6 right beside a stroke.
                for (int d = -2; d <= 2; ++d) near += strokes.Get(x + d, y).a > 0 || strokes.Get(x, y + d).a > 0;
                if (near > 0 && letters) frame.Blend(x, y, pal::kNeonPink, 0.12f * near);
            }
        frame.DrawOver(strokes, 0, 0);
        // Only stroke pixels whose four direct neighbours are also stroke get the core colour,
        // which leaves a one-pixel rim of plain tube colour.
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x)
                if (strokes.Get(x, y).a > 0 && strokes.Get(x - 1, y).a > 0 && strokes.Get(x + 1, y).a > 0 &&
                    strokes.Get(x, y - 1).a > 0 && strokes.Get(x, y + 1).a > 0)
                    frame.Set(x, y, letters ? Mix(pal::kNeonPink, pal::kFireWhite, 0.6f) : tube);
        FrameRect(frame, {0, 0, fw, fh}, pal::kOutline);
        // Row-major placement means that, for example, frame 5 with framesX = 4 lands in column 1
        // of row 1.
        c.Blit(frame, (f % s.framesX) * fw, (f / s.framesX) * fh);
    }
    return c;
}

Canvas Screen(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    Canvas c(s.width, s.height);
    // The generator is seeded from the texture, so the twelve line lengths are the same on every
    // run, and every frame scrolls the same text.
    Rng rng(TextureSeed(s));
    std::vector<int> lines;
    for (int i = 0; i < 12; ++i) lines.push_back(rng.Int(6, 40));
    for (int f = 0; f < s.framesX; ++f) {
        Canvas frame(fw, fh, Rgb(150, 152, 146));
        Bevel(frame, {0, 0, fw, fh}, 1.25f, 0.6f, 2);
        FillRect(frame, {5, 5, fw - 10, fh - 10}, Rgb(8, 26, 14));
        for (int row = 0; row < 7; ++row) {
            // For example, frame 1 draws row 0 with lines[1], which was row 1 in frame 0. Rows are
            // 5 pixels apart.
            const int len = lines[(row + f) % lines.size()];  // the text scrolls up a line a frame
            FillRect(frame, {8, 8 + row * 5, std::min(len, fw - 16), 2}, ScaleClamped(pal::kGreenLight, 0.75f));
        }
        // On even frames a cursor block blinks two pixels after the end of row 6's line. That line
        // starts at y 8 + 6 × 5 = 38.
        if (f % 2 == 0)
            FillRect(frame, {8 + std::min(lines[(6 + f) % lines.size()], fw - 20) + 2, 38, 4, 3}, pal::kGreenLight);
        for (int y = 5; y < fh - 5; y += 2) ShadeRect(frame, {5, y, fw - 10, 1}, 0.8f);  // scanlines
        FrameRect(frame, {0, 0, fw, fh}, pal::kOutline);
        c.Blit(frame, f * fw, 0);
    }
    return c;
}

Canvas Crystal(const MapTexture& s) {
    const int fw = FrameWidth(s), fh = FrameHeight(s);
    // The pulse repeats every four frames. Factors above 1 brighten the tint, relying on
    // ScaleClamped to clamp the channels.
    const float pulse[] = {0.8f, 1.0f, 1.25f, 1.0f};
    const Color tint = Rgb(110, 200, 220);
    Canvas c(s.width, s.height);
    for (int f = 0; f < s.framesX; ++f) {
        Canvas frame(fw, fh);
        const float k = pulse[f % 4];
        // Each shard has a centre x, a half-width w, a height h, and a lean that shifts its tip
        // sideways.
        const struct { float x, w, h, lean; } shards[] = {{10, 5, 20, -3}, {17, 6, 28, 1}, {24, 4, 15, 4}};
        for (const auto& sh : shards) {
            const float b = fh - 1.0f;
            FillPolygon(frame,
                        {{sh.x - sh.w, b},
                         {sh.x - sh.w + sh.lean * 0.3f, b - sh.h * 0.75f},
                         {sh.x + sh.lean, b - sh.h},
                         {sh.x + sh.w + sh.lean * 0.3f, b - sh.h * 0.75f},
                         {sh.x + sh.w, b}},
                        ScaleClamped(tint, 0.75f * k));
            // A lighter facet covers the left part of each shard, from its left edge to just past
            // the centre line.
            FillPolygon(frame,
                        {{sh.x - sh.w + 1, b},
                         {sh.x - sh.w + 1 + sh.lean * 0.3f, b - sh.h * 0.72f},
                         {sh.x + sh.lean, b - sh.h + 1},
                         {sh.x + sh.lean * 0.5f, b}},
                        ScaleClamped(tint, 1.1f * k));
        }
        // The outline uses a darkened tint, not kOutline, so the crystals keep a coloured edge.
        frame.Outline(ScaleClamped(tint, 0.3f));
        c.Blit(frame, f * fw, 0);
    }
    return c;
}

Canvas Fan(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // The fan is a single image. The rim radius leaves a 2-pixel margin inside the texture.
    const float cx = s.width / 2.0f, cy = s.height / 2.0f, r = s.width / 2.0f - 2;
    FillEllipse(c, {cx, cy}, r, r, pal::kGunMetal);
    // Erasing a disc 4 pixels smaller than the filled one leaves only a ring.
    EraseEllipse(c, {cx, cy}, r - 4, r - 4);
    // Four blades sit 90° apart. Each is a quad from the hub that fans out near the rim, and each
    // later blade is shaded 0.1 darker.
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2;
        const float tipA = a + 0.6f, tipB = a - 0.25f;  // swept blades, wide at the rim
        FillPolygon(c,
                    {{cx, cy},
                     {cx + std::cos(tipA) * (r - 5), cy + std::sin(tipA) * (r - 5)},
                     {cx + std::cos(a + 0.12f) * (r - 4), cy + std::sin(a + 0.12f) * (r - 4)},
                     {cx + std::cos(tipB) * (r - 6), cy + std::sin(tipB) * (r - 6)}},
                    ScaleClamped(pal::kSteel, 1.2f - 0.1f * i));
    }
    FillEllipse(c, {cx, cy}, 6, 6, ScaleClamped(pal::kGunMetal, 1.3f));
    FillEllipse(c, {cx - 1.5f, cy - 1.5f}, 2, 2, pal::kSteelLight);
    c.Outline(pal::kOutline);
    return c;
}

// Folder 5.

Canvas Glass(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // The fill fades from a brighter to a darker glass tone between the two ends of the texture.
    GradientRect(c, {0, 0, s.width, s.height}, ScaleClamped(pal::kGlass, 1.1f), ScaleClamped(pal::kGlass, 0.75f));
    // Scaling by the larger side lets the same painter serve both glass and glass_wide, with the
    // highlights reaching across either shape.
    const float span = static_cast<float>(std::max(s.width, s.height));
    // There are three diagonal streaks running from the top edge down and to the left. The one
    // starting past mid-span is thinner than the other two.
    for (float offset : {0.2f, 0.32f, 0.7f}) {
        const float x0 = offset * span;
        Fill(c, Capsule({x0, -2}, {x0 - span * 0.5f, span * 0.5f}, offset > 0.5f ? 1.5f : 3.0f),
             WithAlpha(pal::kFireWhite, 0.5f));
    }
    // The frame is two pixels deep: a dark outer line and a light inner one.
    FrameRect(c, {0, 0, s.width, s.height}, ScaleClamped(pal::kSteelDark, 0.8f));
    FrameRect(c, {1, 1, s.width - 2, s.height - 2}, pal::kSteelLight);
    return c;
}

Canvas Beam(const MapTexture& s) {
    Canvas c(s.width, s.height, {0, 0, 0, 1});
    const float cx = s.width / 2.0f;
    for (int y = 0; y < s.height; ++y) {
        const float down = static_cast<float>(y) / s.height;
        // The beam widens linearly from a half-width of 6 at the top. For example, at 64 pixels
        // wide it grows from 6 at the top toward 30 at the bottom.
        const float half = 6.0f + (s.width / 2.0f - 8.0f) * down;
        for (int x = 0; x < s.width; ++x) {
            const float across = std::fabs(x + 0.5f - cx) / half;
            // Pixels outside the cone are skipped, so they keep the background.
            if (across >= 1.0f) continue;
            const float dust = 0.85f + 0.3f * Fbm(x / 10.0f, y / 24.0f, TextureSeed(s), 2, MurmurCellNoise);
            // The light is 0.5 on the axis at the top and falls off across the beam and downward.
            // Dust multiplies it by 0.85 plus 0.3 times the noise.
            c.AddLightClamped(x, y, pal::kWarmLight,
                              0.5f * std::pow(1.0f - across, 1.4f) * std::pow(1.0f - down, 0.8f) * dust);
        }
    }
    return c;
}

Canvas GlowOf(const MapTexture& s, Color colour) {
    Canvas c(s.width, s.height, {0, 0, 0, 1});
    // The glow is centred with radii of half the texture's width and height. The three painters
    // below differ only in colour.
    Glow(c, s.width / 2.0f, s.height / 2.0f, s.width / 2.0f, s.height / 2.0f, colour, 0.9f, 2.2f);
    return c;
}

Canvas GlowWarm(const MapTexture& s) { return GlowOf(s, pal::kWarmLight); }
Canvas GlowCold(const MapTexture& s) { return GlowOf(s, pal::kColdLight); }
Canvas GlowGreen(const MapTexture& s) { return GlowOf(s, pal::kGreenLight); }

Canvas Haze(const MapTexture& s) {
    Canvas c(s.width, s.height, {0, 0, 0, 1});
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const float dx = (x + 0.5f) / s.width * 2 - 1, dy = (y + 0.5f) / s.height * 2 - 1;
            // `fall` is 1 at the centre and 0 on the ellipse inscribed in the texture. Squaring it
            // softens the edge.
            const float fall = std::max(0.0f, 1.0f - dx * dx - dy * dy);
            // The noise is stretched twice as far horizontally as vertically, giving banded wisps.
            const float n = Fbm(x / 40.0f, y / 20.0f, TextureSeed(s), 3, MurmurCellNoise);
            c.AddLightClamped(x, y, Rgb(170, 180, 200), 0.45f * fall * fall * (0.4f + n));
        }
    return c;
}

}  // namespace

// The table is built once on the first call. glass and glass_wide share one painter, which adapts
// to the texture's size.
const std::vector<PainterEntry>& EffectPainters() {
    static const std::vector<PainterEntry> painters = {
        {"torch", Torch},
        {"firebarrel", FireBarrel},
        {"beacon", Beacon},
        {"neon", Neon},
        {"screen", Screen},
        {"crystal", Crystal},
        {"fan", Fan},
        {"glass", Glass},
        {"glass_wide", Glass},
        {"beam", Beam},
        {"glow_warm", GlowWarm},
        {"glow_cold", GlowCold},
        {"glow_green", GlowGreen},
        {"haze", Haze},
    };
    return painters;
}
