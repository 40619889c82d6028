// The leg poses: the feet follow a walking path and the knees are found from the feet.
#include "Rig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kThigh = 21.5f;  // hip to knee
constexpr float kShin = 20.5f;   // knee to ankle
constexpr float kAnkleHeight = 4.0f;
constexpr float kFarHipBack = 2.5f;  // the far hip sits a little behind the near one
constexpr float kStride = 8.0f;      // how far a planted foot travels either side of the hip
constexpr float kLift = 8.0f;        // how high a swinging foot rises
constexpr float kToeOffAngle = 0.55f;
constexpr float kSwingToeDown = 0.3f;
constexpr float kReachSlack = 0.05f;  // keeps a straightened knee from folding either way
constexpr int kWalkFrames = 6;
// The hips drop a pixel while both feet are on the ground.
constexpr std::array<float, kWalkFrames> kPelvisDrop = {1, 0, 0, 1, 0, 0};
constexpr std::array<int, 4> kBodySway = {0, 1, 1, 0};

constexpr float kStandFeet = 5.0f;
constexpr float kAirNearReach = 3.0f;
constexpr float kAirNearDrop = 28.0f;
constexpr float kAirFarReach = -9.0f;
constexpr float kAirFarDrop = 24.0f;
constexpr float kAirToeDown = 0.45f;

float AnkleY() { return rig::kGroundY - kAnkleHeight; }

// The knee for a hip and an ankle, always bending forward like a person's.
LegJoints Solve(Vec2 hip, Vec2 ankle, float footAngle) {
    Vec2 toAnkle = ankle - hip;
    float reach = Length(toAnkle);
    const float maxReach = kThigh + kShin - kReachSlack;
    const float minReach = std::fabs(kThigh - kShin) + kReachSlack;
    if (reach > maxReach) {
        ankle = hip + toAnkle * (maxReach / reach);
        toAnkle = ankle - hip;
        reach = maxReach;
    }
    reach = std::max(reach, minReach);
    const float direction = std::atan2(toAnkle.y, toAnkle.x);
    const float bend = std::acos(std::clamp(
        (kThigh * kThigh + reach * reach - kShin * kShin) / (2.0f * kThigh * reach), -1.0f, 1.0f));
    // Facing right, "forward" is +x: turning the thigh from straight down toward +x lowers the
    // screen angle.
    const Vec2 knee = hip + FromAngle(direction - bend) * kThigh;
    return {hip, knee, ankle, footAngle};
}

// A leg at phase 0..1 of its own cycle: planted for the first half, swinging forward after.
LegJoints LegAtPhase(Vec2 hip, float phase) {
    if (phase < 0.5f) {
        const float u = phase / 0.5f;
        return Solve(hip, {hip.x + kStride - 2.0f * kStride * u, AnkleY()}, 0.0f);
    }
    const float u = (phase - 0.5f) / 0.5f;
    const float ease = (1.0f - std::cos(std::numbers::pi_v<float> * u)) * 0.5f;
    const float x = hip.x - kStride + 2.0f * kStride * ease;
    const float y = AnkleY() - kLift * std::sin(std::numbers::pi_v<float> * u);
    // Pushing off, the toe points down; it levels out as the foot comes forward to land.
    const float toe = u == 0.0f ? kToeOffAngle : kSwingToeDown * (1.0f - u);
    return Solve(hip, {x, y}, toe);
}

}  // namespace

LegPose WalkPose(int frame) {
    const int f = ((frame % kWalkFrames) + kWalkFrames) % kWalkFrames;
    const Vec2 pelvis = rig::kHip + Vec2{0.0f, kPelvisDrop[static_cast<size_t>(f)]};
    const float phase = static_cast<float>(f) / kWalkFrames;
    const float farPhase = std::fmod(phase + 0.5f, 1.0f);
    return {LegAtPhase(pelvis - Vec2{kFarHipBack, 0.0f}, farPhase), LegAtPhase(pelvis, phase),
            pelvis};
}

LegPose StandPose() {
    const Vec2 pelvis = rig::kHip;
    const Vec2 farHip = pelvis - Vec2{kFarHipBack, 0.0f};
    return {Solve(farHip, {farHip.x - kStandFeet, AnkleY()}, 0.0f),
            Solve(pelvis, {pelvis.x + kStandFeet, AnkleY()}, 0.0f), pelvis};
}

LegPose AirPose() {
    const Vec2 pelvis = rig::kHip;
    const Vec2 farHip = pelvis - Vec2{kFarHipBack, 0.0f};
    return {Solve(farHip, farHip + Vec2{kAirFarReach, kAirFarDrop}, kAirToeDown),
            Solve(pelvis, pelvis + Vec2{kAirNearReach, kAirNearDrop}, kAirToeDown * 0.5f), pelvis};
}

int BodySway(int column) {
    const size_t n = kBodySway.size();
    return kBodySway[static_cast<size_t>(column) % n];
}
