// The later maps' backgrounds, 1280 x 720 like the rest: snowy peaks at dawn behind the mountain
// station, the lunar plain under the Earth, a misty jungle with a ruined pyramid, and the dark
// vault of a metro tunnel. As everywhere, nearer layers are darker and sharper.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"
#include "Scenery.h"

namespace {

constexpr int kW = kBackgroundWidth;
constexpr int kH = kBackgroundHeight;

// A mountain ridge: a jagged line from noise, filled below; peaks above snowLine are white.
void Ridge(Canvas& c, uint32_t seed, int baseY, int height, float roughness, Color rock, Color snow, int snowLine) {
    for (int x = 0; x < kW; ++x) {
        const float n = Fbm(x / (160.0f * roughness), 0.5f, seed, 5, MurmurCellNoise);
        const int top = baseY - static_cast<int>(n * height);
        for (int y = std::max(0, top); y < kH; ++y) {
            // Snow lies on the upper slopes, thinning into streaks further down.
            const bool white = y < snowLine && MurmurCellNoise(x / 3, y / 2, seed) > (y - top) / 60.0f;
            c.Set(x, y, white ? snow : rock);
        }
    }
}

Canvas Peaks() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("hory"));
    Sky(c, {{0, Rgb(40, 70, 130)}, {260, Rgb(120, 150, 200)}, {420, Rgb(236, 180, 170)}, {kH, Rgb(250, 214, 190)}});
    Stars(c, rng, 60, 140);
    Glow(c, 320, 420, 380, 200, Rgb(255, 200, 160), 0.3f, 1.6f);
    Clouds(c, 71, 80, 300, Rgb(150, 160, 200), Rgb(255, 220, 210), 0.4f);
    Ridge(c, 72, 470, 300, 1.6f, Rgb(120, 130, 170), Rgb(230, 226, 240), 330);
    Haze(c, 250, 560, Rgb(220, 200, 220), 0.4f);
    Ridge(c, 73, 560, 260, 1.0f, Rgb(70, 80, 116), Rgb(200, 210, 236), 420);
    Haze(c, 380, 640, Rgb(170, 170, 210), 0.3f);
    // The cable runs down the valley past its pylons.
    const Color dark = Rgb(30, 34, 52);
    for (int x : {180, 620, 1060}) {
        const int foot = 620 - x / 20;
        FillPolygon(c, {{x - 14.0f, static_cast<float>(foot)}, {x - 3.0f, foot - 170.0f}, {x + 3.0f, foot - 170.0f},
                        {x + 14.0f, static_cast<float>(foot)}},
                    dark);
        FillRect(c, {x - 24, foot - 174, 48, 5}, dark);
    }
    for (int x = 0; x < kW; ++x) {
        const float y = 440.0f + x * 0.04f + 18.0f * std::sin(x / 440.0f * 3.14159f * 2.0f);
        c.Blend(x, static_cast<int>(y), dark, 0.9f);
    }
    // Near firs on the snowfield.
    GradientRect(c, {0, 640, kW, kH - 640}, Rgb(210, 220, 240), Rgb(160, 176, 210));
    for (int x = -10; x < kW; x += rng.Int(18, 46)) {
        const float h = rng.Range(50, 120), base = 650.0f + rng.Range(-6, 10);
        FillPolygon(c, {{x + 0.0f, base - h}, {x + h * 0.22f, base}, {x - h * 0.22f, base}}, Rgb(22, 40, 44));
    }
    return c;
}

Canvas Moon() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("vesmir"));
    constexpr int kHorizon = 560;
    Sky(c, {{0, Rgb(2, 2, 8)}, {kHorizon, Rgb(10, 12, 24)}, {kH, Rgb(10, 12, 24)}});
    Stars(c, rng, 900, kHorizon);
    // A band of the galaxy across the sky.
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < kW; ++x) {
            const float d = std::fabs(y - (80.0f + x * 0.25f)) / 90.0f;
            if (d < 1.0f)
                c.AddLightClamped(x, y, Rgb(120, 110, 160),
                                  0.12f * (1.0f - d) * Fbm(x / 40.0f, y / 40.0f, 81, 4, MurmurCellNoise));
        }
    // The Earth: a lit blue disc with cloud swirls and a dark side.
    const float ex = 980, ey = 170, er = 80;
    FillEllipse(c, {ex, ey}, er, er, Rgb(40, 90, 180));
    for (int y = static_cast<int>(ey - er); y <= ey + er; ++y)
        for (int x = static_cast<int>(ex - er); x <= ex + er; ++x) {
            const float dx = (x - ex) / er, dy = (y - ey) / er;
            if (dx * dx + dy * dy >= 1.0f) continue;
            if (Fbm(x / 18.0f, y / 18.0f, 82, 4, MurmurCellNoise) > 0.55f) c.Set(x, y, Rgb(70, 130, 70));
            if (Fbm(x / 10.0f, y / 30.0f, 83, 4, MurmurCellNoise) > 0.6f) c.Set(x, y, Rgb(236, 240, 250));
            const float night = std::clamp((dx + dy * 0.3f + 0.2f) * 1.4f, 0.0f, 0.85f);
            c.Set(x, y, ScaleClamped(c.Get(x, y), 1.0f - night));
        }
    Glow(c, ex, ey, er * 1.3f, er * 1.3f, Rgb(90, 150, 255), 0.25f, 1.2f);
    // The lunar plain: grey dust with craters, then a nearer, darker rise.
    for (int y = kHorizon; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float n = Fbm(x / 50.0f, y / 12.0f, 84, 4, MurmurCellNoise);
            c.Set(x, y, ScaleClamped(Rgb(120, 118, 116), 0.55f + 0.5f * n - (y - kHorizon) * 0.0015f));
        }
    for (int i = 0; i < 24; ++i) {
        const float x = rng.Range(0, kW), y = rng.Range(kHorizon + 10.0f, kH - 20.0f), r = rng.Range(8, 40);
        FillEllipse(c, {x, y}, r, r * 0.25f, Rgb(60, 60, 64));
        FillEllipse(c, {x + r * 0.1f, y - r * 0.04f}, r * 0.85f, r * 0.18f, Rgb(92, 90, 90));
    }
    for (int x = 0; x < kW; ++x) {
        const int top = kHorizon - 10 - static_cast<int>(Fbm(x / 300.0f, 0.5f, 85, 3, MurmurCellNoise) * 60);
        FillRect(c, {x, top, 1, kHorizon - top}, Rgb(70, 70, 76));
    }
    // Domes of the base far off, with their lit windows.
    for (int x : {240, 320, 700}) {
        FillEllipse(c, {static_cast<float>(x), kHorizon - 6.0f}, 36, 26, Rgb(150, 154, 164));
        FillRect(c, {x - 40, kHorizon - 6, 80, 10}, Rgb(10, 12, 24));
        for (int wx = x - 20; wx < x + 20; wx += 8) FillRect(c, {wx, kHorizon - 18, 4, 3}, pal::kWarmLight);
    }
    return c;
}

Canvas Jungle() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("dzungle"));
    Sky(c, {{0, Rgb(150, 196, 170)}, {300, Rgb(210, 226, 180)}, {kH, Rgb(60, 96, 60)}});
    Glow(c, 760, 120, 360, 260, Rgb(255, 240, 180), 0.35f, 1.5f);
    // The pyramid rising out of the far canopy.
    const Color stone = Rgb(120, 140, 118);
    for (int step = 0; step < 9; ++step) {
        const int half = 230 - step * 24, y = 520 - step * 34;
        FillRect(c, {640 - half, y - 34, 2 * half, 34}, ScaleClamped(stone, 0.9f + step * 0.02f));
        FillRect(c, {640 - half, y - 34, 2 * half, 3}, ScaleClamped(stone, 1.15f));
    }
    FillRect(c, {610, 176, 60, 40}, ScaleClamped(stone, 0.8f));
    FillRect(c, {628, 192, 24, 24}, Rgb(30, 44, 34));
    FillRect(c, {626, 230, 28, 290}, ScaleClamped(stone, 0.75f));  // the stair up its face
    for (int y = 232; y < 520; y += 6) FillRect(c, {626, y, 28, 1}, ScaleClamped(stone, 0.6f));
    Haze(c, 150, 560, Rgb(190, 220, 190), 0.45f);
    // Canopy layers: rounded crowns, each row darker and nearer.
    const Color leaves[] = {Rgb(84, 130, 92), Rgb(50, 98, 60), Rgb(26, 64, 36)};
    for (int layer = 0; layer < 3; ++layer) {
        const int base = 470 + layer * 80;
        for (int x = -40; x < kW + 40; x += rng.Int(40, 90)) {
            const float r = rng.Range(40.0f, 80.0f) + layer * 12;
            FillEllipse(c, {static_cast<float>(x), base - r * 0.3f}, r, r * 0.7f, leaves[layer]);
            FillEllipse(c, {x - r * 0.3f, base - r * 0.55f}, r * 0.5f, r * 0.35f, ScaleClamped(leaves[layer], 1.15f));
        }
        FillRect(c, {0, base, kW, kH - base}, leaves[layer]);
        if (layer < 2) Haze(c, base - 120, kH, Rgb(150, 190, 150), 0.25f);
    }
    // Sun shafts through the leaves.
    for (int i = 0; i < 4; ++i) {
        const float x0 = 200.0f + i * 280.0f;
        for (int y = 0; y < kH; ++y) {
            const float cx = x0 - y * 0.3f, half = 18.0f + y * 0.05f;
            for (int x = static_cast<int>(cx - half); x < cx + half; ++x)
                c.AddLightClamped(x, y, Rgb(255, 250, 200), 0.08f * (1.0f - std::fabs(x - cx) / half));
        }
    }
    // Hanging lianas in front.
    for (int x = 30; x < kW; x += rng.Int(60, 160)) {
        const int len = rng.Int(80, 260);
        for (int y = 0; y < len; ++y) FillRect(c, {x + static_cast<int>(6 * std::sin(y / 30.0f)), y, 3, 1}, Rgb(20, 48, 26));
    }
    return c;
}

Canvas Tunnel() {
    Canvas c(kW, kH);
    Rng rng(Rng::SeedOf("tunel"));
    Sky(c, {{0, Rgb(16, 16, 20)}, {kH, Rgb(34, 32, 34)}});
    // The vault: courses of dark tiles curving overhead.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float bow = 160.0f * std::pow((x - kW / 2.0f) / (kW / 2.0f), 2.0f);
            const int ty = static_cast<int>(y - bow);
            if (((ty % 24) + 24) % 24 == 0 || x % 48 == 0) c.Set(x, y, Rgb(22, 22, 26));
            else if (MurmurCellNoise(x / 48, ty / 24, 91) > 0.85f) c.Set(x, y, Rgb(50, 48, 46));
        }
    // Two tunnel mouths, black, with the glow of an approaching train in one.
    for (int mx : {260, 1020}) {
        FillEllipse(c, {static_cast<float>(mx), 430}, 150, 150, Rgb(40, 40, 44));
        FillEllipse(c, {static_cast<float>(mx), 440}, 132, 136, Rgb(4, 4, 6));
        FillRect(c, {mx - 150, 440, 300, 200}, Rgb(4, 4, 6));
    }
    Glow(c, 1020, 520, 90, 70, Rgb(255, 230, 170), 0.4f, 1.5f);
    for (int x : {1000, 1040}) FillEllipse(c, {static_cast<float>(x), 540}, 6, 5, Rgb(255, 246, 210));
    // Ceiling lamps along the vault, each throwing a cone.
    for (int x = 120; x < kW; x += 260) {
        FillRect(c, {x - 20, 60, 40, 6}, Rgb(60, 60, 64));
        FillRect(c, {x - 16, 66, 32, 3}, pal::kFireWhite);
        for (int y = 70; y < 520; ++y) {
            const float half = (y - 70) * 0.35f + 14.0f;
            for (int xx = static_cast<int>(x - half); xx < x + half; ++xx)
                c.AddLightClamped(xx, y, pal::kWarmLight, 0.05f * (1.0f - std::fabs(xx - x) / half));
        }
    }
    // The track bed and rails.
    GradientRect(c, {0, 620, kW, kH - 620}, Rgb(30, 28, 28), Rgb(12, 12, 12));
    for (int x = 0; x < kW; x += 28) FillRect(c, {x, 650, 16, 6}, Rgb(48, 40, 34));
    for (int y : {646, 676}) {
        FillRect(c, {0, y, kW, 4}, Rgb(130, 130, 136));
        FillRect(c, {0, y, kW, 1}, Rgb(200, 200, 210));
    }
    Haze(c, 0, kH, Rgb(20, 18, 24), 0.3f);
    return c;
}

}  // namespace

const std::vector<BackgroundEntry>& ThemeBackgrounds() {
    static const std::vector<BackgroundEntry> backgrounds = {
        {"hory.bmp", Peaks},
        {"vesmir.bmp", Moon},
        {"dzungle.bmp", Jungle},
        {"tunel.bmp", Tunnel},
    };
    return backgrounds;
}
