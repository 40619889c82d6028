// Additive fire strips on black: bullet impact sparks and the three explosions. Each explosion
// is a noisy cluster of fire puffs that flashes, swells, cools through the heat ramp and breaks
// up, with flying sparks and, for the rocket, a shock ring.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Assets.h"
#include "Effects.h"
#include "Light.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"
#include "Sheet.h"

namespace {

constexpr float kPi = 3.14159265f;

// How an explosion looks; sizes are fractions of half the frame so one recipe scales.
struct Blast {
    int frames;
    int size;
    uint32_t seed;
    float radius;  // fully grown fireball
    int puffs;     // billows around the core that give the cauliflower outline
    int sparks;
    float sparkReach;  // how far the sparks fly by the last frame
    bool shockRing;
    float squash;      // < 1 flattens the blast, as for one that went off on the ground
    float noiseScale;  // larger = finer billows
};

constexpr Blast kBigBlast = {10, 96, 8100, 0.86f, 8, 12, 0.92f, false, 1.0f, 2.6f};
constexpr Blast kRocketBlast = {10, 128, 8200, 0.84f, 9, 18, 0.94f, true, 1.0f, 3.0f};
constexpr Blast kGrenadeBlast = {10, 96, 8300, 0.84f, 7, 24, 0.95f, false, 0.8f, 2.4f};

// Timing, as fractions of the whole animation.
constexpr float kGrowEnd = 0.35f;    // the fireball reaches full size
constexpr float kCoolStart = 0.12f;  // the fire starts to cool after the first flash
constexpr float kPeakHeat = 1.2f;
constexpr float kFinalHeat = 0.5f;     // the last frame still glows as dull embers
constexpr float kFinalErosion = 0.8f;  // by then noise has eaten most of the cloud
// Fire fades out over this many pixels before the frame border, so no frame shows a cut edge.
constexpr float kBorderFade = 7.0f;
constexpr float kWarp = 0.38f;  // how far noise pushes the billows out of round
constexpr float kRise = 0.18f;  // how far the hot cloud drifts up by the end

// ---- impact sparks ---------------------------------------------------------------------------
constexpr int kSparkFrames = 8;
constexpr int kSparkSize = 32;
constexpr int kSparkCount = 11;
constexpr uint32_t kSparkSeed = 8000;
constexpr float kSparkGravity = 6.0f;  // pixels of fall by the last frame

struct Puff {
    Vec2 dir;
    float distance;  // from the centre, in fireball radii
    float radius;    // in fireball radii
};

struct Spark {
    Vec2 dir;
    float speed;
    float length;
};

std::vector<Puff> MakePuffs(const Blast& blast) {
    Rng rng(blast.seed);
    std::vector<Puff> puffs;
    for (int i = 0; i < blast.puffs; ++i) {
        const float angle = (i + rng.Range(-0.35f, 0.35f)) * 2.0f * kPi / blast.puffs;
        puffs.push_back({FromAngle(angle), rng.Range(0.35f, 0.55f), rng.Range(0.38f, 0.52f)});
    }
    return puffs;
}

std::vector<Spark> MakeSparks(int count, uint32_t seed) {
    Rng rng(seed);
    std::vector<Spark> sparks;
    for (int i = 0; i < count; ++i) {
        const float angle = (i + rng.Range(0.0f, 1.0f)) * 2.0f * kPi / count;
        sparks.push_back({FromAngle(angle), rng.Range(0.55f, 1.0f), rng.Range(0.12f, 0.24f)});
    }
    return sparks;
}

// Fire density 0..1 of the puff cluster at p (p and the result in fireball radii).
float Density(const std::vector<Puff>& puffs, Vec2 p, float spread) {
    float density = std::max(0.0f, 1.0f - Length(p) / 0.62f);
    for (const Puff& puff : puffs) {
        const Vec2 centre = puff.dir * (puff.distance * spread);
        density = std::max(density, 1.0f - Length(p - centre) / puff.radius);
    }
    return density;
}

void AddShockRing(Canvas& c, Vec2 centre, float radius, float strength, uint32_t seed) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
            const float off = std::fabs(Length(d) - radius) / 2.5f;
            if (off >= 1.0f) continue;
            const float flicker =
                0.6f + 0.8f * ValueNoise(std::atan2(d.y, d.x) * 3.0f + 10.0f, 0.0f, seed);
            c.AddLight(x, y, palette::kFireYellow,
                       strength * (1.0f - off) * (1.0f - off) * flicker);
        }
    }
}

Canvas PaintBlastFrame(const Blast& blast, const std::vector<Puff>& puffs,
                       const std::vector<Spark>& sparks, int index, float t) {
    Canvas c(blast.size, blast.size, Rgb(0, 0, 0));
    const float half = blast.size / 2.0f;
    const Vec2 centre = {half, half};
    const float grow = 1.0f - std::pow(1.0f - std::min(1.0f, t / kGrowEnd), 2.2f);
    const float radius = blast.radius * half * (0.42f + 0.5f * grow + 0.08f * t);
    const float heatLevel = kPeakHeat - (kPeakHeat - kFinalHeat) * SmoothStep(kCoolStart, 1.0f, t);
    const float erosion = kFinalErosion * std::pow(t, 1.4f);
    const float spread = 0.4f + 0.6f * grow;
    const float rise = kRise * t;
    const uint32_t frameSeed = blast.seed + 1;

    for (int y = 0; y < blast.size; ++y) {
        for (int x = 0; x < blast.size; ++x) {
            const Vec2 p = {(x + 0.5f - centre.x) / radius,
                            (y + 0.5f - centre.y) / (radius * blast.squash) + rise};
            // Billows churn from frame to frame: warp the cluster, then roughen it.
            const Vec2 drift = {t * 1.3f, -t * 1.9f};
            const Vec2 warp = {
                Fbm(p.x * 1.6f + drift.x, p.y * 1.6f + drift.y, frameSeed + 7) - 0.5f,
                Fbm(p.x * 1.6f + 9.0f + drift.x, p.y * 1.6f + drift.y, frameSeed + 8) - 0.5f};
            const Vec2 q = p + warp * kWarp;
            const float base = Density(puffs, q, spread);
            if (base <= 0.0f) continue;
            const float n = Fbm(q.x * blast.noiseScale + drift.x, q.y * blast.noiseScale + drift.y,
                                frameSeed, 5);
            const float toBorder = half - Length(Vec2{x + 0.5f, y + 0.5f} - centre);
            const float density =
                (base + (n - 0.5f) * 0.9f - erosion) * SmoothStep(0.0f, kBorderFade, toBorder);
            if (density <= 0.0f) continue;
            const float core = std::max(0.0f, 1.0f - Length(q));
            const float heat = std::min(1.0f, density * 1.6f) * (0.75f + 0.45f * core) * heatLevel;
            c.AddLight(x, y, HeatColor(heat), 1.0f);
        }
    }
    if (index == 0) AddGlow(c, centre, radius * 1.3f, palette::kFireWhite, 0.9f);
    if (blast.shockRing && t > 0.0f && t < 0.5f)
        AddShockRing(c, centre, half * (0.45f + 0.95f * t), 0.55f * (1.0f - t / 0.5f), frameSeed);

    // Sparks fly out fast, slow down, sag under gravity and burn out.
    const float travel = 1.0f - std::pow(1.0f - t, 2.0f);
    const float burn = std::pow(1.0f - t, 1.3f);
    for (const Spark& s : sparks) {
        if (t <= 0.0f) break;
        const float reach = blast.sparkReach * half * s.speed * travel;
        const Vec2 head =
            centre + Vec2{s.dir.x * reach, s.dir.y * reach * blast.squash + t * t * 6.0f};
        const Vec2 tail = head - s.dir * (s.length * half * (1.0f - 0.6f * t));
        AddStreak(c, tail, head, 1.2f, HeatColor(0.65f + 0.35f * burn), 1.6f * burn + 0.25f);
    }
    return c;
}

Canvas PaintBlast(const Blast& blast) {
    const std::vector<Puff> puffs = MakePuffs(blast);
    const std::vector<Spark> sparks = MakeSparks(blast.sparks, blast.seed + 2);
    return PaintStrip(blast.frames, blast.size, blast.size, [&](int index, float t) {
        return PaintBlastFrame(blast, puffs, sparks, index, t);
    });
}

}  // namespace

Canvas PaintImpactSparks() {
    const std::vector<Spark> sparks = MakeSparks(kSparkCount, kSparkSeed);
    const float half = kSparkSize / 2.0f;
    return PaintStrip(kSparkFrames, kSparkSize, kSparkSize, [&](int, float t) {
        Canvas c(kSparkSize, kSparkSize, Rgb(0, 0, 0));
        const Vec2 centre = {half, half};
        // The hit itself: a white flash that dies within a few frames.
        const float flash = std::pow(1.0f - std::min(1.0f, t * 2.5f), 1.5f);
        AddGlow(c, centre, half * (0.45f + 0.3f * t), palette::kFireOrange, 0.1f + 1.2f * flash);
        AddGlow(c, centre, half * 0.3f, palette::kFireWhite, 1.2f * flash);
        const float travel = 1.0f - std::pow(1.0f - t, 1.8f);
        const float burn = std::pow(1.0f - t, 1.2f);
        for (const Spark& s : sparks) {
            const float reach = (half - 2.5f) * s.speed * (0.15f + 0.85f * travel);
            const Vec2 head = centre + s.dir * reach + Vec2{0.0f, kSparkGravity * t * t};
            const Vec2 tail = head - s.dir * (half * s.length * 2.0f * (1.0f - 0.5f * t));
            AddStreak(c, tail, head, 0.9f, HeatColor(0.55f + 0.45f * burn), 0.35f + 1.4f * burn);
        }
        return c;
    });
}

Canvas PaintBigExplosion() { return PaintBlast(kBigBlast); }
Canvas PaintRocketExplosion() { return PaintBlast(kRocketBlast); }
Canvas PaintGrenadeExplosion() { return PaintBlast(kGrenadeBlast); }
