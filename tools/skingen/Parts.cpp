// The legs frame in trousers and shapes on a foot.
#include "Parts.h"

#include <utility>

namespace {

// The seat spans from above the pelvis to just below it, with softly rounded corners.
constexpr float kSeatTop = -6.0f;
constexpr float kSeatBottom = 3.0f;
constexpr float kSeatCorner = 3.0f;

}  // namespace

Sdf OnFoot(Sdf local, const LegJoints& leg) {
    return Placed(std::move(local), leg.ankle, leg.footAngle);
}

Canvas PaintTrouserLegs(const LegPose& pose, float seatHalfWidth, TrouserLegPainter paintLeg) {
    Layer legs(rig::kLegsW, rig::kLegsH, rig::kLegsOrigin);
    const Sdf seat = Box(pose.pelvis + Vec2{-seatHalfWidth, kSeatTop},
                         pose.pelvis + Vec2{seatHalfWidth, kSeatBottom}, kSeatCorner);
    paintLeg(legs, pose.farLeg, seat, true);
    paintLeg(legs, pose.nearLeg, seat, false);
    return legs.Image();
}
