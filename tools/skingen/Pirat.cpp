// The pirate: a gold-trimmed tricorn over a black beard and an eye patch, a long coat with
// flapping tails and a baldric, striped trousers and tall cuffed boots.
#include <cmath>
#include <vector>

#include "Arms.h"
#include "Parts.h"
#include "SkinPalette.h"
#include "Skins.h"

namespace {

// Untinted head colours.
constexpr Color kHat = Rgb(52, 40, 38);
constexpr Color kGold = Rgb(228, 184, 72);
constexpr Color kHair = Rgb(46, 32, 26);
constexpr Color kBeard = Rgb(40, 28, 24);
constexpr Color kPatch = Rgb(22, 18, 20);
constexpr Color kBone = Rgb(236, 228, 208);

// Trouser stripes: a darker band every this many pixels.
constexpr float kStripePeriod = 3.2f;
constexpr float kStripeDark = 0.72f;

const Material kHatMat = {kHat, 3.0f, 0.2f, 0.05f, 29};
const Material kGoldMat = {kGold, 1.0f, 0.8f, 0.0f, 0};
const Material kFaceMat = {skin::kSkinTan, 4.0f, 0.0f, 0.0f, 0};
const Material kBeardMat = {kBeard, 2.0f, 0.2f, 0.12f, 31};
const Material kCoat = {skin::kClothMid, 3.0f, 0.05f, 0.05f, 37};
const Material kLapel = {skin::kCloth, 1.5f, 0.05f, 0.0f, 0};
const Material kShirt = {skin::kWhite, 2.0f, 0.0f, 0.0f, 0};
const Material kTrousers = {skin::kWhite, 3.0f, 0.0f, 0.04f, 43};
const Material kBoot = {skin::kLeather, 2.0f, 0.35f, 0.0f, 0};
const Material kBootCuff = {Rgb(150, 138, 126), 1.5f, 0.3f, 0.0f, 0};
const Material kStrapMat = {skin::kLeather, 1.0f, 0.3f, 0.0f, 0};
const Material kBuckle = {skin::kWhite, 1.0f, 0.9f, 0.0f, 0};
const Material kGlove = {skin::kLeather, 1.5f, 0.2f, 0.0f, 0};

// How far the seat of the trousers reaches either side of the pelvis.
constexpr float kSeatHalfWidth = 7.0f;

Color Stripes(Vec2 p, Color base) {
    const float band = std::fmod(p.y, kStripePeriod);
    return band < kStripePeriod * 0.5f ? base : Scale(base, kStripeDark);
}

Canvas Head() {
    Layer head(rig::kHeadW, rig::kHeadH, rig::kHeadOrigin);

    // Long hair falling from under the hat, tied at the nape.
    Layer hair = head.Blank();
    hair.Shade(
        Union(Ellipse({17.5f, 8.0f}, 4.0f, 7.0f), Limb({16.0f, 12.0f}, {12.5f, 19.5f}, 2.0f, 1.2f)),
        {kHair, 2.0f, 0.2f, 0.1f, 47});
    hair.Fill(Circle({15.0f, 14.5f}, 1.2f), Rgb(170, 40, 40));
    head.Stack(hair, skin::kInk);

    Layer face = head.Blank();
    const Sdf jaw = Polygon({{18.0f, 9.0f},
                             {31.0f, 8.0f},
                             {32.0f, 14.0f},
                             {29.5f, 18.5f},
                             {24.0f, 19.0f},
                             {19.0f, 16.0f}});
    const Sdf nose = Polygon({{30.5f, 7.5f}, {34.5f, 12.8f}, {31.0f, 13.2f}});
    const Sdf skull = Union(Union(Ellipse({23.5f, 8.0f}, 8.0f, 8.8f), jaw), nose);
    face.Shade(skull, kFaceMat);
    face.Fill(Capsule({33.2f, 12.8f}, {31.5f, 13.0f}, 0.5f), skin::kSkinShade);
    face.Shade(Ellipse({20.5f, 10.5f}, 1.9f, 2.6f), Tone(kFaceMat, 0.9f));
    head.Stack(face, skin::kInk);

    // The beard from ear to chin, a braid under it and the moustache over the lip.
    Layer beard = head.Blank();
    const Sdf beardline = Polygon({{19.0f, 9.5f},
                                   {22.5f, 9.5f},
                                   {26.0f, 14.0f},
                                   {32.5f, 14.0f},
                                   {32.5f, 24.0f},
                                   {19.0f, 24.0f}});
    const Sdf bush = Union(Intersect(Grow(skull, 0.8f), beardline),
                           Limb({26.0f, 18.0f}, {27.2f, 21.5f}, 2.6f, 1.2f));
    beard.Shade(bush, kBeardMat);
    beard.Shade(Limb({27.5f, 14.4f}, {32.0f, 14.2f}, 1.2f, 0.9f), Tone(kBeardMat, 1.2f));
    head.Stack(beard, skin::kInk);
    Layer bead = head.Blank();
    bead.Fill(Circle({27.3f, 21.2f}, 0.9f), kGold);
    head.Stack(bead, skin::kInk);

    // The eye patch and its strap, and a gold ring in the ear.
    Layer patch = head.Blank();
    patch.Fill(Capsule({19.0f, 4.6f}, {32.0f, 7.8f}, 0.5f), kPatch);
    patch.Shade(Ellipse({29.2f, 8.2f}, 2.2f, 2.0f), {kPatch, 1.0f, 0.5f, 0.0f, 0});
    head.Stack(patch, skin::kInk);
    Layer ring = head.Blank();
    ring.Fill(Ring({20.8f, 14.0f}, 1.3f, 0.45f), kGold);
    head.Overlay(ring);

    // The brim's upper edge, swept up at both ends; the brim hangs below it and the gold trim
    // runs along it.
    const std::vector<Vec2> brimEdge = {
        {9.6f, -2.0f}, {13.0f, 2.0f}, {22.0f, 3.5f}, {32.0f, 2.0f}, {36.0f, -2.5f}};
    const auto under = [&](std::vector<Vec2> lower) {
        lower.insert(lower.begin(), brimEdge.begin(), brimEdge.end());
        return Polygon(std::move(lower));
    };
    Layer hat = head.Blank();
    const Sdf crown = Ellipse({22.5f, 0.5f}, 8.0f, 6.0f);
    const Sdf brim = under({{34.0f, 4.0f}, {22.0f, 6.0f}, {10.0f, 4.5f}});
    hat.Shade(Union(crown, brim), kHatMat);
    head.Stack(hat, skin::kInk);
    Layer trim = head.Blank();
    trim.Fill(under({{35.6f, -0.5f}, {32.0f, 3.3f}, {22.0f, 4.8f}, {13.0f, 3.3f}, {10.0f, -0.5f}}),
              kGold);
    // A small skull badge on the crown.
    trim.Shade(Circle({23.0f, -1.0f}, 1.8f), {kBone, 1.0f, 0.0f, 0.0f, 0});
    trim.Fill(Box({22.2f, -1.4f}, {23.8f, -0.6f}), kPatch);
    head.Stack(trim, skin::kInk);
    return head.Image();
}

Canvas Body(int swayColumn) {
    const Vec2 down = {0.0f, static_cast<float>(BodySway(swayColumn))};
    // The coat's tails swing back and forth with the step.
    const float flap = static_cast<float>(BodySway(swayColumn + 1)) * 2.0f;
    Layer body(rig::kBodyW, rig::kBodyH, rig::kBodyOrigin);

    Layer coat = body.Blank();
    // Open at the front, the coat's skirts hang longest behind.
    const Sdf tails = Polygon({Vec2{14.0f, 38.0f} + down, Vec2{26.5f, 41.0f} + down,
                               Vec2{25.5f, 46.0f} + down, Vec2{20.5f, 54.5f} + down,
                               Vec2{9.0f - flap, 54.0f} + down, Vec2{12.0f, 44.0f} + down});
    const Sdf trunk = Grow(
        Polygon({Vec2{15.0f, 21.0f} + down, Vec2{25.0f, 20.5f} + down, Vec2{28.5f, 25.0f} + down,
                 Vec2{29.0f, 34.0f} + down, Vec2{27.5f, 44.0f} + down, Vec2{14.5f, 44.0f} + down,
                 Vec2{13.5f, 26.0f} + down}),
        1.5f);
    coat.Shade(Union(trunk, tails), kCoat);
    // The vent at the back of the skirts and a fold where they hang.
    coat.Fill(Capsule(Vec2{14.5f, 45.0f} + down, Vec2{12.5f - flap * 0.5f, 54.0f} + down, 0.45f),
              Scale(skin::kClothMid, 0.55f));
    coat.Fill(Capsule(Vec2{20.0f, 46.0f} + down, Vec2{18.0f, 54.0f} + down, 0.4f),
              Scale(skin::kClothMid, 0.7f));
    body.Stack(coat, skin::kInk);

    // The shirt showing down the open front, with a ruffle at the throat.
    Layer shirt = body.Blank();
    shirt.Shade(
        Polygon({Vec2{22.5f, 20.0f} + down, Vec2{27.0f, 21.5f} + down, Vec2{30.0f, 26.0f} + down,
                 Vec2{29.8f, 33.0f} + down, Vec2{27.0f, 36.0f} + down}),
        kShirt);
    shirt.Fill(Capsule(Vec2{27.5f, 23.0f} + down, Vec2{29.5f, 28.0f} + down, 0.5f),
               Scale(skin::kWhite, 0.75f));
    body.Stack(shirt, skin::kInk);

    Layer lapel = body.Blank();
    lapel.Shade(
        Polygon({Vec2{21.5f, 20.0f} + down, Vec2{24.5f, 21.5f} + down, Vec2{27.5f, 36.0f} + down,
                 Vec2{28.0f, 43.0f} + down, Vec2{25.5f, 43.0f} + down}),
        kLapel);
    for (float y = 31.0f; y < 43.0f; y += 3.5f)
        lapel.Fill(Circle(Vec2{26.8f, y} + down, 0.8f), skin::kLeather);
    body.Stack(lapel, skin::kInk);

    // The baldric over the shoulder and the broad belt.
    Layer strap = body.Blank();
    strap.Shade(Limb(Vec2{16.0f, 22.0f} + down, Vec2{26.0f, 40.0f} + down, 1.5f, 1.5f), kStrapMat);
    strap.Shade(Box(Vec2{13.5f, 38.5f} + down, Vec2{28.8f, 42.5f} + down, 1.0f), kStrapMat);
    body.Stack(strap, skin::kInk);
    Layer buckle = body.Blank();
    buckle.Shade(Box(Vec2{24.5f, 38.0f} + down, Vec2{28.5f, 43.0f} + down, 0.8f), kBuckle);
    buckle.Fill(Box(Vec2{25.6f, 39.3f} + down, Vec2{27.4f, 41.7f} + down), skin::kLeather);
    body.Stack(buckle, skin::kInk);
    return body.Image();
}

void PaintLeg(Layer& legs, const LegJoints& j, const Sdf& seat, bool farLeg) {
    const Material trousers = FarIf(kTrousers, farLeg);
    const Vec2 shinDir = Along(j.knee, j.ankle);

    Layer leg = legs.Blank();
    const Sdf cloth =
        Union(Limb(j.hip, j.knee, 5.3f, 4.3f), Limb(j.knee, j.knee + shinDir * 4.0f, 4.3f, 4.0f));
    leg.Shade(farLeg ? cloth : Union(cloth, seat), trousers,
              [&](Vec2 p) { return Stripes(p, trousers.base); });
    legs.Stack(leg, skin::kInk);

    Layer boot = legs.Blank();
    const Sdf shaft = Limb(j.knee + shinDir * 3.5f, j.ankle, 4.0f, 3.4f);
    const Sdf foot = OnFoot(
        Polygon({{-3.6f, -3.0f}, {3.0f, -3.0f}, {8.5f, 0.2f}, {8.8f, 3.5f}, {-4.2f, 3.5f}}), j);
    boot.Shade(Union(shaft, foot), FarIf(kBoot, farLeg));
    // The heel under the back of the boot.
    boot.Fill(OnFoot(Box({-4.2f, 2.4f}, {-0.8f, 3.5f}), j), Scale(skin::kLeather, 0.5f));
    legs.Stack(boot, skin::kInk);

    Layer cuff = legs.Blank();
    cuff.Shade(Limb(j.knee + shinDir * 2.5f, j.knee + shinDir * 5.5f, 4.9f, 4.2f),
               FarIf(kBootCuff, farLeg));
    legs.Stack(cuff, skin::kInk);
}

void SleeveCuff(Layer& arms, const ArmJoints& j, bool far) {
    const Vec2 dir = Along(j.elbow, j.hand);
    Layer lace = arms.Blank();
    lace.Shade(Limb(j.hand - dir * 2.0f, j.hand - dir * 0.5f, 2.8f, 3.2f), FarIf(kShirt, far));
    arms.Stack(lace, skin::kInk);
    Layer cuff = arms.Blank();
    cuff.Shade(Limb(j.hand - dir * 6.0f, j.hand - dir * 2.8f, 3.0f, 3.4f), FarIf(kLapel, far));
    cuff.Fill(Circle(j.hand - dir * 4.4f - Front(dir) * 1.6f, 0.7f), skin::kLeather);
    arms.Stack(cuff, skin::kInk);
}

Canvas Legs(const LegPose& pose) { return PaintTrouserLegs(pose, kSeatHalfWidth, PaintLeg); }

}  // namespace

Skin PiratSkin() {
    const ArmLook arms = {.sleeve = kCoat,
                          .forearm = kCoat,
                          .hand = kGlove,
                          .shoulderRadius = 4.4f,
                          .elbowRadius = 3.0f,
                          .wristRadius = 2.6f,
                          .detail = SleeveCuff};
    return {"pirat", Head, Body, Legs, arms};
}
