// The ninja: a dark hood with an eye slit and a red headband trailing behind, a slim wrapped gi
// with a sash and a sword across the back, loose trousers with shin wraps and split-toe boots.
#include "Arms.h"
#include "Parts.h"
#include "SkinPalette.h"
#include "Skins.h"

namespace {

// Untinted head colours.
constexpr Color kHood = Rgb(60, 64, 82);
constexpr Color kHoodFold = Rgb(36, 38, 52);
constexpr Color kBand = Rgb(204, 36, 40);
constexpr Color kBandDark = Rgb(132, 20, 28);
constexpr Color kBrow = Rgb(40, 28, 24);

const Material kHoodMat = {kHood, 4.0f, 0.15f, 0.05f, 17};
const Material kBandMat = {kBand, 1.2f, 0.2f, 0.0f, 0};
const Material kSkinMat = {skin::kSkin, 1.5f, 0.0f, 0.0f, 0};
const Material kGi = {skin::kCloth, 3.0f, 0.0f, 0.05f, 19};
const Material kSash = {skin::kClothDark, 1.5f, 0.0f, 0.05f, 23};
const Material kWraps = {skin::kWhite, 2.0f, 0.0f, 0.0f, 0};
const Material kTabi = {skin::kRubber, 1.8f, 0.1f, 0.0f, 0};
const Material kScabbard = {skin::kLeather, 1.2f, 0.5f, 0.0f, 0};
const Material kHilt = {skin::kClothMid, 1.0f, 0.1f, 0.0f, 0};

// How far the seat of the trousers reaches either side of the pelvis: the gi sits closer.
constexpr float kSeatHalfWidth = 6.5f;

// Diagonal bands wound round a wrapped limb from a to b.
void Windings(Layer& layer, Vec2 a, Vec2 b, float radius, float spacing, Color line) {
    const Vec2 dir = Along(a, b);
    const Vec2 side = Front(dir);
    const float length = Length(b - a);
    for (float t = spacing * 0.5f; t < length; t += spacing) {
        const Vec2 c = a + dir * t;
        layer.Fill(Capsule(c - side * radius + dir * 0.8f, c + side * radius - dir * 0.8f, 0.35f),
                   line);
    }
}

Canvas Head() {
    Layer head(rig::kHeadW, rig::kHeadH, rig::kHeadOrigin);

    // The headband's tails stream out behind the knot.
    Layer tails = head.Blank();
    tails.Shade(Polygon({{15.0f, 0.5f}, {10.5f, 3.0f}, {9.6f, 6.5f}, {11.5f, 5.5f}, {15.5f, 3.5f}}),
                kBandMat);
    tails.Shade(
        Polygon({{15.0f, 2.5f}, {11.5f, 7.5f}, {11.2f, 11.0f}, {12.8f, 8.5f}, {16.0f, 4.5f}}),
        Tone(kBandMat, 0.8f));
    head.Stack(tails, skin::kInk);

    Layer hood = head.Blank();
    // A round hood draping down to the collar, the mask pulled over the nose.
    const Sdf drape = Polygon({{15.5f, 8.0f},
                               {31.0f, 8.0f},
                               {32.6f, 12.5f},
                               {30.0f, 17.0f},
                               {27.0f, 21.5f},
                               {17.0f, 21.5f},
                               {14.8f, 14.0f}});
    const Sdf shape = Union(Ellipse({23.0f, 7.0f}, 8.5f, 9.2f), drape);
    hood.Shade(shape, kHoodMat);
    // The edge where the mask is tucked into the hood, and a fold at the back of the head.
    hood.Fill(Capsule({21.0f, 8.5f}, {22.5f, 16.5f}, 0.45f), kHoodFold);
    hood.Fill(Capsule({22.5f, 16.5f}, {29.0f, 17.0f}, 0.45f), kHoodFold);
    hood.Fill(Capsule({16.5f, 6.0f}, {17.5f, 11.0f}, 0.45f), kHoodFold);
    head.Stack(hood, skin::kInk);

    // The eye slit: a strip of skin, a narrowed eye and a hard brow.
    Layer slit = head.Blank();
    slit.Shade(Intersect(shape, Box({24.0f, 3.6f}, {34.0f, 8.4f}, 1.0f)), kSkinMat);
    slit.Fill(Polygon({{27.0f, 5.6f}, {30.8f, 5.2f}, {30.8f, 7.4f}, {27.6f, 7.2f}}),
              skin::kEyeWhite);
    slit.Fill(Box({29.3f, 5.2f}, {30.8f, 7.4f}), skin::kPupil);
    slit.Fill(Capsule({26.6f, 4.4f}, {31.0f, 5.0f}, 0.6f), kBrow);
    head.Stack(slit, skin::kInk);

    Layer band = head.Blank();
    band.Shade(Intersect(Grow(shape, 0.6f),
                         Polygon({{12.0f, 0.0f}, {34.0f, -1.8f}, {34.0f, 1.2f}, {12.0f, 3.6f}})),
               kBandMat);
    band.Shade(Ellipse({15.2f, 2.0f}, 1.8f, 2.2f), Tone(kBandMat, 0.85f));
    band.Fill(Capsule({17.0f, 2.6f}, {33.0f, 0.4f}, 0.35f), kBandDark);
    head.Stack(band, skin::kInk);
    return head.Image();
}

Canvas Body(int swayColumn) {
    const float sway = static_cast<float>(BodySway(swayColumn));
    const Vec2 down = {0.0f, sway};
    Layer body(rig::kBodyW, rig::kBodyH, rig::kBodyOrigin);

    // The sword across the back: the hilt over the shoulder, the scabbard's end below the hip.
    Layer sword = body.Blank();
    sword.Shade(Limb(Vec2{13.5f, 22.5f} + down, Vec2{8.0f, 47.0f} + down, 1.6f, 1.4f), kScabbard);
    sword.Fill(Circle(Vec2{8.3f, 46.2f} + down, 1.2f), skin::kClothMid);
    body.Stack(sword, skin::kInk);
    Layer hilt = body.Blank();
    const Vec2 grip = Vec2{13.0f, 21.0f} + down;
    const Vec2 pommel = Vec2{10.5f, 16.5f} + down;
    hilt.Shade(Limb(grip, pommel, 1.4f, 1.4f), kHilt);
    Windings(hilt, grip, pommel, 1.4f, 1.6f, Scale(skin::kClothMid, 0.55f));
    hilt.Shade(Limb(Vec2{11.0f, 22.2f} + down, Vec2{15.6f, 21.2f} + down, 1.0f, 1.0f), kScabbard);
    body.Stack(hilt, skin::kInk);

    Layer torso = body.Blank();
    const Sdf trunk = Grow(
        Polygon({Vec2{15.5f, 21.5f} + down, Vec2{24.5f, 20.5f} + down, Vec2{27.5f, 25.0f} + down,
                 Vec2{27.5f, 34.0f} + down, Vec2{26.0f, 47.0f} + down, Vec2{15.0f, 47.0f} + down,
                 Vec2{14.5f, 27.0f} + down}),
        1.5f);
    torso.Shade(trunk, kGi);
    // The crossed collar of the gi running from the neck down the chest.
    torso.Fill(Polygon({Vec2{20.5f, 19.5f} + down, Vec2{24.0f, 19.5f} + down,
                        Vec2{28.6f, 33.5f} + down, Vec2{26.5f, 34.0f} + down}),
               Scale(skin::kCloth, 0.78f));
    torso.Fill(Capsule(Vec2{22.0f, 20.0f} + down, Vec2{27.2f, 33.5f} + down, 0.4f), skin::kSeam);
    torso.Fill(Capsule(Vec2{17.5f, 30.0f} + down, Vec2{20.5f, 36.0f} + down, 0.4f),
               Scale(skin::kCloth, 0.7f));
    body.Stack(torso, skin::kInk);

    // The sash, knotted at the back with its ends swinging to the step.
    Layer sash = body.Blank();
    sash.Shade(Box(Vec2{13.5f, 37.5f} + down, Vec2{28.0f, 43.0f} + down, 1.5f), kSash);
    const float swing = static_cast<float>(BodySway(swayColumn + 1)) * 1.5f;
    sash.Shade(Limb(Vec2{14.0f, 41.0f} + down, Vec2{9.5f - swing, 51.0f} + down, 1.6f, 1.2f),
               Tone(kSash, 0.9f));
    sash.Shade(Circle(Vec2{13.5f, 40.5f} + down, 2.2f), kSash);
    body.Stack(sash, skin::kInk);
    return body.Image();
}

void PaintLeg(Layer& legs, const LegJoints& j, const Sdf& seat, bool farLeg) {
    const Material gi = FarIf(kGi, farLeg);
    const Vec2 shinDir = Along(j.knee, j.ankle);
    const Vec2 thighDir = Along(j.hip, j.knee);

    Layer leg = legs.Blank();
    const Sdf trouser =
        Union(Limb(j.hip, j.knee, 5.8f, 5.0f), Limb(j.knee, j.knee + shinDir * 7.0f, 5.0f, 4.2f));
    leg.Shade(farLeg ? trouser : Union(trouser, seat), gi);
    leg.Fill(Capsule(j.hip + thighDir * 4.0f + Front(thighDir) * 1.5f,
                     j.knee - thighDir * 2.0f + Front(thighDir) * 0.5f, 0.4f),
             Scale(gi.base, 0.7f));
    legs.Stack(leg, skin::kInk);

    Layer wraps = legs.Blank();
    const Vec2 wrapTop = j.knee + shinDir * 6.0f;
    const Vec2 wrapEnd = j.ankle - shinDir * 1.0f;
    wraps.Shade(Limb(wrapTop, wrapEnd, 3.6f, 2.8f), FarIf(kWraps, farLeg));
    Windings(wraps, wrapTop, wrapEnd, 3.2f, 2.2f, Scale(skin::kClothMid, farLeg ? 0.5f : 0.7f));
    legs.Stack(wraps, skin::kInk);

    Layer tabi = legs.Blank();
    const Sdf foot = OnFoot(Polygon({{-3.2f, -3.5f},
                                     {2.4f, -3.5f},
                                     {6.5f, -0.5f},
                                     {8.0f, 1.0f},
                                     {7.8f, 3.4f},
                                     {-3.8f, 3.4f}}),
                            j);
    tabi.Shade(foot, FarIf(kTabi, farLeg));
    // The split between the big toe and the rest.
    tabi.Fill(OnFoot(Capsule({5.6f, 1.2f}, {7.6f, 1.2f}, 0.35f), j), skin::kInk);
    legs.Stack(tabi, skin::kInk);
}

void ArmWraps(Layer& arms, const ArmJoints& j, bool far) {
    const Vec2 dir = Along(j.elbow, j.hand);
    Layer wraps = arms.Blank();
    const Vec2 top = j.elbow + dir * 2.5f;
    wraps.Shade(Limb(top, j.hand - dir * 1.0f, 2.6f, 2.3f), FarIf(kWraps, far));
    Windings(wraps, top, j.hand - dir * 1.0f, 2.4f, 2.0f,
             Scale(skin::kClothMid, far ? 0.5f : 0.7f));
    arms.Stack(wraps, skin::kInk);
}

Canvas Legs(const LegPose& pose) { return PaintTrouserLegs(pose, kSeatHalfWidth, PaintLeg); }

}  // namespace

Skin NinjaSkin() {
    const ArmLook arms = {.sleeve = kGi,
                          .forearm = kGi,
                          .hand = kTabi,
                          .shoulderRadius = 4.2f,
                          .elbowRadius = 3.0f,
                          .wristRadius = 2.4f,
                          .detail = ArmWraps};
    return {"ninja", Head, Body, Legs, arms};
}
