// The soldier: olive helmet with goggles, plate carrier with pouches and a radio pack,
// camouflage trousers and heavy boots.
#include "Arms.h"
#include "Noise.h"
#include "Parts.h"
#include "SkinPalette.h"
#include "Skins.h"

namespace {

// Untinted helmet colours.
constexpr Color kHelmet = Rgb(104, 118, 66);
constexpr Color kHelmetDark = Rgb(64, 74, 40);
constexpr Color kGoggleLens = Rgb(236, 170, 60);
constexpr Color kStrap = Rgb(58, 50, 40);
constexpr Color kStubble = Rgb(176, 130, 104);
constexpr Color kBrow = Rgb(70, 48, 34);

// Camouflage blotches: noise this coarse, split into three tones.
constexpr float kCamoScale = 0.16f;
// Camo splits the noise value three ways. Above 0.6 the base is scaled to 0.64, below 0.42 it is
// scaled to 0.84, and between the two the base is kept. The 0.16 scale means one unit of noise
// space covers 6.25 px.
constexpr float kCamoDarkAbove = 0.6f;
constexpr float kCamoMidBelow = 0.42f;
constexpr float kCamoDark = 0.64f;
constexpr float kCamoMid = 0.84f;
constexpr uint32_t kCamoSeed = 41;

const Material kSkinMat = {skin::kSkin, 4.0f, 0.0f, 0.0f, 0};
const Material kHelmetMat = {kHelmet, 4.0f, 0.35f, 0.06f, 5};
const Material kFabric = {skin::kCloth, 3.0f, 0.0f, 0.05f, 7};
const Material kVest = {skin::kClothMid, 2.5f, 0.0f, 0.06f, 9};
const Material kPouch = {skin::kCloth, 1.5f, 0.0f, 0.0f, 0};
const Material kBelt = {skin::kLeather, 1.5f, 0.1f, 0.0f, 0};
const Material kBoot = {skin::kRubber, 2.0f, 0.25f, 0.0f, 0};
const Material kPad = {skin::kClothMid, 1.5f, 0.2f, 0.0f, 0};
const Material kGlove = {Rgb(112, 108, 102), 1.5f, 0.1f, 0.0f, 0};

// How far the seat of the trousers reaches either side of the pelvis.
constexpr float kSeatHalfWidth = 7.0f;

// The dark test runs first, and the bands can't overlap because 0.6 > 0.42. Worked through: n =
// 0.7 gives base × 0.64, n = 0.5 keeps the base, and n = 0.3 gives base × 0.84.
Color Camo(Vec2 p, Color base) {
    const float n = Fbm(p.x * kCamoScale, p.y * kCamoScale, kCamoSeed, 2);
    if (n > kCamoDarkAbove) return Scale(base, kCamoDark);
    if (n < kCamoMidBelow) return Scale(base, kCamoMid);
    return base;
}

// The lambda captures base by value. The paint passes p to Camo unchanged, so the torso's sway
// offset never moves the blotches, even though the outlines sink with down.
Paint CamoPaint(Color base) {
    return [base](Vec2 p) { return Camo(p, base); };
}

Canvas Head() {
    Layer head(rig::kHeadW, rig::kHeadH, rig::kHeadOrigin);

    Layer face = head.Blank();
    const Sdf jaw = Polygon({{17.0f, 9.0f},
                             {31.0f, 8.0f},
                             {32.5f, 13.5f},
                             {30.5f, 18.5f},
                             {25.0f, 19.5f},
                             {18.5f, 16.5f}});
    const Sdf nose = Ellipse({32.8f, 11.6f}, 1.8f, 2.2f);
    const Sdf skull = Union(Union(Ellipse({22.5f, 7.5f}, 8.5f, 9.0f), jaw), nose);
    face.Shade(skull, kSkinMat);
    // Stubble on the jaw, the brow, an eye looking ahead and a set mouth.
    face.Fill(Intersect(skull, Box({21.0f, 13.0f}, {34.0f, 21.0f})), WithAlpha(kStubble, 0.55f));
    face.Fill(Capsule({27.0f, 6.6f}, {31.0f, 6.3f}, 0.75f), kBrow);
    face.Fill(Box({27.4f, 7.6f}, {30.8f, 10.2f}, 0.6f), skin::kEyeWhite);
    // The pupil shares the eye white's right edge at 30.8 and covers only its front 1.6 of 3.4
    // units.
    face.Fill(Box({29.2f, 7.6f}, {30.8f, 10.2f}), skin::kPupil);
    face.Fill(Capsule({29.0f, 15.6f}, {31.8f, 15.3f}, 0.5f), skin::kLip);
    face.Fill(Capsule({32.6f, 13.2f}, {31.4f, 13.4f}, 0.5f), skin::kSkinShade);
    // The ear.
    face.Shade(Ellipse({20.0f, 10.5f}, 2.0f, 2.8f), Tone(kSkinMat, 0.92f));
    face.Fill(Capsule({20.2f, 9.5f}, {20.4f, 11.8f}, 0.45f), skin::kSkinShade);
    head.Stack(face, skin::kInk);

    Layer helmet = head.Blank();
    // The polygon's lower edge runs from (8, 9) up to (36, 4) and cuts the ellipse along a slope.
    // The rim capsule follows nearly the same line, so the helmet's lower edge rises toward the
    // face.
    const Sdf dome =
        Intersect(Ellipse({22.0f, 5.0f}, 11.0f, 9.5f),
                  Polygon({{8.0f, -8.0f}, {36.0f, -8.0f}, {36.0f, 4.0f}, {8.0f, 9.0f}}));
    const Sdf rim = Capsule({11.5f, 8.5f}, {33.5f, 4.2f}, 1.1f);
    helmet.Shade(Union(dome, rim), kHelmetMat);
    helmet.Fill(Capsule({11.8f, 8.6f}, {33.2f, 4.4f}, 0.5f), kHelmetDark);
    // The goggle band round the helmet and the lens resting on its front.
    helmet.Fill(Intersect(dome, Capsule({10.0f, 2.0f}, {34.0f, -0.5f}, 1.1f)), kStrap);
    head.Stack(helmet, skin::kInk);

    // The goggles are stacked after the helmet, so the strap block and lens lie over the front end
    // of the band.
    Layer goggles = head.Blank();
    goggles.Fill(Box({26.2f, -2.8f}, {33.4f, 2.4f}, 2.0f), kStrap);
    goggles.Shade(Circle({30.4f, -0.2f}, 2.0f), {kGoggleLens, 1.5f, 0.8f, 0.0f, 0});
    head.Stack(goggles, skin::kInk);
    return head.Image();
}

Canvas Body(int swayColumn) {
    const float sway = static_cast<float>(BodySway(swayColumn));
    const Vec2 down = {0.0f, sway};
    Layer body(rig::kBodyW, rig::kBodyH, rig::kBodyOrigin);

    // The radio pack on the back, bouncing a pixel behind the step.
    Layer pack = body.Blank();
    // The pack takes the next column's sink. For columns 0 to 3 the torso sinks 0, 1, 1, 0 and the
    // pack 1, 1, 0, 0. Column 3 wraps to column 0 through BodySway's modulo.
    const Vec2 bounce = {0.0f, static_cast<float>(BodySway(swayColumn + 1))};
    // The pack is stacked before the torso, so the torso covers its front edge.
    pack.Shade(Box(Vec2{6.5f, 23.0f} + bounce, Vec2{14.0f, 38.0f} + bounce, 1.8f), kVest);
    pack.Fill(Capsule(Vec2{8.0f, 23.0f} + bounce, Vec2{6.8f, 16.5f} + bounce, 0.55f),
              skin::kRubber);
    pack.Fill(Box(Vec2{7.5f, 29.0f} + bounce, Vec2{13.0f, 30.2f} + bounce), skin::kLeather);
    body.Stack(pack, skin::kInk);

    Layer torso = body.Blank();
    const Sdf trunk = Grow(
        Polygon({Vec2{15.0f, 21.0f} + down, Vec2{25.0f, 20.5f} + down, Vec2{28.5f, 25.0f} + down,
                 Vec2{29.0f, 33.0f} + down, Vec2{27.0f, 44.0f} + down, Vec2{26.5f, 47.0f} + down,
                 Vec2{14.0f, 47.0f} + down, Vec2{13.5f, 26.0f} + down}),
        1.5f);
    // The trunk reaches y 47, below the carrier's 39 and the belt's 44.5, so camo fabric shows
    // under both.
    torso.Shade(trunk, kFabric, CamoPaint(skin::kCloth));
    // Collar round the neck.
    torso.Shade(Capsule(Vec2{20.0f, 19.5f} + down, Vec2{24.0f, 19.0f} + down, 2.6f), kFabric);
    body.Stack(torso, skin::kInk);

    Layer vest = body.Blank();
    const Sdf plate = Grow(
        Polygon({Vec2{15.0f, 24.0f} + down, Vec2{26.5f, 23.0f} + down, Vec2{30.0f, 27.0f} + down,
                 Vec2{30.0f, 38.0f} + down, Vec2{14.0f, 39.0f} + down}),
        1.2f);
    vest.Shade(plate, kVest);
    // Webbing rows across the carrier.
    for (float y = 30.0f; y < 38.0f; y += 3.0f)
        vest.Fill(Capsule(Vec2{15.0f, y} + down, Vec2{29.5f, y} + down, 0.45f),
                  Scale(skin::kClothMid, 0.7f));
    // The webbing loop draws three rows, at y 30, 33 and 36; 39 fails the bound at 38.
    body.Stack(vest, skin::kInk);

    Layer pouches = body.Blank();
    pouches.Shade(Box(Vec2{27.5f, 29.5f} + down, Vec2{32.5f, 38.5f} + down, 1.2f), kPouch);
    // The flap uses the same x edges as the side pouch and only its top 2 units, darkened to 0.8.
    pouches.Fill(Box(Vec2{27.5f, 29.5f} + down, Vec2{32.5f, 31.5f} + down, 1.0f),
                 Scale(skin::kCloth, 0.8f));
    pouches.Shade(Box(Vec2{17.0f, 26.0f} + down, Vec2{21.0f, 29.5f} + down, 1.0f), kPouch);
    body.Stack(pouches, skin::kInk);

    Layer belt = body.Blank();
    belt.Shade(Box(Vec2{12.5f, 40.5f} + down, Vec2{28.5f, 44.5f} + down, 1.0f), kBelt);
    belt.Fill(Box(Vec2{25.5f, 41.2f} + down, Vec2{28.0f, 43.8f} + down, 0.5f), skin::kClothMid);
    body.Stack(belt, skin::kInk);

    return body.Image();
}

// One trouser leg with its boot; the near leg also carries the seat of the trousers, so the hips
// and the leg in front read as one piece of cloth.
void PaintLeg(Layer& legs, const LegJoints& j, const Sdf& seat, bool farLeg) {
    // The far-adjusted base also feeds CamoPaint, so the far trouser's blotches come from the same
    // colour as its shading.
    const Material fabric = FarIf(kFabric, farLeg);
    const Color camoBase = fabric.base;

    Layer leg = legs.Blank();
    const Vec2 shinDir = Along(j.knee, j.ankle);
    // The shin part stops 2 units short of the ankle, inside the boot, whose outline rises to y −6
    // in foot space.
    const Sdf trouser =
        Union(Limb(j.hip, j.knee, 5.4f, 4.2f), Limb(j.knee, j.ankle - shinDir * 2.0f, 4.2f, 3.8f));
    leg.Shade(farLeg ? trouser : Union(trouser, seat), fabric, CamoPaint(camoBase));
    const Vec2 thighDir = Along(j.hip, j.knee);
    const Vec2 forward = Front(thighDir);
    // A cargo pocket on the thigh.
    const Vec2 thighMid = j.hip + (j.knee - j.hip) * 0.5f;
    // The pocket is an axis-aligned 4 × 5 box on the thigh's midpoint and does not turn with the
    // thigh. It is filled flat with the camo base scaled to 0.78 at full alpha, so it shows no
    // blotches.
    leg.Fill(Box(thighMid - Vec2{2.0f, 2.5f}, thighMid + Vec2{2.0f, 2.5f}, 0.8f),
             WithAlpha(Scale(camoBase, 0.78f), 1.0f));
    legs.Stack(leg, skin::kInk);

    if (!farLeg) {
        // The thigh holster, hanging behind the near leg's thigh.
        Layer holster = legs.Blank();
        // The holster runs from 6 to 12.5 units down the thigh, offset by back. Its strap crosses
        // at 8 units, from back × 2.5 on the rear side to −back × 2 on the front.
        const Vec2 back = forward * -1.6f;
        holster.Shade(
            Limb(j.hip + thighDir * 6.0f + back, j.hip + thighDir * 12.5f + back, 2.6f, 2.3f),
            kVest);
        holster.Fill(Capsule(j.hip + thighDir * 8.0f + back * 2.5f,
                             j.hip + thighDir * 8.0f - back * 2.0f, 0.55f),
                     skin::kLeather);
        legs.Stack(holster, skin::kInk);
    }

    Layer pad = legs.Blank();
    // shinDir points from knee to ankle, so −0.2 × shinDir nudges the pad back up toward the
    // thigh. The pad's centre is the knee plus 2.2 × forward and −0.44 × shinDir.
    const Vec2 kneeFront = j.knee + (forward + shinDir * -0.2f) * 2.2f;
    pad.Shade(Ellipse(kneeFront, 2.2f, 2.8f), FarIf(kPad, farLeg));
    legs.Stack(pad, skin::kInk);

    Layer boot = legs.Blank();
    const Sdf shape = OnFoot(Polygon({{-3.6f, -6.0f},
                                      {2.8f, -6.0f},
                                      {3.2f, -2.0f},
                                      {7.6f, -0.8f},
                                      {8.4f, 1.6f},
                                      {7.8f, 3.5f},
                                      {-4.2f, 3.5f},
                                      {-4.4f, -1.0f}}),
                             j);
    const Material rubber = FarIf(kBoot, farLeg);
    boot.Shade(shape, rubber);
    // The boot outline spans y −6 to 3.5 in foot space. This band takes its part below y 2.2 at
    // 0.55, and the next takes its top band, y −6 to −4.8 and x up to 4, scaled by 1.4.
    boot.Fill(Intersect(shape, OnFoot(Box({-6.0f, 2.2f}, {10.0f, 5.0f}), j)),
              Scale(rubber.base, 0.55f));
    boot.Fill(Intersect(shape, OnFoot(Box({-6.0f, -6.5f}, {4.0f, -4.8f}), j)),
              Scale(rubber.base, 1.4f));
    legs.Stack(boot, skin::kInk);
}

void GloveCuff(Layer& arms, const ArmJoints& j, bool farArm) {
    // The cuff is a band from 3.5 to 1.5 units back from the hand along the elbow-to-hand
    // direction, so it sits on the wrist.
    const Vec2 dir = Along(j.elbow, j.hand);
    Layer cuff = arms.Blank();
    cuff.Shade(Limb(j.hand - dir * 3.5f, j.hand - dir * 1.5f, 2.6f, 2.6f), FarIf(kGlove, farArm));
    arms.Stack(cuff, skin::kInk);
}

Canvas Legs(const LegPose& pose) { return PaintTrouserLegs(pose, kSeatHalfWidth, PaintLeg); }

}  // namespace

Skin VojakSkin() {
    // The arms get the same Camo function as their pattern and the trouser fabric as sleeve and
    // forearm. Unlike the robot's look, this one sets no joint radii.
    const ArmLook arms = {.sleeve = kFabric,
                          .forearm = kFabric,
                          .hand = kGlove,
                          .pattern = Camo,
                          .detail = GloveCuff};
    return {"vojak", Head, Body, Legs, arms};
}
