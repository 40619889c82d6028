// The shotgun and the two arms around it, posed once in box coordinates about the shoulder.
#include "Arms.h"

#include "Rig.h"
#include "SkinPalette.h"

namespace {

// Everything is placed relative to the shoulder, x along the barrel.
constexpr Vec2 kFarElbow = {4.0f, 7.0f};
constexpr Vec2 kFarHand = {11.0f, 2.5f};
constexpr Vec2 kNearElbow = {9.0f, 7.0f};
constexpr Vec2 kNearHand = {24.0f, 2.8f};
// The elbows give only part of the recoil; the shoulder takes none of it.
constexpr float kElbowGive = 0.6f;
constexpr float kHandRadius = 2.6f;

const Material kSteel = {skin::kGunSteel, 1.5f, 0.6f, 0.0f, 0};
const Material kDarkSteel = {skin::kGunDark, 1.2f, 0.4f, 0.0f, 0};
const Material kStock = {skin::kGunStock, 2.0f, 0.15f, 0.08f, 11};

Vec2 At(Vec2 local, float shiftBack) { return rig::kShoulder + local - Vec2{shiftBack, 0.0f}; }

// The pump shotgun, its butt against the shoulder: stock, receiver, barrel over the magazine
// tube, and the ribbed pump the near hand holds.
void PaintShotgun(Layer& arms, float recoil) {
    auto at = [&](float x, float y) { return At({x, y}, recoil); };

    Layer stock = arms.Blank();
    stock.Shade(Polygon({at(-4.5f, -3.5f), at(9.0f, -2.5f), at(11.0f, -1.0f), at(11.0f, 2.0f),
                         at(7.0f, 2.5f), at(-4.5f, 5.0f)}),
                kStock);
    // The rubber butt pad.
    stock.Fill(Box(at(-4.5f, -3.5f), at(-2.8f, 5.0f)), skin::kRubber);
    arms.Stack(stock, skin::kInk);

    Layer tube = arms.Blank();
    tube.Shade(Box(at(17.0f, -1.0f), at(29.0f, 1.4f), 1.0f), kDarkSteel);
    arms.Stack(tube, skin::kInk);

    Layer metal = arms.Blank();
    metal.Shade(Union(Box(at(9.0f, -4.6f), at(19.0f, 2.0f), 1.0f),
                      Box(at(18.0f, -4.2f), at(30.5f, -1.2f), 0.8f)),
                kSteel);
    // Ejection port, the muzzle's dark mouth and the bead sight.
    metal.Fill(Box(at(12.0f, -3.2f), at(16.0f, -1.6f), 0.4f), skin::kGunDark);
    metal.Fill(Box(at(29.4f, -4.2f), at(30.5f, -1.2f)), skin::kGunDark);
    metal.Fill(Circle(at(29.6f, -4.6f), 0.9f), skin::kGunSteel);
    arms.Stack(metal, skin::kInk);

    Layer guard = arms.Blank();
    guard.Fill(Subtract(Ring(at(13.0f, 2.4f), 2.1f, 0.65f), Box(at(9.0f, -2.0f), at(17.0f, 2.0f))),
               skin::kGunDark);
    arms.Stack(guard, skin::kInk);

    Layer pump = arms.Blank();
    pump.Shade(Box(at(20.0f, -1.6f), at(28.0f, 3.2f), 1.2f), Tone(kStock, 0.9f));
    for (float x = 21.5f; x < 27.0f; x += 1.5f)
        pump.Fill(Capsule(at(x, -0.6f), at(x, 2.3f), 0.3f), Scale(skin::kGunStock, 0.6f));
    arms.Stack(pump, skin::kInk);
}

void PaintArm(Layer& arms, const ArmLook& look, const ArmJoints& j, bool farArm) {
    const Material sleeve = FarIf(look.sleeve, farArm);
    const Material forearm = FarIf(look.forearm, farArm);
    const Material hand = FarIf(look.hand, farArm);

    auto patterned = [&](const Material& m) -> Paint {
        return [&look, m](Vec2 p) { return look.pattern ? look.pattern(p, m.base) : m.base; };
    };

    Layer upper = arms.Blank();
    upper.Shade(Limb(j.shoulder, j.elbow, look.shoulderRadius, look.elbowRadius), sleeve,
                patterned(sleeve));
    arms.Stack(upper, skin::kInk);

    Layer lower = arms.Blank();
    lower.Shade(Limb(j.elbow, j.hand, look.elbowRadius, look.wristRadius), forearm,
                patterned(forearm));
    arms.Stack(lower, skin::kInk);
    if (look.detail) look.detail(arms, j, farArm);

    Layer fist = arms.Blank();
    fist.Shade(
        Union(Circle(j.hand, kHandRadius), Circle(j.hand + Vec2{1.2f, 1.2f}, kHandRadius * 0.8f)),
        hand);
    arms.Stack(fist, skin::kInk);
}

}  // namespace

Canvas PaintArms(const ArmLook& look, int recoil) {
    const float kick = static_cast<float>(recoil);
    Layer arms(rig::kArmsW, rig::kArmsH, rig::kArmsOrigin);
    const ArmJoints farArm = {rig::kShoulder, At(kFarElbow, kick * kElbowGive), At(kFarHand, kick)};
    const ArmJoints nearArm = {rig::kShoulder, At(kNearElbow, kick * kElbowGive),
                               At(kNearHand, kick)};
    PaintArm(arms, look, farArm, true);
    PaintShotgun(arms, kick);
    PaintArm(arms, look, nearArm, false);
    return arms.Image();
}
