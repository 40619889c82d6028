// The robot: a boxy steel head with a glowing visor and an antenna, a barrel chest, a reactor
// pack with exhaust stacks on the back, and jointed mechanical limbs on broad feet.
#include "Arms.h"
#include "Parts.h"
#include "SkinPalette.h"
#include "Skins.h"

namespace {

// Untinted head colours: brushed steel, dark visor glass and a hot red eye.
constexpr Color kPlate = Rgb(170, 180, 192);
constexpr Color kPlateDark = Rgb(96, 104, 118);
constexpr Color kVisor = Rgb(28, 30, 40);
constexpr Color kEyeGlow = Rgb(255, 70, 50);
constexpr Color kEyeCore = Rgb(255, 220, 170);
constexpr Color kBeacon = Rgb(255, 96, 60);
constexpr Color kHazard = Rgb(236, 186, 40);

// Only the head keeps colours of its own, such as kPlate. kArmour, kFrame, kJoint and kCore are
// built on the palette's neutral greys, so the player's tint can show on the body, legs and arms.
const Material kHeadMetal = {kPlate, 3.0f, 0.7f, 0.05f, 3};
const Material kArmour = {skin::kCloth, 2.5f, 0.6f, 0.04f, 13};
const Material kFrame = {skin::kClothDark, 2.0f, 0.5f, 0.0f, 0};
const Material kJoint = {skin::kRubber, 1.8f, 0.6f, 0.0f, 0};
const Material kCore = {skin::kWhite, 2.0f, 0.9f, 0.0f, 0};

// A round joint cap with a bolt in the middle.
void JointCap(Layer& layer, Vec2 centre, float radius, bool far) {
    // The cap is built on its own blank layer and stacked with the ink outline, so each call adds
    // one outlined disc over whatever the target layer already holds. The bolt's radius is 0.35 of
    // the cap's: a 3.6 knee cap gets a 1.26 bolt, and on the far side the bolt's grey is scaled to
    // 0.7.
    Layer cap = layer.Blank();
    cap.Shade(Circle(centre, radius), FarIf(kJoint, far));
    cap.Fill(Circle(centre, radius * 0.35f), Scale(skin::kClothMid, far ? 0.7f : 1.0f));
    layer.Stack(cap, skin::kInk);
}

Canvas Head() {
    Layer head(rig::kHeadW, rig::kHeadH, rig::kHeadOrigin);

    Layer antenna = head.Blank();
    antenna.Fill(Capsule({19.0f, -1.0f}, {17.8f, -4.5f}, 0.6f), kPlateDark);
    antenna.Shade(Circle({17.6f, -5.0f}, 1.6f), {kBeacon, 1.0f, 0.9f, 0.0f, 0});
    head.Stack(antenna, skin::kInk);

    Layer skull = head.Blank();
    // The skull is two rounded boxes. The larger one is the head. The second juts out forward and
    // down, from x 24 to 32.5 and y 10 to 19, and carries the grille.
    const Sdf box =
        Union(Box({14.5f, -2.5f}, {32.0f, 16.5f}, 3.5f), Box({24.0f, 10.0f}, {32.5f, 19.0f}, 1.5f));
    skull.Shade(box, kHeadMetal);
    // Panel seams and a hazard stripe across the crown.
    skull.Fill(Capsule({14.5f, 3.0f}, {21.5f, 3.0f}, 0.45f), kPlateDark);
    skull.Fill(Capsule({21.5f, -2.5f}, {21.5f, 3.0f}, 0.45f), kPlateDark);
    // Intersecting with the skull shape clips the stripe's rectangle to the rounded crown, so its
    // corners follow the skull's outline.
    skull.Fill(Intersect(box, Box({15.0f, -3.0f}, {21.0f, -0.8f})), kHazard);
    // Jaw grille.
    for (float y = 12.0f; y < 18.5f; y += 2.0f)
        skull.Fill(Capsule({26.0f, y}, {31.5f, y}, 0.5f), kPlateDark);
    // Before this stack the skull layer also receives four grille bars, at y 12, 14, 16 and 18;
    // the next step, 20, fails the 18.5 bound. The seams, stripe and bars go under the ear and
    // visor layers, which are stacked later.
    head.Stack(skull, skin::kInk);

    Layer ear = head.Blank();
    ear.Shade(Circle({19.0f, 8.5f}, 3.2f), {kPlateDark, 1.5f, 0.6f, 0.0f, 0});
    ear.Fill(Circle({19.0f, 8.5f}, 1.2f), kPlate);
    head.Stack(ear, skin::kInk);

    // The visor is the last head layer, so it covers the front of the skull. The glow runs from x
    // 26.5 to 32 and the core from 28 to 31.2 inside it, which leaves a red rim around the bright
    // centre.
    Layer visor = head.Blank();
    visor.Shade(Box({22.5f, 3.0f}, {33.5f, 9.0f}, 1.5f), {kVisor, 2.0f, 1.0f, 0.0f, 0});
    visor.Fill(Capsule({26.5f, 6.0f}, {32.0f, 6.0f}, 1.3f), kEyeGlow);
    visor.Fill(Capsule({28.0f, 6.0f}, {31.2f, 6.0f}, 0.5f), kEyeCore);
    head.Stack(visor, skin::kInk);
    return head.Image();
}

Canvas Body(int swayColumn) {
    // BodySway gives 0, 1, 1 and 0 pixels for columns 0 to 3. Every shape below adds down, so the
    // whole torso sinks together.
    const Vec2 down = {0.0f, static_cast<float>(BodySway(swayColumn))};
    Layer body(rig::kBodyW, rig::kBodyH, rig::kBodyOrigin);

    // The reactor pack on the back, with its exhaust stacks.
    Layer stacks = body.Blank();
    // There are two stacks, at x 7 and x 10.5. Each is 2.6 wide, with a rubber cap 0.3 wider on
    // each side. They are stacked first, so the pack and the chest stacked later lie over their
    // lower ends.
    for (float x : {7.0f, 10.5f}) {
        stacks.Shade(Box(Vec2{x, 16.5f} + down, Vec2{x + 2.6f, 26.0f} + down, 1.0f), kFrame);
        stacks.Fill(Box(Vec2{x - 0.3f, 16.5f} + down, Vec2{x + 2.9f, 18.0f} + down, 0.5f),
                    skin::kRubber);
    }
    body.Stack(stacks, skin::kInk);
    Layer neck = body.Blank();
    neck.Shade(Box(Vec2{19.0f, 15.0f} + down, Vec2{25.0f, 22.0f} + down, 1.0f), kFrame);
    // This loop draws three rubber bands, at y 16.5, 18.5 and 20.5; 22.5 fails the bound at the
    // neck's bottom edge, 22.
    for (float y = 16.5f; y < 22.0f; y += 2.0f)
        neck.Fill(Capsule(Vec2{19.0f, y} + down, Vec2{25.0f, y} + down, 0.4f), skin::kRubber);
    body.Stack(neck, skin::kInk);

    // The waist: a dark spine between chest and pelvis, with stacked belly plates.
    Layer waist = body.Blank();
    waist.Shade(Box(Vec2{15.0f, 36.0f} + down, Vec2{25.0f, 49.0f} + down, 1.5f), kFrame);
    body.Stack(waist, skin::kInk);
    // Each belly plate gets its own layer and outline. For i = 0, 1, 2 the plates start at y 38,
    // 41.2 and 44.4, with 0.6 px gaps between them. Their spans narrow from 17–27 to 17.5–26.2 to
    // 18–25.4.
    for (int i = 0; i < 3; ++i) {
        const float y = 38.0f + 3.2f * static_cast<float>(i);
        Layer plate = body.Blank();
        plate.Shade(
            Box(Vec2{17.0f + i * 0.5f, y} + down, Vec2{27.0f - i * 0.8f, y + 2.6f} + down, 1.0f),
            kArmour);
        body.Stack(plate, skin::kInk);
    }

    Layer chest = body.Blank();
    const Sdf barrel = Grow(
        Polygon({Vec2{13.0f, 22.0f} + down, Vec2{26.0f, 20.5f} + down, Vec2{31.0f, 25.0f} + down,
                 Vec2{31.0f, 33.0f} + down, Vec2{27.0f, 38.0f} + down, Vec2{14.0f, 38.0f} + down,
                 Vec2{11.5f, 30.0f} + down}),
        2.0f);
    chest.Shade(barrel, kArmour);
    chest.Fill(Capsule(Vec2{13.0f, 31.0f} + down, Vec2{22.0f, 31.0f} + down, 0.45f),
               Scale(skin::kCloth, 0.6f));
    // Cooling vents low on the chest's front.
    for (float y = 32.5f; y < 36.0f; y += 1.6f)
        chest.Fill(Capsule(Vec2{25.5f, y} + down, Vec2{30.0f, y - 0.6f} + down, 0.4f),
                   Scale(skin::kCloth, 0.5f));
    // Rivets along the chest's rim.
    for (float x = 14.0f; x < 28.0f; x += 3.0f)
        chest.Fill(Circle(Vec2{x, 37.0f} + down, 0.6f), Scale(skin::kCloth, 0.55f));
    // Before this stack the chest layer gets three vents, at y 32.5, 34.1 and 35.7, each rising
    // 0.6 px toward the front. It also gets five rivets, at x 14, 17, 20, 23 and 26. The chest is
    // stacked after the spine and plates, so it covers the spine's top.
    body.Stack(chest, skin::kInk);

    Layer pack = body.Blank();
    // The pack is stacked after the chest, so where the two overlap at the chest's back edge the
    // pack lies on top.
    pack.Shade(Box(Vec2{4.0f, 22.5f} + down, Vec2{12.5f, 36.5f} + down, 2.5f), kFrame);
    body.Stack(pack, skin::kInk);
    // The core glows in the player's own colour once the game tints it, flickering with the sway.
    Layer core = body.Blank();
    const Vec2 coreAt = Vec2{8.2f, 29.5f} + down;
    core.Shade(Circle(coreAt, 3.0f), kJoint);
    // Even columns 0 and 2 get the full kCore, and odd columns 1 and 3 get the toned one. The
    // torso sinks in columns 1 and 2, so the flicker runs out of step with the sway.
    core.Shade(Circle(coreAt, 2.0f), swayColumn % 2 == 0 ? kCore : Tone(kCore, 0.85f));
    body.Stack(core, skin::kInk);
    return body.Image();
}

void PaintLeg(Layer& legs, const LegJoints& j, bool far) {
    // Every offset below is measured along a bone direction or across it with Front, so the strut,
    // plates and ram follow the leg in any pose.
    const Vec2 thighDir = Along(j.hip, j.knee);
    const Vec2 shinDir = Along(j.knee, j.ankle);

    Layer strut = legs.Blank();
    // Solve puts the knee exactly kThigh, 21.5 px, from the hip. The ram is inset 3 px from each
    // joint, so it is about 15.5 units long and sits 3 to 2.5 units forward of the strut's axis.
    strut.Shade(Limb(j.hip, j.knee, 3.4f, 2.8f), FarIf(kFrame, far));
    // The hydraulic ram along the front of the thigh.
    strut.Fill(Capsule(j.hip + Front(thighDir) * 3.0f + thighDir * 3.0f,
                       j.knee + Front(thighDir) * 2.5f - thighDir * 3.0f, 0.9f),
               Scale(skin::kWhite, far ? 0.7f : 1.0f));
    legs.Stack(strut, skin::kInk);

    Layer thighPlate = legs.Blank();
    // The plate covers from 2 to 11 units down the thigh, a little over the upper half of its
    // 21.5, set 1 to 0.8 units behind the bone.
    thighPlate.Shade(Limb(j.hip + thighDir * 2.0f - Front(thighDir) * 1.0f,
                          j.hip + thighDir * 11.0f - Front(thighDir) * 0.8f, 4.2f, 3.4f),
                     FarIf(kArmour, far));
    legs.Stack(thighPlate, skin::kInk);

    Layer shin = legs.Blank();
    // The shin plate stops 2 units below the knee and 1 unit above the ankle, which leaves the
    // joints for the caps stacked after it. Its groove is set 1 unit behind the bone and inset 5
    // and 4 units from the joints.
    shin.Shade(Limb(j.knee + shinDir * 2.0f, j.ankle - shinDir * 1.0f, 4.2f, 3.0f),
               FarIf(kArmour, far));
    // The far groove's 0.42 is 0.7 of 0.6, the same far ratio used for the ram and the cap bolts.
    shin.Fill(Capsule(j.knee + shinDir * 5.0f - Front(shinDir) * 1.0f,
                      j.ankle - shinDir * 4.0f - Front(shinDir) * 1.0f, 0.45f),
              Scale(skin::kCloth, far ? 0.42f : 0.6f));
    legs.Stack(shin, skin::kInk);

    // The knee cap comes after the strut, thigh plate and shin, so it covers the ends of all
    // three.
    JointCap(legs, j.knee, 3.6f, far);

    Layer foot = legs.Blank();
    const Sdf shape = OnFoot(Polygon({{-3.0f, -3.5f},
                                      {3.5f, -3.5f},
                                      {9.0f, 0.5f},
                                      {9.0f, 3.5f},
                                      {-5.5f, 3.5f},
                                      {-5.5f, 0.5f}}),
                             j);
    foot.Shade(shape, FarIf(kFrame, far));
    // The sole box spans y 2 to 5 in foot space, but the foot outline ends at 3.5. The
    // intersection therefore leaves a 1.5 unit rubber strip along the bottom of the foot.
    foot.Fill(Intersect(shape, OnFoot(Box({-7.0f, 2.0f}, {11.0f, 5.0f}), j)), skin::kRubber);
    legs.Stack(foot, skin::kInk);
    JointCap(legs, j.ankle, 2.2f, far);
}

Canvas Legs(const LegPose& pose) {
    Layer legs(rig::kLegsW, rig::kLegsH, rig::kLegsOrigin);
    // Stacking order sets depth. The far leg goes first, then the pelvis plate, the near hip cap
    // and the near leg. The robot builds its own legs frame, so no trouser seat joins the hips.
    PaintLeg(legs, pose.farLeg, true);
    Layer pelvis = legs.Blank();
    // The plate is a trapezoid around pose.pelvis. Standing at rig::kHip (20, 50), it spans x 13.5
    // to 26.5 at y 44 and narrows to 15 to 25 at y 52. It follows kPelvisDrop when WalkPose lowers
    // the pelvis.
    pelvis.Shade(Polygon({pose.pelvis + Vec2{-6.5f, -6.0f}, pose.pelvis + Vec2{6.5f, -6.0f},
                          pose.pelvis + Vec2{5.0f, 2.0f}, pose.pelvis + Vec2{-5.0f, 2.0f}}),
                 kArmour);
    legs.Stack(pelvis, skin::kInk);
    JointCap(legs, pose.nearLeg.hip, 3.2f, false);
    PaintLeg(legs, pose.nearLeg, false);
    return legs.Image();
}

// The arm detail hook gets the joints and the far flag. Here it only adds a 2.8 cap at the elbow.
void ElbowCap(Layer& arms, const ArmJoints& j, bool far) { JointCap(arms, j.elbow, 2.8f, far); }

}  // namespace

Skin RobotSkin() {
    const ArmLook arms = {.sleeve = kArmour,
                          .forearm = kArmour,
                          .hand = kJoint,
                          .shoulderRadius = 4.8f,
                          .elbowRadius = 2.6f,
                          .wristRadius = 2.8f,
                          .detail = ElbowCap};
    return {"robot", Head, Body, Legs, arms};
}
