// Painting runs the fighters share, so each skin's file holds only what makes that skin look its
// own: shapes worn on a foot and the legs frame of a fighter in trousers.
#pragma once

#include "Canvas.h"
#include "Layer.h"
#include "Rig.h"

/// A shape drawn about the ankle (x toward the toe, y down) put on the leg's foot and turned
/// with it.
Sdf OnFoot(Sdf local, const LegJoints& leg);

/// Paints one trouser leg with whatever it wears; the near leg also takes the seat, so the hips
/// and the leg in front read as one piece of cloth.
using TrouserLegPainter = void (*)(Layer& legs, const LegJoints& leg, const Sdf& seat, bool farLeg);

/// The legs frame of a fighter in trousers: the far leg, then the near one, with a seat reaching
/// seatHalfWidth either side of the pelvis.
Canvas PaintTrouserLegs(const LegPose& pose, float seatHalfWidth, TrouserLegPainter paintLeg);
