// Colour-keyed effect strips on magenta: the blood splash, the dust a crossbow bolt kicks up and
// the small smoke puff. Hard edges throughout; each shape settles against its own dark rim.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Assets.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"
#include "Sheet.h"

namespace {

constexpr float kPi = 3.14159265f;

// ---- blood -----------------------------------------------------------------------------------
constexpr int kBloodFrames = 8;
constexpr int kBloodSize = 48;
constexpr int kDroplets = 24;
constexpr uint32_t kBloodSeed = 8500;
constexpr float kBloodGravity = 12.0f;  // pixels a droplet has fallen by the last frame
constexpr float kBurstRadius = 7.0f;    // the gout at the wound at its biggest
constexpr float kBurstPeak = 1.0f / (kBloodFrames - 1);  // ... in the second frame
constexpr float kBloodReach = 0.82f;  // the fastest droplet's flight, in half frames

// ---- dust and smoke --------------------------------------------------------------------------
// A cloud of a few noisy lobes that swells, drifts up and is eaten away by noise.
struct Cloud {
    int frames;
    int size;
    uint32_t seed;
    int lobes;
    float radius;  // fully grown, in half frames
    float rise;    // drift upward by the last frame, in half frames
    Color color;
    int chips;  // grit thrown out of the cloud
};

constexpr Cloud kBoltDust = {6, 32, 8600, 5, 0.8f, 0.2f, palette::kDust, 6};
constexpr Cloud kSmokePuff = {8, 48, 8700, 6, 0.84f, 0.22f, Rgb(150, 146, 142), 0};
constexpr float kCloudSolid = 0.1f;  // density at which the cloud becomes solid
constexpr float kCloudErosion = 0.85f;
constexpr float kErosionStart = 0.25f;  // the cloud holds together this long
constexpr float kCloudBorder = 3.0f;    // clear pixels kept round each frame's edge
constexpr float kShadeProbe = 2.5f;     // pixels toward the light the shading looks
constexpr float kGritGone = 0.7f;       // grit has fallen out of sight by then
const Vec2 kToLight = {-0.55f, -0.83f};

struct Droplet {
    Vec2 dir;
    float speed;
    float radius;
};

struct Lobe {
    Vec2 offset;  // from the cloud centre, in cloud radii
    float radius;
};

std::vector<Droplet> MakeDroplets() {
    Rng rng(kBloodSeed);
    std::vector<Droplet> drops;
    for (int i = 0; i < kDroplets; ++i) {
        // Spray all round, but mostly sideways and up, as blood leaves a hit.
        const float angle = rng.Range(-kPi, kPi) * 0.85f - kPi / 2.0f * 0.3f;
        drops.push_back({FromAngle(angle), rng.Range(0.3f, 1.0f), rng.Range(1.1f, 3.0f)});
    }
    return drops;
}

Canvas PaintBloodFrame(const std::vector<Droplet>& drops, float t) {
    Canvas c(kBloodSize, kBloodSize);
    const float half = kBloodSize / 2.0f;
    const Vec2 centre = {half, half - 2.0f};
    const float travel = 1.0f - std::pow(1.0f - t, 2.0f);
    const float fall = kBloodGravity * t * t;
    Sdf blood = [](Vec2) { return 1e6f; };
    for (const Droplet& d : drops) {
        const float reach = (half - 4.0f) * kBloodReach * d.speed;
        const Vec2 pos = centre + d.dir * (reach * (0.12f + 0.88f * travel)) + Vec2{0.0f, fall};
        // Each droplet trails back along its flight while it is still fast, then rounds up.
        const Vec2 trail = d.dir * (reach * 0.35f * (1.0f - t));
        const float r = d.radius * (1.0f - 0.55f * t);
        blood = Union(blood, Capsule(pos - trail, pos, r * 0.7f));
        blood = Union(blood, Circle(pos, r));
    }
    // The gout swells for a frame, then breaks up into the spray.
    const float burst = t < kBurstPeak ? kBurstRadius * (0.65f + 0.35f * t / kBurstPeak)
                                       : kBurstRadius * (1.0f - (t - kBurstPeak) * 3.5f);
    if (burst > 0.0f) {
        const uint32_t seed = kBloodSeed + 1;
        blood = Union(blood, [=](Vec2 p) {
            const Vec2 d = p - centre;
            const float angle = std::atan2(d.y, d.x);
            const float spikes =
                std::pow(ValueNoise(angle * 4.0f + 20.0f, t * 3.0f, seed), 2.0f) * burst * 1.6f;
            return Length(d) - burst * 0.75f - spikes;
        });
    }
    FillRaised(
        c, blood,
        [&](Vec2 p) {
            return Mix(palette::kBloodBright, palette::kBlood,
                       SmoothStep(centre.y - 12, centre.y + 16, p.y));
        },
        2.0f);
    c.OutlineAndMatte(palette::kBloodDark);
    return c;
}

std::vector<Lobe> MakeLobes(const Cloud& cloud) {
    Rng rng(cloud.seed);
    std::vector<Lobe> lobes = {{{0.0f, 0.0f}, 0.6f}};
    for (int i = 0; i < cloud.lobes; ++i) {
        const float angle = (i + rng.Range(-0.3f, 0.3f)) * 2.0f * kPi / cloud.lobes;
        lobes.push_back({FromAngle(angle) * rng.Range(0.4f, 0.6f), rng.Range(0.36f, 0.5f)});
    }
    return lobes;
}

float CloudDensity(const std::vector<Lobe>& lobes, Vec2 q) {
    float density = 0.0f;
    for (const Lobe& lobe : lobes)
        density = std::max(density, 1.0f - Length(q - lobe.offset) / lobe.radius);
    return density;
}

Canvas PaintCloudFrame(const Cloud& cloud, const std::vector<Lobe>& lobes, float t) {
    Canvas c(cloud.size, cloud.size);
    const float half = cloud.size / 2.0f;
    const float grow = 1.0f - std::pow(1.0f - t, 2.0f);
    const float radius = half * cloud.radius * (0.4f + 0.6f * grow);
    const Vec2 centre = {half, half - half * cloud.rise * t};
    const float erosion = kCloudErosion * std::pow(SmoothStep(kErosionStart, 1.0f, t), 1.2f);
    const float spread = 0.45f + 0.55f * grow;
    const uint32_t seed = cloud.seed + 1;

    auto density = [&](Vec2 p) {
        const Vec2 q = {(p.x - centre.x) / (radius * spread), (p.y - centre.y) / (radius * spread)};
        const float n = Fbm(q.x * 2.4f + t * 1.5f, q.y * 2.4f - t * 2.0f, seed, 4);
        const float toBorder = std::min({p.x, p.y, cloud.size - p.x, cloud.size - p.y});
        const float base = CloudDensity(lobes, q);
        if (base <= 0.0f) return 0.0f;
        return (base + (n - 0.5f) * 0.7f - erosion) * SmoothStep(0.0f, kCloudBorder, toBorder);
    };
    // Older dust is paler and greyer, as it thins out.
    const Color body = Mix(cloud.color, Mix(cloud.color, palette::kSmoke, 0.5f), t);
    for (int y = 0; y < cloud.size; ++y) {
        for (int x = 0; x < cloud.size; ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            const float d = density(p);
            if (d < kCloudSolid) continue;
            const float lit = d - density(p + kToLight * kShadeProbe);
            c.Set(x, y, Scale(body, std::clamp(1.0f + 1.2f * lit, 0.65f, 1.3f)));
        }
    }
    // Grit flies out of the cloud in the first frames and drops away; it shows only in the clear.
    Rng rng(cloud.seed + 2);
    for (int i = 0; i < cloud.chips; ++i) {
        const Vec2 dir = FromAngle(rng.Range(-kPi * 0.95f, -kPi * 0.05f));
        const float speed = rng.Range(0.9f, 1.3f) * half;
        const Vec2 pos = Vec2{half, half} + dir * (speed * t) + Vec2{0.0f, 14.0f * t * t};
        const int x = static_cast<int>(pos.x);
        const int y = static_cast<int>(pos.y);
        if (t >= kGritGone || !c.Contains(x, y) || c.Get(x, y).a > 0.0f) continue;
        c.Set(x, y, palette::kEarth);
    }
    c.OutlineAndMatte(Scale(body, 0.42f));
    return c;
}

Canvas PaintCloud(const Cloud& cloud) {
    const std::vector<Lobe> lobes = MakeLobes(cloud);
    return PaintStrip(cloud.frames, cloud.size, cloud.size,
                      [&](int, float t) { return PaintCloudFrame(cloud, lobes, t); });
}

}  // namespace

Canvas PaintBloodSplash() {
    const std::vector<Droplet> drops = MakeDroplets();
    return PaintStrip(kBloodFrames, kBloodSize, kBloodSize,
                      [&](int, float t) { return PaintBloodFrame(drops, t); });
}

Canvas PaintBoltDust() { return PaintCloud(kBoltDust); }
Canvas PaintSmokePuff() { return PaintCloud(kSmokePuff); }
