// Where a fighter's parts sit and how its legs move. Everything is in the player's box
// coordinates: the origin is the top-left corner of the 40 x 100 hit box and the fighter faces
// right; the left-facing frames are mirror images made when the sheets are assembled.
#pragma once

#include "Shapes.h"

namespace rig {

// Frame sizes and grid of each sheet, and each part's offset from the player's origin. These are
// the numbers the skin scripts in data/skripta/skins repeat for the game.
constexpr int kHeadW = 32;
constexpr int kHeadH = 32;
constexpr int kHeadCorX = 0;
constexpr int kHeadCorY = -8;
// The game draws a right-facing head this much further right, so the face leads the body.
constexpr int kHeadFacingRightShift = 8;

constexpr int kBodyW = 40;
constexpr int kBodyH = 44;
constexpr int kBodyColumns = 4;  // the walking sway
constexpr int kBodyRows = 2;     // facing left, facing right
constexpr int kBodyCorX = 0;
constexpr int kBodyCorY = 14;

constexpr int kLegsW = 50;
constexpr int kLegsH = 60;
constexpr int kLegsColumns = 6;  // the walking cycle
constexpr int kLegsRows = 6;     // walk, stand, air; left then right
constexpr int kLegsCorX = -5;
constexpr int kLegsCorY = 36;

constexpr int kArmsW = 64;
constexpr int kArmsH = 24;
constexpr int kArmsCorX = -12;
constexpr int kArmsCorY = 13;
constexpr int kArmsRecoil = 3;  // how far the firing frame pulls the gun back

// The top-left corner of each part's frame in box coordinates, facing right.
constexpr Vec2 kHeadOrigin = {kHeadCorX + kHeadFacingRightShift, kHeadCorY};
constexpr Vec2 kBodyOrigin = {kBodyCorX, kBodyCorY};
constexpr Vec2 kLegsOrigin = {kLegsCorX, kLegsCorY};
constexpr Vec2 kArmsOrigin = {kArmsCorX, kArmsCorY};

// The middle of the box. Every part is centred on it (the head once its facing shift is split
// between the two facings), so a mirrored frame lands exactly where the original would.
constexpr float kAxisX = 20.0f;
static_assert(kHeadCorX + (kHeadW + kHeadFacingRightShift) / 2.0f == kAxisX);
static_assert(kBodyCorX + kBodyW / 2.0f == kAxisX);
static_assert(kLegsCorX + kLegsW / 2.0f == kAxisX);
static_assert(kArmsCorX + kArmsW / 2.0f == kAxisX);

// The game turns the arms about the centre of their frame, so that centre is the shoulder.
constexpr Vec2 kShoulder = {kArmsCorX + kArmsW / 2.0f, kArmsCorY + kArmsH / 2.0f};
// The floor under the fighter's feet (the soles' outline closes just under it, at the bottom of
// the legs frame) and the hip joint when standing.
constexpr float kGroundY = 95.0f;
constexpr Vec2 kHip = {kAxisX, 50.0f};

}  // namespace rig

/// One leg's joints; footAngle turns the foot about the ankle (radians, positive = toe down).
struct LegJoints {
    Vec2 hip;
    Vec2 knee;
    Vec2 ankle;
    float footAngle = 0.0f;
};

/// Both legs of a frame; the far leg is drawn first, behind the body.
struct LegPose {
    LegJoints farLeg;
    LegJoints nearLeg;
    Vec2 pelvis;  // where the hips meet, moved by the walk's bob
};

/// Frame 0..5 of the walk: the near foot lands in frame 0, the far foot in frame 3.
LegPose WalkPose(int frame);
/// Standing with the feet staggered, ready to shoot.
LegPose StandPose();
/// In the air: knees drawn up, the far foot trailing.
LegPose AirPose();

/// How far the torso sinks in sway column 0..3 of the walk, in pixels.
int BodySway(int column);
